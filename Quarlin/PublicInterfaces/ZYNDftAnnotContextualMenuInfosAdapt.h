// Base of the availability answers of annotations: the base adapter's
// answers, unchanged.
#pragma once

#include "ZYNDftContextualMenuInfosAdapt.h"

class ZYNDftAnnotContextualMenuInfosAdapt : public ZYNDftContextualMenuInfosAdapt {
  ZYN_DECLARE_CLASS(ZYNDftAnnotContextualMenuInfosAdapt)
 public:
  ZYNDftAnnotContextualMenuInfosAdapt() = default;
  ~ZYNDftAnnotContextualMenuInfosAdapt() override = default;
};

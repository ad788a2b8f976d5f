// A command-access item that separates groups of items.
#pragma once

#include "ZYNCmdAccess.h"

class ZYNCmdSeparator : public ZYNCmdAccess {
  ZYN_DECLARE_CLASS(ZYNCmdSeparator)
 public:
  ZYNCmdSeparator(const ZYNString& name, Persistence persistence);

 protected:
  ~ZYNCmdSeparator() override = default;
};

// Empty room in a layout, sized by its minimum size.
#pragma once

#include "ZYNVidWidget.h"

class ZYNVidSpacer : public ZYNVidWidget {
  ZYN_DECLARE_CLASS(ZYNVidSpacer)
 public:
  explicit ZYNVidSpacer(ZYNCommand* father, const ZYNString& name = ZYNString()) : ZYNVidWidget(father, name) {}
};

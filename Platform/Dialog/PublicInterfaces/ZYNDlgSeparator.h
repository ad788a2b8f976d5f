// A separator line between controls.
#pragma once

#include "ZYNDlgControl.h"

// A separator drawn across (horizontal) rather than down.
constexpr ZYNDlgStyle ZYNDlgSeparatorHorizontal = 0x40000;

class ZYNDlgSeparator : public ZYNDlgControl {
  ZYN_DECLARE_CLASS(ZYNDlgSeparator)
 public:
  ZYNDlgSeparator(ZYNDialog* parent, const ZYNString& name, ZYNDlgStyle style = 0);

 protected:
  ~ZYNDlgSeparator() override = default;
};

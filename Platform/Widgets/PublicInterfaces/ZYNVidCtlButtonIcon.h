// A button that shows an icon.
#pragma once

#include "ZYNVidCtlButton.h"

class ZYNVidCtlButtonIcon : public ZYNVidCtlButton {
  ZYN_DECLARE_CLASS(ZYNVidCtlButtonIcon)
 public:
  ZYNVidCtlButtonIcon() = default;
  ZYNVidCtlButtonIcon(ZYNCommand* father, const ZYNString& name) : ZYNVidCtlButton(father, name) {}
};

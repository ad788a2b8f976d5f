// Message boxes of the styled widgets.
#pragma once

#include "ZYNCommand.h"
#include "ZYNUnicodeString.h"
#include "ZYNVidFraMessageBox.h"

class ZYNQrlVIDToolbox {
 public:
  using ActionIcon = ZYNVidFraMessageBox::ActionIcon;

  // A new modal message box under `father`, already visible, with the buttons
  // that suit the icon. The caller owns it.
  static ZYNVidFraMessageBox* DisplayMessage(ZYNCommand* father, ActionIcon icon, const ZYNUnicodeString& title,
                                             const ZYNUnicodeString& text);
};

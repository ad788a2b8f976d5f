// File-management services of the user interface.
#pragma once

#include "ZYNIFmuDialogBox.h"

class ZYNFmuFileAccess {
 public:
  // A new file dialog named `name` over `parent`, with the dialog style
  // flags `style` (the caller releases it); null when none can be made.
  static ZYNIFmuDialogBox* CreateDialogBox(ZYNDialog* parent, const ZYNString& name, int style);

  ZYNFmuFileAccess() = delete;
};

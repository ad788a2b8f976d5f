// The running application as the top of the dialog tree.
#pragma once

#include "ZYNApplication.h"
#include "ZYNDialog.h"

class ZYNInteractiveApplication : public ZYNDialog {
  ZYN_DECLARE_CLASS(ZYNInteractiveApplication)
 public:
  // The application's dialog (named "MainApplication", kept by the
  // platform), or null for a null application.
  static ZYNInteractiveApplication* Of(ZYNApplication* application);

 private:
  using ZYNDialog::ZYNDialog;
};

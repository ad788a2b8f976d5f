// A contextual menu of the dialog toolkit: its items are its children.
#pragma once

#include "ZYNDialog.h"

class ZYNDlgContextualMenu : public ZYNDialog {
  ZYN_DECLARE_CLASS(ZYNDlgContextualMenu)
 public:
  ZYNDlgContextualMenu(ZYNDialog* parent, const ZYNString& name, ZYNDlgStyle style = 0);

  int GetChildCount() const { return static_cast<int>(GetChildren().size()); }
  // The child at `index` (from 0, no reference added), or null.
  ZYNDialog* GetChild(int index) const;

 protected:
  ~ZYNDlgContextualMenu() override = default;
};

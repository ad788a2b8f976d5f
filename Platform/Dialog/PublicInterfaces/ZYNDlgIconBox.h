// An icon box: a grid of push buttons, its children, of which one may be
// selected.
#pragma once

#include "ZYNDialog.h"

// Sent by an icon box whose selection changed.
class ZYNIconBoxSelectNotification : public ZYNNotification {
  ZYN_DECLARE_CLASS(ZYNIconBoxSelectNotification)
};

class ZYNDlgIconBox : public ZYNDialog {
  ZYN_DECLARE_CLASS(ZYNDlgIconBox)
 public:
  ZYNDlgIconBox(ZYNDialog* parent, const ZYNString& name, ZYNDlgStyle style = 0);

  void SetNumIconPerRow(int count) { _iconsPerRow = count; }
  int GetNumIconPerRow() const { return _iconsPerRow; }

  int GetChildCount() const { return static_cast<int>(GetChildren().size()); }
  // The child at `index` (from 0, no reference added), or null.
  ZYNDialog* GetChild(int index) const;

  // The index of the selected child, -1 when none is.
  int GetSelect() const { return _selected; }
  // Selects the child at `index` (-1: none); with `notify` the select
  // notification is sent. An index outside the children changes nothing.
  void SetSelect(int index, int notify = 0);

  ZYNString GetResourceFilename(int level) const override;

  ZYNNotification* GetIconBoxSelectNotification() const { return _select; }

 protected:
  ~ZYNDlgIconBox() override;

 private:
  int _iconsPerRow = 0;
  int _selected = -1;
  ZYNNotification* _select;
};

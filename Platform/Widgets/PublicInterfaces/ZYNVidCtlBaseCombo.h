// What the combos of the styled widgets share: their lines counted from 0,
// the selected line, the highlighted line and the first line shown.
#pragma once

#include "ZYNVidCtl.h"

class ZYNVidCtlBaseCombo : public ZYNVidCtl {
  ZYN_DECLARE_CLASS(ZYNVidCtlBaseCombo)
 public:
  ZYNVidCtlBaseCombo() = default;
  ZYNVidCtlBaseCombo(ZYNCommand* father, const ZYNString& name) : ZYNVidCtl(father, name) {}

  virtual int GetLineCount() = 0;
  // Removes one line (nothing for an index out of range).
  virtual void ClearLine(int index) = 0;
  // Removes every line.
  virtual void Clear() = 0;

  // -1: nothing selected. The selection follows its line when lines are
  // inserted or removed before it, and is lost with it.
  int GetSelectedIndex() const { return _selected; }
  void SetSelectedIndex(int index) { _selected = index; }
  // The highlighted line.
  int GetPreselectedIndex() const { return _preselected; }
  void SetPreselectedIndex(int index) { _preselected = index; }
  // The index of the first line shown in the list.
  int GetFirstElementInList() const { return _firstShown; }
  void SetFirstElementInList(int index) { _firstShown = index; }

  ZYNString GetResourceFilename(int i) override;

 protected:
  // Runs when the user has chosen a line (the selected index is set).
  virtual void OnSelect();
  // Keeps the selection on its line when lines move.
  void LineInserted(int index);
  void LineRemoved(int index);
  void DescribeProperties(Properties& out) const override;

 private:
  friend struct ZYNVidComboAccess;
  int _selected = -1;
  int _preselected = -1;
  int _firstShown = 0;
};

// A list of several columns: each column holds its own items, one a row.
// Rows and columns count from 0.
#pragma once

#include <vector>

#include "ZYNDlgControl.h"

class ZYNDlgMultiList : public ZYNDlgControl {
  ZYN_DECLARE_CLASS(ZYNDlgMultiList)
 public:
  ZYNDlgMultiList(ZYNDialog* parent, const ZYNString& name, ZYNDlgStyle style = 0);

  // Gives the list `count` columns with these titles; the items go.
  void SetColumnTitles(int count, const ZYNUnicodeString* titles);
  int GetColumnCount() const { return static_cast<int>(_columns.size()); }
  // Empty out of range.
  ZYNUnicodeString GetColumnTitle(int column) const;
  // How many characters a column shows (ignored out of range; 0 until set).
  void SetColumnTextWidth(int column, int characters);
  int GetColumnTextWidth(int column) const;
  // How many rows the list shows at once.
  void SetVisibleTextHeight(int lines) { _visibleLines = lines; }
  int GetVisibleTextHeight() const { return _visibleLines; }

  // Puts an item in a column: at the end for -1 or past the end, otherwise
  // in place of the item of that row. Ignored for a column out of range.
  void SetColumnItem(int column, const ZYNUnicodeString& text, int row = -1, int flags = 0);
  int GetColumnItemCount(int column) const;
  // Empty out of range.
  void GetColumnItem(int column, ZYNUnicodeString& text, int row) const;
  // Takes every item out of every column.
  void ClearLine();

 protected:
  ~ZYNDlgMultiList() override = default;

 private:
  struct Column {
    ZYNUnicodeString title;
    int width = 0;
    std::vector<ZYNUnicodeString> items;
  };
  const Column* At(int column) const;
  std::vector<Column> _columns;
  int _visibleLines = 0;
};

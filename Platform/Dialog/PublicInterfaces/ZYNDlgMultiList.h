// A list of several columns: each column holds its own items, one a row.
// Rows and columns count from 0.
#pragma once

#include <vector>

#include "ZYNDlgControl.h"

// Sent by a multi-list whose selection the user changed.
class ZYNListSelectNotification : public ZYNNotification {
  ZYN_DECLARE_CLASS(ZYNListSelectNotification)
};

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
  // How many columns the list shows at once (0 until set).
  void SetVisibleColumnCount(int count) { _visibleColumns = count; }
  int GetVisibleColumnCount() const { return _visibleColumns; }
  // How many rows the list shows at once.
  void SetVisibleTextHeight(int lines) { _visibleLines = lines; }
  int GetVisibleTextHeight() const { return _visibleLines; }

  // Puts an item in a column: at the end for -1 or past the end, otherwise
  // in place of the item of that row. Ignored for a column out of range.
  void SetColumnItem(int column, const ZYNUnicodeString& text, int row = -1, int flags = 0);
  // The same, the item showing an icon beside its text (empty: none).
  void SetColumnItem(int column, const ZYNUnicodeString& text, const ZYNString& icon, int row, int flags);
  int GetColumnItemCount(int column) const;
  // Empty out of range.
  void GetColumnItem(int column, ZYNUnicodeString& text, int row) const;
  // The icon of an item; empty out of range or when it has none.
  ZYNString GetColumnItemIcon(int column, int row) const;
  // Takes every item out of every column, and the selection with them.
  void ClearLine();

  // Selected rows, in increasing order. Rows that hold no item in column 0
  // are never selected.
  int GetSelectCount() const { return static_cast<int>(_selected.size()); }
  // Copies at most `size` selected rows into `rows`.
  void GetSelect(int* rows, int size) const;
  // Selects these rows in place of the current selection; with `notify`
  // the select notification is sent.
  void SetSelect(const int* rows, int count, int notify = 0);
  // Adds to the selection the rows whose item of `column` is one of the
  // `count` texts.
  void SetSelect(int column, const ZYNUnicodeString* texts, int count, int notify = 0);
  void ClearSelect() { _selected.clear(); }

  ZYNNotification* GetListSelectNotification() const { return _select; }

 protected:
  ~ZYNDlgMultiList() override;

 private:
  struct Column {
    ZYNUnicodeString title;
    int width = 0;
    std::vector<ZYNUnicodeString> items;
    std::vector<ZYNString> icons;  // parallel to the items
  };
  int RowCount() const;
  void Notify(int notify);
  std::vector<int> _selected;
  ZYNNotification* _select;
  const Column* At(int column) const;
  std::vector<Column> _columns;
  int _visibleLines = 0;
  int _visibleColumns = 0;
};

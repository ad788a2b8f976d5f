/*
 * A list with several columns, filled column by column, and a selection of whole rows. Each column
 * owns its items and icons, two vectors that must keep the same length. The first column decides
 * how many rows exist, so it must be filled before rows are selected. _selected holds row indexes,
 * sorted and without duplicates.
 */
#include "ZYNDlgMultiList.h"

#include <algorithm>

ZYN_IMPLEMENT_CLASS(ZYNListSelectNotification, ZYNMetaKind_Class, ZYNNotification::MetaObject(),
                    "ZYNListSelectNotification", "Dialog")
ZYN_IMPLEMENT_CLASS(ZYNDlgMultiList, ZYNMetaKind_Class, ZYNDlgControl::MetaObject(), "ZYNDlgMultiList", "Dialog")

ZYNDlgMultiList::ZYNDlgMultiList(ZYNDialog* parent, const ZYNString& name, ZYNDlgStyle style)
    : ZYNDlgControl(parent, name, style), _select(new ZYNListSelectNotification()) {}

ZYNDlgMultiList::~ZYNDlgMultiList() { _select->Release(); }

// The one range check for columns: null means there is no such column, and the callers then do
// nothing or return an empty value.
const ZYNDlgMultiList::Column* ZYNDlgMultiList::At(int column) const {
  return column >= 0 && column < GetColumnCount() ? &_columns[static_cast<std::size_t>(column)] : nullptr;
}

void ZYNDlgMultiList::SetColumnTitles(int count, const ZYNUnicodeString* titles) {
  // Starts afresh: items, icons and widths go too, so titles must be set before the list is
  // filled. A negative count gives no columns, and null titles leave them untitled.
  _columns.assign(static_cast<std::size_t>(count > 0 ? count : 0), Column());
  _selected.clear();
  for (int i = 0; titles && i < GetColumnCount(); ++i) _columns[static_cast<std::size_t>(i)].title = titles[i];
}

ZYNUnicodeString ZYNDlgMultiList::GetColumnTitle(int column) const {
  const Column* c = At(column);
  return c ? c->title : ZYNUnicodeString();
}

void ZYNDlgMultiList::SetColumnTextWidth(int column, int characters) {
  if (At(column)) _columns[static_cast<std::size_t>(column)].width = characters;
}

int ZYNDlgMultiList::GetColumnTextWidth(int column) const {
  const Column* c = At(column);
  return c ? c->width : 0;
}

void ZYNDlgMultiList::SetColumnItem(int column, const ZYNUnicodeString& text, int row, int flags) {
  SetColumnItem(column, text, ZYNString(), row, flags);
}

void ZYNDlgMultiList::SetColumnItem(int column, const ZYNUnicodeString& text, const ZYNString& icon, int row, int) {
  if (!At(column)) return;
  Column& c = _columns[static_cast<std::size_t>(column)];
  // A row outside the column appends, so one far past the end still lands in the next free row and
  // leaves no gap.
  if (row < 0 || row >= static_cast<int>(c.items.size())) {
    c.items.push_back(text);
    c.icons.push_back(icon);
  } else {
    c.items[static_cast<std::size_t>(row)] = text;
    c.icons[static_cast<std::size_t>(row)] = icon;
  }
}

ZYNString ZYNDlgMultiList::GetColumnItemIcon(int column, int row) const {
  const Column* c = At(column);
  return c && row >= 0 && row < static_cast<int>(c->icons.size()) ? c->icons[static_cast<std::size_t>(row)]
                                                                  : ZYNString();
}

int ZYNDlgMultiList::RowCount() const { return GetColumnItemCount(0); }

void ZYNDlgMultiList::Notify(int notify) {
  if (notify) SendNotification(this, _select);
}

// Copies at most `size` rows; entries of the array beyond the selected count are not written.
void ZYNDlgMultiList::GetSelect(int* rows, int size) const {
  for (int i = 0; rows && i < size && i < GetSelectCount(); ++i) rows[i] = _selected[static_cast<std::size_t>(i)];
}

// Replaces the selection and drops rows that don't exist: {3, 1, 3, 9} in a list of five rows
// selects {1, 3}. Null rows clear it.
void ZYNDlgMultiList::SetSelect(const int* rows, int count, int notify) {
  _selected.clear();
  for (int i = 0; rows && i < count; ++i)
    if (rows[i] >= 0 && rows[i] < RowCount()) _selected.push_back(rows[i]);
  std::sort(_selected.begin(), _selected.end());
  _selected.erase(std::unique(_selected.begin(), _selected.end()), _selected.end());
  Notify(notify);
}

// Adds to the selection instead of replacing it, and takes every row whose text matches. With row
// 1 selected and items "a", "b", "a", asking for "a" gives {0, 1, 2}.
void ZYNDlgMultiList::SetSelect(int column, const ZYNUnicodeString* texts, int count, int notify) {
  const Column* c = At(column);
  for (int row = 0; c && texts && row < static_cast<int>(c->items.size()) && row < RowCount(); ++row)
    if (std::find(texts, texts + std::max(count, 0), c->items[static_cast<std::size_t>(row)]) !=
        texts + std::max(count, 0))
      _selected.push_back(row);
  // std::unique only removes neighbouring duplicates, so the sort must come first.
  std::sort(_selected.begin(), _selected.end());
  _selected.erase(std::unique(_selected.begin(), _selected.end()), _selected.end());
  Notify(notify);
}

int ZYNDlgMultiList::GetColumnItemCount(int column) const {
  const Column* c = At(column);
  return c ? static_cast<int>(c->items.size()) : 0;
}

void ZYNDlgMultiList::GetColumnItem(int column, ZYNUnicodeString& text, int row) const {
  const Column* c = At(column);
  text = c && row >= 0 && row < static_cast<int>(c->items.size()) ? c->items[static_cast<std::size_t>(row)]
                                                                  : ZYNUnicodeString();
}

// Titles and widths stay, so the list can be refilled without setting its columns up again.
void ZYNDlgMultiList::ClearLine() {
  for (Column& c : _columns) {
    c.items.clear();
    c.icons.clear();
  }
  _selected.clear();
}

#include "ZYNDlgMultiList.h"

ZYN_IMPLEMENT_CLASS(ZYNDlgMultiList, ZYNMetaKind_Class, ZYNDlgControl::MetaObject(), "ZYNDlgMultiList", "Dialog")

ZYNDlgMultiList::ZYNDlgMultiList(ZYNDialog* parent, const ZYNString& name, ZYNDlgStyle style)
    : ZYNDlgControl(parent, name, style) {}

const ZYNDlgMultiList::Column* ZYNDlgMultiList::At(int column) const {
  return column >= 0 && column < GetColumnCount() ? &_columns[static_cast<std::size_t>(column)] : nullptr;
}

void ZYNDlgMultiList::SetColumnTitles(int count, const ZYNUnicodeString* titles) {
  _columns.assign(static_cast<std::size_t>(count > 0 ? count : 0), Column());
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

void ZYNDlgMultiList::SetColumnItem(int column, const ZYNUnicodeString& text, int row, int) {
  if (!At(column)) return;
  std::vector<ZYNUnicodeString>& items = _columns[static_cast<std::size_t>(column)].items;
  if (row < 0 || row >= static_cast<int>(items.size()))
    items.push_back(text);
  else
    items[static_cast<std::size_t>(row)] = text;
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

void ZYNDlgMultiList::ClearLine() {
  for (Column& c : _columns) c.items.clear();
}

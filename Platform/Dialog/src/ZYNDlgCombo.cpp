/*
 * A combo box: lines of text, number and icon, plus a field showing the selected line or typed
 * text. _selected, _field and _fieldValue describe one state together, so the methods that change
 * lines also correct the selection. It is -1 when no line is selected, even if the field holds
 * typed text.
 */
#include "ZYNDlgCombo.h"

#include <cmath>

ZYN_IMPLEMENT_CLASS(ZYNComboSelectNotification, ZYNMetaKind_Class, ZYNNotification::MetaObject(),
                    "ZYNComboSelectNotification", "Dialog")
ZYN_IMPLEMENT_CLASS(ZYNComboModifyNotification, ZYNMetaKind_Class, ZYNNotification::MetaObject(),
                    "ZYNComboModifyNotification", "Dialog")
ZYN_IMPLEMENT_CLASS(ZYNComboDropNotification, ZYNMetaKind_Class, ZYNNotification::MetaObject(),
                    "ZYNComboDropNotification", "Dialog")
ZYN_IMPLEMENT_CLASS(ZYNComboCloseUpNotification, ZYNMetaKind_Class, ZYNNotification::MetaObject(),
                    "ZYNComboCloseUpNotification", "Dialog")
ZYN_IMPLEMENT_CLASS(ZYNDlgCombo, ZYNMetaKind_Class, ZYNDlgControl::MetaObject(), "ZYNDlgCombo", "Dialog")

namespace {
// Text that is no number counts as 0.0, so GetLine(index) can't tell "abc" from "0".
double NumberOf(const ZYNUnicodeString& text) {
  double number = 0.0;
  return text.ConvertToNum(&number) ? number : 0.0;
}
// A number line matches the same number; a not-a-number line matches a
// not-a-number, so that a line just added can always be selected.
bool SameNumber(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }
}  // namespace

ZYNDlgCombo::ZYNDlgCombo(ZYNDialog* parent, const ZYNString& name, ZYNDlgStyle style)
    : ZYNDlgControl(parent, name, style),
      _select(new ZYNComboSelectNotification()),
      _modify(new ZYNComboModifyNotification()),
      _drop(new ZYNComboDropNotification()),
      _closeUp(new ZYNComboCloseUpNotification()) {}

ZYNDlgCombo::~ZYNDlgCombo() {
  _select->Release();
  _modify->Release();
  _drop->Release();
  _closeUp->Release();
}

// A position outside the list appends, whatever the flags. Inside it, the line is inserted before
// that position or replaces the one there.
void ZYNDlgCombo::PutLine(Line line, int position, int flags) {
  int count = GetLineCount();
  bool inRange = position >= 0 && position < count;
  if (!inRange) {
    _lines.push_back(std::move(line));
  } else if (flags & ZYNDlgInsertLine) {
    _lines.insert(_lines.begin() + position, std::move(line));
    if (_selected >= position) ++_selected;
  } else {
    _lines[static_cast<std::size_t>(position)] = std::move(line);
    if (_selected == position) {
      // The field shows a copy of the selected line, so it must be refreshed when that line is
      // replaced.
      _field = _lines[static_cast<std::size_t>(position)].text;
      _fieldValue = _lines[static_cast<std::size_t>(position)].value;
    }
  }
}

void ZYNDlgCombo::SetLine(const ZYNUnicodeString& text, int position, int flags) {
  PutLine({text, NumberOf(text), {}}, position, flags);
}

// The number is kept as given, not read back from its text, so SetSelect(value) finds the line
// even if the text is rounded.
void ZYNDlgCombo::SetLine(double value, int position, int flags) {
  ZYNUnicodeString text;
  text.BuildFromNum(value);
  PutLine({text, value, {}}, position, flags);
}

void ZYNDlgCombo::GetLine(int index, ZYNUnicodeString& text) const {
  text = index >= 0 && index < GetLineCount() ? _lines[static_cast<std::size_t>(index)].text : ZYNUnicodeString();
}

double ZYNDlgCombo::GetLine(int index) const {
  return index >= 0 && index < GetLineCount() ? _lines[static_cast<std::size_t>(index)].value : 0.0;
}

void ZYNDlgCombo::ClearLine() {
  _lines.clear();
  ClearSelect();
}

void ZYNDlgCombo::RemoveLine(int index) {
  if (index < 0 || index >= GetLineCount()) return;
  _lines.erase(_lines.begin() + index);
  // Removing the selected line empties the field too; removing an earlier one just shifts the
  // index, so the same line stays selected.
  if (_selected == index)
    ClearSelect();
  else if (_selected > index)
    --_selected;
}

// All the SetSelect forms end here. The field is filled before the notification, so a listener
// reads the new selection.
void ZYNDlgCombo::Select(int index, int notify) {
  if (index < 0 || index >= GetLineCount()) return;
  _selected = index;
  _field = _lines[static_cast<std::size_t>(index)].text;
  _fieldValue = _lines[static_cast<std::size_t>(index)].value;
  if (notify) SendNotification(this, _select);
}

void ZYNDlgCombo::SetSelect(int index, int notify) { Select(index, notify); }

// Takes the first line with this text. When none matches, the selection stays and nothing is sent.
void ZYNDlgCombo::SetSelect(const ZYNUnicodeString& text, int notify) {
  for (int i = 0; i < GetLineCount(); ++i)
    if (_lines[static_cast<std::size_t>(i)].text == text) return Select(i, notify);
}

void ZYNDlgCombo::SetSelect(double value, int notify) {
  for (int i = 0; i < GetLineCount(); ++i)
    if (SameNumber(_lines[static_cast<std::size_t>(i)].value, value)) return Select(i, notify);
}

void ZYNDlgCombo::ClearSelect() {
  _selected = -1;
  _field = ZYNUnicodeString();
  _fieldValue = 0.0;
}

// Typed text deselects any line, even when it equals one.
void ZYNDlgCombo::TypeInField(const ZYNUnicodeString& text, int notify) {
  _selected = -1;
  _field = text;
  _fieldValue = NumberOf(text);
  if (_input) _input(text, _inputData);
  // The input callback may have selected a line or changed the field; the notification for this
  // text is then dropped, as it no longer describes the combo.
  if (notify && _selected == -1 && _field == text) SendNotification(this, _modify);
}

void ZYNDlgCombo::SetLineIcon(int index, const ZYNString& icon) {
  if (index >= 0 && index < GetLineCount()) _lines[static_cast<std::size_t>(index)].icon = icon;
}

ZYNString ZYNDlgCombo::GetLineIcon(int index) const {
  return index >= 0 && index < GetLineCount() ? _lines[static_cast<std::size_t>(index)].icon : ZYNString();
}

/*
 * A text editor that keeps its content as text, as a number and as a list of lines. Typed input
 * may pass a filter first, then takes the same path as text set by code. The line list feeds the
 * text, but the text never feeds the line list.
 */
#include "ZYNDlgEditor.h"

ZYN_IMPLEMENT_CLASS(ZYNEditModifyNotification, ZYNMetaKind_Class, ZYNNotification::MetaObject(),
                    "ZYNEditModifyNotification", "Dialog")
ZYN_IMPLEMENT_CLASS(ZYNEditFocusInNotification, ZYNMetaKind_Class, ZYNNotification::MetaObject(),
                    "ZYNEditFocusInNotification", "Dialog")
ZYN_IMPLEMENT_CLASS(ZYNEditFocusOutNotification, ZYNMetaKind_Class, ZYNNotification::MetaObject(),
                    "ZYNEditFocusOutNotification", "Dialog")
ZYN_IMPLEMENT_CLASS(ZYNDlgEditor, ZYNMetaKind_Class, ZYNDlgControl::MetaObject(), "ZYNDlgEditor", "Dialog")

ZYNDlgEditor::ZYNDlgEditor(ZYNDialog* parent, const ZYNString& name, ZYNDlgStyle style)
    : ZYNDlgControl(parent, name, style),
      _modify(new ZYNEditModifyNotification()),
      _focusIn(new ZYNEditFocusInNotification()),
      _focusOut(new ZYNEditFocusOutNotification()) {}

ZYNDlgEditor::~ZYNDlgEditor() {
  _modify->Release();
  _focusIn->Release();
  _focusOut->Release();
}

bool ZYNDlgEditor::TypeText(const ZYNUnicodeString& text, int notify) {
  // A filter that refuses the text leaves the editor unchanged and sends nothing.
  if (_input && !_input(text, _inputData)) return false;
  SetText(text, notify);
  return true;
}

void ZYNDlgEditor::SetText(const ZYNUnicodeString& text, int notify) {
  _text = text;
  double number = 0.0;
  // Text that is not a number gives the value 0.0.
  _value = text.ConvertToNum(&number) ? number : 0.0;
  if (notify) SendNotification(this, _modify);
}

void ZYNDlgEditor::SetValue(double value, int notify) {
  _value = value;
  _text.BuildFromNum(value);
  if (notify) SendNotification(this, _modify);
}

// Rebuilds the whole text from the added lines, so "a" then "b" gives "a\nb". Text set by SetText
// or SetValue in between is replaced.
void ZYNDlgEditor::AddLine(const ZYNUnicodeString& line) {
  _lines.push_back(line);
  std::u16string joined;
  for (std::size_t i = 0; i < _lines.size(); ++i) {
    if (i > 0) joined += u"\n";
    joined += _lines[i].u16();
  }
  SetText(ZYNUnicodeString(joined));
}

void ZYNDlgEditor::ClearLine() {
  _lines.clear();
  SetText(ZYNUnicodeString());
}

ZYNUnicodeString ZYNDlgEditor::GetLine(int index) const {
  return index >= 0 && index < GetLineCount() ? _lines[static_cast<std::size_t>(index)] : ZYNUnicodeString();
}

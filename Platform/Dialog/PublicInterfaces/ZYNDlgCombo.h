// A combo: lines of text (or of numbers, with the MKS style), one selected
// line, and the field that shows the selection or what the user typed.
// Line indexes count from 0; -1 means no line.
#pragma once

#include <vector>

#include "ZYNDlgControl.h"
#include "ZYNDlgControlStyles.h"

// Sent by a combo whose selection changed.
class ZYNComboSelectNotification : public ZYNNotification {
  ZYN_DECLARE_CLASS(ZYNComboSelectNotification)
};
// Sent by a combo whose field the user edited.
class ZYNComboModifyNotification : public ZYNNotification {
  ZYN_DECLARE_CLASS(ZYNComboModifyNotification)
};
// Sent by a combo whose list the user drops down, and when it closes up.
class ZYNComboDropNotification : public ZYNNotification {
  ZYN_DECLARE_CLASS(ZYNComboDropNotification)
};
class ZYNComboCloseUpNotification : public ZYNNotification {
  ZYN_DECLARE_CLASS(ZYNComboCloseUpNotification)
};

class ZYNDlgCombo : public ZYNDlgControl {
  ZYN_DECLARE_CLASS(ZYNDlgCombo)
 public:
  ZYNDlgCombo(ZYNDialog* parent, const ZYNString& name, ZYNDlgStyle style = 0);

  int GetLineCount() const { return static_cast<int>(_lines.size()); }
  // With ZYNDlgInsertLine the line is inserted before `position` (at the end
  // for -1 or past the end); otherwise it replaces the line at `position`
  // (appended for -1 or past the end). A selected line stays selected.
  void SetLine(const ZYNUnicodeString& text, int position = -1, int flags = 0);
  // A number line, shown written with "%g".
  void SetLine(double value, int position = -1, int flags = 0);
  // The text of a line (empty out of range).
  void GetLine(int index, ZYNUnicodeString& text) const;
  // The number of a line (0.0 out of range or for a text that is no number).
  double GetLine(int index) const;
  void ClearLine();
  // Removes one line (out of range: nothing). A line selected below it stays
  // selected; removing the selected line leaves none selected.
  void RemoveLine(int index);

  // Select a line by index, by identical text or by equal number; nothing
  // changes when no line matches. A non-zero `notify` fires the select
  // notification.
  void SetSelect(int index, int notify = 0);
  void SetSelect(const ZYNUnicodeString& text, int notify = 0);
  void SetSelect(double value, int notify = 0);
  // No line selected and an empty field.
  void ClearSelect();
  int GetSelect() const { return _selected; }

  // The field: the selected line, or what the user typed.
  void GetField(ZYNUnicodeString& text) const { text = _field; }
  // The number in the field (0.0 when it holds no number).
  double GetField() const { return _fieldValue; }

  // Stand-in side: what the user types in the field (the selection goes).
  void TypeInField(const ZYNUnicodeString& text, int notify);

  // Called with what the user types, before the field's change is notified;
  // `data` is handed back. When the callback changes the selection, the
  // typed text is gone and the modify notification is not sent.
  using InputCallback = int (*)(const ZYNUnicodeString& typed, void* data);
  void SetCallbackOnInput(InputCallback callback, void* data) {
    _input = callback;
    _inputData = data;
  }
  // The icon shown before a line (empty: none; ignored out of range).
  void SetLineIcon(int index, const ZYNString& icon);
  ZYNString GetLineIcon(int index) const;

  // How many lines the drop-down shows, and how many characters wide it is
  // (0 until set).
  void SetVisibleTextHeight(int lines) { _visibleLines = lines; }
  int GetVisibleTextHeight() const { return _visibleLines; }
  void SetDropDownTextWidth(int characters) { _dropDownCharacters = characters; }
  int GetDropDownTextWidth() const { return _dropDownCharacters; }

  ZYNNotification* GetComboSelectNotification() const { return _select; }
  ZYNNotification* GetComboModifyNotification() const { return _modify; }
  ZYNNotification* GetComboDropNotification() const { return _drop; }
  ZYNNotification* GetComboCloseUpNotification() const { return _closeUp; }

 protected:
  ~ZYNDlgCombo() override;

 private:
  struct Line {
    ZYNUnicodeString text;
    double value;
    ZYNString icon;
  };
  void PutLine(Line line, int position, int flags);
  void Select(int index, int notify);
  std::vector<Line> _lines;
  int _selected = -1;
  ZYNUnicodeString _field;
  double _fieldValue = 0.0;
  InputCallback _input = nullptr;
  void* _inputData = nullptr;
  int _visibleLines = 0;
  int _dropDownCharacters = 0;
  ZYNNotification* _select;
  ZYNNotification* _modify;
  ZYNNotification* _drop;
  ZYNNotification* _closeUp;
};

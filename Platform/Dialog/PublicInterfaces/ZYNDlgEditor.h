// A one-line text editor; with the MKS style it holds a number.
#pragma once

#include <vector>

#include "ZYNDlgControl.h"
#include "ZYNDlgControlStyles.h"

// Sent by an editor whose text or value changed.
class ZYNEditModifyNotification : public ZYNNotification {
  ZYN_DECLARE_CLASS(ZYNEditModifyNotification)
};

// Sent by an editor that the user entered (it took the focus).
class ZYNEditFocusInNotification : public ZYNNotification {
  ZYN_DECLARE_CLASS(ZYNEditFocusInNotification)
};

// Sent by an editor that the focus left.
class ZYNEditFocusOutNotification : public ZYNNotification {
  ZYN_DECLARE_CLASS(ZYNEditFocusOutNotification)
};

class ZYNDlgEditor : public ZYNDlgControl {
  ZYN_DECLARE_CLASS(ZYNDlgEditor)
 public:
  ZYNDlgEditor(ZYNDialog* parent, const ZYNString& name, ZYNDlgStyle style = 0);

  // A non-zero `notify` fires the modify notification.
  void SetText(const ZYNUnicodeString& text, int notify = 0);
  const ZYNUnicodeString& GetText() const { return _text; }
  // The text becomes the number written with "%g".
  void SetValue(double value, int notify = 0);
  // The last value set, or the number of the last text set (0.0 when it was
  // not a number).
  double GetValue() const { return _value; }

  // The most characters the user may type (0: no limit; texts set by code
  // are not cut).
  void SetMaxLength(int characters) { _maxLength = characters; }
  int GetMaxLength() const { return _maxLength; }

  // Multi-line editors: lines added one after the other; the text is the
  // lines joined by "\n".
  void AddLine(const ZYNUnicodeString& line);
  void ClearLine();
  int GetLineCount() const { return static_cast<int>(_lines.size()); }
  // The text of a line (empty out of range).
  ZYNUnicodeString GetLine(int index) const;
  // How many lines the editor shows (0 until set).
  void SetVisibleTextHeight(int lines) { _visibleLines = lines; }
  int GetVisibleTextHeight() const { return _visibleLines; }

  ZYNNotification* GetEditModifyNotification() const { return _modify; }
  ZYNNotification* GetEditFocusInNotification() const { return _focusIn; }
  ZYNNotification* GetEditFocusOutNotification() const { return _focusOut; }

  // Called with the whole text the user's input would make, before the
  // editor takes it; `data` is handed back. Zero refuses the input.
  using InputCallback = int (*)(const ZYNUnicodeString& text, void* data);
  void SetCallbackOnInput(InputCallback callback, void* data) {
    _input = callback;
    _inputData = data;
  }
  // Stand-in side: the user types, making the text `text`: the input
  // callback may refuse it; otherwise the text is set and, with a non-zero
  // `notify`, the modify notification fires. Gives whether it was taken.
  bool TypeText(const ZYNUnicodeString& text, int notify);

 protected:
  ~ZYNDlgEditor() override;

 private:
  ZYNUnicodeString _text;
  double _value = 0.0;
  ZYNNotification* _modify;
  ZYNNotification* _focusIn;
  ZYNNotification* _focusOut;
  int _maxLength = 0;
  InputCallback _input = nullptr;
  void* _inputData = nullptr;
  std::vector<ZYNUnicodeString> _lines;
  int _visibleLines = 0;
};

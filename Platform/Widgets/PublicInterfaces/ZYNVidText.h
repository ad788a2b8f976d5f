// A multi-line text area.
#pragma once

#include "ZYNUnicodeString.h"
#include "ZYNVidWidget.h"

// Keeps the content and word-wrap setting of a text area in memory. Whether it can be edited or
// selected is fixed at construction, as neither has a setter; GetText returns a reference into the
// widget, valid only while the widget lives.
class ZYNVidText : public ZYNVidWidget {
  ZYN_DECLARE_CLASS(ZYNVidText)
 public:
  // `editable` 0 makes the text read-only; `selectable` 0 forbids selecting it.
  ZYNVidText(ZYNCommand* father, const ZYNString& name, int editable = 1, int selectable = 1)
      : ZYNVidWidget(father, name), _editable(editable), _selectable(selectable) {}

  int IsEditable() const { return _editable; }
  int IsSelectable() const { return _selectable; }
  void SetText(const ZYNUnicodeString& text) { _text = text; }
  const ZYNUnicodeString& GetText() const { return _text; }
  void SetWordWrap(bool on) { _wordWrap = on; }
  bool GetWordWrap() const { return _wordWrap; }

 protected:
  void DescribeProperties(Properties& out) const override;

 private:
  int _editable;
  int _selectable;
  ZYNUnicodeString _text;
  bool _wordWrap = false;
};

// A one-line text editor of the styled widgets, with its text-changed and
// editing-finished events.
#pragma once

#include "ZYNUnicodeString.h"
#include "ZYNVidCtl.h"

class ZYNSYPEvent;

class ZYNVidCtlLineEditor : public ZYNVidCtl {
  ZYN_DECLARE_CLASS(ZYNVidCtlLineEditor)
 public:
  ZYNVidCtlLineEditor(ZYNCommand* father, const ZYNString& name) : ZYNVidCtl(father, name) {}

  // Setting the text by code dispatches nothing.
  void SetLineEditorText(const ZYNUnicodeString& text) { _text = text; }
  const ZYNUnicodeString& GetLineEditorText() const { return _text; }
  void SetFocusable(bool focusable) { _focusable = focusable; }
  bool IsFocusable() const { return _focusable; }

  // Dispatched from the editor after each change the user makes to its text,
  // and when the user ends editing (return pressed or focus lost).
  static ZYNSYPEvent* TextChangedEvent();
  static ZYNSYPEvent* EditingFinishedEvent();

  ZYNString GetResourceFilename(int i) override;

 protected:
  void DescribeProperties(Properties& out) const override;

 private:
  ZYNUnicodeString _text;
  bool _focusable = false;
};

/*
 * Makes the line editor's two events, names its resource file, lists its properties and plays the
 * user's typing. TypeLine sets the text before it dispatches TextChangedEvent, so a handler that
 * reads the editor finds the new text; FinishEditing dispatches its event and leaves the text
 * alone. Each event is fetched from the event factory at first use and kept, because handlers are
 * matched by that pointer.
 */
#include "ZYNVidCtlLineEditor.h"

#include "SimLineEditor.h"
#include "ZYNSYPEventArgs.h"
#include "ZYNVidDispatch.h"
#include "ZYNVidFormat.h"
#include "ZYNVidGPLabel.h"

ZYN_IMPLEMENT_CLASS(ZYNVidCtlLineEditor, ZYNMetaKind_Class, ZYNVidCtl::MetaObject(), "ZYNVidCtlLineEditor", "Widgets")
ZYN_IMPLEMENT_CLASS(ZYNVidGPLabel, ZYNMetaKind_Class, ZYNVidWidget::MetaObject(), "ZYNVidGPLabel", "Widgets")

namespace {
// Propagation 1 keeps the event on the editor: ZYNVidWidget::Dispatch goes on to the father for 2
// alone.
ZYNSYPEvent* EditorEvent(const char* name) {
  return ZYNSYPEventFactory().NewEvent(name, 1, ZYNSYPEventArgs::MetaObject(), ZYNVidCtlLineEditor::MetaObject());
}
}  // namespace

ZYNSYPEvent* ZYNVidCtlLineEditor::TextChangedEvent() {
  static ZYNSYPEvent* event = EditorEvent("TextChanged");
  return event;
}

ZYNSYPEvent* ZYNVidCtlLineEditor::EditingFinishedEvent() {
  static ZYNSYPEvent* event = EditorEvent("EditingFinished");
  return event;
}

ZYNString ZYNVidCtlLineEditor::GetResourceFilename(int i) {
  // One level is used up here, so level 2 asks the base for its level 1.
  return i <= 0 ? ZYNString("ZYNVidCtlLineEditor") : ZYNVidCtl::GetResourceFilename(i - 1);
}

void ZYNVidCtlLineEditor::DescribeProperties(Properties& out) const {
  ZYNVidCtl::DescribeProperties(out);
  out.emplace_back("text", zynvid::Quoted(_text.ToUTF8()));
  out.emplace_back("focusable", _focusable ? "1" : "0");
  out.emplace_back("enabled", GetEnableState() ? "1" : "0");
}

void ZYNVidGPLabel::DescribeProperties(Properties& out) const {
  ZYNVidWidget::DescribeProperties(out);
  out.emplace_back("text", zynvid::Quoted(_text.ToUTF8()));
  out.emplace_back("crop", std::to_string(_cropPolicy));
}

namespace sim::widgets {
bool TypeLine(ZYNVidCtlLineEditor* editor, const ZYNUnicodeString& text) {
  // A disabled editor refuses typing: no text is set and no event is sent.
  if (!editor || !editor->GetEnableState()) return false;
  editor->SetLineEditorText(text);
  zynvid::DispatchNew(editor, ZYNVidCtlLineEditor::TextChangedEvent());
  return true;
}
bool FinishEditing(ZYNVidCtlLineEditor* editor) {
  if (!editor) return false;
  zynvid::DispatchNew(editor, ZYNVidCtlLineEditor::EditingFinishedEvent());
  return true;
}
}  // namespace sim::widgets

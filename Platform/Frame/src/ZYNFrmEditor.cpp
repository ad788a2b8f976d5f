/*
 * Manages the current editor and the application frame in two process-wide slots that each hold
 * one reference. The frame is created on first demand, the editor slot stays null until it is set,
 * and both getters lend their pointer. An editor owns three object sets and a frame two windows,
 * released in their destructors.
 */
#include "ZYNFrmEditor.h"

#include "SimFrame.h"
#include "SimJournal.h"
#include "SimReset.h"

namespace {
struct FrameState {
  ZYNFrmEditor* editor = nullptr;
  ZYNApplicationFrame* frame = nullptr;
  bool frameAvailable = true;
};
FrameState& State() {
  static auto* state = new FrameState();
  return *state;
}
void ReleaseAll() {
  FrameState& s = State();
  // Emptying the slot first means that a destructor asking for the current editor gets null, not
  // the object being destroyed.
  if (s.editor) std::exchange(s.editor, nullptr)->Release();
  if (s.frame) std::exchange(s.frame, nullptr)->Release();
  s.frameAvailable = true;
}
const bool g_reset = sim::RegisterReset(ReleaseAll, 50);
}  // namespace

ZYN_IMPLEMENT_CLASS(ZYNFrmEditor, ZYNMetaKind_Class, ZYNBaseUnknown::MetaObject(), "ZYNFrmEditor", "Frame")
ZYN_IMPLEMENT_CLASS(ZYNApplicationFrame, ZYNMetaKind_Class, ZYNBaseUnknown::MetaObject(), "ZYNApplicationFrame",
                    "Frame")

ZYNFrmEditor::ZYNFrmEditor() : _cso(new ZYNCSO()), _pso(new ZYNPSO()), _hso(new ZYNHSO()) {}

ZYNFrmEditor::~ZYNFrmEditor() {
  _cso->Release();
  _pso->Release();
  _hso->Release();
}

ZYNFrmEditor* ZYNFrmEditor::GetCurrentEditor() { return State().editor; }

ZYNApplicationFrame::ZYNApplicationFrame()
    : _mainWindow(new ZYNDlgWindow(nullptr, "MainWindow")),
      _applicationDocument(new ZYNDlgWindow(nullptr, "ApplicationDocument")) {}

ZYNApplicationFrame::~ZYNApplicationFrame() {
  _applicationDocument->Release();
  _mainWindow->Release();
}

ZYNApplicationFrame* ZYNApplicationFrame::GetFrame() { return State().frameAvailable ? sim::frame::Frame() : nullptr; }

void ZYNApplicationFrame::SetBusyCursor() { sim::Journal::Record("frame.busyCursor"); }

namespace sim::frame {
void SetCurrentEditor(ZYNFrmEditor* editor) {
  FrameState& s = State();
  // The new reference is taken before the old one is dropped, so setting the same editor again
  // cannot free it.
  if (editor) editor->AddRef();
  if (s.editor) s.editor->Release();
  s.editor = editor;
}
ZYNFrmEditor* NewCurrentEditor() {
  auto* editor = new ZYNFrmEditor();
  SetCurrentEditor(editor);
  // The slot has its own reference by now. Dropping the one from new makes the slot the only
  // owner, so the returned pointer is valid just until the editor is replaced or reset, unless the
  // caller adds a reference.
  editor->Release();
  return editor;
}
void SetFrameAvailable(bool available) { State().frameAvailable = available; }
// Ignores frameAvailable, so the frame can still be reached here while GetFrame answers null.
ZYNApplicationFrame* Frame() {
  FrameState& s = State();
  if (!s.frame) s.frame = new ZYNApplicationFrame();
  return s.frame;
}
}  // namespace sim::frame

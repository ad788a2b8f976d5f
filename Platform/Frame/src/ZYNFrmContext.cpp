/*
 * Lends out one shared context object, made on first request, that reports the workshop name and
 * the active path. Both are read from the current frame or editor at each call, with an empty
 * result if there is none. A switch can hide the context; a reset releases it and turns the switch
 * back on.
 */
#include "ZYNFrmContext.h"

#include <utility>

#include "SimFrameContext.h"
#include "SimReset.h"
#include "ZYNFrmEditor.h"

ZYN_IMPLEMENT_CLASS(ZYNFrmContext, ZYNMetaKind_Class, ZYNBaseUnknown::MetaObject(), "ZYNFrmContext", "Frame")

struct ZYNFrmContextState {
  ZYNFrmContext* context = nullptr;
  bool available = true;
  static ZYNFrmContextState& Get() {
    static auto* state = new ZYNFrmContextState();
    return *state;
  }
  static ZYNFrmContext* Context() {
    ZYNFrmContextState& s = Get();
    if (!s.context) s.context = new ZYNFrmContext();
    return s.context;
  }
};

namespace {
void ResetContext() {
  ZYNFrmContextState& s = ZYNFrmContextState::Get();
  // The slot is emptied before the release, so it does not point at a freed context.
  if (s.context) std::exchange(s.context, nullptr)->Release();
  s.available = true;
}
const bool g_reset = sim::RegisterReset(ResetContext, 50);
}  // namespace

ZYNFrmContext* ZYNFrmContext::GetContext() {
  // Switching off does not destroy the context: callers get null meanwhile, and the same object
  // once it is on again.
  return ZYNFrmContextState::Get().available ? ZYNFrmContextState::Context() : nullptr;
}

ZYNString ZYNFrmContext::GetWorkshopName() const {
  ZYNApplicationFrame* frame = ZYNApplicationFrame::GetFrame();
  return frame ? frame->GetCurrentWorkshop() : ZYNString();
}

ZYNPathElement ZYNFrmContext::GetUIActivePath() const {
  ZYNFrmEditor* editor = ZYNFrmEditor::GetCurrentEditor();
  return editor ? editor->GetUIActiveObject() : ZYNPathElement();
}

namespace sim::frame {
void SetContextAvailable(bool available) { ZYNFrmContextState::Get().available = available; }
}  // namespace sim::frame

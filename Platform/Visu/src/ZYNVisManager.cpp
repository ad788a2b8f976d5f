// The visualisation manager, the session's visualisation options and the
// view-mode functions of the stand-in.
#include "ZYNVisManager.h"

#include <string>

#include "SimJournal.h"
#include "SimObject.h"
#include "SimReset.h"
#include "SimVisuModes.h"
#include "ZYNISpecObject.h"
#include "ZYNModifyShowAttribut.h"
#include "ZYNVisBaseEnv.h"
#include "ZYNVizViewModes.h"

ZYN_IMPLEMENT_CLASS(ZYNModifyShowAttribut, ZYNMetaKind_Class, ZYNBaseUnknown::MetaObject(), "ZYNModifyShowAttribut",
                    "Visu")
ZYN_IMPLEMENT_CLASS(ZYNSOVisuEvents, ZYNMetaKind_Class, ZYNSO::MetaObject(), "ZYNSOVisuEvents", "Visu")
ZYN_IMPLEMENT_CLASS(ZYNSetOfObject, ZYNMetaKind_Class, ZYNSO::MetaObject(), "ZYNSetOfObject", "Visu")

namespace {
// Settings shared by the manager and the view-mode functions below; the sim::visu setters change
// them and a reset restores these defaults.
struct State {
  sim::visu::ViewModeRule rule;
  bool appearance = false;
  bool managerAvailable = true;
  HRESULT commitAnswer = S_OK;
};
State& TheState() {
  static State state;
  return state;
}
const bool g_reset = sim::RegisterReset([] { TheState() = State(); });

// The name of the object a handle or facet denotes.
std::string NameOf(ZYNBaseUnknown* object) {
  if (!object) return "(null)";
  // Names are taken from the implementation behind the handle or facet, so different facets of one
  // object give the same text.
  ZYNBaseUnknown* impl = object->GetImpl();
  ZYNISpecObject_var feature = impl;
  if (feature) return feature->GetDisplayName().ToUTF8();
  // An object with an empty name falls through to its type name, so the journal entry is not left
  // blank.
  if (auto* o = dynamic_cast<sim::Object*>(impl); o && !o->name.empty()) return o->name;
  return impl->GetLateType();
}
}  // namespace

ZYNModifyShowAttribut::ZYNModifyShowAttribut(ZYNBaseUnknown* object, ZYNShowAttribut show, int option1, int option2)
    : _object(object), _show(show), _option1(option1), _option2(option2) {}

// The flag decides only whether the pointer is given out; the manager itself is one static object
// that survives being unavailable.
ZYNVisManager* ZYNVisManager::GetVisManager() {
  static ZYNVisManager manager;
  return TheState().managerAvailable ? &manager : nullptr;
}

// Nothing is drawn: the commit turns both lists into text and journals them. The viewer is
// ignored, and the lists are left as they were.
HRESULT ZYNVisManager::SearchAndCommit(ZYNSOVisuEvents* events, ZYNSetOfObject* objects, ZYNViewer*) {
  if (!events || !objects) return E_INVALIDARG;
  const HRESULT answer = TheState().commitAnswer;
  // A failing answer returns before the journal call, so a refused commit leaves no record.
  if (FAILED(answer)) return answer;
  std::string eventText, objectText;
  for (int i = 0; i < events->GetSize(); ++i) {
    auto* show = ZYNSysDynamicCast<ZYNModifyShowAttribut>((*events)[i]);
    // Events of other classes are skipped without a separator. Objects A and B with show
    // attributes 1 and 2 give "A=1;B=2".
    if (!show) continue;
    if (!eventText.empty()) eventText += ";";
    eventText += NameOf(show->GetObject()) + "=" + std::to_string(show->GetShowAttribut());
  }
  // Objects are not filtered: a null entry appears as "(null)". Two empty lists still produce a
  // record, with empty texts.
  for (int i = 0; i < objects->GetSize(); ++i) {
    if (!objectText.empty()) objectText += ";";
    objectText += NameOf((*objects)[i]);
  }
  sim::Journal::Record("visu.commit", {{"events", eventText}, {"objects", objectText}});
  return answer;
}

bool ZYNVisBaseEnv::IsAppearanceViewModeActivated() { return TheState().appearance; }

// Modes are bit masks, and bits outside the rule are dropped: mode 6 with valid bits 3 gives 2.
int ZYNVizGetValidRepFilterViewMode(int mode, int, int) { return mode & TheState().rule.repFilterValid; }

// The viewer's current bits are added to the request before masking: requested 3, viewer 4 and
// allowed 5 give 7 & 5 = 5.
int ZYNVizGetValidViewerViewMode(int requested, int, int viewerMode) {
  return (requested | viewerMode) & TheState().rule.viewerAllowed;
}

// Reports the filter bits that the viewer lacks, counting only those the rule marks as
// viewer-sensitive. Filter 7, viewer 1 and sensitive 3 leave bit 2 lacking, hence a conflict.
ZYNVizViewModesFeedback ZYNVizValidateRepFilterViewerViewMode(int viewerMode, int repFilterMode) {
  ZYNVizViewModesFeedback feedback;
  feedback.lackingModes = repFilterMode & ~viewerMode & TheState().rule.viewerSensitive;
  feedback.conflict = feedback.lackingModes != 0 ? 1 : 0;
  return feedback;
}

namespace sim::visu {
void SetViewModeRule(const ViewModeRule& rule) { TheState().rule = rule; }
void SetAppearanceViewMode(bool on) { TheState().appearance = on; }
void SetVisManagerAvailable(bool available) { TheState().managerAvailable = available; }
void SetCommitAnswer(HRESULT answer) { TheState().commitAnswer = answer; }
}  // namespace sim::visu

/*
 * Applies rendering styles, kept as mode bits, to drawing views and warns when the viewer showing
 * the layout cannot render them. One entry point writes a style to a list of views, compares it
 * with the layout viewer's mode and widens that mode if a setting forces it or the user accepts.
 * The other only compares an old and a new style over a component's views and informs the user,
 * writing nothing. Both take their texts from one message catalogue and show them in the same
 * blocking box.
 */
#include "ZYNDbcRenderingStyleToolbox.h"

#include "ZYNDialog.h"
#include "ZYNFrmEditor.h"
#include "ZYNIDbsViewsOfComponent.h"
#include "ZYNIDrwVisuEditProperties.h"
#include "ZYNQrlAssertion.h"
#include "ZYNSettingRepository.h"
#include "ZYNVisBaseEnv.h"
#include "ZYNVizViewModes.h"

namespace {

constexpr const char* kCatalog = "ZYNDbcRenderingStyleToolbox";
constexpr const char* kBoxName = "Warning";
constexpr const char* kOptionsRepository = "ZYN2DLToolsOptions";
constexpr const char* kForceKey = "ForceRenderStyleOnLayoutViewer";

constexpr int kPerObject = 0x800;
constexpr int kOutline = 0x4;
// The one answer that lets the layout viewer's mode be changed when nothing forces it. A box that
// could not be shown gives 0 and so counts as a refusal.
constexpr int kAcceptAnswer = 3;

constexpr ZYNDlgStyle kInformationStyle = 0x8100200;
constexpr ZYNDlgStyle kForcedStyle = 0x4000;
constexpr ZYNDlgStyle kQuestionStyle = 0x2800200;

// Whether the viewer of that mode can render styles per object.
bool PerObjectPossible(int viewerMode) {
  return (ZYNVizGetValidViewerViewMode(kPerObject, 1, viewerMode) & kPerObject) != 0;
}

// The key for the bits a viewer lacks: both options, outline only, or
// rendering per object.
const char* KeyForLacking(int lacking, const char* both, const char* outline, const char* perObject) {
  // With 0x804 lacking, the combined key is chosen, with 0x4 the outline key and with 0x800 the
  // per-object key. A mask holding neither bit also ends at the outline key.
  if ((lacking & kPerObject) && (lacking & kOutline)) return both;
  if (!(lacking & kPerObject)) return outline;
  return perObject;
}

// Shows the blocking warning box; gives the user's answer (0 when there is
// no frame to show it in).
int ShowWarning(const ZYNUnicodeString& message, const ZYNUnicodeString& title, ZYNDlgStyle style) {
  ZYNApplicationFrame* frame = ZYNApplicationFrame::GetFrame();
  ZYNDialog* parent = frame ? frame->GetMainWindow() : nullptr;
  if (!parent) {
    ZYNQRL_ASSERT_POINTER();
    return 0;
  }
  // The main window keeps the box until its delayed destruction.
  auto* box = new ZYNDlgNotify(parent, kBoxName, style);
  const int answer = box->DisplayBlocked(message, title);
  box->RequestDelayedDestruction();
  return answer;
}

ZYNUnicodeString CatalogText(const ZYNString& key) {
  return ZYNMsgCatalog::BuildMessage(kCatalog, key, nullptr, 0, ZYNString());
}

}  // namespace

ZYNUnicodeString ZYNDbcRenderingStyleToolbox::GetRenderingStyleText(const ZYNString& key) {
  ZYNString name = key;
  // The suffixed texts are separate catalogue entries: MessageOutline becomes MessageOutline_New
  // in this mode. Keys read through CatalogText directly do not get the suffix.
  if (ZYNVisBaseEnv::IsAppearanceViewModeActivated()) name += "_New";
  return CatalogText(name);
}

// viewerMode stays -1 unless the layout viewer is given a new mode, which it then holds. S_FALSE
// means that the warning was not accepted: the viewer is left alone, but the views already written
// keep their new style.
HRESULT ZYNDbcRenderingStyleToolbox::SetRenderingStyleOnView(ZYNListValZYNBaseUnknown_var& views, const int& style,
                                                             const Mode& mode, int& viewerMode) {
  viewerMode = -1;
  int layoutViewerMode = 1;
  bool changed = false;
  ZYNIDrwVisuEditProperties_var layoutHolder;

  for (int i = 1; i <= views.Size(); ++i) {
    ZYNIDrwVisuEditProperties_var view(views[i].get());
    int own = 0;
    if (!view || FAILED(view->GetRenderingMode(own))) continue;
    // The first view that can tell its rendering mode speaks for the layout viewer, both for
    // reading the viewer's mode here and for writing it at the end.
    if (!layoutHolder) {
      layoutHolder = view;
      layoutHolder->GetRenderingModeOfLayoutViewer(layoutViewerMode);
    }
    // Style 0 takes away the view's own mode and leaves the changed flag false, so such a call
    // returns before the viewer is examined.
    if (style == 0) {
      view->ResetRenderingMode();
      continue;
    }
    unsigned char hasOwn = 0;
    if (FAILED(view->HasRenderingMode(hasOwn))) {
      ZYNQRL_ASSERT_FALSE();
      continue;
    }
    // Adding to a view without a mode of its own starts from the layout viewer's mode: viewer mode
    // 1 and style 4 give 5 before validation. Replacing starts from 0, which differs from any
    // style that gets this far, so the view is written.
    int m = hasOwn ? own : (mode == AddStyle ? layoutViewerMode : 0);
    // Once a view changed, every later one is written too.
    bool write = changed;
    if (mode == ReplaceStyle && m != style) {
      m = style;
      changed = write = true;
    } else if (mode == AddStyle && !(m & style)) {
      m |= style;
      changed = write = true;
    }
    if (write) view->SetRenderingMode(ZYNVizGetValidRepFilterViewMode(m, 1, 0));
  }
  if (!changed) return S_OK;

  ZYNUnicodeString title, message;
  ZYNDlgStyle boxStyle = kInformationStyle;
  int lacking = 0;
  int force = 0;
  if (!PerObjectPossible(layoutViewerMode)) {
    title = GetRenderingStyleText("TitleRenderingStylePerObjectNotPossible");
    message = GetRenderingStyleText("MessageNoRenderPerObject");
  } else {
    const ZYNVizViewModesFeedback feedback = ZYNVizValidateRepFilterViewerViewMode(layoutViewerMode, style);
    if (!feedback.conflict) return S_OK;
    lacking = feedback.lackingModes;
    ZYNSysSettingRepository* repository = ZYNSysSettingRepository::GetRepository(kOptionsRepository);
    if (!repository) {
      ZYNQRL_ASSERT_POINTER();
      return E_UNEXPECTED;
    }
    repository->ReadAttr(kForceKey, &force, 1);
    // Any non-zero value forces: asking the user and then overriding the
    // answer would ask for nothing.
    const bool forced = force != 0;
    title = CatalogText("TitleRenderingStyleOnLayout");
    message = GetRenderingStyleText(
        forced ? KeyForLacking(lacking, "MessageBothOptions", "MessageOutline", "MessageRenderingStylePerObject")
               : KeyForLacking(lacking, "ActionBothOptions", "ActionOutline", "ActionRenderingStylePerObject"));
    boxStyle = forced ? kForcedStyle : kQuestionStyle;
  }

  const int answer = ShowWarning(message, title, boxStyle);
  // When rendering per object is impossible, force is still 0, so the answer to that box decides
  // as well.
  if (force == 0 && answer != kAcceptAnswer) return S_FALSE;
  if (!layoutHolder) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // Bits are only added to the viewer's mode: mode 1 lacking 0x804 becomes 0x805.
  viewerMode = lacking | layoutViewerMode;
  layoutHolder->SetRenderingModeOfLayoutViewer(viewerMode);
  return S_OK;
}

HRESULT ZYNDbcRenderingStyleToolbox::CheckRenderingStylesCompatibility(const ZYNI2DLRenderingMode_var& object,
                                                                       const int& oldStyle, const int& newStyle) {
  ZYNIDbsViewsOfComponent_var component = ZYNQRL_QUERY(ZYNIDbsViewsOfComponent, object.get());
  if (!component) return E_UNEXPECTED;
  ZYNListValZYNBaseUnknown_var views;
  component->GetViewList4(views, nullptr);

  // The exclusive or keeps the bits that differ: old 0x5 and new 0x801 give 0x804, of which 0x800
  // was added and 0x4 removed.
  const int difference = oldStyle ^ newStyle;
  const int added = newStyle & difference;
  const int removed = oldStyle & difference;
  int conflicts = 0;
  for (int i = 1; i <= views.Size(); ++i) {
    ZYNI2DLRenderingMode_var view(views[i].get());
    if (!view) continue;
    int viewerViewMode = 1;
    view->GetViewerViewMode(viewerViewMode);
    if (!view->IsShownInLayoutViewer()) continue;
    if (!PerObjectPossible(added)) {
      ShowWarning(GetRenderingStyleText("MessageNoRenderPerObject2"),
                  GetRenderingStyleText("TitleRenderingStylePerObjectNotPossible"), kInformationStyle);
      break;
    }
    const ZYNVizViewModesFeedback feedback = ZYNVizValidateRepFilterViewerViewMode(newStyle, viewerViewMode);
    if (feedback.conflict) conflicts |= feedback.lackingModes;
  }
  // A lacking mode alone does not raise the box: a removed bit must be among the lacking ones, or
  // rendering per object must be newly added. The result is S_OK even after a warning, so the
  // caller does not learn of the conflict.
  if (conflicts && ((removed & conflicts) || (added & kPerObject)))
    ShowWarning(GetRenderingStyleText(KeyForLacking(conflicts, "MessageBothOptions2", "MessageOutline2",
                                                    "MessageRenderingStylePerObject2")),
                CatalogText("TitleRenderingStyleOnLayout"), kInformationStyle);
  return S_OK;
}

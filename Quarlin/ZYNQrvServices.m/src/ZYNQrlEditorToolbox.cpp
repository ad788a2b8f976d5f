/*
 * Reads and changes an editor's working context: its active sheet, view, containers, viewpoint and
 * selection sets. Many calls go to the context manager queried from the editor, through templates
 * that differ in the arguments they refuse and in what they return without a manager. The sheet
 * and view getters ask the drafting context of the UI-active object before the manager, and the
 * annotation and geometry container getters look for a UI-active part first. Some calls fall back
 * on the UI-active path or on the windows of the current layout. S_FALSE stands for a valid call
 * with an empty or negative answer, E_UNEXPECTED for a missing object or a broken precondition.
 */
#include "ZYNQrlEditorToolbox.h"

#include "ZYNDialog.h"
#include "ZYNFrmEditor.h"
#include "ZYNFrmLayout.h"
#include "ZYNIBuildPath.h"
#include "ZYNIDftContextManager.h"
#include "ZYNIDibBuildPathFromView.h"
#include "ZYNIDibView.h"
#include "ZYNIDifSupplementalGeometryInstance.h"
#include "ZYNIPrtPart.h"
#include "ZYNIQrlContextInSessionManager.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlPathSearch.h"

using Toolbox = ZYNQrlEditorToolbox;
using Manager_var = ZYNIQrlContextInSessionManager_var;

namespace {

// Queried afresh on every call: the manager may come and go with the
// editor's workbench.
Manager_var ManagerOf(ZYNFrmEditor* editor) { return editor ? Manager_var(editor) : Manager_var(); }

void ClearOut(void** out) {
  if (out) *out = nullptr;
}

// Takes over the reference a query left in an out pointer.
template <class Itf>
ZYNVar<Itf> Adopt(void* queried) {
  // The cast from void* adjusts nothing, so the pointer must have been queried for exactly Itf.
  // After this the caller must not release it as well; a null pointer simply gives an empty
  // handle.
  ZYNVar<Itf> handle;
  handle.Attach(static_cast<Itf*>(queried));
  return handle;
}

// An object a manager handed out, queried for the caller's interface; a null
// handle means there is none.
HRESULT QueryHandle(const ZYNBaseUnknown_var& object, const IID& iid, void** out) {
  // `out` is not written on this return, so callers clear it beforehand; otherwise a stale pointer
  // would come back with a success code.
  if (!object) return S_FALSE;
  return object->QueryInterface(iid, out);
}

// The manager's answer, or the fixed answer of an editor without one.
template <class Call>
HRESULT Forward(ZYNFrmEditor* editor, HRESULT withoutManager, Call call) {
  // The local handle keeps the manager referenced while `call` runs, and `call` is never given an
  // empty one.
  Manager_var manager = ManagerOf(editor);
  return manager ? call(manager) : withoutManager;
}

// For operations that make no sense without a manager.
template <class Call>
HRESULT ForwardOrAssert(ZYNFrmEditor* editor, Call call) {
  Manager_var manager = ManagerOf(editor);
  if (!manager) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  return call(manager);
}

// For getters by interface: the manager fills a handle that is then queried.
template <class Call>
HRESULT ForwardObject(ZYNFrmEditor* editor, HRESULT withoutManager, const IID& iid, void** out, Call fill) {
  // Clearing comes first so that the result is null both without a manager and with an empty
  // answer. What `fill` returns is not looked at: the handle alone decides between S_FALSE and the
  // result of the query.
  ClearOut(out);
  Manager_var manager = ManagerOf(editor);
  if (!manager) return withoutManager;
  ZYNBaseUnknown_var object;
  fill(manager, object);
  return QueryHandle(object, iid, out);
}

// For the session flags: a null editor is a caller's error, not an editor
// without manager.
template <class Call>
HRESULT ForwardFlag(ZYNFrmEditor* editor, HRESULT withoutManager, Call call) {
  // This has to precede Forward, because ManagerOf turns a null editor into an empty handle and
  // the caller would then get the milder `withoutManager` code.
  if (!editor) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  return Forward(editor, withoutManager, call);
}

// The path setters refuse a null path before the manager is asked.
template <class Call>
HRESULT ForwardPathSetter(ZYNFrmEditor* editor, ZYNPathElement* path, Call call) {
  if (!path) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  return ForwardOrAssert(editor, call);
}

// Restarts the path's walk. Callers use the returned pointer without releasing it, so the path
// must outlive that use, and they check for null before relying on it.
ZYNBaseUnknown* LeafOf(ZYNPathElement& path) {
  path.InitToLeafElement();
  return path.NextFatherElement();
}

// The drafting context of the UI-active object, if it has one.
ZYNIDftContextManager_var UIActiveContextManager(ZYNFrmEditor* editor) {
  // The HRESULT is ignored on purpose of the null start value: an editor without a UI-active
  // object, or one whose object lacks the interface, ends as an empty handle.
  void* queried = nullptr;
  Toolbox::GetUIActiveObject(editor, IID_ZYNIDftContextManager, &queried);
  return Adopt<ZYNIDftContextManager>(queried);
}

// The temporary handle performs the query and gives its reference back at the end of the
// expression, so the test leaves the object's count unchanged.
bool OffersDibView(ZYNBaseUnknown* object) { return object && ZYNIDibView_var(object); }

// A UI-active part is its own container, unless the UI-active path runs
// through supplemental geometry. `uiPath` receives the UI-active path.
ZYNIPrtPart_var PartContainer(ZYNFrmEditor* editor, ZYNPathElement& uiPath) {
  // With a null editor this leaves `uiPath` as it was passed in, so callers hand over a fresh
  // path. On success the path is filled even when no part is found.
  Toolbox::GetUIActivePath(editor, uiPath);
  if (ZYNQrlSearchPath<ZYNIDifSupplementalGeometryInstance>(uiPath)) return ZYNIPrtPart_var();
  ZYNBaseUnknown* active = LeafOf(uiPath);
  return active ? ZYNIPrtPart_var(active) : ZYNIPrtPart_var();
}

// S_OK when every object of `prefix` is, depth by depth from the root, the
// object of `path`. A path that ends before the prefix does is not under it.
HRESULT StartsWith(ZYNPathElement& path, ZYNPathElement& prefix) {
  // Both walks restart at the top so that depths line up. With prefix A/B, the path A/B/C gives
  // S_OK, while A alone or A/X gives S_FALSE. An identical path also passes, and so does any path
  // under an empty prefix.
  prefix.InitToTopElement();
  path.InitToTopElement();
  while (ZYNBaseUnknown* expected = prefix.NextChildElement()) {
    ZYNBaseUnknown* actual = path.NextChildElement();
    if (!actual || !expected->IsEqual(actual)) return S_FALSE;
  }
  return S_OK;
}

constexpr const char* kDraftingWindowClasses[] = {"ZYNGraphAndDrwWindow", "ZYN2DLWindow", "ZYNDftWindow",
                                                  "ZYNDifTemplate2DWindow"};

// IsAKindOf is asked for each name, so windows of classes derived from the listed ones count as
// drafting windows too.
bool IsDraftingWindow(const ZYNFrmWindow* window) {
  for (const char* name : kDraftingWindowClasses)
    if (window->IsAKindOf(name)) return true;
  return false;
}

// The window of the editor that `context` means, with a viewer (S_OK); S_FALSE
// when there is none; E_UNEXPECTED on a missing layout or a current window of
// another editor.
HRESULT ChooseWindow(ZYNFrmEditor* editor, Toolbox::Context context, ZYNFrmWindow*& window) {
  window = nullptr;
  ZYNFrmLayout* layout = editor ? ZYNFrmLayout::GetCurrentLayout() : nullptr;
  ZYNFrmWindow* current = layout ? layout->GetCurrentWindow() : nullptr;
  if (!current) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  switch (context) {
    case Toolbox::CurrentWindow:
      // The layout's current window may belong to another editor, and using it would report that
      // editor's viewpoint as this one's.
      if (current->GetEditor() != editor) {
        ZYNQRL_ASSERT_FALSE();
        return E_UNEXPECTED;
      }
      window = current;
      break;
    case Toolbox::FirstNonDraftingWindow:
    case Toolbox::FirstDraftingWindow: {
      bool drafting = context == Toolbox::FirstDraftingWindow;
      ZYNListPtr<ZYNFrmWindow> windows = layout->GetWindowList(0, 0);
      // The current window goes to the front, so it wins over others of the wanted kind. If the
      // list already holds it, as in W1, W2 with W2 current, the order becomes W2, W1, W2 and the
      // repeat is harmless.
      windows.InsertAt(1, current);
      for (ZYNFrmWindow* candidate : windows) {
        if (!candidate) {
          ZYNQRL_ASSERT_POINTER();
          continue;
        }
        if (candidate->GetEditor() == editor && IsDraftingWindow(candidate) == drafting) {
          window = candidate;
          // Leaves the loop only; the break after the loop leaves the switch.
          break;
        }
      }
      break;
    }
    default:
      break;
  }
  // S_FALSE can come with `window` set, when that window has no viewer. Callers must therefore
  // test for S_OK before they use the viewer, not just for a non-null window.
  return window && window->GetViewer() ? S_OK : S_FALSE;
}

void ShowNoActiveViewWarning() {
  ZYNApplicationFrame* frame = ZYNApplicationFrame::GetFrame();
  ZYNDialog* parent = frame ? frame->GetMainWindow() : nullptr;
  if (!parent) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  // The parent keeps the box until its delayed destruction.
  auto* box = new ZYNDlgNotify(parent, "NoActiveViewAvailable", 0x10040000);
  const ZYNString catalog = "ZYNQrlEditorToolbox";
  ZYNUnicodeString title = ZYNMsgCatalog::BuildMessage(catalog, "NoActiveViewTitle", nullptr, 0, ZYNString());
  ZYNUnicodeString message = ZYNMsgCatalog::BuildMessage(catalog, "NoActiveViewMessage", nullptr, 0, ZYNString());
  box->DisplayBlocked(message, title);
  box->RequestDelayedDestruction();
}

}  // namespace

// ---- Forwarders ------------------------------------------------------------

HRESULT Toolbox::GetActiveWorking3DForm(ZYNFrmEditor* editor, const IID& iid, void** out) {
  // A missing manager is a failure here, while the annotation plane getters below answer S_FALSE.
  // Callers that test with SUCCEEDED will notice the difference.
  return ForwardObject(editor, E_FAIL, iid, out,
                       [](const Manager_var& m, ZYNBaseUnknown_var& form) { m->GetActiveWorking3DForm(form); });
}

HRESULT Toolbox::GetActiveWorking3DFormPath(ZYNFrmEditor* editor, ZYNPathElement& path) {
  return Forward(editor, E_FAIL, [&](const Manager_var& m) { return m->GetActiveWorking3DFormPath(path); });
}

HRESULT Toolbox::SetActiveWorking3DFormPath(ZYNFrmEditor* editor, ZYNPathElement* path) {
  // A null path reaches the manager from here and from SetActiveWorkingViewPath, unlike from the
  // setters that go through ForwardPathSetter.
  return ForwardOrAssert(editor, [&](const Manager_var& m) { return m->SetActiveWorking3DFormPath(path); });
}

HRESULT Toolbox::GetActiveWorkingAnnotationPlane(ZYNFrmEditor* editor, const IID& iid, void** out, CreationMode mode) {
  return ForwardObject(editor, S_FALSE, iid, out, [&](const Manager_var& m, ZYNBaseUnknown_var& plane) {
    m->GetActiveWorkingAnnotationPlane(plane, mode);
  });
}

HRESULT Toolbox::GetActiveWorkingAnnotationPlanePath(ZYNFrmEditor* editor, ZYNPathElement& path) {
  return Forward(editor, S_FALSE, [&](const Manager_var& m) { return m->GetActiveWorkingAnnotationPlanePath(path); });
}

HRESULT Toolbox::GetLocalActiveWorkingAnnotationPlane(ZYNFrmEditor* editor, const ZYNBaseUnknown_var& object,
                                                      const IID& iid, void** out, CreationMode mode) {
  return ForwardObject(editor, S_FALSE, iid, out, [&](const Manager_var& m, ZYNBaseUnknown_var& plane) {
    m->GetLocalActiveWorkingAnnotationPlane(object, plane, mode);
  });
}

HRESULT Toolbox::GetLocalActiveWorkingGeometryContainer(ZYNFrmEditor* editor, const ZYNBaseUnknown_var& object,
                                                        const IID& iid, void** out, bool flag) {
  // The clearing of ForwardObject is combined with ForwardOrAssert, since for this getter a
  // missing manager is asserted and gives E_UNEXPECTED.
  ClearOut(out);
  return ForwardOrAssert(editor, [&](const Manager_var& m) {
    ZYNBaseUnknown_var container;
    m->GetLocalActiveWorkingGeometryContainer(object, container, flag);
    return QueryHandle(container, iid, out);
  });
}

HRESULT Toolbox::SetActiveWorkingAnnotationContainerPath(ZYNFrmEditor* editor, ZYNPathElement* path) {
  return ForwardPathSetter(editor, path,
                           [&](const Manager_var& m) { return m->SetActiveWorkingAnnotationContainerPath(path); });
}

HRESULT Toolbox::SetActiveWorkingAnnotationPlanePath(ZYNFrmEditor* editor, ZYNPathElement* path) {
  return ForwardPathSetter(editor, path,
                           [&](const Manager_var& m) { return m->SetActiveWorkingAnnotationPlanePath(path); });
}

HRESULT Toolbox::SetActiveWorkingGeometryContainerPath(ZYNFrmEditor* editor, ZYNPathElement* path) {
  return ForwardPathSetter(editor, path,
                           [&](const Manager_var& m) { return m->SetActiveWorkingGeometryContainerPath(path); });
}

HRESULT Toolbox::SetActiveWorkingSheetPath(ZYNFrmEditor* editor, ZYNPathElement* path) {
  return ForwardPathSetter(editor, path, [&](const Manager_var& m) { return m->SetActiveWorkingSheetPath(path); });
}

HRESULT Toolbox::SetActiveWorkingViewPath(ZYNFrmEditor* editor, ZYNPathElement* path) {
  return ForwardOrAssert(editor, [&](const Manager_var& m) { return m->SetActiveWorkingViewPath(path); });
}

HRESULT Toolbox::GetPathAsPerContext(ZYNFrmEditor* editor, ZYNPathElement* input, ZYNPathElement& output,
                                     Context context) {
  if (!input) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  // The output path must arrive empty. This is checked before the manager is sought, so a filled
  // path is refused even for an editor without one.
  if (output.GetSize() != 0) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  return Forward(editor, S_FALSE, [&](const Manager_var& m) { return m->GetPathAsPerContext(input, output, context); });
}

HRESULT Toolbox::LoadAnnotatedProduct(ZYNFrmEditor* editor, const ZYNBaseUnknown_var& object) {
  return ForwardOrAssert(editor, [&](const Manager_var& m) { return m->LoadAnnotatedProduct(object); });
}

HRESULT Toolbox::CloseViewpoint(ZYNFrmEditor* editor, Context context) {
  return Forward(editor, S_FALSE, [&](const Manager_var& m) { return m->CloseViewpoint(context); });
}

HRESULT Toolbox::ReframeViewpoint(ZYNFrmEditor* editor, float a, float b, float c, float d, int mode, Context context) {
  return Forward(editor, E_FAIL, [&](const Manager_var& m) { return m->ReframeViewpoint(a, b, c, d, mode, context); });
}

HRESULT Toolbox::ReframeViewpoint(ZYNFrmEditor* editor, ZYN3DViewpoint* viewpoint, int mode) {
  return Forward(editor, E_FAIL, [&](const Manager_var& m) { return m->ReframeViewpoint(viewpoint, mode); });
}

HRESULT Toolbox::IsMultiSheetDisplayActivated(ZYNFrmEditor* editor) {
  // Without a manager the answer is S_FALSE, a plain no, whereas the other flag calls return
  // E_FAIL.
  return ForwardFlag(editor, S_FALSE, [](const Manager_var& m) { return m->IsMultiSheetDisplayActivated(); });
}

HRESULT Toolbox::GetSheetBackgroundActivationFlag(ZYNFrmEditor* editor) {
  return ForwardFlag(editor, E_FAIL, [](const Manager_var& m) { return m->GetSheetBackgroundActivationFlag(); });
}

HRESULT Toolbox::SetSheetBackgroundActivationFlag(ZYNFrmEditor* editor, bool flag) {
  return ForwardFlag(editor, E_FAIL, [&](const Manager_var& m) { return m->SetSheetBackgroundActivationFlag(flag); });
}

HRESULT Toolbox::GetGeometryContainerActivationFlag(ZYNFrmEditor* editor) {
  return ForwardFlag(editor, E_FAIL, [](const Manager_var& m) { return m->GetGeometryContainerActivationFlag(); });
}

HRESULT Toolbox::SetGeometryContainerActivationFlag(ZYNFrmEditor* editor, bool flag) {
  return ForwardFlag(editor, E_FAIL, [&](const Manager_var& m) { return m->SetGeometryContainerActivationFlag(flag); });
}

HRESULT Toolbox::GetHoldOnPLMEventFlag(ZYNFrmEditor* editor) {
  return ForwardFlag(editor, E_FAIL, [](const Manager_var& m) { return m->GetHoldOnPLMEventFlag(); });
}

HRESULT Toolbox::SetHoldOnPLMEventFlag(ZYNFrmEditor* editor, bool flag) {
  return ForwardFlag(editor, E_FAIL, [&](const Manager_var& m) { return m->SetHoldOnPLMEventFlag(flag); });
}

HRESULT Toolbox::LaunchDifUpdate(ZYNFrmEditor* editor, bool first, bool second) {
  return ForwardFlag(editor, E_FAIL, [&](const Manager_var& m) { return m->LaunchDifUpdate(first, second); });
}

// ---- Active working sheet and view -----------------------------------------

HRESULT Toolbox::GetActiveWorkingSheet(ZYNFrmEditor* editor, const IID& iid, void** out) {
  // `out` is tested together with the editor because it is written and read directly below, not
  // only through the helpers that tolerate null.
  if (!editor || !out) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  *out = nullptr;
  // A drafting context has the last word: if it has no active sheet the result is S_FALSE, and the
  // manager is not asked as a second source.
  if (ZYNIDftContextManager_var context = UIActiveContextManager(editor)) {
    context->GetActiveSheet(iid, out);
    return *out ? S_OK : S_FALSE;
  }
  Manager_var manager = ManagerOf(editor);
  if (!manager) return S_FALSE;
  ZYNBaseUnknown_var sheet;
  manager->GetActiveWorkingSheet(sheet);
  return QueryHandle(sheet, iid, out);
}

HRESULT Toolbox::GetActiveWorkingSheetPath(ZYNFrmEditor* editor, ZYNPathElement& path) {
  if (ZYNIDftContextManager_var context = UIActiveContextManager(editor)) {
    context->GetActiveSheetPath(editor, path);
  } else {
    Manager_var manager = ManagerOf(editor);
    if (!manager) return S_FALSE;
    manager->GetActiveWorkingSheetPath(path);
  }
  // Neither source's HRESULT is kept; a non-empty path is the sign of success. A caller should
  // therefore pass an empty path, since one already filled could be taken for an answer.
  return path.GetSize() != 0 ? S_OK : S_FALSE;
}

HRESULT Toolbox::GetActiveWorkingView(ZYNFrmEditor* editor, const IID& iid, void** out) {
  if (!editor || !out) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  *out = nullptr;
  if (ZYNIDftContextManager_var context = UIActiveContextManager(editor)) {
    context->GetActiveView(iid, out);
    if (!*out) return S_FALSE;
    // A drafting object may name a sheet or a 2D-layout background as its
    // active view: that is no view to work in.
    void* base = nullptr;
    // The caller may have asked for any interface, so the object is queried for its base before
    // the view test. Adopting the result releases this extra reference, while the one in `*out`
    // stays the caller's.
    static_cast<ZYNBaseUnknown*>(*out)->QueryInterface(IID_ZYNBaseUnknown, &base);
    if (!OffersDibView(Adopt<ZYNBaseUnknown>(base).get())) {
      // The refused object was already referenced for the caller, who is about to receive null and
      // could no longer release it.
      static_cast<ZYNBaseUnknown*>(*out)->Release();
      *out = nullptr;
      return S_FALSE;
    }
    return S_OK;
  }
  Manager_var manager = ManagerOf(editor);
  if (!manager) return S_FALSE;
  ZYNBaseUnknown_var view;
  manager->GetActiveWorkingView(view);
  return QueryHandle(view, iid, out);
}

HRESULT Toolbox::GetActiveWorkingViewPath(ZYNFrmEditor* editor, ZYNPathElement& path, Context context) {
  // Only an empty path is accepted, because the drafting branch below reads its size to learn
  // whether a view was found.
  if (path.GetSize() != 0) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  if (ZYNIDftContextManager_var uiContext = UIActiveContextManager(editor)) {
    uiContext->GetActiveViewPath(editor, path);
    if (path.GetSize() == 0) return S_FALSE;
    if (!OffersDibView(LeafOf(path))) {
      // Emptied so that a refused sheet or background does not remain in the caller's path next to
      // an S_FALSE.
      path.RemoveAll();
      return S_FALSE;
    }
    return S_OK;
  }
  Manager_var manager = ManagerOf(editor);
  if (!manager) return S_FALSE;
  // `context` matters only here; the drafting branch returns its active view whichever window is
  // meant.
  return manager->GetActiveWorkingViewPath(path, context);
}

namespace {
// The path forms that hand out a new path: the reference form on a fresh
// path, then a clone for the caller.
template <class Fill>
HRESULT ClonedPath(ZYNFrmEditor* editor, ZYNPathElement** out, Fill fill) {
  // On S_OK the caller owns the clone and must release it; on all other returns after this check
  // `*out` is null.
  if (!editor || !out) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  *out = nullptr;
  ZYNPathElement path;
  HRESULT hr = fill(path);
  // S_FALSE is passed on as well as failures, so "no active sheet" stays distinct from an error.
  // Only S_OK goes on to the clone.
  if (hr != S_OK) return hr;
  if (path.GetSize() == 0) {
    ZYNQRL_ASSERT_FALSE();
    return S_FALSE;
  }
  *out = path.Clone();
  if (!*out) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  return S_OK;
}
}  // namespace

HRESULT Toolbox::GetActiveWorkingSheetPath(ZYNFrmEditor* editor, ZYNPathElement** out) {
  // The argument inside the lambda is a path, not a pointer to one, so overload resolution picks
  // the reference form and this does not call itself.
  return ClonedPath(editor, out, [&](ZYNPathElement& path) { return GetActiveWorkingSheetPath(editor, path); });
}

HRESULT Toolbox::GetActiveWorkingViewPath(ZYNFrmEditor* editor, ZYNPathElement** out) {
  return ClonedPath(editor, out,
                    [&](ZYNPathElement& path) { return GetActiveWorkingViewPath(editor, path, CurrentWindow); });
}

// ---- Containers --------------------------------------------------------------

HRESULT Toolbox::GetActiveWorkingAnnotationContainer(ZYNFrmEditor* editor, const IID& iid, void** out, bool flag) {
  ZYNPathElement uiPath;
  // A part answers before the manager is looked up, so `flag` has no effect in that case.
  if (ZYNIPrtPart_var part = PartContainer(editor, uiPath)) return part->QueryInterface(iid, out);
  Manager_var manager = ManagerOf(editor);
  // Without a manager the active view serves as the annotation container, which still works when
  // the UI-active object has a drafting context.
  if (!manager) return GetActiveWorkingView(editor, iid, out);
  ClearOut(out);
  ZYNBaseUnknown_var container;
  manager->GetActiveWorkingAnnotationContainer(container, flag);
  return QueryHandle(container, iid, out);
}

HRESULT Toolbox::GetActiveWorkingAnnotationContainerPath(ZYNFrmEditor* editor, ZYNPathElement& path, bool flag) {
  ZYNPathElement uiPath;
  if (PartContainer(editor, uiPath)) {
    // PartContainer has filled `uiPath` while searching, and since the part is the leaf of that
    // path, it is the container's path as it stands.
    path = uiPath;
    return S_OK;
  }
  Manager_var manager = ManagerOf(editor);
  if (!manager) return GetActiveWorkingViewPath(editor, path, CurrentWindow);
  return manager->GetActiveWorkingAnnotationContainerPath(path, flag);
}

HRESULT Toolbox::GetActiveWorkingGeometryContainer(ZYNFrmEditor* editor, const IID& iid, void** out, bool flag) {
  ZYNPathElement uiPath;
  // Same part-first rule as for annotations, but with no fallback on the active view: without a
  // part and a manager the result is E_FAIL.
  if (ZYNIPrtPart_var part = PartContainer(editor, uiPath)) return part->QueryInterface(iid, out);
  return ForwardObject(editor, E_FAIL, iid, out, [&](const Manager_var& m, ZYNBaseUnknown_var& container) {
    m->GetActiveWorkingGeometryContainer(container, flag);
  });
}

HRESULT Toolbox::GetActiveWorkingAnnotatedProductPath(ZYNFrmEditor* editor, ZYNPathElement& path) {
  if (Manager_var manager = ManagerOf(editor)) return manager->GetActiveWorkingAnnotatedProductPath(path);
  // A null editor also arrives here, because ManagerOf gives an empty handle for it, and is then
  // refused with E_UNEXPECTED.
  return GetUIActivePath(editor, path);
}

// ---- Paths of objects --------------------------------------------------------

HRESULT Toolbox::BuildPath(ZYNPathElement* base, ZYNBaseUnknown* object, ZYNPathElement** out) {
  // On success the caller owns `*out`. The object is asked first whether it can complete a path
  // from a view, and only if it lacks that interface whether it can build one; a failed completion
  // does not try the second way. An object with neither gives E_FAIL.
  if (!object || !base || !out) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  *out = nullptr;
  HRESULT hr = E_FAIL;
  if (ZYNIDibBuildPathFromView_var fromView = object) {
    // Completion changes the path it is given, so it works on a copy and the caller's `base` stays
    // intact.
    ZYNPathElement completed(*base);
    hr = fromView->CompletePath(completed);
    if (SUCCEEDED(hr)) *out = completed.Clone();
  } else if (ZYNIBuildPath_var builder = object) {
    hr = builder->ExtractPathElement(base, out);
    // A builder may fail after it has already set the pointer. The partial path is released here,
    // so callers such as GetViewPath can treat a non-null pointer as a finished path.
    if (FAILED(hr) && *out) {
      (*out)->Release();
      *out = nullptr;
    }
  } else {
    ZYNQRL_ASSERT("", "");
  }
  return hr;
}

HRESULT Toolbox::GetViewPath(ZYNFrmEditor* editor, const ZYNBaseUnknown_var& object, ZYNPathElement& path,
                             Context context, bool flag) {
  if (!object) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  if (path.GetSize() != 0) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  if (Manager_var manager = ManagerOf(editor)) return manager->GetViewPath(object, path, context, flag);
  // Without a manager the view's path is built below the UI-active path, and `context` and `flag`
  // are not used.
  ZYNPathElement uiPath;
  GetUIActivePath(editor, uiPath);
  ZYNPathElement* built = nullptr;
  BuildPath(&uiPath, object.get(), &built);
  // BuildPath's HRESULT is not needed, as a failure leaves null. The handle releases the built
  // path once it has been copied into the caller's.
  ZYNVar<ZYNPathElement> owned = Adopt<ZYNPathElement>(built);
  if (!owned) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  path = *owned;
  return S_OK;
}

HRESULT Toolbox::IsInCurrentView(ZYNFrmEditor* editor, ZYNPathElement& path) {
  if (!editor) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  ZYNPathElement viewPath;
  // An editor without an active view is an error for this question, so S_FALSE from the getter
  // becomes E_UNEXPECTED here.
  if (GetActiveWorkingViewPath(editor, viewPath, CurrentWindow) != S_OK) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  // An applicative view is shown inside the view that holds the elements.
  ZYNBaseUnknown* viewLeaf = LeafOf(viewPath);
  // For a view path root/sheet/view/applicative the last element is dropped, and elements below
  // root/sheet/view count as inside. Without this their paths would never start with the view
  // path.
  if (viewLeaf && viewLeaf->GetImpl()->IsAKindOf("DifApplicativeView")) viewPath.RemoveLeafElement();
  // A path that itself ends in a view is answered with S_FALSE, before the length check could turn
  // it into an error.
  if (OffersDibView(LeafOf(path))) return S_FALSE;
  // An element in the view lies deeper than the view. With a view path of 3 elements, a path of 4
  // or more is compared, and one of 3 or fewer gives E_UNEXPECTED.
  if (viewPath.GetSize() >= path.GetSize()) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  return StartsWith(path, viewPath);
}

HRESULT Toolbox::IsInVisibleSheet(ZYNFrmEditor* editor, ZYNPathElement& path) {
  if (!editor) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  if (Manager_var manager = ManagerOf(editor)) return manager->IsInVisibleSheet(path);
  ZYNPathElement sheetPath;
  HRESULT hr = GetActiveWorkingSheetPath(editor, sheetPath);
  if (FAILED(hr)) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  // Without an active working sheet every sheet counts as visible.
  if (hr == S_FALSE) return S_OK;
  // The sheet itself counts as inside too, since StartsWith accepts a path equal to its prefix.
  return StartsWith(path, sheetPath);
}

// ---- Viewpoint ---------------------------------------------------------------

HRESULT Toolbox::GetCurrentViewpoint(ZYNFrmEditor* editor, ZYN3DViewpoint*& viewpoint, Context context, bool flag,
                                     bool* outFlag) {
  if (Manager_var manager = ManagerOf(editor)) return manager->GetCurrentViewpoint(viewpoint, context, flag, outFlag);
  // Only the manager knows what the flag asks for.
  if (flag) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  ZYNFrmWindow* window = nullptr;
  HRESULT hr = ChooseWindow(editor, context, window);
  // This return covers S_FALSE as well, and `viewpoint` is then left as the caller passed it.
  if (hr != S_OK) return hr;
  viewpoint = window->GetViewer()->GetMain3DViewpoint();
  return viewpoint ? S_OK : S_FALSE;
}

HRESULT Toolbox::GetCurrentViewpointSize(ZYNFrmEditor* editor, float& first, float& second, float& third, float& fourth,
                                         Context context) {
  if (Manager_var manager = ManagerOf(editor))
    return manager->GetCurrentViewpointSize(first, second, third, fourth, context);
  ZYNFrmWindow* window = nullptr;
  HRESULT hr = ChooseWindow(editor, context, window);
  if (hr != S_OK) return hr;
  // The viewer supplies only two values. If it writes 800 and 600, the caller receives 0, 800, 0,
  // 600.
  first = second = third = fourth = 0.f;
  window->GetViewer()->GetGraphicSize(&second, &fourth);
  return S_OK;
}

bool Toolbox::IsThereAnActiveAnnotationContainerAvailable(ZYNFrmEditor* editor, bool warn) {
  // Must start as null, because the HRESULT of the getter is ignored and the pointer alone tells
  // whether a container was found. Adopting it in the condition drops the reference again after
  // the test.
  void* container = nullptr;
  GetActiveWorkingAnnotationContainer(editor, IID_ZYNBaseUnknown, &container, false);
  if (Adopt<ZYNBaseUnknown>(container)) return true;
  if (warn) ShowNoActiveViewWarning();
  return false;
}

// ---- UI-active object and path -------------------------------------------------

HRESULT Toolbox::GetUIActiveObject(ZYNFrmEditor* editor, const IID& iid, void** out) {
  if (!editor || !out) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  *out = nullptr;
  // The local copy of the path has to live until the query below is done, as the leaf is used
  // without a reference of its own.
  ZYNPathElement uiPath(editor->GetUIActiveObject());
  ZYNBaseUnknown* active = LeafOf(uiPath);
  if (!active) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  return active->QueryInterface(iid, out);
}

HRESULT Toolbox::GetUIActivePath(ZYNFrmEditor* editor, ZYNPathElement& path) {
  if (!editor) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  // The caller gets a copy, so changing or walking it does not touch the editor's own path.
  path = editor->GetUIActiveObject();
  return S_OK;
}

HRESULT Toolbox::GetUIActivePath(ZYNFrmEditor* editor, ZYNPathElement** out) {
  if (!editor || !out) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  *out = editor->GetUIActiveObject().Clone();
  if (!*out) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  return S_OK;
}

// ---- Selection sets ----------------------------------------------------------

HRESULT Toolbox::EmptySO(ZYNFrmEditor* editor) {
  ZYNCSO* cso = editor ? editor->GetCSO() : nullptr;
  ZYNPSO* pso = editor ? editor->GetPSO() : nullptr;
  ZYNHSO* hso = editor ? editor->GetHSO() : nullptr;
  // All three sets must be there before any is emptied, so a failure leaves the selection
  // unchanged.
  if (!cso || !pso || !hso) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  cso->Empty(1);
  pso->Empty();
  hso->Empty();
  return S_OK;
}

namespace {
void Change(ZYNSO& set, ZYNPathElement* path, bool add) {
  if (add)
    set.AddElement(path);
  else
    set.RemoveElement(path);
}
}  // namespace

HRESULT Toolbox::PutElemInEditorSO(ZYNFrmEditor* editor, ZYNPathElement* path, SetOfObjects sets, AddRemove addRemove) {
  if (!editor || !path) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  ZYNCSO* cso = editor->GetCSO();
  ZYNHSO* hso = editor->GetHSO();
  ZYNPSO* pso = editor->GetPSO();
  // A missing set matters only if its bit is requested: CSO together with PSO works without an
  // HSO. The check comes before the first change, so the sets are not left half updated.
  if (((sets & CSO) && !cso) || ((sets & HSO) && !hso) || ((sets & PSO) && !pso)) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  // Anything other than Add is handled as a removal.
  bool add = addRemove == Add;
  // The current selection notifies its listeners; the other sets do not.
  if (sets & CSO) {
    if (add)
      cso->AddElement(path, 1);
    else
      cso->RemoveElement(path, 1);
  }
  if (sets & HSO) Change(*hso, path, add);
  if (sets & PSO) Change(*pso, path, add);
  return S_OK;
}

HRESULT Toolbox::PutElemInEditorSO(ZYNFrmEditor* editor, ZYNPathElement* base, ZYNBaseUnknown* object,
                                   SetOfObjects sets, AddRemove addRemove) {
  if (!editor || !base || !object) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  // A path is put with the path form, not built under another path.
  if (ZYNSysDynamicCast<ZYNPathElement>(object)) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  ZYNPathElement* built = nullptr;
  BuildPath(base, object, &built);
  ZYNVar<ZYNPathElement> owned = Adopt<ZYNPathElement>(built);
  // If no path could be built, the null handle is refused by the path form, so the caller sees
  // E_UNEXPECTED instead of BuildPath's own code. The built path is released on return.
  return PutElemInEditorSO(editor, owned.get(), sets, addRemove);
}

HRESULT Toolbox::PutElemsInEditorSO(ZYNFrmEditor* editor, ZYNPathElement* base,
                                    const ZYNListValZYNBaseUnknown_var* objects, SetOfObjects sets,
                                    AddRemove addRemove) {
  if (!objects) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  // Every element is tried; the caller learns of the first that failed.
  HRESULT result = S_OK;
  // The list counts from 1 and is walked from its end, so if elements 2 and 5 both fail, the code
  // returned is that of element 5. An empty list gives S_OK, and elements already put stay in the
  // sets after a later failure.
  for (int i = objects->Size(); i >= 1; --i) {
    HRESULT hr = PutElemInEditorSO(editor, base, (*objects)[i].get(), sets, addRemove);
    if (FAILED(hr)) {
      ZYNQRL_ASSERT_FALSE();
      if (SUCCEEDED(result)) result = hr;
    }
  }
  return result;
}

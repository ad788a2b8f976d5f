// Static services over an editor's drafting working context (active sheet,
// view, annotation plane and containers, viewpoint) and its selection sets.
// The editor publishes its context through ZYNIQrlContextInSessionManager;
// where it does not, the services fall back to what the editor and the frame
// give, or answer a fixed result.
#pragma once

#include <cstdint>

#include "ZYNBaseUnknown.h"
#include "ZYNLists.h"

class ZYNFrmEditor;
class ZYNPathElement;
class ZYN3DViewpoint;

class ZYNQrlEditorToolbox {
 public:
  // Which working context a request means. The fallbacks read it as the
  // editor's current window, its first window that is not a drafting
  // window, its first drafting window; other values find no window.
  enum Context : std::int32_t { CurrentWindow = 0, FirstNonDraftingWindow = 1, FirstDraftingWindow = 2 };
  // Passed unchanged to the annotation-plane getters.
  enum CreationMode : std::int32_t { CreateIfMissing = 1, RetrieveOnly = 2 };
  // Bit set of the editor's selection sets.
  enum SetOfObjects : std::int32_t { PSO = 1, HSO = 2, CSO = 4 };
  // 0 adds, any other value removes.
  enum AddRemove : std::int32_t { Add = 0, Remove = 1 };

  // Forwarded to the editor's working-context manager.
  static HRESULT GetActiveWorking3DForm(ZYNFrmEditor* editor, const IID& iid, void** out);
  static HRESULT GetActiveWorking3DFormPath(ZYNFrmEditor* editor, ZYNPathElement& path);
  static HRESULT SetActiveWorking3DFormPath(ZYNFrmEditor* editor, ZYNPathElement* path);
  static HRESULT GetActiveWorkingAnnotationPlane(ZYNFrmEditor* editor, const IID& iid, void** out, CreationMode mode);
  static HRESULT GetActiveWorkingAnnotationPlanePath(ZYNFrmEditor* editor, ZYNPathElement& path);
  static HRESULT GetLocalActiveWorkingAnnotationPlane(ZYNFrmEditor* editor, const ZYNBaseUnknown_var& object,
                                                      const IID& iid, void** out, CreationMode mode);
  static HRESULT GetLocalActiveWorkingGeometryContainer(ZYNFrmEditor* editor, const ZYNBaseUnknown_var& object,
                                                        const IID& iid, void** out, bool flag);
  static HRESULT SetActiveWorkingAnnotationContainerPath(ZYNFrmEditor* editor, ZYNPathElement* path);
  static HRESULT SetActiveWorkingAnnotationPlanePath(ZYNFrmEditor* editor, ZYNPathElement* path);
  static HRESULT SetActiveWorkingGeometryContainerPath(ZYNFrmEditor* editor, ZYNPathElement* path);
  static HRESULT SetActiveWorkingSheetPath(ZYNFrmEditor* editor, ZYNPathElement* path);
  static HRESULT SetActiveWorkingViewPath(ZYNFrmEditor* editor, ZYNPathElement* path);
  static HRESULT GetPathAsPerContext(ZYNFrmEditor* editor, ZYNPathElement* input, ZYNPathElement& output,
                                     Context context);
  static HRESULT LoadAnnotatedProduct(ZYNFrmEditor* editor, const ZYNBaseUnknown_var& object);
  static HRESULT CloseViewpoint(ZYNFrmEditor* editor, Context context);
  static HRESULT ReframeViewpoint(ZYNFrmEditor* editor, float a, float b, float c, float d, int mode, Context context);
  static HRESULT ReframeViewpoint(ZYNFrmEditor* editor, ZYN3DViewpoint* viewpoint, int mode);
  static HRESULT IsMultiSheetDisplayActivated(ZYNFrmEditor* editor);
  static HRESULT GetSheetBackgroundActivationFlag(ZYNFrmEditor* editor);
  static HRESULT SetSheetBackgroundActivationFlag(ZYNFrmEditor* editor, bool flag);
  static HRESULT GetGeometryContainerActivationFlag(ZYNFrmEditor* editor);
  static HRESULT SetGeometryContainerActivationFlag(ZYNFrmEditor* editor, bool flag);
  static HRESULT GetHoldOnPLMEventFlag(ZYNFrmEditor* editor);
  static HRESULT SetHoldOnPLMEventFlag(ZYNFrmEditor* editor, bool flag);
  static HRESULT LaunchDifUpdate(ZYNFrmEditor* editor, bool first, bool second);

  // The active working sheet and view: the UI-active drafting object's
  // context first, then the manager. Path forms give a path of the caller
  // (the view path must be empty on entry) or a new path the caller owns.
  static HRESULT GetActiveWorkingSheet(ZYNFrmEditor* editor, const IID& iid, void** out);
  static HRESULT GetActiveWorkingSheetPath(ZYNFrmEditor* editor, ZYNPathElement& path);
  static HRESULT GetActiveWorkingSheetPath(ZYNFrmEditor* editor, ZYNPathElement** out);
  static HRESULT GetActiveWorkingView(ZYNFrmEditor* editor, const IID& iid, void** out);
  static HRESULT GetActiveWorkingViewPath(ZYNFrmEditor* editor, ZYNPathElement& path, Context context);
  static HRESULT GetActiveWorkingViewPath(ZYNFrmEditor* editor, ZYNPathElement** out);

  // The containers: a UI-active part outside supplemental geometry is its own
  // container; otherwise the manager's, the annotation container falling
  // back to the active working view.
  static HRESULT GetActiveWorkingAnnotationContainer(ZYNFrmEditor* editor, const IID& iid, void** out, bool flag);
  static HRESULT GetActiveWorkingAnnotationContainerPath(ZYNFrmEditor* editor, ZYNPathElement& path, bool flag);
  static HRESULT GetActiveWorkingGeometryContainer(ZYNFrmEditor* editor, const IID& iid, void** out, bool flag);
  static HRESULT GetActiveWorkingAnnotatedProductPath(ZYNFrmEditor* editor, ZYNPathElement& path);

  // Paths of objects.
  static HRESULT BuildPath(ZYNPathElement* base, ZYNBaseUnknown* object, ZYNPathElement** out);
  static HRESULT GetViewPath(ZYNFrmEditor* editor, const ZYNBaseUnknown_var& object, ZYNPathElement& path,
                             Context context, bool flag);
  // S_OK when the path runs through the active working view (sheet).
  static HRESULT IsInCurrentView(ZYNFrmEditor* editor, ZYNPathElement& path);
  static HRESULT IsInVisibleSheet(ZYNFrmEditor* editor, ZYNPathElement& path);

  // The viewpoint of a window of the editor.
  static HRESULT GetCurrentViewpoint(ZYNFrmEditor* editor, ZYN3DViewpoint*& viewpoint, Context context, bool flag,
                                     bool* outFlag);
  static HRESULT GetCurrentViewpointSize(ZYNFrmEditor* editor, float& first, float& second, float& third, float& fourth,
                                         Context context);

  // True when an annotation container is active; otherwise false, after a
  // warning box when `warn` is set.
  static bool IsThereAnActiveAnnotationContainerAvailable(ZYNFrmEditor* editor, bool warn);

  // The UI-active object and its path.
  static HRESULT GetUIActiveObject(ZYNFrmEditor* editor, const IID& iid, void** out);
  static HRESULT GetUIActivePath(ZYNFrmEditor* editor, ZYNPathElement& path);
  static HRESULT GetUIActivePath(ZYNFrmEditor* editor, ZYNPathElement** out);

  // The selection sets (current selection, highlight and pre-selection).
  static HRESULT EmptySO(ZYNFrmEditor* editor);
  static HRESULT PutElemInEditorSO(ZYNFrmEditor* editor, ZYNPathElement* path, SetOfObjects sets, AddRemove addRemove);
  static HRESULT PutElemInEditorSO(ZYNFrmEditor* editor, ZYNPathElement* base, ZYNBaseUnknown* object,
                                   SetOfObjects sets, AddRemove addRemove);
  static HRESULT PutElemsInEditorSO(ZYNFrmEditor* editor, ZYNPathElement* base,
                                    const ZYNListValZYNBaseUnknown_var* objects, SetOfObjects sets,
                                    AddRemove addRemove);
};

constexpr ZYNQrlEditorToolbox::SetOfObjects operator|(ZYNQrlEditorToolbox::SetOfObjects a,
                                                      ZYNQrlEditorToolbox::SetOfObjects b) {
  return static_cast<ZYNQrlEditorToolbox::SetOfObjects>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

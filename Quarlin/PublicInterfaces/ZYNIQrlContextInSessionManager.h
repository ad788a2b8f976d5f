// The drafting working context of an editor, implemented on the editor by
// another library: active sheet, view, 3D form, annotation plane and
// containers, annotated product, viewpoint and session flags.
#pragma once

#include "ZYNPathElement.h"
#include "ZYNQrlEditorToolbox.h"
#include "ZYNViewer.h"

// Gives callers one place to read and change what an editor is currently working on. The sheet,
// view, 3D form, annotation plane and annotation container can each be read as an object handle or
// as a path, but are set by path only. Results come back through reference parameters, with the
// HRESULT as status. Since every operation is virtual, the order of declarations is part of the
// binary contract with the implementing library.
extern const IID IID_ZYNIQrlContextInSessionManager;

class ZYNIQrlContextInSessionManager : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIQrlContextInSessionManager, ZYNBaseUnknown)
 public:
  using Context = ZYNQrlEditorToolbox::Context;
  using CreationMode = ZYNQrlEditorToolbox::CreationMode;

  virtual HRESULT GetActiveWorking3DForm(ZYNBaseUnknown_var& form) = 0;
  virtual HRESULT GetActiveWorking3DFormPath(ZYNPathElement& path) = 0;
  // The setters take a pointer where the getters take a reference, so a null path can be passed
  // here; its meaning is up to the implementation.
  virtual HRESULT SetActiveWorking3DFormPath(ZYNPathElement* path) = 0;
  virtual HRESULT GetActiveWorkingAnnotationContainer(ZYNBaseUnknown_var& container, bool flag) = 0;
  virtual HRESULT GetActiveWorkingAnnotationContainerPath(ZYNPathElement& path, bool flag) = 0;
  virtual HRESULT SetActiveWorkingAnnotationContainerPath(ZYNPathElement* path) = 0;
  virtual HRESULT GetActiveWorkingAnnotationPlane(ZYNBaseUnknown_var& plane, CreationMode mode) = 0;
  virtual HRESULT GetActiveWorkingAnnotationPlanePath(ZYNPathElement& path) = 0;
  // Both handles have the same type: the const one is the object asked about, the other receives
  // the plane.
  virtual HRESULT GetLocalActiveWorkingAnnotationPlane(const ZYNBaseUnknown_var& object, ZYNBaseUnknown_var& plane,
                                                       CreationMode mode) = 0;
  virtual HRESULT SetActiveWorkingAnnotationPlanePath(ZYNPathElement* path) = 0;
  // Read as a handle only: unlike the annotation container, this one has a path setter but no path
  // getter.
  virtual HRESULT GetActiveWorkingGeometryContainer(ZYNBaseUnknown_var& container, bool flag) = 0;
  virtual HRESULT GetLocalActiveWorkingGeometryContainer(const ZYNBaseUnknown_var& object,
                                                         ZYNBaseUnknown_var& container, bool flag) = 0;
  virtual HRESULT SetActiveWorkingGeometryContainerPath(ZYNPathElement* path) = 0;
  virtual HRESULT GetActiveWorkingView(ZYNBaseUnknown_var& view) = 0;
  virtual HRESULT GetActiveWorkingViewPath(ZYNPathElement& path, Context context) = 0;
  virtual HRESULT GetViewPath(const ZYNBaseUnknown_var& object, ZYNPathElement& path, Context context, bool flag) = 0;
  virtual HRESULT GetPathAsPerContext(ZYNPathElement* input, ZYNPathElement& output, Context context) = 0;
  virtual HRESULT SetActiveWorkingViewPath(ZYNPathElement* path) = 0;
  // Two operations of the implementing library that this library never
  // calls; they hold their places so that the slots after them keep theirs.
  virtual HRESULT ReservedOperation19() = 0;
  // The number is the place among this class's own operations, counted from 1:
  // SetActiveWorkingViewPath is 18th and GetActiveWorkingSheetPath 21st, so adding or removing one
  // above breaks the match.
  virtual HRESULT ReservedOperation20() = 0;
  virtual HRESULT GetActiveWorkingSheetPath(ZYNPathElement& path) = 0;
  virtual HRESULT GetActiveWorkingSheet(ZYNBaseUnknown_var& sheet) = 0;
  virtual HRESULT SetActiveWorkingSheetPath(ZYNPathElement* path) = 0;
  // With no output parameter, the answer can only be the HRESULT itself, as with the flag getters
  // below. SUCCEEDED accepts both S_OK and S_FALSE, so compare the value instead.
  virtual HRESULT IsInVisibleSheet(ZYNPathElement& path) = 0;
  virtual HRESULT IsMultiSheetDisplayActivated() = 0;
  virtual HRESULT GetActiveWorkingAnnotatedProductPath(ZYNPathElement& path) = 0;
  virtual HRESULT LoadAnnotatedProduct(const ZYNBaseUnknown_var& object) = 0;
  virtual HRESULT GetCurrentViewpoint(ZYN3DViewpoint*& viewpoint, Context context, bool flag, bool* outFlag) = 0;
  virtual HRESULT CloseViewpoint(Context context) = 0;
  virtual HRESULT GetCurrentViewpointSize(float& first, float& second, float& third, float& fourth,
                                          Context context) = 0;
  virtual HRESULT ReframeViewpoint(float a, float b, float c, float d, int mode, Context context) = 0;
  // Takes the viewpoint directly, so it needs no Context, unlike the overload above.
  virtual HRESULT ReframeViewpoint(ZYN3DViewpoint* viewpoint, int mode) = 0;
  virtual HRESULT GetSheetBackgroundActivationFlag() = 0;
  virtual HRESULT SetSheetBackgroundActivationFlag(bool flag) = 0;
  virtual HRESULT GetGeometryContainerActivationFlag() = 0;
  virtual HRESULT SetGeometryContainerActivationFlag(bool flag) = 0;
  virtual HRESULT GetHoldOnPLMEventFlag() = 0;
  virtual HRESULT SetHoldOnPLMEventFlag(bool flag) = 0;
  virtual HRESULT LaunchDifUpdate(bool first, bool second) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIQrlContextInSessionManager);

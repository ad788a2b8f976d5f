// Services that keep the links between model-based views, their support
// planes, captures and annotation sets right: selection paths of planes,
// the view or capture of a feature, instances inside containers, the planes
// a capture displays, taking planes out of displays, deleting empty planes,
// the editor's current plane and moving displayed planes onto the capture's
// plane. No state.
#pragma once

#include "ZYNFrmEditor.h"
#include "ZYNIDibSupportPlane.h"
#include "ZYNIDifAnnotationSet.h"
#include "ZYNIDifCapture.h"
#include "ZYNIMBDView.h"
#include "ZYNIPLMNavReference.h"
#include "ZYNLists.h"
#include "ZYNMathPlane.h"
#include "ZYNPathElement.h"

class ZYNQrlDifViewAndSupportPlaneToolbox {
 public:
  // Appends what leads from the path's leaf to the plane: the plane alone
  // under a view instance or an empty path, else the view's instance in the
  // capture or annotation set of the leaf, then the plane. E_FAIL for any
  // other leaf.
  static HRESULT BuildSupportPlanePath(const ZYNIDibSupportPlane_var& plane, ZYNPathElement& path);
  // Deletes a plane that carries no object after taking it out of every
  // capture of the set. S_FALSE when the plane carries objects; E_UNEXPECTED,
  // the plane kept, when a capture could not let it go.
  static HRESULT DeleteSupportPlaneIfEmpty(const ZYNIDifAnnotationSet_var& set, const ZYNIDibSupportPlane_var& plane);
  static HRESULT GetCaptureFromFeature(ZYNBaseUnknown_var feature, ZYNIDifCapture_var& capture);
  static HRESULT GetMBDViewFromFeature(ZYNBaseUnknown_var feature, ZYNIMBDView_var& view);
  // The first instance of `reference` among the entities under `container`;
  // E_FAIL when there is none.
  static HRESULT GetInstanceIn(const ZYNBaseUnknown_var& reference, const ZYNBaseUnknown_var& container,
                               ZYNBaseUnknown_var& instance);
  static HRESULT ListSupportPlanesOfMBDViewDisplayedByCapture(const ZYNIDifCapture_var& capture,
                                                              const ZYNIMBDView_var& view,
                                                              ZYNListValZYNBaseUnknown_var& planes);
  // Takes the plane out of the capture's display, and the view's instance
  // out of the capture when it shows nothing more of the view. S_FALSE when
  // the capture does not display the plane.
  static HRESULT RemoveDisplayedSupportPlane(const ZYNIDifCapture_var& capture, const ZYNIDibSupportPlane_var& plane);
  // The editor's current annotation plane (of the capture when one is
  // given), made when missing if `create`. `created` is always false.
  static HRESULT RetrieveOrCreateCurrentSupportPlane(ZYNFrmEditor* editor, const ZYNIDifCapture_var& capture,
                                                     ZYNIDibSupportPlane_var& plane, unsigned char& created,
                                                     unsigned char create);
  // Puts the displayed planes onto the capture's plane and association and
  // tells the user which planes moved.
  static HRESULT UpdatePlanesOfDisplayedSPs(const ZYNIDifCapture_var& capture, ZYNMathPlane* oldPlane);

 private:
  static HRESULT GetTheOnlyFatherRefFromRepRefContainingFeature(ZYNBaseUnknown_var feature,
                                                                ZYNIPLMNavReference_var& reference);
};

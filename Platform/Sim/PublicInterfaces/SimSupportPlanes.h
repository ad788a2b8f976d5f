// A data-backed 3D-annotation model: model-based views with their support
// planes and the objects on them, captures that display planes and hold
// instances of the views, annotation sets holding capture instances, and
// the main record of the record-and-replay facility.
#pragma once

#include "SimGuard.h"

#include <map>
#include <string>
#include <vector>

#include "SimCapturePaths.h"
#include "SimDraftingAvailability.h"
#include "SimObject.h"
#include "ZYNIDibAssociatedElement.h"
#include "ZYNIDibObjectsOnSupportPlane.h"
#include "ZYNIDibSupportPlane.h"
#include "ZYNIDibSupportPlaneManager.h"
#include "ZYNIDifAnnotationSet.h"
#include "ZYNIDifAppliStarterAccess.h"
#include "ZYNIDifCaptureSection.h"
#include "ZYNIDifDisplayedSupportPlaneSet.h"
#include "ZYNIDifViewAssocPlane.h"
#include "ZYNIMBDView.h"
#include "ZYNIMBDViewInstance.h"
#include "ZYNIPLMNavReference.h"
#include "ZYNIPLMNavRepInstance.h"

namespace sim::mbd {

// The entities under a reference (instances it holds).
class NavContainerFacet : public ZYNIPLMNavReference {
 public:
  HRESULT ListChildren(ZYNListVal<ZYNBaseUnknown*>& out, int& first, int& second) override;
  std::vector<Ref<ZYNBaseUnknown>> children;
  HRESULT answer = S_OK;
};

class MBDViewFacet : public ZYNIMBDView {};
class MBDViewInstanceFacet : public ZYNIMBDViewInstance {};

class SupportPlaneManagerFacet : public ZYNIDibSupportPlaneManager {
 public:
  HRESULT ListSupportPlanes(ZYNListValZYNBaseUnknown_var& out) override;
  std::vector<Ref<Object>> planes;
  HRESULT answer = S_OK;
};

class ObjectsOnSupportPlaneFacet : public ZYNIDibObjectsOnSupportPlane {
 public:
  ZYNListValZYNBaseUnknown_var GetObjectsOnSupportPlane(const ZYNBaseUnknown_var& plane) override;
  std::map<const ZYNBaseUnknown*, std::vector<Ref<ZYNBaseUnknown>>> objects;  // by plane identity
};

class DisplayedSupportPlaneSetFacet : public ZYNIDifDisplayedSupportPlaneSet {
 public:
  ZYNListValZYNBaseUnknown_var GetDisplayedSupportPlanes() override;
  // Journalled as "capture.undisplay" (capture, plane); a failing answer
  // leaves the display as it is.
  HRESULT RemoveDisplayedSupportPlane(const ZYNBaseUnknown_var& plane) override;
  std::vector<Ref<ZYNBaseUnknown>> planes;
  HRESULT removeAnswer = S_OK;
};

// Hands out a copy of `plane` and the records.
class CaptureSectionFacet : public ZYNIDifCaptureSection {
 public:
  HRESULT GetSectionPlaneAndRecords(ZYNMathPlane*& plane, ZYNListValZYNBaseUnknown_var& records) override;
  ZYNMathPlane plane;
  int records = 0;
};

class AppliStarterAccessFacet : public ZYNIDifAppliStarterAccess {
 public:
  ZYNBaseUnknown_var GetAppliStarter() override { return ZYNBaseUnknown_var(starter.get()); }
  Ref<ZYNBaseUnknown> starter;
};

class ViewAssocPlaneFacet : public ZYNIDifViewAssocPlane {
 public:
  HRESULT GetAssociatedPlane(ZYNBaseUnknown_var& out, int mode) override;
  Ref<ZYNBaseUnknown> element;
};

// Stands for itself and for the objects of `sameAs`.
class AssociatedElementFacet : public ZYNIDibAssociatedElement {
 public:
  bool IsSameElement(const ZYNBaseUnknown_var& other) override;
  std::vector<const ZYNBaseUnknown*> sameAs;
};

// Its data, and every call in order ("SetPlane", "GetPlane",
// "SetAssociatedElement", "GetAssociatedElement", "SetTransformation",
// "GetTransformation", "Operation12", "Operation13"). An operation named
// in `failing` answers E_FAIL and changes nothing.
class SupportPlaneDataFacet : public ZYNIDibSupportPlane {
 public:
  HRESULT SetPlane(const ZYNMathPlane& plane) override;
  HRESULT GetPlane(ZYNMathPlane& plane) override;
  HRESULT SetAssociatedElement(const ZYNBaseUnknown_var& element) override;
  HRESULT GetAssociatedElement(ZYNBaseUnknown_var& element) override;
  HRESULT SetTransformation(const ZYNMathTransformation& transformation) override;
  HRESULT GetTransformation(ZYNMathTransformation& transformation) override;
  // The model leaves the plane free of its element.
  HRESULT Operation12() override;
  HRESULT Operation13() override;

  ZYNMathPlane plane;
  ZYNMathTransformation transformation;
  Ref<ZYNBaseUnknown> element;
  std::vector<std::string> calls;
  std::vector<std::string> failing;
  bool deleted = false;

 private:
  bool Call(const char* name);
};

class AnnotationSetFacet : public ZYNIDifAnnotationSet {
 public:
  ZYNListValZYNBaseUnknown_var GetCaptureInstances() override;
  std::vector<Ref<ZYNBaseUnknown>> captureInstances;
};

class RepReferenceFacet : public ZYNIPLMNavRepReference {
 public:
  HRESULT ListRepInstances(ZYNListVal<ZYNIPLMNavRepInstance*>& out) override;
  std::vector<Ref<ZYNBaseUnknown>> instances;
  HRESULT answer = S_OK;
};

class RepInstanceFacet : public ZYNIPLMNavRepInstance {
 public:
  HRESULT GetAggregatingReference(ZYNIPLMNavReference_var& out) override;
  HRESULT GetRepReferenceInstanceOf(ZYNIPLMNavRepReference_var& out) override;
  ZYNBaseUnknown* aggregator = nullptr;  // not owned: the view owns its planes
  HRESULT answer = S_OK;
};

// Where a feature lives (answers no interface): its owner, which holds it,
// and its product-data representation.
class PlacementFacet : public ZYNBaseUnknown {
 public:
  Object* owner = nullptr;  // not owned
  Ref<Object> representation;
};

// A model-based view named `name`; it holds its planes.
Ref<Object> NewMBDView(const std::string& name);
// A support plane of the view, on `plane`, whose representation is
// aggregated by the view.
Object* AddSupportPlane(Object& view, const std::string& name, const ZYNMathPlane& plane);
// Puts an object on the plane.
void PutOnPlane(Object& view, Object& plane, const std::string& objectName);
// A capture of that type code on `plane` (its position), displaying nothing.
Ref<Object> NewCapture(const std::string& name, int type, const ZYNMathPlane& plane = {});
// An instance of the view held by the capture or annotation set.
Object* AddViewInstance(Object& container, Object& view);
Ref<Object> NewAnnotationSet(const std::string& name);
// An instance of the capture held by the annotation set.
Object* AddCaptureInstance(Object& set, Object& capture);
// The capture displays the plane.
void Display(Object& capture, Object& plane);
// The names of the planes the capture displays, in order.
std::vector<std::string> DisplayedNames(const Object& capture);
// The names of the entities under a container, in order.
std::vector<std::string> ChildNames(const Object& container);

// ZYNDibProtectedServices::DeleteSpec answers this failure without deleting
// (S_OK: deletes).
void SetDeleteSpecFailure(HRESULT failure);

// The main record: none by default.
void SetMainRecord(bool exists, bool capturing = false, bool replaying = false);

}  // namespace sim::mbd

/*
 * Builds simulated views, support planes, captures and annotation sets out of facets, answers
 * queries on them from the facets' fields, and deletes them through the toolbox functions at the
 * end. The builders link both ways: a container lists its children, and each child's
 * PlacementFacet names the container as owner. Deletion follows that owner link, takes the child
 * out of the container's lists and then clears the link, so it works only on objects that were
 * linked this way. The forced delete failure and the main record are shared by the whole program
 * and go back to their starting values on a reset.
 */
#include "SimSupportPlanes.h"

#include <algorithm>
#include <memory>

#include "SimAnnotationSets.h"
#include "SimJournal.h"
#include "SimKnowledge.h"
#include "SimPLM.h"
#include "SimRecords.h"
#include "SimReset.h"
#include "ZYNDibPLMComponentsToolbox.h"
#include "ZYNDibProtectedServices.h"
#include "ZYNDif3DViewToolbox.h"
#include "ZYNRecord.h"

namespace sim::mbd {
namespace {

// While this holds a failing code, DeleteSpec returns it before touching any object.
HRESULT g_deleteFailure = S_OK;
std::unique_ptr<ZYNRecord> g_mainRecord = records::MainRecordFromEnvironment();

// The constant exists only so that its initializer registers the reset at start-up. A reset
// destroys the current record, so a pointer from ZYNRecord::GetMain must not be kept across one.
const bool g_registered = RegisterReset([] {
  g_deleteFailure = S_OK;
  g_mainRecord = records::MainRecordFromEnvironment();
});

// The result is a snapshot in the same order: adding or removing items in the vector later does
// not change a list already handed out.
template <class T>
ZYNListValZYNBaseUnknown_var ListOf(const std::vector<Ref<T>>& items) {
  ZYNListValZYNBaseUnknown_var out;
  for (const Ref<T>& item : items) out.Append(ZYNBaseUnknown_var(item.get()));
  return out;
}

// Goes through GetImpl because callers pass facets as well as objects. Null, or an implementation
// that is not an Object, gives an empty name.
std::string NameOf(const ZYNBaseUnknown* object) {
  const Object* o = object ? dynamic_cast<const Object*>(object->GetImpl()) : nullptr;
  return o ? o->name : std::string();
}

Object* ImplOf(ZYNBaseUnknown* object) { return object ? dynamic_cast<Object*>(object->GetImpl()) : nullptr; }

// Compares addresses, so the caller must pass the very pointer the list holds. Only the first
// match goes, and with it the list's reference, so a caller that still needs the object must hold
// its own.
template <class T>
bool Erase(std::vector<Ref<T>>& items, const ZYNBaseUnknown* object) {
  auto it = std::find_if(items.begin(), items.end(), [&](const Ref<T>& r) { return r.get() == object; });
  if (it == items.end()) return false;
  items.erase(it);
  return true;
}

// The returned pointer is borrowed: the object lives only as long as keep or some other reference
// to it. The name is also set as the alias, so both lookups agree.
Object* Named(const std::string& lateType, const std::string& name, Ref<Object>& keep) {
  keep = Object::Make(lateType);
  keep->name = name;
  knowledge::SetAlias(*keep, name);
  return keep.get();
}

ZYNRecord* MainRecord() { return g_mainRecord.get(); }

}  // namespace

// The arguments are checked before the configured answer, so a wrong pair gives E_INVALIDARG even
// when another failure is set up. Children are appended, and what out already holds stays.
HRESULT NavContainerFacet::ListChildren(ZYNListVal<ZYNBaseUnknown*>& out, int& first, int& second) {
  if (first != 0 || second != 1) return E_INVALIDARG;  // the only form the model answers
  if (FAILED(answer)) return answer;
  for (const Ref<ZYNBaseUnknown>& c : children) {
    // The list holds plain pointers, so each child gets a reference here that the caller has to
    // release.
    c->AddRef();
    out.Append(c.get());
  }
  return S_OK;
}

HRESULT SupportPlaneManagerFacet::ListSupportPlanes(ZYNListValZYNBaseUnknown_var& out) {
  if (FAILED(answer)) return answer;
  for (const Ref<Object>& p : planes) out.Append(ZYNBaseUnknown_var(p.get()));
  return S_OK;
}

// The map is keyed by Identity, the same key PutOnPlane uses. A plane without entries gives an
// empty list, not an error.
ZYNListValZYNBaseUnknown_var ObjectsOnSupportPlaneFacet::GetObjectsOnSupportPlane(const ZYNBaseUnknown_var& plane) {
  auto it = objects.find(plane ? plane->Identity() : nullptr);
  return it == objects.end() ? ZYNListValZYNBaseUnknown_var() : ListOf(it->second);
}

ZYNListValZYNBaseUnknown_var DisplayedSupportPlaneSetFacet::GetDisplayedSupportPlanes() { return ListOf(planes); }

// A null plane or one that is not displayed gives E_FAIL, and only a real removal reaches the
// journal. If Display was called twice for a plane, one call here removes one of the two entries.
HRESULT DisplayedSupportPlaneSetFacet::RemoveDisplayedSupportPlane(const ZYNBaseUnknown_var& plane) {
  if (FAILED(removeAnswer)) return removeAnswer;
  if (!plane || !Erase(planes, plane->Identity())) return E_FAIL;
  Journal::Record("capture.undisplay", {{"capture", NameOf(this)}, {"plane", NameOf(plane.get())}});
  return S_OK;
}

// The caller owns the new plane. The list receives this facet's own object once per record, so
// records = 3 appends the same object three times.
HRESULT CaptureSectionFacet::GetSectionPlaneAndRecords(ZYNMathPlane*& out, ZYNListValZYNBaseUnknown_var& list) {
  out = new ZYNMathPlane(plane);
  for (int i = 0; i < records; ++i) list.Append(ZYNBaseUnknown_var(OwnerOf(this)));
  return S_OK;
}

// With no element set, the call still succeeds and hands out a null handle, so callers have to
// test the handle too.
HRESULT ViewAssocPlaneFacet::GetAssociatedPlane(ZYNBaseUnknown_var& out, int mode) {
  if (mode != 0) return E_INVALIDARG;
  out = ZYNBaseUnknown_var(element.get());
  return S_OK;
}

// The sameAs list works one way: listing B on A makes A accept B, but B accepts A only if its own
// list says so.
bool AssociatedElementFacet::IsSameElement(const ZYNBaseUnknown_var& other) {
  if (!other) return false;
  const ZYNBaseUnknown* id = other->Identity();
  return id == Identity() || std::find(sameAs.begin(), sameAs.end(), id) != sameAs.end();
}

// The name is logged before the outcome is decided, so calls that are made to fail appear in the
// log as well. An entry in failing must match the name passed here exactly, for example
// "SetPlane".
bool SupportPlaneDataFacet::Call(const char* name) {
  calls.emplace_back(name);
  return std::find(failing.begin(), failing.end(), name) == failing.end();
}
HRESULT SupportPlaneDataFacet::SetPlane(const ZYNMathPlane& p) {
  if (!Call("SetPlane")) return E_FAIL;
  plane = p;
  return S_OK;
}
HRESULT SupportPlaneDataFacet::GetPlane(ZYNMathPlane& p) {
  if (!Call("GetPlane")) return E_FAIL;
  p = plane;
  return S_OK;
}
// A null handle is accepted and clears the association.
HRESULT SupportPlaneDataFacet::SetAssociatedElement(const ZYNBaseUnknown_var& e) {
  if (!Call("SetAssociatedElement")) return E_FAIL;
  element = Ref<ZYNBaseUnknown>(e.get());
  return S_OK;
}
HRESULT SupportPlaneDataFacet::GetAssociatedElement(ZYNBaseUnknown_var& e) {
  if (!Call("GetAssociatedElement")) return E_FAIL;
  e = ZYNBaseUnknown_var(element.get());
  return S_OK;
}
HRESULT SupportPlaneDataFacet::SetTransformation(const ZYNMathTransformation& t) {
  if (!Call("SetTransformation")) return E_FAIL;
  transformation = t;
  return S_OK;
}
HRESULT SupportPlaneDataFacet::GetTransformation(ZYNMathTransformation& t) {
  if (!Call("GetTransformation")) return E_FAIL;
  t = transformation;
  return S_OK;
}
// Drops the associated element, after which GetAssociatedElement succeeds with a null handle.
HRESULT SupportPlaneDataFacet::Operation12() {
  if (!Call("Operation12")) return E_FAIL;
  element = Ref<ZYNBaseUnknown>();
  return S_OK;
}
HRESULT SupportPlaneDataFacet::Operation13() { return Call("Operation13") ? S_OK : E_FAIL; }

ZYNListValZYNBaseUnknown_var AnnotationSetFacet::GetCaptureInstances() { return ListOf(captureInstances); }

// An instance that lacks the interface is appended as null rather than skipped, so positions in
// out match those in instances. The reference that QueryInterface adds passes to the caller.
HRESULT RepReferenceFacet::ListRepInstances(ZYNListVal<ZYNIPLMNavRepInstance*>& out) {
  if (FAILED(answer)) return answer;
  for (const Ref<ZYNBaseUnknown>& i : instances) {
    ZYNIPLMNavRepInstance* typed = nullptr;
    if (i && SUCCEEDED(i->QueryInterface(IID_ZYNIPLMNavRepInstance, reinterpret_cast<void**>(&typed))))
      out.Append(typed);
    else
      out.Append(nullptr);
  }
  return S_OK;
}

HRESULT RepInstanceFacet::GetAggregatingReference(ZYNIPLMNavReference_var& out) {
  if (FAILED(answer)) return answer;
  out = ZYNIPLMNavReference_var(aggregator);
  return S_OK;
}
HRESULT RepInstanceFacet::GetRepReferenceInstanceOf(ZYNIPLMNavRepReference_var&) { return E_NOTIMPL; }

// AddSupportPlane and PutOnPlane use these facets without a null check, so a view given to them
// needs the facets added here.
Ref<Object> NewMBDView(const std::string& name) {
  Ref<Object> view;
  Named("MBDView", name, view);
  view->Add<MBDViewFacet>();
  view->Add<NavContainerFacet>();
  view->Add<SupportPlaneManagerFacet>();
  view->Add<ObjectsOnSupportPlaneFacet>();
  return view;
}

// For the name "P1" this makes the plane "P1", its representation "P1.rep" and the instance
// "P1.repInstance". The returned pointer is borrowed from the view's list of planes.
Object* AddSupportPlane(Object& view, const std::string& name, const ZYNMathPlane& plane) {
  Ref<Object> keep;
  Object* p = Named("SupportPlane", name, keep);
  p->Add<SupportPlaneDataFacet>()->plane = plane;
  auto* placement = p->Add<PlacementFacet>();
  placement->owner = &view;
  placement->representation = Object::Make("MBDRepReference");
  placement->representation->name = name + ".rep";
  Ref<Object> repInstance = Object::Make("MBDRepInstance");
  repInstance->name = name + ".repInstance";
  // This closes the way back from plane to view: GetPLMRepresentation gives the representation,
  // ListRepInstances its instance, and GetAggregatingReference the view.
  repInstance->Add<RepInstanceFacet>()->aggregator = &view;
  placement->representation->Add<RepReferenceFacet>()->instances.emplace_back(repInstance.get());
  // The view's list takes its reference here; keep gives up its own on return.
  view.Get<SupportPlaneManagerFacet>()->planes.push_back(keep);
  return p;
}

// The first object on a plane creates the plane's entry in the map, and later ones are appended to
// it.
void PutOnPlane(Object& view, Object& plane, const std::string& objectName) {
  Ref<Object> o = Object::Make("Annotation3D");
  o->name = objectName;
  view.Get<ObjectsOnSupportPlaneFacet>()->objects[plane.Identity()].emplace_back(o.get());
}

Ref<Object> NewCapture(const std::string& name, int type, const ZYNMathPlane& plane) {
  Ref<Object> capture;
  Named("Capture", name, capture);
  capture->Add<drafting::CaptureFacet>()->viewType = type;
  capture->Add<NavContainerFacet>();
  capture->Add<DisplayedSupportPlaneSetFacet>();
  capture->Add<drafting::Position3DFacet>()->plane = plane;
  return capture;
}

// Owner link and child entry belong together: DeleteDifCaptureAndMBDViewInstances finds the
// container by the first and removes the second.
Object* AddViewInstance(Object& container, Object& view) {
  Ref<Object> instance = Object::Make("MBDViewInstance");
  instance->name = view.name + ".instance";
  instance->Add<MBDViewInstanceFacet>();
  instance->Add<plm::NavInstanceFacet>()->reference = Ref<ZYNBaseUnknown>(&view);
  instance->Add<PlacementFacet>()->owner = &container;
  container.Get<NavContainerFacet>()->children.emplace_back(instance.get());
  return instance.get();
}

Ref<Object> NewAnnotationSet(const std::string& name) {
  Ref<Object> set;
  Named("AnnotationSet", name, set);
  set->Add<AnnotationSetFacet>();
  set->Add<NavContainerFacet>();
  return set;
}

// The instance goes into two lists of the set, its capture instances and its general children, and
// deletion has to clear both.
Object* AddCaptureInstance(Object& set, Object& capture) {
  Ref<Object> instance = Object::Make("CaptureInstance");
  instance->name = capture.name + ".instance";
  instance->Add<drafting::CaptureInstanceFacet>()->capture = &capture;
  instance->Add<plm::NavInstanceFacet>()->reference = Ref<ZYNBaseUnknown>(&capture);
  instance->Add<PlacementFacet>()->owner = &set;
  set.Get<AnnotationSetFacet>()->captureInstances.emplace_back(instance.get());
  set.Get<NavContainerFacet>()->children.emplace_back(instance.get());
  return instance.get();
}

// Does not check for duplicates, so a plane displayed twice is listed twice.
void Display(Object& capture, Object& plane) {
  capture.Get<DisplayedSupportPlaneSetFacet>()->planes.emplace_back(&plane);
}

std::vector<std::string> DisplayedNames(const Object& capture) {
  std::vector<std::string> names;
  for (const auto& p : capture.Get<DisplayedSupportPlaneSetFacet>()->planes) names.push_back(NameOf(p.get()));
  return names;
}

std::vector<std::string> ChildNames(const Object& container) {
  std::vector<std::string> names;
  for (const auto& c : container.Get<NavContainerFacet>()->children) names.push_back(NameOf(c.get()));
  return names;
}

void SetDeleteSpecFailure(HRESULT failure) { g_deleteFailure = failure; }

// Replaces and destroys the earlier record. With exists false, GetMain returns null and the other
// two flags have no effect.
void SetMainRecord(bool exists, bool capturing, bool replaying) {
  g_mainRecord.reset(exists ? new ZYNRecord(capturing, replaying) : nullptr);
}

}  // namespace sim::mbd

ZYNRecord* ZYNRecord::GetMain() { return sim::mbd::MainRecord(); }

// Gives a null handle for a null feature, for an implementation that is not an Object, and for an
// object without a placement.
ZYNBaseUnknown_var ZYNDibPLMComponentsToolbox::GetPLMRepresentation(const ZYNBaseUnknown_var& feature) {
  sim::Object* o = feature ? dynamic_cast<sim::Object*>(feature->GetImpl()) : nullptr;
  auto* placement = o ? o->Get<sim::mbd::PlacementFacet>() : nullptr;
  return placement ? ZYNBaseUnknown_var(placement->representation.get()) : ZYNBaseUnknown_var();
}

// One failure does not stop the loop or undo earlier deletions: if only the second of three
// instances has no owner, the first and third are deleted and the result is E_FAIL. The list
// counts from 1.
HRESULT ZYNDif3DViewToolbox::DeleteDifCaptureAndMBDViewInstances(const ZYNListValZYNBaseUnknown_var& instances) {
  HRESULT rc = S_OK;
  for (int i = 1; i <= instances.Size(); ++i) {
    sim::Object* o = instances[i] ? dynamic_cast<sim::Object*>(instances[i]->GetImpl()) : nullptr;
    auto* placement = o ? o->Get<sim::mbd::PlacementFacet>() : nullptr;
    sim::Object* owner = placement ? placement->owner : nullptr;
    auto* children = owner ? owner->Get<sim::mbd::NavContainerFacet>() : nullptr;
    // The caller's references keep the instance until they go.
    sim::Ref<sim::Object> keep(o);
    if (!children || !sim::mbd::Erase(children->children, o)) {
      rc = E_FAIL;
      continue;
    }
    if (auto* set = owner->Get<sim::mbd::AnnotationSetFacet>()) sim::mbd::Erase(set->captureInstances, o);
    // With the owner gone, a second attempt on the same instance fails, also when it appears twice
    // in one list.
    placement->owner = nullptr;
    sim::Journal::Record("mbd.deleteInstances", {{"instance", o->name}, {"container", owner->name}});
  }
  return rc;
}

// Deletes only what a SupportPlaneManagerFacet of the owner lists, which means support planes;
// anything else gives E_FAIL and stays unchanged.
HRESULT ZYNDibProtectedServices::DeleteSpec(ZYNBaseUnknown* object) {
  if (FAILED(sim::mbd::g_deleteFailure)) return sim::mbd::g_deleteFailure;
  sim::Object* o = sim::mbd::ImplOf(object);
  auto* placement = o ? o->Get<sim::mbd::PlacementFacet>() : nullptr;
  sim::Object* owner = placement ? placement->owner : nullptr;
  auto* manager = owner ? owner->Get<sim::mbd::SupportPlaneManagerFacet>() : nullptr;
  // Erase drops the view's reference, which may be the last, while the lines after it still use
  // the object and its placement.
  sim::Ref<sim::Object> keep(o);
  if (!manager || !sim::mbd::Erase(manager->planes, o)) return E_FAIL;
  placement->owner = nullptr;
  if (auto* data = o->Get<sim::mbd::SupportPlaneDataFacet>()) data->deleted = true;
  sim::Journal::Record("mbd.deleteSpec", {{"object", o->name}});
  return S_OK;
}

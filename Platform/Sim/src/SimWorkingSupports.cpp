/*
 * Builds parts with a set of working supports, and answers the interfaces through which that set
 * is reached. NewPart links part, container, factory and set; SupportFactoryOf and SupportSetOf
 * walk the same links back, and AddSupport appends to the set they find. Supports come from
 * NewWorkingSupport as single planes or from New3DGrid as three planes under one grid. The planes
 * of a 3D grid are numbered from 1 in the interface but stored from 0.
 */
#include "SimWorkingSupports.h"

#include <stdexcept>

#include "SimDrafting.h"
#include "SimKnowledge.h"
#include "SimSketcher.h"
#include "SimWorkingContext.h"

namespace sim::sketcher {

ZYNListValZYNBaseUnknown_var* WorkingSupportSetFacet::GetWorkingSupports() {
  // Null says that the set cannot give a list; a set without supports gives an empty list instead.
  // The caller deletes the list.
  if (noList) return nullptr;
  auto* out = new ZYNListValZYNBaseUnknown_var();
  for (const Ref<ZYNBaseUnknown>& s : supports) out->Append(ZYNBaseUnknown_var(s.get()));
  return out;
}

HRESULT WorkingSupportFactoryFacet::GetWorkingSupportSet(ZYNIGSMWorkingSupportSet_var& setOut, int create) {
  // The create flag is only recorded: a missing set stays missing and the answer is S_FALSE.
  lastCreate = create;
  setOut = set.get();
  return set ? S_OK : S_FALSE;
}

HRESULT FurtiveGridFacet::GetMarker(ZYNBaseUnknown_var& markerOut) {
  ++markerCalls;
  markerOut = marker.get();
  // A grid without a marker also answers S_OK, so callers have to test the handle for null.
  return S_OK;
}

HRESULT FurtiveGridFacet::GetPlane(ZYNBaseUnknown_var& planeOut, int index) {
  if (index < 1 || index > 3) return E_INVALIDARG;
  auto k = static_cast<std::size_t>(index - 1);
  // Each plane has its own answer, so one can fail while the others are still given. Index 2, for
  // instance, reads slot 1.
  if (FAILED(planeAnswers[k])) return planeAnswers[k];
  planeOut = planes[k].get();
  return S_OK;
}

HRESULT IconFacet::GetIconName(ZYNUnicodeString& nameOut) {
  nameOut = ZYNUnicodeString(name);
  return S_OK;
}

Ref<Object> NewPart(const std::string& name) {
  Ref<Object> part = Object::Make("MechanicalPart");
  part->name = name;
  part->Add<drafting::PartFacet>();
  Ref<Object> container = Object::Make("PartContainer");
  Ref<Object> set = Object::Make("GSMWorkingSupportSet");
  set->Add<WorkingSupportSetFacet>();
  // The links must match the walk in SupportFactoryOf and SupportSetOf: part to container,
  // container to factory, factory to set.
  container->Add<WorkingSupportFactoryFacet>()->set = set.get();
  part->Add<drafting::SpecObjectFacet>()->container = container.get();
  return part;
}

WorkingSupportFactoryFacet& SupportFactoryOf(Object& part) {
  auto* feature = part.Get<drafting::SpecObjectFacet>();
  // Each hop may find nothing, and the null then carries through to the single test below.
  auto* container = feature ? dynamic_cast<Object*>(feature->container.get()) : nullptr;
  auto* factory = container ? container->Get<WorkingSupportFactoryFacet>() : nullptr;
  // A part not built with these links is a setup error, so this throws rather than returning null.
  if (!factory) throw std::logic_error("the part has no working-support factory");
  return *factory;
}

WorkingSupportSetFacet& SupportSetOf(Object& part) {
  auto* set = dynamic_cast<Object*>(SupportFactoryOf(part).set.get());
  auto* facet = set ? set->Get<WorkingSupportSetFacet>() : nullptr;
  if (!facet) throw std::logic_error("the part has no working-support set");
  return *facet;
}

namespace {
void NameAndIcon(Object& object, const std::string& name, const std::string& icon) {
  object.name = name;
  // The alias is kept equal to the object's name, so both ways of reading a name agree.
  knowledge::SetAlias(object, name);
  // An empty icon name adds no facet, so the object then gets no icon answer from here.
  if (!icon.empty()) object.Add<IconFacet>()->name = icon;
}

Ref<Object> NewPlanarSupport(const std::string& lateType, const ZYNMathPlane& plane) {
  Ref<Object> support = Object::Make(lateType);
  Ref<Object> grid = Object::Make("GSMCartesianGrid");
  grid->Add<CartesianGridFacet>();
  auto* facet = support->Add<WorkingSupportFacet>();
  // The facet keeps the grid after the local reference ends.
  facet->grid = grid.get();
  facet->plane = plane;
  return support;
}
}  // namespace

Ref<Object> NewWorkingSupport(const std::string& name, const ZYNMathPlane& plane, const std::string& icon) {
  Ref<Object> support = NewPlanarSupport("GSMWorkingSupport", plane);
  NameAndIcon(*support, name, icon);
  return support;
}

Ref<Object> New3DGrid(const std::string& name, const std::array<ZYNMathPlane, 3>& planes, bool marked,
                      const std::string& icon) {
  Ref<Object> grid = Object::Make("GSM3DGrid");
  NameAndIcon(*grid, name, icon);
  // The grid itself is a support; its grid is no cartesian one.
  grid->Add<WorkingSupportFacet>()->grid = Object::Make("GSM3DGridLines").get();
  auto* furtive = grid->Add<FurtiveGridFacet>();
  // The order is tied to the planes argument: the caller passes XY, YZ, ZX. A grid named "G" has
  // "G.YZ" in slot 1, which GetPlane gives for index 2.
  static const char* const kSuffixes[3] = {".XY", ".YZ", ".ZX"};
  for (std::size_t k = 0; k < 3; ++k) {
    Ref<Object> plane = NewPlanarSupport("GSMGridPlane", planes[k]);
    // The planes get no icon of their own; only the grid receives the one passed in.
    NameAndIcon(*plane, name + kSuffixes[k], "");
    furtive->planes[k] = plane.get();
  }
  if (marked) furtive->marker = Object::Make("GSMGridMarker").get();
  return grid;
}

Object* AddSupport(Object& part, Ref<Object> support) {
  // The set is looked up first, so a part without one throws before anything is added.
  SupportSetOf(part).supports.push_back(support.get());
  return support.get();
}

Object* PlaneOf(Object& grid, int k) {
  auto* furtive = grid.Get<FurtiveGridFacet>();
  // Takes the same 1 to 3 index as GetPlane, but answers null for a wrong index or an object that
  // is no 3D grid.
  if (!furtive || k < 1 || k > 3) return nullptr;
  return dynamic_cast<Object*>(furtive->planes[static_cast<std::size_t>(k - 1)].get());
}

// The axes follow the cycle X, Y, Z, X, so the first direction crossed with the second gives +Z
// here, then +X and +Y for the two below.
ZYNMathPlane PlaneXY() { return ZYNMathPlane(ZYNMathPoint(0, 0, 0), ZYNMathVector(1, 0, 0), ZYNMathVector(0, 1, 0)); }
ZYNMathPlane PlaneYZ() { return ZYNMathPlane(ZYNMathPoint(0, 0, 0), ZYNMathVector(0, 1, 0), ZYNMathVector(0, 0, 1)); }
ZYNMathPlane PlaneZX() { return ZYNMathPlane(ZYNMathPoint(0, 0, 0), ZYNMathVector(0, 0, 1), ZYNMathVector(1, 0, 0)); }

}  // namespace sim::sketcher

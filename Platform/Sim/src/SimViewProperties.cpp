/*
 * Simulates settings of a view and its parts: tolerances, framing, dress-up elements, locks and
 * makeup. Most methods return a preset answer and move a value only if it is a success, while
 * counters record the writes that took effect.
 */
#include "SimViewProperties.h"

#include "SimDimensions.h"
#include "SimDrafting.h"
#include "SimDraftingViewFeatures.h"
#include "SimGenerative.h"
#include "SimJournal.h"

namespace sim::drafting {

// Only kinds 3, 6 and 7 have a stored value; others give 0.0 rather than an error.
double TolerancesManagerFacet::GetTolerance(int kind) {
  switch (kind) {
    case 3:
      return comparison;
    case 6:
      return smallestScale;
    case 7:
      return largestScale;
    default:
      return 0.0;
  }
}

HRESULT FramingDefinitionFacet::SetFramingPolygon(const ZYNMathPoint2D* points, int count) {
  if (FAILED(polygonAnswer)) return polygonAnswer;
  // Rejected input leaves the old polygon and its write count as they were, so this call cannot
  // empty a polygon.
  if (!points || count <= 0) return E_INVALIDARG;
  polygon.assign(points, points + count);
  ++polygonWrites;
  return polygonAnswer;
}

HRESULT FramingDefinitionFacet::GetFramingState(unsigned char& activeOut, int& countOut,
                                                unsigned char& userDefinedOut) {
  if (FAILED(stateAnswer)) return stateAnswer;
  activeOut = active;
  countOut = static_cast<int>(polygon.size());
  userDefinedOut = userDefined;
  return stateAnswer;
}

// Counts calls, not changes: switching on twice adds two.
void FramingDefinitionFacet::SetFramingActive(unsigned char on) {
  active = on;
  ++switches;
}

ZYNListValZYNISpecObject_var DressUpFacet::GetElements() {
  ZYNListValZYNISpecObject_var list;
  for (const Ref<ZYNBaseUnknown>& element : elements) list.Append(ZYNISpecObject_var(element.get()));
  return list;
}

// Returns null if the view has no ViewFacet. The dress-up object is made with the first element
// and shared by later ones; it also owns them, so the returned pointer is borrowed.
Object* AddDressUpElement(Object& view, const std::string& name, bool dimension) {
  ViewFacet* facet = view.Get<ViewFacet>();
  if (!facet) return nullptr;
  if (!facet->dressUp) {
    facet->dressUp = Object::Make("DrwDressUp");
    facet->dressUp->Add<DressUpFacet>();
  }
  Ref<Object> element = Object::Make(dimension ? "DrwDimension" : "DrwDressUpElement");
  element->name = name;
  element->Add<SpecObjectFacet>();
  if (dimension) element->Add<sim::dims::DimensionFacet>();
  facet->dressUp->Get<DressUpFacet>()->elements.emplace_back(element.get());
  return element.get();
}

// Operations of facets declared with their builders elsewhere.

HRESULT SpecObjectFacet::Update() {
  Journal::Record("element.update", {{"object", GetDisplayName().ToUTF8()}});
  return S_OK;
}

// Only the unnamed lock is modelled: a call with a lock name changes nothing and is not counted.
void DrwLockFacet::SetLocked(bool lockedIn, const ZYNString& lockName) {
  if (!lockName.empty()) return;
  locked = lockedIn;
  ++writes;
}

namespace {
template <class T>
HRESULT Read(HRESULT answer, const T& value, T& out) {
  if (SUCCEEDED(answer)) out = value;
  return answer;
}
// The counter is shared by scale, angle and frame visibility, so one successful write of each
// raises it by 3.
template <class T>
HRESULT Write(HRESULT answer, T value, T& field, int& writes) {
  if (FAILED(answer)) return answer;
  field = value;
  ++writes;
  return answer;
}
}  // namespace

HRESULT MakeUpFacet::GetScale(double& scaleOut) { return Read(readAnswer, scale, scaleOut); }
HRESULT MakeUpFacet::SetScale(double scaleIn) { return Write(writeAnswer, scaleIn, scale, writes); }
HRESULT MakeUpFacet::GetAngle(double& angleOut) { return Read(readAnswer, angle, angleOut); }
HRESULT MakeUpFacet::SetAngle(double angleIn) { return Write(writeAnswer, angleIn, angle, writes); }
HRESULT MakeUpFacet::GetFrameVisibility(unsigned char& visibleOut) {
  return Read(readAnswer, frameVisible, visibleOut);
}
// Returns nothing, so the preset write answer does not apply and the value is stored even while
// SetScale and SetAngle are made to fail.
void MakeUpFacet::SetFrameVisibility(unsigned char visibleIn) {
  frameVisible = visibleIn;
  ++writes;
}

}  // namespace sim::drafting

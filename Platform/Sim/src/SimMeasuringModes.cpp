/*
 * Dimensions whose measuring mode, leader points and leaders come from preset fields, with the
 * inputs of several calls logged. NewAnnDimension links three objects: the dimension reaches its
 * data through GetDimensionData, and the data reaches the geometry through GetGeometry.
 * CreateLeader on the dimension adds each leader it makes to the linked data facet, so the new
 * leaders show up there.
 */
#include "SimMeasuringModes.h"

#include "SimAnnotations.h"
#include "SimLeaders.h"

namespace sim::modes {

namespace {
template <class T>
T* NewReference(const Ref<Object>& object) {
  ZYNVar<T> handle(static_cast<ZYNBaseUnknown*>(object.get()));
  // Detach passes the handle's reference to the caller, who then has to release it.
  return handle.Detach();
}
}  // namespace

HRESULT DimensionMdlFacet::GetMeasureMode(int& modeOut, int& secondOut, double (&valueOut)[2]) {
  // The parameters work both ways: what the caller passed in is logged before it is overwritten,
  // and also when the answer is a failure.
  entries.push_back({double(modeOut), double(secondOut), valueOut[0], valueOut[1]});
  if (FAILED(answer)) return answer;
  modeOut = mode;
  secondOut = second;
  valueOut[0] = value[0];
  valueOut[1] = value[1];
  return answer;
}

HRESULT GeometryFacet::GetComponents(ZYNOmxBaseVector& out) {
  // Components are appended, so entries already in the list stay in front of them.
  for (const Ref<ZYNBaseUnknown>& c : components) out.Append(c.get());
  return S_OK;
}

ZYNIAnnDimensionGeometry* DimensionDataFacet::GetGeometry() { return NewReference<ZYNIAnnDimensionGeometry>(geometry); }

HRESULT DimensionDataFacet::PrepareLeaders(int mode) {
  prepared.push_back(mode);
  return prepareAnswer;
}

HRESULT DimensionDataFacet::GetLeaderPoints(ZYNMathPoint2D& anchorOut, ZYNMathPoint2D& secondOut) {
  if (FAILED(pointsAnswer)) return pointsAnswer;
  anchorOut = anchor;
  secondOut = second;
  return pointsAnswer;
}

HRESULT AnnDimensionFacet::GetDimensionLine(ZYNBaseUnknown*& line) {
  line = nullptr;
  return E_FAIL;
}

ZYNIAnnDimensionData* AnnDimensionFacet::GetDimensionData() { return NewReference<ZYNIAnnDimensionData>(data); }

HRESULT ElementWithLeaderFacet::CreateLeader(int number, const ZYNMathPoint2D& point, ZYNBaseUnknown*& leader,
                                             int kind) {
  creations.push_back({number, point, kind});
  leader = nullptr;
  // A successful answer with makesLeader off returns success and a null leader, so a caller has to
  // test the pointer as well as the code.
  if (FAILED(answer) || !makesLeader) return answer;
  Ref<Object> made = leaders::NewDrwLeader("Leader." + std::to_string(number));
  made->Get<drafting::LeaderFacet>()->recorder.answers = leaderAnswers;
  if (data) data->leaders.push_back(made);
  leader = made.get();
  // The local Ref gives up its reference on return. This extra one belongs to the caller and keeps
  // the leader alive even when there is no data facet to store it.
  leader->AddRef();
  return answer;
}

AnnDimension NewAnnDimension(ZYNDrwDimType type) {
  AnnDimension d;
  d.dimension = Object::Make("AnnDimension");
  d.dim = d.dimension->Add<sim::dims::DimensionFacet>();
  d.dim->type = type;
  d.model = d.dimension->Add<DimensionMdlFacet>();
  sim::dimmenu::Services(*d.dimension).modesByType = true;
  d.annotation = d.dimension->Add<AnnDimensionFacet>();
  d.factory = d.dimension->Add<ElementWithLeaderFacet>();
  d.data = Object::Make("AnnDimensionData");
  d.leaders = d.data->Add<DimensionDataFacet>();
  d.geometry = Object::Make("AnnDimensionGeometry");
  d.components = d.geometry->Add<GeometryFacet>();
  d.leaders->geometry = d.geometry;
  d.annotation->data = d.data;
  // New leaders go to the same facet that d.leaders exposes, so they can be inspected there after
  // CreateLeader.
  d.factory->data = d.leaders;
  return d;
}

// The lighter variant: it has the dimension and mode facets but no annotation facet, data object
// or geometry.
Ref<Object> NewDrwDimension(ZYNDrwDimType type) {
  Ref<Object> dimension = Object::Make("DrwDimension");
  dimension->Add<sim::dims::DimensionFacet>()->type = type;
  dimension->Add<DimensionMdlFacet>();
  sim::dimmenu::Services(*dimension).modesByType = true;
  return dimension;
}

}  // namespace sim::modes

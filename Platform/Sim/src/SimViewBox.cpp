/*
 * Simulates a model view box as a set of stored values behind setters and getters. Each operation
 * has its own call counter and preset answer, indexed by Op, and a value moves only when that
 * answer is a success. The events facet, separately, writes each modification it receives to the
 * journal.
 */
#include "SimViewBox.h"

#include <string>

#include "SimJournal.h"

namespace sim::viewbox {

namespace {
// Counts the call; true when the operation may go on.
bool Go(ModelViewBoxFacet& box, Op op) {
  // Counted before the answer is looked at, so failed calls show in the count. Success codes other
  // than S_OK also let the operation go on, and the caller gets that code back unchanged.
  ++box.calls[op];
  return SUCCEEDED(box.answers[op]);
}
}  // namespace

HRESULT ModelViewBoxFacet::SetViewBoxFromStandard(ZYNBaseUnknown* standardIn) {
  if (Go(*this, SetFromStandard)) standard = standardIn;
  return answers[SetFromStandard];
}
HRESULT ModelViewBoxFacet::SetViewBoxAxis(const ZYNMath3x3Matrix& axisIn) {
  if (Go(*this, SetAxis)) axis = axisIn;
  return answers[SetAxis];
}
HRESULT ModelViewBoxFacet::SetViewBoxAxisPos(const ZYNMathPoint& positionIn) {
  if (Go(*this, SetAxisPos)) position = positionIn;
  return answers[SetAxisPos];
}
HRESULT ModelViewBoxFacet::SetViewBoxDim(ZYNDibViewBoxDefs::DifViewBoxDim dim, double value) {
  if (!Go(*this, SetDim)) return answers[SetDim];
  // Comes after the count and the preset answer: a dimension of 3 is still counted, and a preset
  // failure wins over E_INVALIDARG.
  if (dim < 0 || dim > 2) return E_INVALIDARG;
  dims[dim] = value;
  return answers[SetDim];
}
HRESULT ModelViewBoxFacet::SetViewBoxRefViews(DifViewType principalIn, DifViewType secondIn) {
  if (Go(*this, SetRefViews)) {
    principal = principalIn;
    second = secondIn;
  }
  return answers[SetRefViews];
}
HRESULT ModelViewBoxFacet::SetViewBoxMode(ZYNDibViewBoxDefs::DifViewBoxAxisMode modeIn) {
  if (Go(*this, SetMode)) mode = modeIn;
  return answers[SetMode];
}
HRESULT ModelViewBoxFacet::GetViewBoxRefViews(DifViewType& principalOut, DifViewType& secondOut) {
  if (Go(*this, GetRefViews)) {
    principalOut = principal;
    secondOut = second;
  }
  return answers[GetRefViews];
}
HRESULT ModelViewBoxFacet::GetViewBoxDim(ZYNDibViewBoxDefs::DifViewBoxDim dim, double& value) {
  if (!Go(*this, GetDim)) return answers[GetDim];
  // The same order as in SetViewBoxDim, with value left untouched on either failure.
  if (dim < 0 || dim > 2) return E_INVALIDARG;
  value = dims[dim];
  return answers[GetDim];
}
HRESULT ModelViewBoxFacet::GetViewBoxAxis(ZYNMath3x3Matrix& axisOut) {
  if (Go(*this, GetAxis)) axisOut = axis;
  return answers[GetAxis];
}
HRESULT ModelViewBoxFacet::GetViewBoxAxisPos(ZYNMathPoint& positionOut) {
  if (Go(*this, GetAxisPos)) positionOut = position;
  return answers[GetAxisPos];
}
HRESULT ModelViewBoxFacet::GetViewBoxMode(ZYNDibViewBoxDefs::DifViewBoxAxisMode& modeOut) {
  if (Go(*this, GetMode)) modeOut = static_cast<ZYNDibViewBoxDefs::DifViewBoxAxisMode>(mode);
  return answers[GetMode];
}

// The sizes land in dims 0, 1 and 2, the only indexes that SetViewBoxDim and GetViewBoxDim accept.
Ref<Object> NewModelViewBox(double dx, double dy, double dz) {
  Ref<Object> box = Object::Make("DftViewBox");
  auto* data = box->Add<ModelViewBoxFacet>();
  data->dims[0] = dx;
  data->dims[1] = dy;
  data->dims[2] = dz;
  return box;
}

// The box must carry a ModelViewBoxFacet, as those from NewModelViewBox do, because the pointer is
// dereferenced without a check.
ModelViewBoxFacet& ModelBoxOf(Object& box) { return *box.Get<ModelViewBoxFacet>(); }

// The event is recorded even when the answer is a failure, and an event without an object is
// recorded with an empty name.
HRESULT ModelEventsFacet::Dispatch(ZYNModify& event) {
  ZYNBaseUnknown* object = event.GetObject();
  Journal::Record("model.modify", {{"object", object ? object->IsA() : ""},
                                   {"kind", ZYNGUIDToString(event.GetKind())},
                                   {"flag", std::to_string(event.GetFlag())}});
  return answer;
}

// Attaches the facet by hand because the target is only known as a ZYNBaseUnknown and need not be
// an Object.
ModelEventsFacet* GiveModelEvents(ZYNBaseUnknown& object) {
  auto* facet = new ModelEventsFacet();
  facet->AttachTo(&object, facet);
  return facet;
}

}  // namespace sim::viewbox

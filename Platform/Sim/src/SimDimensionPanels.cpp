/*
 * Backs the dimension properties that a panel reads and edits, and prepares dimensions that carry
 * all the facets such a panel needs. Reads have their own result codes, while the setters of a
 * facet share one code and count their calls. ValueOf, FormatOf and AddFormat walk from dimension
 * to value, part and format; the first two stop at a missing link, the last creates it. Refresh
 * and update requests go to the journal.
 */
#include "SimDimensionPanels.h"

#include <string>

#include "SimAnnotations.h"
#include "SimJournal.h"

namespace sim::dims {

namespace {
// A failing read leaves its out-parameter as it was.
template <class T, class U>
HRESULT Read(const T& datum, HRESULT answer, U& out) {
  if (SUCCEEDED(answer)) out = datum;
  return answer;
}
template <class T, class U>
HRESULT Write(int& writes, HRESULT setAnswer, T& datum, const U& in) {
  // The call is counted before the answer is looked at, so rejected writes count too, though the
  // datum stays as it was.
  ++writes;
  if (SUCCEEDED(setAnswer)) datum = in;
  return setAnswer;
}

std::string NameOf(const ZYNBaseUnknown* facet) {
  const Object* owner = OwnerOf(facet);
  return owner ? owner->name : std::string();
}

Ref<Object> NewFormat(const std::string& description) {
  Ref<Object> format = Object::Make("DrwDimNumericalFormat");
  format->Add<NumericalFormatFacet>()->name = description;
  return format;
}

Ref<Object> NewPart(const std::string& description) {
  Ref<Object> part = Object::Make("DrwDimValueComponent");
  part->Add<ValueComponentFacet>()->formats.push_back(NewFormat(description));
  return part;
}

// Adds the facet only when it is missing, so data already set in an existing one survives repeated
// calls.
template <class F>
F& Ensure(Object& object) {
  auto* facet = object.Get<F>();
  return facet ? *facet : *object.Add<F>();
}
}  // namespace

HRESULT ValueFacet::GetReference(int& out) { return Read(reference, referenceAnswer, out); }
HRESULT ValueFacet::SetReference(int in) { return Write(writes, setAnswer, reference, in); }
HRESULT ValueFacet::GetOrientation(int& out) { return Read(orientation, orientationAnswer, out); }
HRESULT ValueFacet::SetOrientation(int in) { return Write(writes, setAnswer, orientation, in); }
HRESULT ValueFacet::GetAngle(double& out) { return Read(angle, angleAnswer, out); }
HRESULT ValueFacet::SetAngle(double in) { return Write(writes, setAnswer, angle, in); }
HRESULT ValueFacet::GetOffsets(double& first, double& second) {
  // The two offsets are read as a pair: a failure changes neither output.
  if (FAILED(offsetAnswer)) return offsetAnswer;
  first = along;
  second = across;
  return offsetAnswer;
}
HRESULT ValueFacet::SetOffsets(double first, double second) {
  ++writes;
  if (FAILED(setAnswer)) return setAnswer;
  along = first;
  across = second;
  return setAnswer;
}
HRESULT ValueFacet::GetDualMode(int& out) { return Read(dualMode, dualModeAnswer, out); }
HRESULT ValueFacet::SetDualMode(int in) { return Write(writes, setAnswer, dualMode, in); }
HRESULT ValueFacet::SetDualComponent(const ZYNIDrwDimValueComponent_var& component) {
  ++writes;
  if (FAILED(setAnswer)) return setAnswer;
  // A null component doesn't empty the slot. It installs a fresh part with one unnamed format, so
  // FormatOf still finds a dual format at index 1.
  if (!component) {
    dualPart = NewPart("");
    return setAnswer;
  }
  Object* part = OwnerOf(component.get());
  // A component that belongs to no Object can't be stored. The old dual part stays, but the
  // attempt has already been counted as a write.
  if (!part) return E_FAIL;
  dualPart = part;
  return setAnswer;
}

HRESULT DimensionFacet::IsAutomaticPositionAvailable(unsigned char& out) {
  return Read(automaticAvailable, automaticAnswer, out);
}
HRESULT DimensionFacet::GetValuePositionState(int& out) { return Read(positionState, positionStateAnswer, out); }
HRESULT DimensionFacet::SetValuePositionState(int in) { return Write(writes, setAnswer, positionState, in); }
HRESULT DimensionFacet::IsInOutPositionAvailable(unsigned char& out) {
  return Read(inOutAvailable, inOutAvailableAnswer, out);
}
HRESULT DimensionFacet::GetInOutPosition(int& out) { return Read(inOutPosition, inOutPositionAnswer, out); }
HRESULT DimensionFacet::SetInOutPosition(int in) { return Write(writes, setAnswer, inOutPosition, in); }

HRESULT NumericalFormatFacet::SetDescriptionName(const ZYNUnicodeString& in) {
  return Write(writes, setAnswer, name, in.ToUTF8());
}
HRESULT NumericalFormatFacet::GetUnitOrder(int& out) { return Read(unitOrder, unitOrderAnswer, out); }
HRESULT NumericalFormatFacet::SetUnitOrder(int in) { return Write(writes, setAnswer, unitOrder, in); }
HRESULT NumericalFormatFacet::GetDisplayFormat(int& out) { return Read(displayFormat, displayFormatAnswer, out); }
HRESULT NumericalFormatFacet::SetDisplayFormat(int in) { return Write(writes, setAnswer, displayFormat, in); }
HRESULT NumericalFormatFacet::SetPrecision(double in) { return Write(writes, setAnswer, precision, in); }

HRESULT ProjectionInfoFacet::GetProjectionKind(int& kindOut, int& secondOut) {
  if (FAILED(answer)) return answer;
  kindOut = kind;
  secondOut = second;
  return answer;
}

HRESULT CstFacet::GetMode(ZYNUnicodeString& out) { return Read(ZYNUnicodeString(mode), answer, out); }
HRESULT CstFacet::SetMode(const ZYNUnicodeString& in) { return Write(writes, setAnswer, mode, in.ToUTF8()); }

HRESULT PropertiesFacet::Refresh(int& flag) {
  // Recorded before answering, so a refresh set to fail still appears in the journal. The flag is
  // passed by reference but not changed.
  Journal::Record("dimension.refresh", {{"dimension", NameOf(this)}, {"flag", std::to_string(flag)}});
  return answer;
}

// Null means the dimension has no dimension facet, no value object, or a value object without the
// facet.
ValueFacet* ValueOf(Object& dimension) {
  auto* d = dimension.Get<DimensionFacet>();
  return d && d->value ? d->value->Get<ValueFacet>() : nullptr;
}

namespace {
ValueComponentFacet* PartOf(Object& dimension, bool dual) {
  ValueFacet* value = ValueOf(dimension);
  if (!value) return nullptr;
  const Ref<Object>& part = dual ? value->dualPart : value->mainPart;
  return part ? part->Get<ValueComponentFacet>() : nullptr;
}
}  // namespace

// The index starts at 1, and a break anywhere along the chain gives null, so this also serves as a
// test for whether a format exists.
NumericalFormatFacet* FormatOf(Object& dimension, bool dual, int index) {
  ValueComponentFacet* part = PartOf(dimension, dual);
  if (!part || index < 1 || index > static_cast<int>(part->formats.size())) return nullptr;
  const Ref<Object>& format = part->formats[static_cast<std::size_t>(index - 1)];
  return format ? format->Get<NumericalFormatFacet>() : nullptr;
}

// The creating counterpart of FormatOf: it builds whatever is missing on the way down and so can
// return a reference. A value object without a value facet is replaced by a new one.
NumericalFormatFacet& AddFormat(Object& dimension, bool dual, int index) {
  ValueFacet* value = ValueOf(dimension);
  if (!value) {
    auto& d = Ensure<DimensionFacet>(dimension);
    d.value = Object::Make("DrwDimValue");
    value = d.value->Add<ValueFacet>();
  }
  Ref<Object>& part = dual ? value->dualPart : value->mainPart;
  if (!part) {
    part = Object::Make("DrwDimValueComponent");
    part->Add<ValueComponentFacet>();
  }
  auto& component = Ensure<ValueComponentFacet>(*part);
  // Indexes below 1 count as 1, and gaps are filled with unnamed formats. With one format present
  // and index 3, two are added and formats[2] is returned.
  if (index < 1) index = 1;
  while (static_cast<int>(component.formats.size()) < index) component.formats.push_back(NewFormat(""));
  Ref<Object>& format = component.formats[static_cast<std::size_t>(index - 1)];
  // An entry inside the existing range may itself be null, which the padding loop doesn't cover.
  if (!format) format = NewFormat("");
  return Ensure<NumericalFormatFacet>(*format);
}

// The description overwrites the name of a first dual format that already exists, whereas
// MakePanel keeps an existing main name.
NumericalFormatFacet& AddDualPart(Object& dimension, const std::string& description) {
  NumericalFormatFacet& format = AddFormat(dimension, true, 1);
  format.name = description;
  return format;
}

// Can be called again on the same dimension and then finds the same facets. The panel's pointers
// lead into the dimension, so use them only while it lives.
Panel MakePanel(Object& dimension, const std::string& description) {
  Panel panel;
  panel.dimension = &Ensure<DimensionFacet>(dimension);
  // This has to be asked before AddFormat, which creates the format; afterwards a new one can't be
  // told from one whose name must be kept.
  const bool hadFormat = FormatOf(dimension, false, 1) != nullptr;
  panel.mainFormat = &AddFormat(dimension, false, 1);
  if (!hadFormat) panel.mainFormat->name = description;
  // Must follow AddFormat, which guarantees the value facet; on a bare dimension it would be null
  // any earlier.
  panel.value = ValueOf(dimension);
  panel.cumulate = &Ensure<CumulateFacet>(dimension);
  panel.model = &dimmenu::Model(dimension);
  panel.cst = &Ensure<CstFacet>(dimension);
  panel.properties = &Ensure<PropertiesFacet>(dimension);
  panel.driving = &Ensure<DrivingFacet>(dimension);
  panel.editor = &Ensure<ValueEditorFacet>(dimension);
  // An existing projection object is kept as it is, and the lookup below takes whatever facet it
  // has.
  if (!panel.dimension->projection) {
    panel.dimension->projection = Object::Make("DrwDimProjectionInfo");
    panel.dimension->projection->Add<ProjectionInfoFacet>();
  }
  panel.projection = panel.dimension->projection->Get<ProjectionInfoFacet>();
  panel.annotation = &Ensure<drafting::AnnotationFacet>(dimension);
  return panel;
}

Ref<Object> NewPanelDimension(const std::string& name, ZYNDrwDimType type, const std::string& description) {
  // The dimension has no view and no geometry. The panel made here is dropped; a caller who needs
  // the pointers can call MakePanel again.
  Ref<Object> dimension = NewDimension(name, type, nullptr, {});
  MakePanel(*dimension, description);
  return dimension;
}

}  // namespace sim::dims

namespace sim::dimmenu {

HRESULT ModelFacet::GetBreakTakenIntoAccount(int& out) {
  if (SUCCEEDED(breakAnswer)) out = breakTaken;
  return breakAnswer;
}
HRESULT ModelFacet::SetBreakTakenIntoAccount(int in) {
  ++writes;
  if (SUCCEEDED(setAnswer)) breakTaken = in;
  return setAnswer;
}
HRESULT ModelFacet::Update(int level) {
  const Object* owner = OwnerOf(this);
  // Journaled whatever the answer, with an empty name if the facet has no owner.
  Journal::Record("dimension.update",
                  {{"dimension", owner ? owner->name : std::string()}, {"level", std::to_string(level)}});
  return updateAnswer;
}

}  // namespace sim::dimmenu

namespace sim::drafting {

// A dimension's annotation angle is its value's.
HRESULT AnnotationFacet::GetAngle(double& out) {
  // If there is a value facet, its result is final even when it fails; the annotation's own angle
  // serves only objects without one.
  if (Object* owner = OwnerOf(this))
    if (dims::ValueFacet* value = dims::ValueOf(*owner)) return value->GetAngle(out);
  if (SUCCEEDED(angleAnswer)) out = angle;
  return angleAnswer;
}

}  // namespace sim::drafting

/*
 * Holds the state of a view's positioning link: whether it is linked, its activation, its
 * alignment and orientation, and the name of the reference view. The constructor chosen fixes the
 * behavior for the object's life, and the alignment and orientation accessors check against it.
 * The name is read from the reference's alias during construction, and the reference itself is not
 * stored by the code here. Later changes go through the setters and touch this object alone, not
 * the view.
 */
#include "ZYNDftViewLinkPositioningInfos.h"

#include <utility>

#include "ZYNIAlias.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlRegistration.h"

ZYNQRL_IMPLEMENT_CLASS(ZYNDftViewLinkPositioningInfos, ZYNBaseUnknown::MetaObject())

namespace {
// The alias of the reference view; empty, after a report, without one.
ZYNUnicodeString AliasOf(ZYNBaseUnknown* reference, const char* file, int line) {
  ZYNIAlias_var alias = ZYNQrlQueryOrAssert<ZYNIAlias>(reference, file, line);
  return alias ? alias->GetAlias() : ZYNUnicodeString();
}

ZYNDftViewLinkPositioningInfos::ActivationStatus ActivationOf(unsigned char flag) {
  return flag ? ZYNDftViewLinkPositioningInfos::ActivationOn : ZYNDftViewLinkPositioningInfos::ActivationOff;
}

// Alignment and orientation belong to the four-argument form only.
void CheckAlignmentBehavior(ZYNDftViewLinkPositioningInfos::Behavior behavior, const char* file, int line) {
  if (behavior != ZYNDftViewLinkPositioningInfos::LinkWithAlignment) ZYNQrlAssertionFailed("", "", file, line);
}
}  // namespace

// For a view known to be linked: `_linked` is 1 whatever the reference holds, and a null reference
// is reported while its alias is looked up.
ZYNDftViewLinkPositioningInfos::ZYNDftViewLinkPositioningInfos(ZYNBaseUnknown_var& reference, unsigned char flag)
    : _behavior(LinkOnly),
      _linked(1),
      _activation(ActivationOf(flag)),
      _alignment(AlignmentUnset),
      _orient(OrientUnset),
      _referenceViewName(AliasOf(reference.get(), __FILE__, __LINE__)) {}

ZYNDftViewLinkPositioningInfos::ZYNDftViewLinkPositioningInfos(ZYNBaseUnknown_var& reference, unsigned char flag,
                                                               AlignmentStatus alignment, OrientStatus orient)
    : _behavior(LinkWithAlignment),
      _linked(0),
      _activation(ActivationOf(flag)),
      _alignment(alignment),
      _orient(orient) {
  // Here a null reference is a valid input meaning "not linked": `_linked` stays 0, the name stays
  // empty and nothing is reported. The activation, alignment and orientation passed in are kept
  // all the same.
  if (!reference) return;
  _linked = 1;
  _referenceViewName = AliasOf(reference.get(), __FILE__, __LINE__);
}

unsigned char ZYNDftViewLinkPositioningInfos::IsLinked() { return _linked; }

ZYNDftViewLinkPositioningInfos::AlignmentStatus ZYNDftViewLinkPositioningInfos::GetAlignment() {
  CheckAlignmentBehavior(_behavior, __FILE__, __LINE__);
  return _alignment;
}

void ZYNDftViewLinkPositioningInfos::SetAlignment(AlignmentStatus alignment) {
  CheckAlignmentBehavior(_behavior, __FILE__, __LINE__);
  _alignment = alignment;
}

ZYNDftViewLinkPositioningInfos::OrientStatus ZYNDftViewLinkPositioningInfos::GetOrient() {
  CheckAlignmentBehavior(_behavior, __FILE__, __LINE__);
  return _orient;
}

void ZYNDftViewLinkPositioningInfos::SetOrient(OrientStatus orient) {
  CheckAlignmentBehavior(_behavior, __FILE__, __LINE__);
  _orient = orient;
}

ZYNDftViewLinkPositioningInfos::ActivationStatus ZYNDftViewLinkPositioningInfos::GetActivation() { return _activation; }

// Activation exists under both behaviors, so neither this setter nor its getter makes the check
// that alignment and orientation need.
void ZYNDftViewLinkPositioningInfos::SetActivation(ActivationStatus activation) { _activation = activation; }

ZYNDftViewLinkPositioningInfos::Behavior ZYNDftViewLinkPositioningInfos::GetBehavior() { return _behavior; }

ZYNUnicodeString ZYNDftViewLinkPositioningInfos::GetReferenceViewName() { return _referenceViewName; }

// Replaces the displayed name only; `_linked` does not follow it, so an empty name does not mark
// the link as absent.
void ZYNDftViewLinkPositioningInfos::SetReferenceViewName(ZYNUnicodeString name) {
  _referenceViewName = std::move(name);
}

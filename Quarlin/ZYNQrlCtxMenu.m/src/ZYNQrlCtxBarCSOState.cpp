/*
 * Keeps a snapshot of the selection for the context bar's conditions and actions.
 * ZYNQrlCtxBarCSOState wraps the appended paths in counted elements, and each element holds a
 * reference on its path from construction to destruction, so the path outlives a change of the
 * live selection.
 */
#include "ZYNQrlCtxBarCSOState.h"

#include "ZYNQrlAssertion.h"

// The model's classes keep the late type they were published with.
ZYN_IMPLEMENT_CLASS(ZYNQrlCtxBarCSOElem, ZYNMetaKind_Class, ZYNBaseUnknown::MetaObject(), "ZYNnull", "Quarlin")
ZYN_IMPLEMENT_CLASS(ZYNQrlCtxBarCSOState, ZYNMetaKind_Class, ZYNBaseUnknown::MetaObject(), "ZYNnull", "Quarlin")

ZYNQrlCtxBarCSOElem::ZYNQrlCtxBarCSOElem(ZYNPathElement* path) : _path(path) {
  if (!_path) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  _path->AddRef();
}

ZYNQrlCtxBarCSOElem::~ZYNQrlCtxBarCSOElem() {
  if (_path) _path->Release();
}

// The pointer is lent without an added reference; a caller that keeps it longer than the element
// must add its own.
ZYNPathElement* ZYNQrlCtxBarCSOElem::GetPathElement() {
  if (!_path) ZYNQRL_ASSERT_POINTER();
  return _path;
}

ZYNBaseUnknown* ZYNQrlCtxBarCSOElem::GetLeafElement() {
  if (!_path) {
    ZYNQRL_ASSERT_POINTER();
    return nullptr;
  }
  // Resetting the position first makes repeated calls give the same leaf, but it also moves the
  // position of the shared path.
  _path->InitToLeafElement();
  return _path->NextFatherElement();
}

ZYNBaseUnknown* ZYNQrlCtxBarCSOElem::CreateItself() { return nullptr; }

ZYNQrlCtxBarCSOState::ZYNQrlCtxBarCSOState() = default;
ZYNQrlCtxBarCSOState::~ZYNQrlCtxBarCSOState() = default;

// A null path is reported by the element's constructor and still appended, so it counts in the
// size of the snapshot.
void ZYNQrlCtxBarCSOState::Append(ZYNPathElement* path) {
  auto* element = new ZYNQrlCtxBarCSOElem(path);
  elements.Append(element);
  element->Release();  // the vector holds the only reference
}

ZYNBaseUnknown* ZYNQrlCtxBarCSOState::CreateItself() { return nullptr; }

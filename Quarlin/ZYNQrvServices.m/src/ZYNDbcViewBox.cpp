/*
 * Puts one object in front of a model view box so that it answers two interfaces, one with
 * drawing-side enums and one with model-side enums. Setters and getters go to the same model box,
 * which holds the box data; the object itself keeps the context matrix, the look flag and the mask
 * of activated views. Two creation functions build the tie objects for the interfaces, and the
 * registration block enters them in the dictionary under the class name. Activating a view changes
 * the mask first and then notifies through the object's own event interface.
 */
#include "ZYNDbcViewBox.h"

#include "TIEZYNIDbiViewBox.h"
#include "TIEZYNIDibViewBox.h"
#include "ZYNIModelEvents.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlRegistration.h"

namespace {
const IID CLSID_ZYNDbcViewBox = {0x2E6C41A7, 0x5B0D, 0x4C8E, {0x9F, 0x13, 0x6A, 0x0B, 0x77, 0xC2, 0x1D, 0x58}};

using DbiForwarder = ZYNTie<TIEZYNIDbiViewBox, ZYNDbcViewBox, ZYNTieKind::Chained>;
using DibForwarder = ZYNTie<TIEZYNIDibViewBox, ZYNDbcViewBox, ZYNTieKind::Chained>;
}  // namespace

ZYNQRL_IMPLEMENT_CLASS(ZYNDbcViewBox, ZYNBaseUnknown::MetaObject())

const IID& ZYNDbcViewBox::ClassId() { return CLSID_ZYNDbcViewBox; }

bool ZYNDbcViewBox::IsAKindOf(const char* className) const { return MetaObject()->IsAKindOf(className); }

ZYNBaseUnknown* CreateTIEZYNIDbiViewBoxZYNDbcViewBox(ZYNBaseUnknown* implementation) {
  return DbiForwarder::Create(implementation);
}
ZYNBaseUnknown* CreateTIEZYNIDibViewBoxZYNDbcViewBox(ZYNBaseUnknown* implementation) {
  return DibForwarder::Create(implementation);
}

// Entered for the class itself: its late type "ZYNNull" is every plain
// class's, which must not answer the view-box interfaces.
ZYNQRL_REGISTRATION(ZYNQrlRegisterZYNDbcViewBox) {
  ZYNFillDictionary(ZYNDbcViewBox::ClassName(), ZYNIDbiViewBox::ClassId(), nullptr, ZYNDbcViewBox::MetaObject(),
                    &CreateTIEZYNIDbiViewBoxZYNDbcViewBox);
  ZYNFillDictionary(ZYNDbcViewBox::ClassName(), ZYNIDibViewBox::ClassId(), nullptr, ZYNDbcViewBox::MetaObject(),
                    &CreateTIEZYNIDibViewBoxZYNDbcViewBox);
}

ZYNDbcViewBox::ZYNDbcViewBox(const ZYNIDibViewBox_var& modelBox, const ZYNMathTransformation& context,
                             unsigned char newLook)
    : _modelBox(modelBox), _newLook(newLook) {
  // The vectors below take every third coefficient: with m = {1, 2, 3, 4, 5, 6, 7, 8, 9} they are
  // (1, 4, 7), (2, 5, 8) and (3, 6, 9), followed by the translation. The result is stored once, so
  // a later change to the context's transformation does not reach this object.
  double m[9];
  ZYNMathVector translation;
  context.GetCoef(m, translation);
  _contextMatrix = ZYN4x4Matrix(ZYNMathVector(m[0], m[3], m[6]), ZYNMathVector(m[1], m[4], m[7]),
                                ZYNMathVector(m[2], m[5], m[8]), translation);
}

ZYNDbcViewBox::~ZYNDbcViewBox() = default;

// Every forwarded operation: the model box's answer, or E_UNEXPECTED after
// the null-handler assertion when there is no model box.
#define ZYNDBC_FORWARD(call)      \
  if (!_modelBox) {               \
    ZYNQRL_ASSERT_NULL_HANDLER(); \
    return E_UNEXPECTED;          \
  }                               \
  return _modelBox->call

HRESULT ZYNDbcViewBox::SetViewBoxFromStandard(ZYNBaseUnknown* standard) {
  // The macro expands to a null check followed by a return, so it has to be the last statement of
  // a body and cannot serve as the branch of an unbraced if.
  ZYNDBC_FORWARD(SetViewBoxFromStandard(standard));
}
HRESULT ZYNDbcViewBox::SetViewBoxAxis(const ZYNMath3x3Matrix& axis) { ZYNDBC_FORWARD(SetViewBoxAxis(axis)); }
HRESULT ZYNDbcViewBox::SetViewBoxAxisPos(const ZYNMathPoint& position) { ZYNDBC_FORWARD(SetViewBoxAxisPos(position)); }
HRESULT ZYNDbcViewBox::SetViewBoxDim(ZYNDbiViewBoxDefs::ZYNViewBoxDim dim, double value) {
  // The enum is converted by number, so both enums must give a dimension the same value: a
  // drawing-side value of 1 reaches the model box as its own value 1. The mode conversions below
  // rest on the same rule.
  ZYNDBC_FORWARD(SetViewBoxDim(static_cast<ZYNDibViewBoxDefs::DifViewBoxDim>(dim), value));
}
HRESULT ZYNDbcViewBox::SetViewBoxDim(ZYNDibViewBoxDefs::DifViewBoxDim dim, double value) {
  ZYNDBC_FORWARD(SetViewBoxDim(dim, value));
}
HRESULT ZYNDbcViewBox::SetViewBoxRefViews(ZYNDrwViewType principal, ZYNDrwViewType second) {
  ZYNDBC_FORWARD(SetViewBoxRefViews(DifViewType(principal), DifViewType(second)));
}
HRESULT ZYNDbcViewBox::SetViewBoxRefViews(DifViewType principal, DifViewType second) {
  ZYNDBC_FORWARD(SetViewBoxRefViews(principal, second));
}
HRESULT ZYNDbcViewBox::SetViewBoxMode(ZYNDbiViewBoxDefs::ZYNViewBoxAxisMode mode) {
  ZYNDBC_FORWARD(SetViewBoxMode(static_cast<ZYNDibViewBoxDefs::DifViewBoxAxisMode>(mode)));
}
HRESULT ZYNDbcViewBox::SetViewBoxMode(ZYNDibViewBoxDefs::DifViewBoxAxisMode mode) {
  ZYNDBC_FORWARD(SetViewBoxMode(mode));
}

HRESULT ZYNDbcViewBox::GetViewBoxRefViews(ZYNDrwViewType& principal, ZYNDrwViewType& second) {
  if (!_modelBox) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // The model box needs references to its own type, so it writes into locals seeded with the
  // caller's values. They are copied back only after success; on failure the caller's pair stays
  // as it was.
  DifViewType first = principal, other = second;
  // A failure code of the model box is replaced by E_UNEXPECTED here, whereas the forwarded
  // getters hand its code through unchanged.
  if (FAILED(_modelBox->GetViewBoxRefViews(first, other))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  principal = first;
  second = other;
  return S_OK;
}
HRESULT ZYNDbcViewBox::GetViewBoxRefViews(DifViewType& principal, DifViewType& second) {
  ZYNDBC_FORWARD(GetViewBoxRefViews(principal, second));
}
HRESULT ZYNDbcViewBox::GetViewBoxDim(ZYNDbiViewBoxDefs::ZYNViewBoxDim dim, double& value) {
  ZYNDBC_FORWARD(GetViewBoxDim(static_cast<ZYNDibViewBoxDefs::DifViewBoxDim>(dim), value));
}
HRESULT ZYNDbcViewBox::GetViewBoxDim(ZYNDibViewBoxDefs::DifViewBoxDim dim, double& value) {
  ZYNDBC_FORWARD(GetViewBoxDim(dim, value));
}
HRESULT ZYNDbcViewBox::GetViewBoxAxis(ZYNMath3x3Matrix& axis) { ZYNDBC_FORWARD(GetViewBoxAxis(axis)); }
HRESULT ZYNDbcViewBox::GetViewBoxAxisPos(ZYNMathPoint& position) { ZYNDBC_FORWARD(GetViewBoxAxisPos(position)); }
HRESULT ZYNDbcViewBox::GetViewBoxMode(ZYNDbiViewBoxDefs::ZYNViewBoxAxisMode& mode) {
  if (!_modelBox) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // Seeded with the caller's mode because the value is copied back whatever the result is: if the
  // model box fails without writing, the caller gets its own mode back.
  auto model = static_cast<ZYNDibViewBoxDefs::DifViewBoxAxisMode>(mode);
  HRESULT hr = _modelBox->GetViewBoxMode(model);
  mode = static_cast<ZYNDbiViewBoxDefs::ZYNViewBoxAxisMode>(model);
  return hr;
}
HRESULT ZYNDbcViewBox::GetViewBoxMode(ZYNDibViewBoxDefs::DifViewBoxAxisMode& mode) {
  ZYNDBC_FORWARD(GetViewBoxMode(mode));
}

#undef ZYNDBC_FORWARD

// Needs no model box, so it succeeds even where the forwarded calls return E_UNEXPECTED.
HRESULT ZYNDbcViewBox::GetContextMatrix(ZYN4x4Matrix& matrix) {
  matrix = _contextMatrix;
  return S_OK;
}

HRESULT ZYNDbcViewBox::GetActivatedPrincipalViews(int& views) {
  views = _activatedViews;
  return S_OK;
}

HRESULT ZYNDbcViewBox::PrincipalViewActivated(int views) {
  // Toggles the given bits instead of setting them: a mask of 5 with views 4 becomes 1, and a
  // second call with 4 brings back 5. The change comes before the dispatch, so that a listener
  // asking for the activated views sees the new mask.
  _activatedViews ^= views;
  ZYNIModelEvents_var events(static_cast<ZYNBaseUnknown*>(this));
  if (!events) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  ZYNModify event(this, ZYNBaseUnknown::ClassId(), 1);
  events->Dispatch(event);
  return S_OK;
}

unsigned char ZYNDbcViewBox::UseNewLookForViewBox() { return _newLook; }

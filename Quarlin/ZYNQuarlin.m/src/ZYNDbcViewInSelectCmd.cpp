/*
 * Runs the dragging of a drawing view: a 2D manipulator, created when the command starts, supplies
 * moves and points, which are stored for the base adapter. Moves come in sheet coordinates, are
 * multiplied into one accumulated transformation and converted to view coordinates. Values are
 * stored only after they have been checked, so a refused notification leaves the earlier state
 * standing.
 */
#include "ZYNDbcViewInSelectCmd.h"

#include <cmath>
#include <memory>

#include "ZYN2DIndication.h"
#include "ZYN2DManipulator.h"
#include "ZYN3x3Matrix.h"
#include "ZYNEnv.h"
#include "ZYNI2DLView.h"
#include "ZYNIView.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlRegistration.h"
#include "ZYNTransformation2DNotification.h"

ZYNQRL_IMPLEMENT_CLASS(ZYNDbcViewInSelectCmd, ZYNSkuManipAdapter::MetaObject())

namespace {
// Manipulation styles of the drag's manipulator.
constexpr int kFirstManipulationStyle = 2;
constexpr int kSecondManipulationStyle = 0;

void ReleaseMatrix(ZYN3x3Matrix* matrix) {
  if (matrix) matrix->Release();
}
}  // namespace

ZYNDbcViewInSelectCmd::ZYNDbcViewInSelectCmd(ZYNBaseUnknown* object, ZYNFrmEditor* editor, const IID& firstInterface,
                                             const IID& secondInterface)
    : ZYNSkuManipAdapter(object, editor, firstInterface, secondInterface) {
  // The converter works relative to the dragged view, so it must get that view before the first
  // conversion or matrix request.
  ZYNIView_var view(object);
  _converter.ModifyBaseView(view.get());
}

ZYNDbcViewInSelectCmd::~ZYNDbcViewInSelectCmd() = default;

ZYNStatusChangeRC ZYNDbcViewInSelectCmd::StartSelectCmd(ZYNFrmEditor* editor) {
  // The accumulated move goes back to its start before a new manipulator can send steps; otherwise
  // a second drag would go on from the end of the first.
  ResetTransformation();
  SetManipulator(new ZYN2DManipulator(this, "ZYNDbcViewInSelectCmd_2DManipulator", nullptr, kFirstManipulationStyle,
                                      kSecondManipulationStyle));
  return ZYNSkuManipAdapter::StartSelectCmd(editor);
}

void ZYNDbcViewInSelectCmd::ResetTransformation() { _transformation = ZYNMathTransformation2D(); }

// The notification's object of that class, when it comes from this
// command's own manipulator; null (reported) otherwise.
template <class T>
T* ZYNDbcViewInSelectCmd::FromManipulator(ZYNCommand* manipulator, ZYNNotification* notification) {
  if (!manipulator) {
    ZYNQRL_ASSERT_POINTER();
    return nullptr;
  }
  if (manipulator != GetManipulator()) {
    ZYNQRL_ASSERT_FALSE();
    return nullptr;
  }
  // The object is requested by T's class name and then cast, so an answer of another class ends as
  // null. The callers read it during the notification and do not release it.
  auto* object = ZYNSysDynamicCast<T>(manipulator->SendObject(T::MetaObject()->GetClassName(), notification));
  if (!object) ZYNQRL_ASSERT_POINTER();
  return object;
}

HRESULT ZYNDbcViewInSelectCmd::OnTransformationNotification(ZYNCommand* manipulator, ZYNNotification* notification) {
  auto* step = FromManipulator<ZYNTransformation2DNotification>(manipulator, notification);
  if (!step) return E_UNEXPECTED;
  // Pure moves of (2, 0) and then (3, 1) accumulate to (5, 1). The whole accumulated vector is
  // converted below, not the single step, so conversion rounding does not build up over a long
  // drag.
  ZYNMathTransformation2D accumulated = step->GetTransformation() * _transformation;
  ZYNMathVector2D translation;
  // Without view coordinates for the move (a view of scale 0) the adapter
  // would be left with a translation that does not match the accumulated
  // move: keep both as they were.
  if (FAILED(_converter.SheetToView(accumulated.GetVector(), translation)) || !std::isfinite(translation.GetX()) ||
      !std::isfinite(translation.GetY())) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  _transformation = accumulated;
  _currentTranslation = translation;
  return S_OK;
}

HRESULT ZYNDbcViewInSelectCmd::OnIndicationNotification(ZYNCommand* manipulator, ZYNNotification* notification) {
  auto* indication = FromManipulator<ZYN2DIndication>(manipulator, notification);
  if (!indication) return E_UNEXPECTED;
  const ZYNMathPoint2D& point = indication->GetPoint();
  if (!std::isfinite(point.x) || !std::isfinite(point.y)) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  _currentPoint = point;
  return S_OK;
}

bool ZYNDbcViewInSelectCmd::IsFirstSwitchOn() { return ZYNGetEnv("ZYN_SPM_LA") == nullptr; }
bool ZYNDbcViewInSelectCmd::IsSecondSwitchOn() { return false; }
bool ZYNDbcViewInSelectCmd::IsThirdSwitchOn() { return false; }

bool ZYNDbcViewInSelectCmd::IsLayoutView() {
  ZYNBaseUnknown_var object = GetObject();
  if (!object) return false;
  void* layoutView = nullptr;
  // A successful QueryInterface hands over a reference. Only the yes or no is wanted here, so it
  // is released at once.
  if (FAILED(object->QueryInterface(IID_ZYNI2DLView, &layoutView)) || !layoutView) return false;
  static_cast<ZYNI2DLView*>(layoutView)->Release();
  return true;
}

bool ZYNDbcViewInSelectCmd::IsFourthSwitchOn() { return true; }

ZYNMathTransformation2D ZYNDbcViewInSelectCmd::GetViewToSheetTransformation() {
  // The matrix is reference counted, so the deleter calls Release instead of delete. The float
  // pointer below points into it and must not outlive it.
  std::unique_ptr<ZYN3x3Matrix, void (*)(ZYN3x3Matrix*)> matrix(_converter.GetViewToSheetMatrix(), &ReleaseMatrix);
  const float* m = matrix ? matrix->GetMatrix() : nullptr;
  if (!m) return ZYNMathTransformation2D();
  // The floats lie in columns of four, with the translation at 12 and 13, while the linear part is
  // filled row by row. A quarter turn with m[0] = 0, m[1] = 1, m[4] = -1 and m[5] = 0 therefore
  // becomes 0, -1, 1, 0.
  const double linear[4] = {m[0], m[4], m[1], m[5]};
  return ZYNMathTransformation2D(linear, ZYNMathVector2D(m[12], m[13]));
}

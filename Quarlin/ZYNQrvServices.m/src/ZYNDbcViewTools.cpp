/*
 * Turns a view box into geometry: an origin with three edge vectors in space, or an origin with a
 * width and a height for a 2D view. The 2D path goes through the 3D one for its edge lengths, but
 * takes its origin from the view's position and scale, not from the 3D point. The drawing-side
 * overload queries its box for the model interface and hands over to the other one. Outputs are
 * assigned only after the reads have succeeded.
 */
#include "ZYNDbcViewTools.h"

#include "ZYNDibTolerances.h"
#include "ZYNDibViewBoxToolbox.h"
#include "ZYNIDftViewPositioning.h"
#include "ZYNQrlAssertion.h"

namespace {
// Starting value for types not yet read. It matches no case in DimensionOf, so it would give an
// edge of length zero.
constexpr DifViewType kUndefinedView = 12;
// The model tolerance that a view's scale must exceed.
constexpr int kScaleToleranceType = 6;
// The views related to the principal one whose dimensions give the
// horizontal and the vertical edge.
constexpr int kHorizontalSide = 3;
constexpr int kVerticalSide = 0;

// The box dimension a view type looks across.
int DimensionOf(DifViewType type) {
  // The result indexes the dims array that GetViewBox3DData fills in the order X, Y, Z. Any type
  // outside 1 to 6 gives -1, which LengthFor must catch before indexing.
  switch (static_cast<int>(type)) {
    case 1:
    case 6:
      return 0;
    case 2:
    case 3:
      return 1;
    case 4:
    case 5:
      return 2;
    default:
      return -1;
  }
}
double LengthFor(DifViewType type, const double dims[3]) {
  const int d = DimensionOf(type);
  return d < 0 ? 0.0 : dims[d];
}
}  // namespace

HRESULT ZYNDbcViewTools::GetViewBox3DData(const ZYNIDibViewBox_var& box, ZYNMathPoint& origin, ZYNMathVector& u,
                                          ZYNMathVector& v, ZYNMathVector& w) {
  if (!box) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  DifViewType principal = kUndefinedView, second = kUndefinedView;
  double dims[3] = {0, 0, 0};
  ZYNMath3x3Matrix axis;
  ZYNMathPoint position(0, 0, 0);
  auto mode = ZYNDibViewBoxDefs::DifViewBoxAxisCorner;
  if (FAILED(box->GetViewBoxRefViews(principal, second)) ||
      FAILED(box->GetViewBoxDim(ZYNDibViewBoxDefs::DifViewBoxDimX, dims[0])) ||
      FAILED(box->GetViewBoxDim(ZYNDibViewBoxDefs::DifViewBoxDimY, dims[1])) ||
      FAILED(box->GetViewBoxDim(ZYNDibViewBoxDefs::DifViewBoxDimZ, dims[2])) || FAILED(box->GetViewBoxAxis(axis)) ||
      FAILED(box->GetViewBoxAxisPos(position)) || FAILED(box->GetViewBoxMode(mode))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  DifViewType horizontal = kUndefinedView, vertical = kUndefinedView;
  if (FAILED(ZYNDibViewBoxToolbox::GetRelatedViewType(box, principal, kHorizontalSide, horizontal)) ||
      FAILED(ZYNDibViewBoxToolbox::GetRelatedViewType(box, principal, kVerticalSide, vertical))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  // The axis columns give the directions and the view types pick the lengths. With dims {100, 50,
  // 30}, horizontal type 3, vertical type 4 and principal type 1, the columns are scaled by 50, 30
  // and 100.
  u = axis.GetFirstColumn() * LengthFor(horizontal, dims);
  v = axis.GetSecondColumn() * LengthFor(vertical, dims);
  w = axis.GetThirdColumn() * LengthFor(principal, dims);
  // In centred mode the origin moves back by half of u and v but forward by half of w: a position
  // of (0, 0, 0) with edges 50, 30 and 100 along x, y and z gives (-25, -15, 50).
  origin = mode == ZYNDibViewBoxDefs::DifViewBoxAxisCentered ? position - u * 0.5 - v * 0.5 + w * 0.5 : position;
  return S_OK;
}

HRESULT ZYNDbcViewTools::GetViewBox3DData(const ZYNIDbiViewBox_var& box, ZYNMathPoint& origin, ZYNMathVector& u,
                                          ZYNMathVector& v, ZYNMathVector& w) {
  ZYNIDibViewBox_var model = ZYNQRL_QUERY(ZYNIDibViewBox, box.get());
  if (!model) return E_UNEXPECTED;
  if (FAILED(GetViewBox3DData(model, origin, u, v, w))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  return S_OK;
}

HRESULT ZYNDbcViewTools::GetViewBox2DData(const ZYNIDbiViewBox_var& box, const ZYNBaseUnknown_var& view,
                                          ZYNMathPoint2D& origin, double& width, double& height) {
  if (!box || !view) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  ZYNMathPoint corner;
  ZYNMathVector u, v, w;
  if (FAILED(GetViewBox3DData(box, corner, u, v, w))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  ZYNIDftViewPositioning_var positioning = ZYNQRL_QUERY(ZYNIDftViewPositioning, view.get());
  if (!positioning) return E_UNEXPECTED;
  ZYNMathPoint2D position;
  double scale = 0;
  if (FAILED(positioning->GetViewOrigin(position)) || FAILED(positioning->GetViewScale(scale))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  // Also refuses a scale that is not a number.
  if (!(scale > ZYNDibTolerances(view.get()).GetTolerance(kScaleToleranceType))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  auto mode = ZYNDbiViewBoxDefs::ZYNViewBoxAxisCorner;
  if (FAILED(box->GetViewBoxMode(mode))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  width = u.Norm();
  height = v.Norm();
  // The scale test above must stay ahead of this division. Position (200, 100) at scale 2 gives
  // (100, 50); in centred mode a box of 50 by 30 then moves it to (75, 35).
  origin = ZYNMathPoint2D(position.x / scale, position.y / scale);
  if (mode == ZYNDbiViewBoxDefs::ZYNViewBoxAxisCentered) {
    origin.x -= width / 2;
    origin.y -= height / 2;
  }
  return S_OK;
}

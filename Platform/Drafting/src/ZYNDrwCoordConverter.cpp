/*
 * Maps points and vectors between a view's 2D frame, the sheet and 3D space. ModifyBaseView takes
 * a snapshot of the view's origin, angle, scale and plane, and the conversions work from that
 * snapshot, so a view that moves later needs another ModifyBaseView call. While no base view is
 * held, the conversions fail and the matrix is null.
 */
#include "ZYNDrwCoordConverter.h"

#include <cmath>

#include "ZYN3x3Matrix.h"
#include "ZYNIDftViewPositioning.h"
#include "ZYNISketch.h"

HRESULT ZYNDrwCoordConverter::ModifyBaseView(ZYNBaseUnknown* view) {
  if (!view) return E_INVALIDARG;
  ZYNMathPoint2D origin;
  double angle = 0;
  double scale = 1;
  // A view that does not answer the positioning interface is taken as unrotated, at scale 1.
  if (ZYNIDftViewPositioning_var positioning = view) {
    positioning->GetViewOrigin(origin);
    positioning->GetViewAngle(angle);
    positioning->GetViewScale(scale);
  }
  ZYNMathPlane plane;
  if (ZYNISketch_var sketch = view) {
    double o[3] = {0, 0, 0};
    double u[3] = {1, 0, 0};
    double v[3] = {0, 1, 0};
    if (SUCCEEDED(sketch->GetAbsolutePosition(o, u, v)))
      plane = ZYNMathPlane(ZYNMathPoint(o), ZYNMathVector(u), ZYNMathVector(v));
  }
  // The members change together and after the reads, so a null view leaves the earlier snapshot
  // whole.
  _baseView = view;
  _origin = origin;
  _angle = angle;
  _scale = scale;
  _plane = plane;
  return S_OK;
}

HRESULT ZYNDrwCoordConverter::ViewToSheet(const ZYNMathPoint2D& view, ZYNMathPoint2D& sheet) const {
  if (!_baseView) return E_FAIL;
  double c = std::cos(_angle);
  double s = std::sin(_angle);
  // Rotates, scales, then shifts. With a quarter turn, scale 2 and origin (10, 5), the view point
  // (1, 0) lands on (10, 7).
  sheet =
      ZYNMathPoint2D(_origin.x + _scale * (c * view.x - s * view.y), _origin.y + _scale * (s * view.x + c * view.y));
  return S_OK;
}

HRESULT ZYNDrwCoordConverter::SheetToView(const ZYNMathPoint2D& sheet, ZYNMathPoint2D& view) const {
  // The scale is a divisor below, so zero, infinite and NaN scales are refused.
  if (!_baseView || !(_scale != 0) || !std::isfinite(_scale)) return E_FAIL;
  double c = std::cos(_angle);
  double s = std::sin(_angle);
  double dx = (sheet.x - _origin.x) / _scale;
  double dy = (sheet.y - _origin.y) / _scale;
  // The transposed rotation undoes ViewToSheet: (10, 7) in the example there gives dx 0, dy 1 and
  // so (1, 0) again.
  view = ZYNMathPoint2D(c * dx + s * dy, -s * dx + c * dy);
  return S_OK;
}

HRESULT ZYNDrwCoordConverter::SheetToView(const ZYNMathVector2D& sheet, ZYNMathVector2D& view) const {
  if (!_baseView || !(_scale != 0) || !std::isfinite(_scale)) return E_FAIL;
  double c = std::cos(_angle);
  double s = std::sin(_angle);
  // A vector has no position, so the origin is not subtracted as it is for points.
  double dx = sheet.GetX() / _scale;
  double dy = sheet.GetY() / _scale;
  view = ZYNMathVector2D(c * dx + s * dy, -s * dx + c * dy);
  return S_OK;
}

ZYN3x3Matrix* ZYNDrwCoordConverter::GetViewToSheetMatrix() const {
  if (!_baseView || !std::isfinite(_angle) || !std::isfinite(_scale) || !std::isfinite(_origin.x) ||
      !std::isfinite(_origin.y))
    return nullptr;
  double c = _scale * std::cos(_angle);
  double s = _scale * std::sin(_angle);
  // Nothing here keeps the new matrix, so disposing of it falls to the caller.
  return new ZYN3x3Matrix(static_cast<float>(c), static_cast<float>(-s), static_cast<float>(s), static_cast<float>(c),
                          static_cast<float>(_origin.x), static_cast<float>(_origin.y));
}

HRESULT ZYNDrwCoordConverter::ViewToSpace(const ZYNMathPoint2D& view, ZYNMathPoint& space) const {
  if (!_baseView) return E_FAIL;
  // The directions are used at their own length: with a first direction of length 2, view.x = 1
  // moves 2 units in space.
  space = _plane.GetOrigin() + _plane.GetFirstDirection() * view.x + _plane.GetSecondDirection() * view.y;
  return S_OK;
}

// The point of the plane nearest to `space`, in the plane's (not necessarily
// orthonormal) directions: the 2x2 normal equations of u and v.
HRESULT ZYNDrwCoordConverter::SpaceToView(const ZYNMathPoint& space, ZYNMathPoint2D& view) const {
  if (!_baseView) return E_FAIL;
  const ZYNMathVector& u = _plane.GetFirstDirection();
  const ZYNMathVector& v = _plane.GetSecondDirection();
  ZYNMathVector d = space - _plane.GetOrigin();
  double uu = u * u, uv = u * v, vv = v * v;
  double det = uu * vv - uv * uv;
  // The limit is relative to the vectors' lengths, so it detects near-parallel directions at
  // whatever size. A zero direction gives 0 > 0 and fails, and the negated comparison also catches
  // NaN.
  if (!(det > 1e-12 * uu * vv) || !std::isfinite(det)) return E_FAIL;
  double du = d * u, dv = d * v;
  // For u = (2, 0, 0), v = (0, 1, 0) and d = (4, 3, 5), det is 4, du 8 and dv 3, which gives (2,
  // 3); the 5 off the plane drops out.
  view = ZYNMathPoint2D((du * vv - dv * uv) / det, (dv * uu - du * uv) / det);
  return S_OK;
}

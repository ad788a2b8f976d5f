// Converts coordinates between a base view, its sheet and space. View
// coordinates are the view's own 2D coordinates, those of its sketch; the
// sheet sees them moved to the view's origin, turned by its angle and scaled
// by its scale; space sees them on the plane of the sketch.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNMathPlane.h"
#include "ZYNMathVector2D.h"

class ZYN3x3Matrix;

class ZYNDrwCoordConverter {
 public:
  ZYNDrwCoordConverter() = default;

  // Takes the view as the base: reads its place on the sheet
  // (ZYNIDftViewPositioning; none: origin (0, 0), angle 0, scale 1) and the
  // plane of its sketch (ZYNISketch; none: the plane z = 0). E_INVALIDARG,
  // the converter unchanged, for a null view.
  HRESULT ModifyBaseView(ZYNBaseUnknown* view);
  // No reference added; null before a base view is set.
  ZYNBaseUnknown* GetBaseView() const { return _baseView.get(); }

  // Each answers E_FAIL, the output untouched, without a base view or when
  // the conversion has no answer (a sketch of parallel directions).
  HRESULT ViewToSheet(const ZYNMathPoint2D& view, ZYNMathPoint2D& sheet) const;
  // The inverse of ViewToSheet; E_FAIL for a view of scale 0.
  HRESULT SheetToView(const ZYNMathPoint2D& sheet, ZYNMathPoint2D& view) const;
  // A vector is turned and scaled only; E_FAIL as for a point.
  HRESULT SheetToView(const ZYNMathVector2D& sheet, ZYNMathVector2D& view) const;
  // The matrix of ViewToSheet, a new reference the caller releases; null
  // without a base view or for a placement that is not finite.
  ZYN3x3Matrix* GetViewToSheetMatrix() const;
  HRESULT ViewToSpace(const ZYNMathPoint2D& view, ZYNMathPoint& space) const;
  HRESULT SpaceToView(const ZYNMathPoint& space, ZYNMathPoint2D& view) const;

 private:
  ZYNBaseUnknown_var _baseView;
  ZYNMathPoint2D _origin;
  double _angle = 0;
  double _scale = 1;
  ZYNMathPlane _plane;
};

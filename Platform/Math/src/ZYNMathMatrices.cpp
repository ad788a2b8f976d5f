// Matrices, the canonical axis system, and transformations between axis
// systems and of planes.
#include <algorithm>

#include "ZYN4x4Matrix.h"
#include "ZYNMath3x3Matrix.h"
#include "ZYNMathOIJK.h"
#include "ZYNMathTransformation.h"

// The extern declaration in ZYNMathOIJK.h gives this constant external linkage; without that
// include, a const would stay local to this file.
const ZYNMathAxis ZYNMathOIJK;

ZYNMath3x3Matrix::ZYNMath3x3Matrix(const double coefficients[9]) { std::copy(coefficients, coefficients + 9, _m); }

// The vectors are interleaved because storage goes by rows: `first` lands in elements 0, 3 and 6,
// where Column(0) reads it back.
ZYNMath3x3Matrix::ZYNMath3x3Matrix(const ZYNMathVector& first, const ZYNMathVector& second, const ZYNMathVector& third)
    : _m{first.x, second.x, third.x, first.y, second.y, third.y, first.z, second.z, third.z} {}

void ZYNMath3x3Matrix::GetCoef(double coefficients[9]) const { std::copy(_m, _m + 9, coefficients); }

ZYN4x4Matrix::ZYN4x4Matrix() : _m{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}} {}

ZYN4x4Matrix::ZYN4x4Matrix(const ZYNMathVector& first, const ZYNMathVector& second, const ZYNMathVector& third,
                           const ZYNMathVector& translation)
    : _m{{first.x, second.x, third.x, translation.x},
         {first.y, second.y, third.y, translation.y},
         {first.z, second.z, third.z, translation.z},
         {0, 0, 0, 1}} {}

void ZYN4x4Matrix::SetComponents(const float first[3], const float second[3], const float third[3],
                                 const float point[3]) {
  // The last row needs no writing: both constructors set it to (0, 0, 0, 1) and nothing changes
  // it.
  for (int r = 0; r < 3; ++r) {
    _m[r][0] = first[r];
    _m[r][1] = second[r];
    _m[r][2] = third[r];
    _m[r][3] = point[r];
  }
}

HRESULT ZYNMathTransformation::SetTransformation(const ZYNMathAxis& from, const ZYNMathAxis& to) {
  // Coordinates in `from` -> space is F (columns the directions) plus the
  // origin; the transformation is To o From^-1.
  const ZYNMathVector f1 = from.GetFirstDirection(), f2 = from.GetSecondDirection(), f3 = from.GetThirdDirection();
  const double fromMatrix[9] = {f1.x, f2.x, f3.x, f1.y, f2.y, f3.y, f1.z, f2.z, f3.z};
  const ZYNMathPoint& o1 = from.GetOrigin();
  ZYNMathTransformation fromFrame(fromMatrix, ZYNMathVector(o1.x, o1.y, o1.z));
  ZYNMathTransformation toLocal;
  // Leaving before *this is assigned keeps it unchanged on failure. Only `from` must span space,
  // since `to` is never inverted.
  if (FAILED(fromFrame.GetInverse(toLocal))) return E_FAIL;
  // With equal directions and origins (1, 0, 0) and (5, 0, 0), the point (2, 0, 0) becomes (1, 0,
  // 0) locally, then (6, 0, 0).
  const ZYNMathVector t1 = to.GetFirstDirection(), t2 = to.GetSecondDirection(), t3 = to.GetThirdDirection();
  const double toMatrix[9] = {t1.x, t2.x, t3.x, t1.y, t2.y, t3.y, t1.z, t2.z, t3.z};
  const ZYNMathPoint& o2 = to.GetOrigin();
  *this = ZYNMathTransformation(toMatrix, ZYNMathVector(o2.x, o2.y, o2.z)) * toLocal;
  return S_OK;
}

// Moving the directions, not the normal, keeps the plane right under shear or uneven scaling. A
// mirror z -> -z leaves the XY plane's normal at (0, 0, 1), so signed distances change sign.
ZYNMathPlane ZYNMathTransformation::operator*(const ZYNMathPlane& plane) const {
  return ZYNMathPlane(*this * plane.GetOrigin(), *this * plane.GetFirstDirection(), *this * plane.GetSecondDirection());
}

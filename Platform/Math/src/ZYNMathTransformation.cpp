/*
 * Applies, composes and inverts affine transformations of space. The product with a vector uses
 * the matrix alone, and the others build on it: points add the translation afterwards, while
 * composition and inversion use it to carry a translation through a matrix.
 */
#include "ZYNMathTransformation.h"

#include <algorithm>
#include <cmath>

ZYNMathTransformation::ZYNMathTransformation() : _m{1, 0, 0, 0, 1, 0, 0, 0, 1} {}

ZYNMathTransformation::ZYNMathTransformation(const double matrix[9], const ZYNMathVector& translation)
    : _t(translation) {
  std::copy(matrix, matrix + 9, _m);
}

ZYNMathTransformation ZYNMathTransformation::Translation(const ZYNMathVector& translation) {
  const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  return ZYNMathTransformation(identity, translation);
}

void ZYNMathTransformation::GetCoef(double matrix[9], ZYNMathVector& translation) const {
  std::copy(_m, _m + 9, matrix);
  translation = _t;
}

// The comparison is exact, so a rounding residue left by a composition makes this false.
bool ZYNMathTransformation::IsIdentity() const { return *this == ZYNMathTransformation(); }

ZYNMathVector ZYNMathTransformation::operator*(const ZYNMathVector& v) const {
  return {_m[0] * v.x + _m[1] * v.y + _m[2] * v.z, _m[3] * v.x + _m[4] * v.y + _m[5] * v.z,
          _m[6] * v.x + _m[7] * v.y + _m[8] * v.z};
}

ZYNMathPoint ZYNMathTransformation::operator*(const ZYNMathPoint& p) const {
  ZYNMathVector moved = *this * ZYNMathVector(p.x, p.y, p.z);
  return ZYNMathPoint(moved.x + _t.x, moved.y + _t.y, moved.z + _t.z);
}

ZYNMathTransformation ZYNMathTransformation::operator*(const ZYNMathTransformation& o) const {
  double m[9];
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      m[3 * r + c] = _m[3 * r] * o._m[c] + _m[3 * r + 1] * o._m[3 + c] + _m[3 * r + 2] * o._m[6 + c];
  // a (b p) = A (B p + tb) + ta, so the other translation goes through this matrix before this one
  // is added.
  return ZYNMathTransformation(m, *this * o._t + _t);
}

HRESULT ZYNMathTransformation::GetInverse(ZYNMathTransformation& inverse) const {
  const double* m = _m;
  // These are the cofactors already transposed, row by row, which is why the determinant along the
  // first row takes elements 0, 3 and 6.
  double cof[9] = {m[4] * m[8] - m[5] * m[7], m[2] * m[7] - m[1] * m[8], m[1] * m[5] - m[2] * m[4],
                   m[5] * m[6] - m[3] * m[8], m[0] * m[8] - m[2] * m[6], m[2] * m[3] - m[0] * m[5],
                   m[3] * m[7] - m[4] * m[6], m[1] * m[6] - m[0] * m[7], m[0] * m[4] - m[1] * m[3]};
  double det = m[0] * cof[0] + m[1] * cof[3] + m[2] * cof[6];
  // Singular relative to the size of the coefficients (a matrix scaled by a
  // tiny factor is still invertible).
  double scale = 0;
  for (double c : _m) scale = std::max(scale, std::abs(c));
  // A determinant grows with the cube of the coefficients, hence scale cubed. Diagonal (1e-6,
  // 1e-6, 1e-6) passes, 1e-18 against 1e-30; diagonal (1, 1, 1e-13) is refused, 1e-13 against
  // 1e-12.
  if (!std::isfinite(det) || !(scale > 0) || std::abs(det) <= 1e-12 * scale * scale * scale) return E_FAIL;
  double inv[9];
  for (int i = 0; i < 9; ++i) inv[i] = cof[i] / det;
  ZYNMathTransformation result(inv, ZYNMathVector());
  // Solving p' = M p + t for p gives the translation -(M^-1 t).
  ZYNMathVector t = result * _t;
  result._t = -t;
  for (double c : result._m)
    if (!std::isfinite(c)) return E_FAIL;
  // Written only after the last check, so a failure leaves `inverse` untouched and it may be this
  // very object.
  inverse = result;
  return S_OK;
}

// Scales as fractions and paper sizes as texts.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ZYNDfuFormatToolbox.h"
#include "ZYNDfuScaleAndUnitsToolbox.h"

HRESULT ZYNDfuScaleAndUnitsToolbox::DecimalToFractionConvertor(double value, double& numerator, double& denominator,
                                                               int digits) {
  // Zero, negative and non-finite values are refused, with the results left unwritten.
  if (!std::isfinite(value) || value <= 0.0) return E_FAIL;
  // The tolerance is relative to the value: 3 digits allow an error of a thousandth of it. Digits
  // outside 1 to 15 are clamped.
  const double tolerance = std::pow(10.0, -std::clamp(digits, 1, 15)) * value;
  // Convergents h/k of the continued fraction [a0; a1, a2, ...].
  double h = 1.0, hPrevious = 0.0, k = 0.0, kPrevious = 1.0;
  double rest = value;
  for (int term = 0; term < 64; ++term) {
    const double a = std::floor(rest);
    // With 3 digits, 0.4 passes through 0/1 and 1/2 and stops at 2/5.
    const double hNext = a * h + hPrevious, kNext = a * k + kPrevious;
    hPrevious = h, kPrevious = k, h = hNext, k = kNext;
    if (std::fabs(value - h / k) <= tolerance || !std::isfinite(h) || !std::isfinite(k)) break;
    const double fraction = rest - a;
    // No fraction left means the expansion has ended, and the division below would be by zero.
    if (fraction <= 0.0) break;
    rest = 1.0 / fraction;
  }
  numerator = h;
  denominator = k;
  return S_OK;
}

HRESULT ZYNDfuFormatToolbox::GetPaperSizeOfFormat(double height, double width, ZYNUnicodeString& text) {
  text = ZYNUnicodeString();
  auto valid = [](double size) { return std::isfinite(size) && size > 0.0; };
  if (!valid(height) || !valid(width)) return E_FAIL;
  char buffer[96];
  // Width comes first in the text, though height is the first argument: height 210 and width 297
  // give "297 x 210 mm".
  std::snprintf(buffer, sizeof buffer, "%g x %g mm", width, height);
  text = ZYNUnicodeString(buffer);
  return S_OK;
}

// Services over the tolerances of dimensions.
#pragma once

#include "ZYNBaseUnknown.h"

class ZYNDrwToleranceServices {
 public:
  // The upper and lower deviations of an alphanumerical tolerance (a fit
  // such as "H7") for a nominal value, by the rules of a standard. Both texts
  // are fields of 4 characters, blank-padded and not terminated.
  static HRESULT ConvertTolerance(double value, const wchar_t (&alpha)[4], const wchar_t (&standard)[4], double& upper,
                                  double& lower);
};

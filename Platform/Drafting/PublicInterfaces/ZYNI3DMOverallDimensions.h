// The overall 2D dimensions of a view.
#pragma once

#include <cstdint>

#include "ZYN2DBoundingBox.h"
#include "ZYNPathElement.h"

// Implementers fill a caller-supplied 2D box for a path and report the outcome as an HRESULT; both
// queries are pure virtual, and the first also takes a second object.
extern const IID IID_ZYNI3DMOverallDimensions;

class ZYNI3DMOverallDimensions : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNI3DMOverallDimensions, ZYNBaseUnknown)
 public:
  virtual HRESULT GetOverallDimensions(ZYNPathElement* path, ZYNBaseUnknown* other, ZYN2DBoundingBox& box,
                                       std::uint64_t flags) = 0;
  virtual HRESULT GetOverall2DDimensions(ZYNPathElement* path, ZYN2DBoundingBox& box, std::uint64_t flags) = 0;
};
ZYN_DECLARE_HANDLE(ZYNI3DMOverallDimensions);

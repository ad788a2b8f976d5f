// The display area of a view (the part of the view it shows): its corners,
// with a fallback on the view's visual bounds, setting it from two points in
// space, and bringing a view and its sheet back into show mode.
#pragma once

#include <cstdint>

#include "ZYNIVisProperties.h"
#include "ZYNMathPlane.h"
#include "ZYNPathElement.h"

class ZYNDbcDisplayAreaToolbox {
 public:
  // The minimum and maximum corners of the view's display area, in view
  // coordinates (or on the sheet with bit 63 of `flags`). Without an area,
  // the view's visual bounds (computed with the bits 0xA00000000000084A of
  // `flags`). S_OK for an area of the view; 0x00040202 for the area grown
  // by 10 on each side because the view has none, its bounds failed or it
  // is smaller than the model's distance tolerance; E_UNEXPECTED, the
  // corners untouched, on failure.
  static HRESULT GetDisplayAreaPoints(ZYNPathElement& path, ZYNBaseUnknown_var view, std::uint64_t flags,
                                      ZYNMathPoint2D points[2]);
  // Defines the view's display area as the rectangle of the two points,
  // taken from space into the view. S_OK, or E_UNEXPECTED with the area
  // unchanged.
  static HRESULT SetReframeAreaFromTwoPoints(const ZYNBaseUnknown_var& view, const ZYNMathPoint& first,
                                             const ZYNMathPoint& second);
  // Shows every view of the view's sheet (through its make-up when it has
  // one) and the sheet itself. S_OK, or E_UNEXPECTED when the sheet cannot be
  // reached or shown.
  static HRESULT RestoreViewShowState(ZYNBaseUnknown_var view);
  // Shows a hidden object and commits the change to the displays; an object
  // shown already is left alone. S_OK or E_UNEXPECTED.
  static HRESULT SetObjectInShowMode(ZYNIVisProperties_var properties);

  ZYNDbcDisplayAreaToolbox() = delete;
};

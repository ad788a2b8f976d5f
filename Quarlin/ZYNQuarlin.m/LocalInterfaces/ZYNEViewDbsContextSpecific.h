// The context of a view (or of a ditto, through the view that holds it),
// with the view's overall dimensions offered through a forwarder.
#pragma once

#include "ZYNI3DMOverallDimensions.h"
#include "ZYNIDbsContextSpecific.h"
#include "ZYNIView.h"

class ZYNEViewDbsContextSpecific : public ZYNIDbsContextSpecific {
  ZYN_DECLARE_CLASS(ZYNEViewDbsContextSpecific)
 public:
  HRESULT SetConverterBaseView(ZYNDrwCoordConverter& converter) override;
  ZYNISheet_var GetSheet() override;
  ZYNIDrawing_var GetDrawing() override;
  HRESULT ReservedOperation1() override { return E_NOTIMPL; }
  // Bit 0x2 must be set; 0x4 hides the view text meanwhile, 0x8 keeps the
  // sketch's reference elements, bit 61 gives the bounds in the view's own
  // coordinates and bit 63 on the sheet. S_FALSE with the point box at the
  // view origin (bit 63) or at (0, 0) when nothing bounds the view.
  HRESULT GetVisuBounds(std::uint64_t flags, std::uintptr_t context, ZYN2DBoundingBox& box) override;
  HRESULT GetSupportPlane(ZYNMathPlane& plane) override;
  HRESULT ReservedOperation2() override { return E_NOTIMPL; }
  bool IsContextSpecific() override { return true; }

  // The operations of ZYNI3DMOverallDimensions, reached through
  // TIEZYNI3DMOverallDimensionsZYNEViewDbsContextSpecific.
  HRESULT GetOverallDimensions(ZYNPathElement* path, ZYNBaseUnknown* other, ZYN2DBoundingBox& box, std::uint64_t flags);
  HRESULT GetOverall2DDimensions(ZYNPathElement* path, ZYN2DBoundingBox& box, std::uint64_t flags);

 private:
  // The object itself, or for a ditto the view that holds it.
  ZYNIView_var ViewOfObject();
};

ZYNBaseUnknown* CreateBOAZYNIDbsContextSpecificZYNEViewDbsContextSpecific();
ZYNBaseUnknown* CreateTIEZYNI3DMOverallDimensionsZYNEViewDbsContextSpecific(ZYNBaseUnknown* implementation);

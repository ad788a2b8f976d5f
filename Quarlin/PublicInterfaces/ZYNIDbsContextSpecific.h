// Context of the view that holds an element: its sheet, drawing, coordinate
// converter, visualisation bounds and plane.
#pragma once

#include <cstdint>

#include "ZYN2DBoundingBox.h"
#include "ZYNDrwCoordConverter.h"
#include "ZYNIDrawing.h"
#include "ZYNISheet.h"
#include "ZYNMathPlane.h"

extern const IID IID_ZYNIDbsContextSpecific;

class ZYNIDbsContextSpecific : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDbsContextSpecific, ZYNBaseUnknown)
 public:
  virtual HRESULT SetConverterBaseView(ZYNDrwCoordConverter& converter) = 0;
  virtual ZYNISheet_var GetSheet() = 0;
  virtual ZYNIDrawing_var GetDrawing() = 0;
  // Reserved: every implementation answers E_NOTIMPL.
  virtual HRESULT ReservedOperation1() = 0;
  virtual HRESULT GetVisuBounds(std::uint64_t flags, std::uintptr_t context, ZYN2DBoundingBox& box) = 0;
  virtual HRESULT GetSupportPlane(ZYNMathPlane& plane) = 0;
  // Reserved: every implementation answers E_NOTIMPL.
  virtual HRESULT ReservedOperation2() = 0;
  virtual bool IsContextSpecific() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDbsContextSpecific);

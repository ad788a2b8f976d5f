// The context of a 2D annotation: that of the view that owns it.
#pragma once

#include "ZYNIDbsContextSpecific.h"

class ZYNEDrwAnnotDbsContextSpecific : public ZYNIDbsContextSpecific {
  ZYN_DECLARE_CLASS(ZYNEDrwAnnotDbsContextSpecific)
 public:
  HRESULT SetConverterBaseView(ZYNDrwCoordConverter& converter) override;
  ZYNISheet_var GetSheet() override;
  ZYNIDrawing_var GetDrawing() override;
  HRESULT ReservedOperation1() override { return E_NOTIMPL; }
  HRESULT GetVisuBounds(std::uint64_t, std::uintptr_t, ZYN2DBoundingBox&) override { return E_NOTIMPL; }
  HRESULT GetSupportPlane(ZYNMathPlane& plane) override;
  HRESULT ReservedOperation2() override { return E_NOTIMPL; }
  bool IsContextSpecific() override { return true; }

 private:
  // The owning view's context, or a null handle (reported).
  ZYNIDbsContextSpecific_var OwningViewContext();
};

// The oriented box in space from which a set of principal views is made
// (model-side enumerations).
#pragma once

#include "ZYNDibViewBoxDefs.h"
#include "ZYNIDifCapture.h"
#include "ZYNMath3x3Matrix.h"

extern const IID IID_ZYNIDibViewBox;

class ZYNIDibViewBox : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDibViewBox, ZYNBaseUnknown)
 public:
  // Dimensions and reference views as the standard gives them.
  virtual HRESULT SetViewBoxFromStandard(ZYNBaseUnknown* standard) = 0;
  // The box's directions: horizontal and vertical of the principal view,
  // then its depth (the columns).
  virtual HRESULT SetViewBoxAxis(const ZYNMath3x3Matrix& axis) = 0;
  virtual HRESULT SetViewBoxAxisPos(const ZYNMathPoint& position) = 0;
  virtual HRESULT SetViewBoxDim(ZYNDibViewBoxDefs::DifViewBoxDim dim, double value) = 0;
  // The principal view and the second reference view.
  virtual HRESULT SetViewBoxRefViews(DifViewType principal, DifViewType second) = 0;
  virtual HRESULT SetViewBoxMode(ZYNDibViewBoxDefs::DifViewBoxAxisMode mode) = 0;
  virtual HRESULT GetViewBoxRefViews(DifViewType& principal, DifViewType& second) = 0;
  virtual HRESULT GetViewBoxDim(ZYNDibViewBoxDefs::DifViewBoxDim dim, double& value) = 0;
  virtual HRESULT GetViewBoxAxis(ZYNMath3x3Matrix& axis) = 0;
  virtual HRESULT GetViewBoxAxisPos(ZYNMathPoint& position) = 0;
  virtual HRESULT GetViewBoxMode(ZYNDibViewBoxDefs::DifViewBoxAxisMode& mode) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDibViewBox);

// The oriented box in space from which a set of principal views is made
// (drawing-side enumerations).
#pragma once

#include "ZYNDbiViewBoxDefs.h"
#include "ZYNIView.h"
#include "ZYNMath3x3Matrix.h"

extern const IID IID_ZYNIDbiViewBox;

class ZYNIDbiViewBox : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDbiViewBox, ZYNBaseUnknown)
 public:
  // Dimensions and reference views as the standard gives them.
  virtual HRESULT SetViewBoxFromStandard(ZYNBaseUnknown* standard) = 0;
  // The box's directions: horizontal and vertical of the principal view,
  // then its depth (the columns).
  virtual HRESULT SetViewBoxAxis(const ZYNMath3x3Matrix& axis) = 0;
  virtual HRESULT SetViewBoxAxisPos(const ZYNMathPoint& position) = 0;
  virtual HRESULT SetViewBoxDim(ZYNDbiViewBoxDefs::ZYNViewBoxDim dim, double value) = 0;
  // The principal view and the second reference view.
  virtual HRESULT SetViewBoxRefViews(ZYNDrwViewType principal, ZYNDrwViewType second) = 0;
  virtual HRESULT SetViewBoxMode(ZYNDbiViewBoxDefs::ZYNViewBoxAxisMode mode) = 0;
  virtual HRESULT GetViewBoxRefViews(ZYNDrwViewType& principal, ZYNDrwViewType& second) = 0;
  virtual HRESULT GetViewBoxDim(ZYNDbiViewBoxDefs::ZYNViewBoxDim dim, double& value) = 0;
  virtual HRESULT GetViewBoxAxis(ZYNMath3x3Matrix& axis) = 0;
  virtual HRESULT GetViewBoxAxisPos(ZYNMathPoint& position) = 0;
  virtual HRESULT GetViewBoxMode(ZYNDbiViewBoxDefs::ZYNViewBoxAxisMode& mode) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDbiViewBox);

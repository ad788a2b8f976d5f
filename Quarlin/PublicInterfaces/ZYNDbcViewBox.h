// The user-interface side of a view box: it answers both view-box
// interfaces by forwarding to the drafting data model's box, keeps the
// box's placement in its assembly context and the set of activated
// principal views, and announces every change of that set. Other libraries
// make it and reach it through its forwarders.
#pragma once

#include "ZYN4x4Matrix.h"
#include "ZYNIDbiViewBox.h"
#include "ZYNIDibViewBox.h"
#include "ZYNMathTransformation.h"

class ZYNDbcViewBox : public ZYNBaseUnknown {
 public:
  ZYNDbcViewBox(const ZYNIDibViewBox_var& modelBox, const ZYNMathTransformation& context, unsigned char newLook);

  static const IID& ClassId();
  static const char* ClassName() { return "ZYNDbcViewBox"; }
  static const ZYNMetaClass* MetaObject();
  const ZYNMetaClass* GetMetaObject() const override { return MetaObject(); }
  bool IsAKindOf(const char* className) const override;

  // Forwarded to the model box (E_UNEXPECTED without one), in both
  // enumerations where they differ.
  HRESULT SetViewBoxFromStandard(ZYNBaseUnknown* standard);
  HRESULT SetViewBoxAxis(const ZYNMath3x3Matrix& axis);
  HRESULT SetViewBoxAxisPos(const ZYNMathPoint& position);
  HRESULT SetViewBoxDim(ZYNDbiViewBoxDefs::ZYNViewBoxDim dim, double value);
  HRESULT SetViewBoxDim(ZYNDibViewBoxDefs::DifViewBoxDim dim, double value);
  HRESULT SetViewBoxRefViews(ZYNDrwViewType principal, ZYNDrwViewType second);
  HRESULT SetViewBoxRefViews(DifViewType principal, DifViewType second);
  HRESULT SetViewBoxMode(ZYNDbiViewBoxDefs::ZYNViewBoxAxisMode mode);
  HRESULT SetViewBoxMode(ZYNDibViewBoxDefs::DifViewBoxAxisMode mode);
  // Drawing side: S_OK and both types written only when the model box
  // succeeds; E_UNEXPECTED, arguments untouched, otherwise.
  HRESULT GetViewBoxRefViews(ZYNDrwViewType& principal, ZYNDrwViewType& second);
  HRESULT GetViewBoxRefViews(DifViewType& principal, DifViewType& second);
  HRESULT GetViewBoxDim(ZYNDbiViewBoxDefs::ZYNViewBoxDim dim, double& value);
  HRESULT GetViewBoxDim(ZYNDibViewBoxDefs::DifViewBoxDim dim, double& value);
  HRESULT GetViewBoxAxis(ZYNMath3x3Matrix& axis);
  HRESULT GetViewBoxAxisPos(ZYNMathPoint& position);
  HRESULT GetViewBoxMode(ZYNDbiViewBoxDefs::ZYNViewBoxAxisMode& mode);
  HRESULT GetViewBoxMode(ZYNDibViewBoxDefs::DifViewBoxAxisMode& mode);

  HRESULT GetContextMatrix(ZYN4x4Matrix& matrix);
  HRESULT GetActivatedPrincipalViews(int& views);
  // Toggles the given bits and announces the change through the box's model
  // events; E_UNEXPECTED when the box has none (the bits stay toggled).
  HRESULT PrincipalViewActivated(int views);
  unsigned char UseNewLookForViewBox();

 protected:
  ~ZYNDbcViewBox() override;

 private:
  ZYNIDibViewBox_var _modelBox;
  ZYN4x4Matrix _contextMatrix;
  int _activatedViews = 0;
  unsigned char _newLook;
};

ZYNBaseUnknown* CreateTIEZYNIDbiViewBoxZYNDbcViewBox(ZYNBaseUnknown* implementation);
ZYNBaseUnknown* CreateTIEZYNIDibViewBoxZYNDbcViewBox(ZYNBaseUnknown* implementation);

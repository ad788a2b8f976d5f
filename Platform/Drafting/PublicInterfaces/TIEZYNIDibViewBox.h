// The forwarder of ZYNIDibViewBox: an implementation class offers the
// interface's eleven operations under their names (the model-side enumerations) and
// ZYNTie<TIEZYNIDibViewBox, Impl, kind> forwards to them.
#pragma once

#include "ZYNIDibViewBox.h"
#include "ZYNTie.h"

// The operations on the standard, the axis and its position have the same signatures as in
// TIEZYNIDbiViewBox, so one Impl function can serve both forwarders. Those on dimensions, modes
// and reference views use other enumerations, so a class offering both interfaces needs an
// overload for each.
template <class Impl>
class TIEZYNIDibViewBox : public ZYNTieBase<ZYNIDibViewBox, Impl> {
 public:
  // Passes the object and the tie kind to the base; the forwarder adds no state of its own.
  TIEZYNIDibViewBox(Impl* impl, ZYNTieKind kind) : ZYNTieBase<ZYNIDibViewBox, Impl>(impl, kind) {}
  HRESULT SetViewBoxFromStandard(ZYNBaseUnknown* standard) override {
    return this->TieImpl()->SetViewBoxFromStandard(standard);
  }
  HRESULT SetViewBoxAxis(const ZYNMath3x3Matrix& axis) override { return this->TieImpl()->SetViewBoxAxis(axis); }
  HRESULT SetViewBoxAxisPos(const ZYNMathPoint& position) override {
    return this->TieImpl()->SetViewBoxAxisPos(position);
  }
  HRESULT SetViewBoxDim(ZYNDibViewBoxDefs::DifViewBoxDim dim, double value) override {
    return this->TieImpl()->SetViewBoxDim(dim, value);
  }
  // The order, principal then second, must match in Impl, since the compiler can't tell two
  // DifViewType values apart.
  HRESULT SetViewBoxRefViews(DifViewType principal, DifViewType second) override {
    return this->TieImpl()->SetViewBoxRefViews(principal, second);
  }
  HRESULT SetViewBoxMode(ZYNDibViewBoxDefs::DifViewBoxAxisMode mode) override {
    return this->TieImpl()->SetViewBoxMode(mode);
  }
  HRESULT GetViewBoxRefViews(DifViewType& principal, DifViewType& second) override {
    return this->TieImpl()->GetViewBoxRefViews(principal, second);
  }
  // Nothing is preset here: on a failing HRESULT, value holds whatever Impl left in it.
  HRESULT GetViewBoxDim(ZYNDibViewBoxDefs::DifViewBoxDim dim, double& value) override {
    return this->TieImpl()->GetViewBoxDim(dim, value);
  }
  // The matrix is filled in place by Impl, without a copy made here.
  HRESULT GetViewBoxAxis(ZYNMath3x3Matrix& axis) override { return this->TieImpl()->GetViewBoxAxis(axis); }
  HRESULT GetViewBoxAxisPos(ZYNMathPoint& position) override { return this->TieImpl()->GetViewBoxAxisPos(position); }
  HRESULT GetViewBoxMode(ZYNDibViewBoxDefs::DifViewBoxAxisMode& mode) override {
    return this->TieImpl()->GetViewBoxMode(mode);
  }
};

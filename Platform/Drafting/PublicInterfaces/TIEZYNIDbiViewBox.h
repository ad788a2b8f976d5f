// The forwarder of ZYNIDbiViewBox: an implementation class offers the
// interface's eleven operations under their names (the drawing-side enumerations) and
// ZYNTie<TIEZYNIDbiViewBox, Impl, kind> forwards to them.
#pragma once

#include "ZYNIDbiViewBox.h"
#include "ZYNTie.h"

// Calls to Impl are bound by name at compile time, so Impl need not derive from the interface; an
// operation it lacks or declares with incompatible parameters stops the build once that forwarder
// is instantiated.
template <class Impl>
class TIEZYNIDbiViewBox : public ZYNTieBase<ZYNIDbiViewBox, Impl> {
 public:
  TIEZYNIDbiViewBox(Impl* impl, ZYNTieKind kind) : ZYNTieBase<ZYNIDbiViewBox, Impl>(impl, kind) {}
  HRESULT SetViewBoxFromStandard(ZYNBaseUnknown* standard) override {
    // The this-> is required: TieImpl() comes from a base that depends on Impl, where plain name
    // lookup doesn't search.
    return this->TieImpl()->SetViewBoxFromStandard(standard);
  }
  HRESULT SetViewBoxAxis(const ZYNMath3x3Matrix& axis) override { return this->TieImpl()->SetViewBoxAxis(axis); }
  HRESULT SetViewBoxAxisPos(const ZYNMathPoint& position) override {
    return this->TieImpl()->SetViewBoxAxisPos(position);
  }
  // Carries one edge per call, so a whole box takes three: X, Y and Z.
  HRESULT SetViewBoxDim(ZYNDbiViewBoxDefs::ZYNViewBoxDim dim, double value) override {
    return this->TieImpl()->SetViewBoxDim(dim, value);
  }
  // Both arguments have the same type, so swapping them would still compile; keep principal first.
  HRESULT SetViewBoxRefViews(ZYNDrwViewType principal, ZYNDrwViewType second) override {
    return this->TieImpl()->SetViewBoxRefViews(principal, second);
  }
  HRESULT SetViewBoxMode(ZYNDbiViewBoxDefs::ZYNViewBoxAxisMode mode) override {
    return this->TieImpl()->SetViewBoxMode(mode);
  }
  // The references go straight through: Impl writes into the caller's variables, and its HRESULT
  // comes back unchanged.
  HRESULT GetViewBoxRefViews(ZYNDrwViewType& principal, ZYNDrwViewType& second) override {
    return this->TieImpl()->GetViewBoxRefViews(principal, second);
  }
  HRESULT GetViewBoxDim(ZYNDbiViewBoxDefs::ZYNViewBoxDim dim, double& value) override {
    return this->TieImpl()->GetViewBoxDim(dim, value);
  }
  HRESULT GetViewBoxAxis(ZYNMath3x3Matrix& axis) override { return this->TieImpl()->GetViewBoxAxis(axis); }
  HRESULT GetViewBoxAxisPos(ZYNMathPoint& position) override { return this->TieImpl()->GetViewBoxAxisPos(position); }
  HRESULT GetViewBoxMode(ZYNDbiViewBoxDefs::ZYNViewBoxAxisMode& mode) override {
    return this->TieImpl()->GetViewBoxMode(mode);
  }
};

// The drafting data model's view box, data-backed, and the model events of
// any object (journalled).
#pragma once

#include "SimGuard.h"

#include <array>

#include "SimObject.h"
#include "ZYNIDibViewBox.h"
#include "ZYNIModelEvents.h"

namespace sim::viewbox {

// Operations of a view box, in slot order, for scripting their answers.
enum Op {
  SetFromStandard,
  SetAxis,
  SetAxisPos,
  SetDim,
  SetRefViews,
  SetMode,
  GetRefViews,
  GetDim,
  GetAxis,
  GetAxisPos,
  GetMode,
  OpCount
};

// A box: the setters change its data, the getters read it. An operation
// whose scripted answer is a failure changes and writes nothing. Every call
// is counted.
class ModelViewBoxFacet : public ZYNIDibViewBox {
 public:
  HRESULT SetViewBoxFromStandard(ZYNBaseUnknown* standardIn) override;
  HRESULT SetViewBoxAxis(const ZYNMath3x3Matrix& axisIn) override;
  HRESULT SetViewBoxAxisPos(const ZYNMathPoint& positionIn) override;
  HRESULT SetViewBoxDim(ZYNDibViewBoxDefs::DifViewBoxDim dim, double value) override;
  HRESULT SetViewBoxRefViews(DifViewType principalIn, DifViewType secondIn) override;
  HRESULT SetViewBoxMode(ZYNDibViewBoxDefs::DifViewBoxAxisMode modeIn) override;
  HRESULT GetViewBoxRefViews(DifViewType& principalOut, DifViewType& secondOut) override;
  HRESULT GetViewBoxDim(ZYNDibViewBoxDefs::DifViewBoxDim dim, double& value) override;
  HRESULT GetViewBoxAxis(ZYNMath3x3Matrix& axisOut) override;
  HRESULT GetViewBoxAxisPos(ZYNMathPoint& positionOut) override;
  HRESULT GetViewBoxMode(ZYNDibViewBoxDefs::DifViewBoxAxisMode& modeOut) override;

  ZYNMath3x3Matrix axis;
  ZYNMathPoint position;
  double dims[3] = {0, 0, 0};
  DifViewType principal = 1;
  DifViewType second = 4;
  int mode = 1;
  ZYNBaseUnknown* standard = nullptr;  // the last standard given, not kept
  std::array<HRESULT, OpCount> answers{};
  std::array<int, OpCount> calls{};
};

// A model box ("DftViewBox") of edges dx, dy, dz along the identity axis at
// the origin, principal view front, second view top, axis mode 1.
Ref<Object> NewModelViewBox(double dx = 100, double dy = 50, double dz = 20);
ModelViewBoxFacet& ModelBoxOf(Object& box);

// Gives `object` model events: each dispatch is journalled as
// "model.modify" (object: its class name, kind: the interface identifier,
// flag), answered with `answer`. The object keeps the facet for its life.
class ModelEventsFacet : public ZYNIModelEvents {
 public:
  HRESULT Dispatch(ZYNModify& event) override;
  HRESULT answer = S_OK;
};
ModelEventsFacet* GiveModelEvents(ZYNBaseUnknown& object);

}  // namespace sim::viewbox

// Working supports and grids of the stand-in's sketcher.
#pragma once

#include "SimGuard.h"

#include <optional>

#include "SimObject.h"
#include "ZYNIGSMCartesianGrid.h"
#include "ZYNIGSMWorkingSupport.h"
#include "ZYNMathPlane.h"

namespace sim::sketcher {

class WorkingSupportFacet : public ZYNIGSMWorkingSupport {
 public:
  HRESULT GetGrid(ZYNBaseUnknown_var& gridOut) override;
  Ref<ZYNBaseUnknown> grid;
  HRESULT answer = S_OK;
  // Where the support lies (what ZYNDibBansenToolbox::GetWosPlane gives);
  // without one GetWosPlane fails.
  std::optional<ZYNMathPlane> plane;
};

class CartesianGridFacet : public ZYNIGSMCartesianGrid {
 public:
  int GetExtentKind() override;
  int extentKind = ZYNGSMGridFinite;
};

}  // namespace sim::sketcher

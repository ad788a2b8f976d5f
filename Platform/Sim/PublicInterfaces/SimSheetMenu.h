// What the sheet sub-menu reads of a sheet: its print area's state and
// whether it belongs to a 2D layout.
#pragma once

#include "ZYNI2DLSheet.h"
#include "ZYNIDft2DPrintArea.h"

namespace sim::drafting {

class PrintAreaStateFacet : public ZYNIDft2DPrintArea {
 public:
  HRESULT GetActivationState(unsigned char& state) override;
  unsigned char active = 1;
  HRESULT answer = S_OK;
};

class LayoutSheetFacet : public ZYNI2DLSheet {};

}  // namespace sim::drafting

// Facets of 2D-layout views read by the clipping and filter menu items: the
// background visualisation, the 3D clipping and the view's visualisation
// filter.
#pragma once

#include "SimGuard.h"

#include "SimObject.h"
#include "ZYNI2DLBckgndVisuGet.h"
#include "ZYNI2DLViewVisuFilter.h"
#include "ZYNI2DLVisuFilters.h"
#include "ZYNIDib3DClipping.h"

namespace sim::drafting {

class BckgndVisuFacet : public ZYNI2DLBckgndVisuGet {
 public:
  unsigned char IsBackgroundShown() override { return shown ? 1 : 0; }
  bool shown = true;
};

class Clipping3DFacet : public ZYNIDib3DClipping {
 public:
  unsigned char Is3DClippingActivated() override { return on ? 1 : 0; }
  bool on = false;
};

// Hands out `current` (null for none) as the interface asked; a failing
// `answer` hands out nothing. A failing `setAnswer` changes nothing.
class ViewVisuFilterFacet : public ZYNI2DLViewVisuFilter {
 public:
  HRESULT GetCurrentFilter(const IID& iid, void** filter) override;
  HRESULT SetCurrentFilter(ZYNBaseUnknown* filter) override;
  Ref<ZYNBaseUnknown> current;
  HRESULT answer = S_OK;
  HRESULT setAnswer = S_OK;
  int writes = 0;  // calls of SetCurrentFilter that succeeded
};

// Visualisation filters holding no filter of their own (the menus only test
// their presence).
class VisuFiltersFacet : public ZYNI2DLVisuFilters {
 public:
  HRESULT GetNbFilters(unsigned int& count) override {
    count = 0;
    return S_OK;
  }
  HRESULT GetFilter(unsigned int, ZYNBaseUnknown_var& filter) override {
    filter = nullptr;
    return E_FAIL;
  }
};

}  // namespace sim::drafting

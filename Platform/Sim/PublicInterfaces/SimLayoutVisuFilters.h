// Facets of 2D-layout views and filter owners for the visualisation page:
// the owner's filters with their kinds and the view's visibility in 3D.
// Each holds the data its operations read and write and can be told to fail.
#pragma once

#include "SimGuard.h"

#include <optional>
#include <string>
#include <vector>

#include "SimObject.h"
#include "ZYNI2DL3DVisualizationGet.h"
#include "ZYNI2DL3DVisualizationSet.h"
#include "ZYNI2DLVisuFilterAccess.h"
#include "ZYNI2DLVisuFilters.h"

namespace sim::drafting {

// The filters of an owner, counted from 1. `claimedCount` makes the count
// answer lie; a failing `countAnswer` or `filterAnswer` hands out nothing.
class FilterOwnerFacet : public ZYNI2DLVisuFilters {
 public:
  HRESULT GetNbFilters(unsigned int& count) override;
  HRESULT GetFilter(unsigned int index, ZYNBaseUnknown_var& filter) override;
  std::vector<Ref<ZYNBaseUnknown>> filters;  // entries may be null
  std::optional<unsigned int> claimedCount;
  HRESULT countAnswer = S_OK;
  HRESULT filterAnswer = S_OK;
  int filterRequests = 0;
};

class FilterAccessFacet : public ZYNI2DLVisuFilterAccess {
 public:
  int GetFilterType() override { return kind; }
  int kind = 1;
};

// A failing answer leaves `visible` and the output as they were.
class Visible3DGetFacet : public ZYNI2DL3DVisualizationGet {
 public:
  HRESULT IsVisibleIn3D(unsigned char& out) override {
    if (FAILED(answer)) return answer;
    out = visible ? 1 : 0;
    return answer;
  }
  bool visible = true;
  HRESULT answer = S_OK;
};

// Writes into the object's Visible3DGetFacet when it has one.
class Visible3DSetFacet : public ZYNI2DL3DVisualizationSet {
 public:
  HRESULT SetVisibleIn3D(unsigned char visible) override;
  std::vector<unsigned char> written;  // values of the calls that succeeded
  HRESULT answer = S_OK;
};

// A filter ("Filter2DL") of that kind (1 display, 0 mask) appended to the
// owner's filters, the owner's facet made if needed.
Ref<Object> AddVisuFilter(Object& owner, const std::string& name, int kind);
// The view can be shown in 3D: both facets, visible as given.
Visible3DGetFacet* AddVisibility3D(Object& view, bool visible);

}  // namespace sim::drafting

// Facets of 2D-layout sections for their boundaries: the boundaries with
// their visual properties and show states, and the range of boundaries
// around each sub-view. Each can be told to fail.
#pragma once

#include "SimGuard.h"

#include <map>
#include <utility>
#include <vector>

#include "SimObject.h"
#include "ZYNI2DLSectionBoundaries.h"
#include "ZYNI2DLSectionSubViewBounds.h"

namespace sim::drafting {

class SectionBoundaryFacet : public ZYNI2DLSectionBoundary {
 public:
  bool IsShown() override { return shown; }
  bool IsShownInSection() override { return shownInSection; }
  bool shown = true, shownInSection = true;
};

// Boundaries counted from 1; a null entry is a boundary that cannot be had.
// A failing `answer` leaves the caller's properties.
class SectionBoundariesFacet : public ZYNI2DLSectionBoundaries {
 public:
  HRESULT GetVisualProperties(ZYN2DLSectionBoundariesVP& out) override;
  // A failing `setAnswer` keeps the properties.
  HRESULT SetVisualProperties(const ZYN2DLSectionBoundariesVP& in) override;
  int propertyWrites = 0;  // calls of SetVisualProperties that succeeded
  HRESULT setAnswer = S_OK;
  int GetBoundaryCount() override;
  ZYNI2DLSectionBoundary_var GetBoundary(int index) override;
  ZYN2DLSectionBoundariesVP properties;
  HRESULT answer = S_OK;
  std::vector<Ref<Object>> boundaries;
  int claimedCount = -1;  // the count answered when not negative
};

// The range of each sub-view, found by identity; a sub-view not told
// fails.
class SectionSubViewBoundsFacet : public ZYNI2DLSectionSubViewBounds {
 public:
  HRESULT GetSubViewBoundaries(ZYNBaseUnknown* subView, int& low, int& high) override;
  std::map<const ZYNBaseUnknown*, std::pair<int, int>> ranges;
};

// A boundary with these show states appended to the section's boundaries.
Object* AddSectionBoundary(SectionBoundariesFacet& boundaries, bool shown, bool shownInSection = true);

}  // namespace sim::drafting

// Builds the visualisation filters of 2D layouts.
#pragma once

#include "SimGuard.h"

#include <string>
#include <vector>

#include "SimObject.h"
#include "ZYNI2DLVisuFilters.h"

namespace sim::naming {

// The filters of a layout; entries may be null.
class VisuFiltersFacet : public ZYNI2DLVisuFilters {
 public:
  HRESULT GetNbFilters(unsigned int& count) override;
  HRESULT GetFilter(unsigned int index, ZYNBaseUnknown_var& filter) override;
  std::vector<Ref<ZYNBaseUnknown>> filters;
};

// The layout's filters facet, added if needed.
VisuFiltersFacet& VisuFilters(Object& layout);
// A filter ("Filter2DL") named by its alias, appended to the layout's filters.
Object* AddFilter(Object& layout, const std::string& name);

}  // namespace sim::naming

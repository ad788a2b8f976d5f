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

#include "ZYNViewNameData.h"

namespace sim::naming {

// The view's name parts, making its owner and name object if needed; gives
// the name object, whose answers and forced full name tests may set.
ZYNViewNameData& SetViewName(Object& view, const std::string& prefix, const std::string& ident,
                             const std::string& suffix, const std::string& formula = "a1+a2+a3");
// The parts as they are now: prefix, ident, suffix, formula, full name.
std::vector<std::string> ViewNameParts(Object& view);

// What the infrastructure's rename check answers for that name (S_OK
// otherwise), and how many checks it made.
void SetRenameCheck(const std::string& name, HRESULT answer);
int RenameChecks();

}  // namespace sim::naming

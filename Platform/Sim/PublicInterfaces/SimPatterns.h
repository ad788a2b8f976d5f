// Area-fill pattern definitions of a drafting standard, for the stand-in's
// pattern toolbox.
#pragma once

#include "SimGuard.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SimObject.h"
#include "ZYNPatternVisu.h"

namespace sim::standard {

struct PatternDefinition {
  std::string name;
  int kindCode = 0;  // as listed: 0 hatching ... 5 none, anything else
  // The values a pattern of that name gets (its number is the caller's);
  // none: the name is listed but not defined.
  std::shared_ptr<const ZYNPatternVisu> definition;
  bool deletes = false;  // the definition call deletes the pattern and leaves null
};

// On a standard object: its pattern definitions, in list order.
class PatternsFacet : public ZYNBaseUnknown {
 public:
  std::vector<PatternDefinition> patterns;
  // When set, the kind list holds only that many codes (a standard whose
  // kind list is shorter than its names).
  std::optional<std::size_t> kindCount;
  HRESULT listAnswer = S_OK;
};

// The standard's pattern definitions (the facet made if needed).
PatternsFacet& PatternsOf(Object& standard);

}  // namespace sim::standard

/*
 * Returns the patterns facet of a standard, adding one on the first request so later calls share
 * it.
 */
#include "SimPatterns.h"

namespace sim::standard {

PatternsFacet& PatternsOf(Object& standard) {
  if (auto* facet = standard.Get<PatternsFacet>()) return *facet;
  return *standard.Add<PatternsFacet>();
}

}  // namespace sim::standard


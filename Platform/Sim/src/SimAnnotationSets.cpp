/*
 * Creates a slot's annotation filter on the first request and keeps it for later ones.
 */
#include "SimAnnotationSets.h"

namespace sim::drafting {

visu::AnnotationFilter& FilterAccessFacet::Filter(FilterSlot slot) {
  std::unique_ptr<visu::AnnotationFilter>& filter = _filters[static_cast<std::size_t>(slot)];
  if (!filter) filter = std::make_unique<visu::AnnotationFilter>();
  return *filter;
}

}  // namespace sim::drafting

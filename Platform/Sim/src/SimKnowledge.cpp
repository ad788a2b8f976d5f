/*
 * Attaches ranges, attributes and aliases to an object, adding the needed facet on first use and
 * reusing it later, so setting the same attribute name again overwrites its text.
 */
#include "SimKnowledge.h"

namespace sim::knowledge {

KnowledgeFacet& Knowledge(Object& object) {
  if (auto* facet = object.Get<KnowledgeFacet>()) return *facet;
  return *object.Add<KnowledgeFacet>();
}

void SetRange(Object& object, int range) { Knowledge(object).range = range; }

void SetAttribute(Object& object, const std::string& name, const std::string& text) {
  Knowledge(object).attributes[name] = text;
}

void SetAlias(Object& object, const std::string& alias) {
  AliasFacet* facet = object.Get<AliasFacet>();
  if (!facet) facet = object.Add<AliasFacet>();
  facet->alias = ZYNUnicodeString(alias);
}

}  // namespace sim::knowledge

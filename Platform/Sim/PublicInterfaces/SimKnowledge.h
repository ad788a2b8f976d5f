// Configures the knowledge services of the stand-in: the scales services,
// objects' ranges and knowledge attributes, and aliases.
#pragma once

#include "SimGuard.h"

#include <map>
#include <optional>
#include <string>

#include "SimObject.h"
#include "ZYNIAlias.h"
#include "ZYNICkeObject.h"

namespace sim::knowledge {

// What the knowledge services know of an object.
class KnowledgeFacet : public ZYNICkeObject {
 public:
  // The range the scales services give; none: they cannot tell.
  std::optional<int> range;
  // Attributes read as text, by name ("V_Scale").
  std::map<std::string, std::string> attributes;
};

class AliasFacet : public ZYNIAlias {
 public:
  void SetAlias(const ZYNUnicodeString& name) override { alias = name; }
  ZYNUnicodeString GetAlias() override { return alias; }
  ZYNUnicodeString alias;
};

// The object's knowledge facet, added if needed.
KnowledgeFacet& Knowledge(Object& object);
void SetRange(Object& object, int range);
void SetAttribute(Object& object, const std::string& name, const std::string& text);
// Sets the object's alias, adding the facet if needed.
void SetAlias(Object& object, const std::string& alias);

// Whether ZYNGlobalFunctions2::GetScalesServices answers (it does by default).
void SetScalesServicesAvailable(bool available);
// The default range (1 by default).
void SetDefaultRange(int range);
// The display name the scales services give for a range: "Normal", "Large",
// "Extra large", "Small", "Extra small" for 1 to 5, "Range <n>" otherwise.
std::string DisplayName(int range);

}  // namespace sim::knowledge

// Knowledge types and their attributes, instances and their values, the
// length and angle magnitudes with the unit the user's settings choose, and
// the product-data types of components.
#pragma once

#include "SimGuard.h"

#include <map>
#include <optional>
#include <string>

#include "SimObject.h"
#include "ZYNIAdpType.h"
#include "ZYNIAttributesDescription.h"
#include "ZYNICkeMagnitude.h"
#include "ZYNIInstance.h"
#include "ZYNIPLMComponent.h"
#include "ZYNIType.h"

namespace sim::knowledge {

class TypeFacet : public ZYNIType {
 public:
  // The attribute that holds the logical name of the type's objects; none:
  // the type has none.
  std::optional<std::string> logicalNameAttribute;
};

// Describes attributes by name, each with the name users read.
class AttributesDescriptionFacet : public ZYNIAttributesDescription {
 public:
  HRESULT GetAttributeInfos(const ZYNUnicodeString& attribute, ZYNAttributeInfos*& infos) override;
  std::map<std::string, std::string> displayNames;
};

// Attribute values read as text, by attribute name.
class InstanceFacet : public ZYNIInstance {
 public:
  ZYNIValue* GetAttributeValue(const ZYNString& attribute) override;
  // Keeps the value's text.
  HRESULT SetValue(const ZYNString& attribute, ZYNIValue* value) override;
  std::map<std::string, std::string> values;
};

// Gives a fresh unit object named after `unitName` at each call; none: no
// unit.
class MagnitudeFacet : public ZYNICkeMagnitude {
 public:
  HRESULT GetCurrentUnit(ZYNBaseUnknown_var& unit) override;
  std::optional<std::string> unitName;
};

// A knowledge type ("KweType"): the attribute of its logical name, and the
// description of its attributes (attribute -> display name) unless
// `describesAttributes` is false.
Ref<Object> NewType(std::optional<std::string> logicalNameAttribute, std::map<std::string, std::string> displayNames,
                    bool describesAttributes = true);

enum class Magnitude { Length, Angle };
// Makes the dictionary's type of that magnitude a magnitude whose current
// unit is `unitName` (none: it has no unit). After a reset the dictionary
// has no types.
void SetCurrentUnit(Magnitude magnitude, std::optional<std::string> unitName);
// Makes the dictionary's type of that magnitude a type that is no magnitude.
void SetNotAMagnitude(Magnitude magnitude);

// Attribute records handed out and not yet deleted.
long LiveAttributeInfos();

}  // namespace sim::knowledge

namespace sim::plm {

// A product-data type and the knowledge type it stands for (none: null).
class AdpTypeFacet : public ZYNIAdpType {
 public:
  Ref<ZYNBaseUnknown> knowledgeType;
};

class ComponentFacet : public ZYNIPLMComponent {
 public:
  HRESULT GetAdpType(ZYNIAdpType*& type) override;
  Ref<ZYNBaseUnknown> adpType;  // an object answering ZYNIAdpType
  HRESULT answer = S_OK;
};

// A product-data type ("AdpType") standing for `knowledgeType`.
Ref<Object> NewAdpType(ZYNBaseUnknown* knowledgeType);
// Makes `object` a component of that product-data type whose knowledge
// attributes hold `values`.
void MakeComponent(Object& object, ZYNBaseUnknown* adpType, std::map<std::string, std::string> values);

}  // namespace sim::plm

/*
 * Builds knowledge types, instances and PLM components from plain strings and maps. Instance
 * values are stored as text: SetValue reduces a value object to its text, and GetAttributeValue
 * wraps the text in a new object, so a caller gets an equal text but not the same object.
 * MakeComponent puts the type link and the values on one object.
 */
#include "SimKnowledgeTypes.h"

#include "SimDrafting.h"

namespace sim::knowledge {

namespace {
class ValueTextFacet : public ZYNIValue {
 public:
  ZYNUnicodeString GetValueText() override { return text; }
  ZYNUnicodeString text;
};
}  // namespace

HRESULT AttributesDescriptionFacet::GetAttributeInfos(const ZYNUnicodeString& attribute, ZYNAttributeInfos*& infos) {
  // Cleared first, so an unknown attribute returns E_FAIL with a null pointer. On success the
  // caller receives a newly allocated description.
  infos = nullptr;
  auto found = displayNames.find(attribute.ToUTF8());
  if (found == displayNames.end()) return E_FAIL;
  infos = new ZYNAttributeInfos(attribute, ZYNUnicodeString(found->second));
  return S_OK;
}

HRESULT InstanceFacet::SetValue(const ZYNString& attribute, ZYNIValue* value) {
  if (!value) return E_INVALIDARG;
  values[attribute] = value->GetValueText().ToUTF8();
  return S_OK;
}

ZYNIValue* InstanceFacet::GetAttributeValue(const ZYNString& attribute) {
  auto found = values.find(attribute);
  if (found == values.end()) return nullptr;
  Ref<Object> value = Object::Make("KweValue");
  value->Add<ValueTextFacet>()->text = ZYNUnicodeString(found->second);
  ZYNIValue_var handle(value.get());
  // Detach gives up the handle's reference without releasing it, so the value outlives the local
  // Ref and the caller must release it.
  return handle.Detach();
}

HRESULT MagnitudeFacet::GetCurrentUnit(ZYNBaseUnknown_var& unit) {
  unit = nullptr;
  // Having no unit is a success with a null unit, so S_OK alone does not mean there is one.
  if (!unitName) return S_OK;
  Ref<Object> object = Object::Make("KweUnit");
  object->name = *unitName;
  object->Add<drafting::SpecObjectFacet>();
  unit = object.get();
  return S_OK;
}

Ref<Object> NewType(std::optional<std::string> logicalNameAttribute, std::map<std::string, std::string> displayNames,
                    bool describesAttributes) {
  Ref<Object> type = Object::Make("KweType");
  type->Add<TypeFacet>()->logicalNameAttribute = std::move(logicalNameAttribute);
  // Without describesAttributes the display names are dropped and the type has no description
  // facet at all.
  if (describesAttributes) type->Add<AttributesDescriptionFacet>()->displayNames = std::move(displayNames);
  return type;
}

}  // namespace sim::knowledge

namespace sim::plm {

HRESULT ComponentFacet::GetAdpType(ZYNIAdpType*& type) {
  type = nullptr;
  if (FAILED(answer)) return answer;
  ZYNIAdpType_var handle(adpType.get());
  type = handle.Detach();
  // A missing type, or one the handle cannot hold, becomes E_FAIL even though answer was a
  // success.
  return type ? S_OK : E_FAIL;
}

Ref<Object> NewAdpType(ZYNBaseUnknown* knowledgeType) {
  Ref<Object> type = Object::Make("AdpType");
  type->Add<AdpTypeFacet>()->knowledgeType = knowledgeType;
  return type;
}

void MakeComponent(Object& object, ZYNBaseUnknown* adpType, std::map<std::string, std::string> values) {
  object.Add<ComponentFacet>()->adpType = adpType;
  object.Add<knowledge::InstanceFacet>()->values = std::move(values);
}

}  // namespace sim::plm

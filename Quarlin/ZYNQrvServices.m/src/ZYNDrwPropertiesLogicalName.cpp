// The logical name of product-data components shown in panels.
#include <memory>

#include "ZYNAttributeInfos.h"
#include "ZYNCkeSharedServices.h"
#include "ZYNDrwPropertiesServices.h"
#include "ZYNIAttributesDescription.h"
#include "ZYNIInstance.h"
#include "ZYNIPLMComponent.h"
#include "ZYNPLMTypeServices.h"
#include "ZYNQrlAssertion.h"

// Goes from the component to its ZYNIAdpType, from there to the ZYNIType, and asks that type for
// the attribute. A display name that cannot be found does not fail the call: displayName then
// stays as the caller passed it.
HRESULT ZYNDrwPropertiesServices::GetAttributeUsedForLogicalName(const ZYNBaseUnknown_var& object,
                                                                 ZYNUnicodeString& attribute,
                                                                 ZYNUnicodeString& displayName) {
  ZYNIPLMComponent_var component = ZYNQRL_QUERY(ZYNIPLMComponent, object.get());
  if (!component) return E_UNEXPECTED;

  // Declared outside the block because it is needed to the end, while adpType is released when the
  // block closes.
  ZYNIType_var knowledgeType;
  {
    ZYNIAdpType* rawAdp = nullptr;
    component->GetAdpType(rawAdp);
    ZYNIAdpType_var adpType;
    adpType.Attach(rawAdp);
    ZYNIType* rawType = nullptr;
    ZYNPLMTypeServices::GetKweTypeFromAdpType(adpType.get(), rawType);
    knowledgeType.Attach(rawType);
  }
  // A failing result is not returned at once: the display name is still looked up, and a type
  // without a description turns the answer into E_UNEXPECTED.
  HRESULT result = ZYNCkeSharedServices::GetAttributeUsedForLogicalName(knowledgeType, attribute);

  ZYNIAttributesDescription_var description = ZYNQRL_QUERY(ZYNIAttributesDescription, knowledgeType.get());
  if (!description) return E_UNEXPECTED;
  ZYNAttributeInfos* rawInfos = nullptr;
  if (SUCCEEDED(description->GetAttributeInfos(attribute, rawInfos)) && rawInfos) {
    // Takes over the record, so it is deleted once the name is read.
    std::unique_ptr<ZYNAttributeInfos> infos(rawInfos);
    ZYNAttributeInfos::GetNLSName(knowledgeType, infos.get(), displayName);
  } else {
    delete rawInfos;  // a failing answer that still handed a record out
  }
  return result;
}

ZYNUnicodeString ZYNDrwPropertiesServices::GetPLMComponentLogicalName(ZYNBaseUnknown_var& object) {
  ZYNUnicodeString name;
  if (!object) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return name;
  }
  ZYNUnicodeString attribute, displayName;
  if (FAILED(GetAttributeUsedForLogicalName(object, attribute, displayName))) {
    ZYNQRL_ASSERT_FALSE();
    return name;
  }
  ZYNIInstance_var instance = ZYNQRL_QUERY(ZYNIInstance, object.get());
  // An object without instance data gives an empty name with no assertion, unlike the other
  // failures here.
  if (!instance) return name;
  ZYNIValue_var value;
  value.Attach(instance->GetAttributeValue(ZYNString(attribute.ToUTF8())));
  if (!value) {
    ZYNQRL_ASSERT_POINTER();
    return name;
  }
  return value->GetValueText();
}

/*
 * Takes the parts a caller needs from a dotted node path and from a UI node: the last path
 * segment, and the attribute name with its value object.
 */
#include "ZYNDrwStandardServices.h"

#include "ZYNQrlAssertion.h"

ZYNUnicodeString ZYNDrwStandardServices::GetNodeName(const ZYNUnicodeString& path) {
  const std::u16string& text = path.u16();
  // "a.b.c" has its last dot at 3, so substr(4) gives "c"; a trailing dot gives an empty name, as
  // does a path without a dot.
  const auto dot = text.rfind(u'.');
  if (dot == std::u16string::npos) return ZYNUnicodeString();
  return ZYNUnicodeString(text.substr(dot + 1));
}

HRESULT ZYNDrwStandardServices::GetSelectedNodeAttributes(ZYNIStandardUIObject* node, ZYNUnicodeString& attributeName,
                                                          ZYNIStandardValue*& value) {
  if (!node) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  HRESULT result = E_FAIL;
  ZYNIStandardUIAttribute_var attribute;
  attribute.Attach(node->GetAttribute());
  if (attribute) {
    result = attribute->GetName(attributeName);
    if (FAILED(result)) {
      ZYNQRL_ASSERT_FALSE();
      return E_UNEXPECTED;
    }
  }
  ZYNBaseUnknown_var object;
  object.Attach(node->GetValueObject());
  ZYNIStandardValue_var standardValue(object.get());
  if (standardValue) {
    // Detach hands the reference to the caller, who must release it. Without a value, `value`
    // stays as it came in and the result tells only how the name went.
    value = standardValue.Detach();
    result = S_OK;
  }
  return result;
}

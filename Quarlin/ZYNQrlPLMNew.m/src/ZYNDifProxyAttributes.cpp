/*
 * Makes a value of the wanted kind with the volatile factory and stores it in the proxy under the
 * same attribute name. A missing factory or value gives E_FAIL; otherwise the result is that of
 * the write.
 */
#include "ZYNDifProxyAttributes.h"

#include "ZYNCkeGlobalFunctions.h"
#include "ZYNCkeObjectAttrReadUIServices.h"

namespace {
HRESULT Write(const ZYNIInstance_var& proxy, const char* attribute, ZYNIValue* made) {
  ZYNIValue_var value;
  // Takes over the reference of the new value, so it is released on return.
  value.Attach(made);
  if (!value) return E_FAIL;
  return ZYNCkeObjectAttrReadUIServices::ValuateDynamicAttributeOnProxy(proxy, attribute, value);
}
}  // namespace

HRESULT ZYNDifWriteProxyText(const ZYNIInstance_var& proxy, const char* attribute, const ZYNUnicodeString& text) {
  ZYNICkeParmFactory_var factory = ZYNCkeGlobalFunctions::GetVolatileFactory();
  return factory ? Write(proxy, attribute, factory->CreateString(attribute, text)) : E_FAIL;
}

HRESULT ZYNDifWriteProxyObject(const ZYNIInstance_var& proxy, const char* attribute, ZYNBaseUnknown* object) {
  ZYNICkeParmFactory_var factory = ZYNCkeGlobalFunctions::GetVolatileFactory();
  return factory ? Write(proxy, attribute, factory->CreateObjectReference(attribute, object)) : E_FAIL;
}

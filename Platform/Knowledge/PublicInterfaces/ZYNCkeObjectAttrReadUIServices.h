// The dynamic attributes of a proxy: the knowledge instance that carries the
// user's choices for a new object until the object is made.
#pragma once

#include "ZYNIInstance.h"
#include "ZYNUnicodeString.h"

class ZYNCkeObjectAttrReadUIServices {
 public:
  // The attribute's value (null when the attribute exists without one).
  // E_FAIL, `value` null, for a null proxy or one without that attribute.
  static HRESULT GetDynamicAttributeOnProxy(const ZYNIInstance_var& proxy, const ZYNUnicodeString& attribute,
                                            ZYNIValue_var& value);
  // Gives the attribute that value, making the attribute when the proxy has
  // none of that name. E_FAIL for a null proxy or value, or a refused write.
  static HRESULT ValuateDynamicAttributeOnProxy(const ZYNIInstance_var& proxy, const ZYNUnicodeString& attribute,
                                                const ZYNIValue_var& value);
};

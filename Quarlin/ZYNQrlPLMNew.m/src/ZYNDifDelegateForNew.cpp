/*
 * Creates the late-type delegate object and runs one operation on its interface. The return value
 * says whether a delegate was reached; `result` is written only then, so callers give it a default
 * beforehand.
 */
#include "ZYNDifDelegateForNew.h"

#include "ZYNQrlRegistration.h"

const IID IID_ZYNIDifDelegateAttributesForNew = {
    0x556906F1, 0x0CCA, 0x4D05, {0x8C, 0x25, 0x71, 0x1E, 0x5C, 0x40, 0x6E, 0x18}};

ZYNQRL_DECLARE_INTERFACE(ZYNIDifDelegateAttributesForNew)

bool ZYNDifCallDelegateForNew(const std::function<HRESULT(ZYNIDifDelegateAttributesForNew&)>& operation,
                              HRESULT& result) {
  ZYNBaseUnknown_var object;
  object.Attach(ZYNObject(ZYNDifDelegateForNewLateType));
  ZYNIDifDelegateAttributesForNew_var delegate(object.get());
  if (!delegate) return false;
  result = operation(*delegate);
  return true;
}

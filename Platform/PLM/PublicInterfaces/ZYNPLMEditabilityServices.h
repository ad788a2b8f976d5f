// Editability and locking of product-data owners before they are changed.
#pragma once

#include "ZYNPLMEditabilityUIServices.h"
#include "ZYNListPtrIUnknown.h"

class ZYNPLMEditabilityServices {
 public:
  // Fills `editable` with one answer per owner, in order. S_OK when every
  // owner may be changed (an empty list included); E_FAIL when one is
  // refused; E_INVALIDARG for a null owner. The last argument is the
  // platform's options (null).
  static HRESULT GetEditabilityStatus(const ZYNListPtrIUnknown& owners, ZYNListOfBoolean& editable,
                                      ZYNBaseUnknown* options);
  // Checks and locks every owner, all or none: S_OK when all are locked;
  // otherwise none is, `refused` holds the 1-based positions of the owners
  // that could not be, and the answer is E_FAIL (E_INVALIDARG for a null
  // owner). `mode` and the last argument are the platform's.
  static HRESULT CheckAndLock(const ZYNListPtrIUnknown& owners, ZYNRawCollint& refused, int mode,
                              ZYNBaseUnknown* options);
};

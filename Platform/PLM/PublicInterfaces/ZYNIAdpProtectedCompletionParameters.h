// How an opener completes the elements it opens.
#pragma once

#include "ZYNReservedSlots.h"

extern const IID IID_ZYNIAdpProtectedCompletionParameters;

class ZYNIAdpProtectedCompletionParameters : public ZYNReservedSlots<ZYNBaseUnknown, 3> {
  ZYN_INTERFACE(ZYNIAdpProtectedCompletionParameters, ZYNBaseUnknown)
 public:
  // 4th and 5th: switches of the completion, off until turned on.
  virtual HRESULT SetSwitch4(bool on) = 0;
  virtual HRESULT SetSwitch5(bool on) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIAdpProtectedCompletionParameters);

class ZYNAdpProtectedCompletionParametersFactory {
 public:
  // New parameters for authoring, every switch off; may be null.
  static ZYNIAdpProtectedCompletionParameters_var Authoring();

  ZYNAdpProtectedCompletionParametersFactory() = delete;
};

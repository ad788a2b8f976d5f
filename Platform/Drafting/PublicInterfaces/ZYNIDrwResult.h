// The generated result of a view (its hidden-line-removal view, mostly).
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDrwResult;

class ZYNIDrwResult : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDrwResult, ZYNBaseUnknown)
 public:
  // True when the view has been generated.
  virtual bool HasResult() = 0;
  // The result object into `result` (null when there is none).
  virtual HRESULT GetResult(ZYNBaseUnknown_var& result) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDrwResult);

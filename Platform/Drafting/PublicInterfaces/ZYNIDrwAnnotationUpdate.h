// The update state of an annotation that follows the 3D model.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDrwAnnotationUpdate;

class ZYNIDrwAnnotationUpdate : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDrwAnnotationUpdate, ZYNBaseUnknown)
 public:
  // 2 when the annotation must be updated.
  virtual HRESULT GetUpdateStatus(int& status) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDrwAnnotationUpdate);

// The view object that stands for a view: the view itself.
#pragma once

#include "ZYNIDbsMasterViewObject.h"

class ZYNEViewDbsMasterViewObject : public ZYNIDbsMasterViewObject {
  ZYN_DECLARE_CLASS(ZYNEViewDbsMasterViewObject)
 public:
  HRESULT GetMasterViewObject(ZYNBaseUnknown_var& object) override;
};

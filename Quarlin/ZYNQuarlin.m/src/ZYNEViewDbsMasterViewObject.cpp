/*
 * Answers the request for the master view object of a view or detail with the extended object
 * itself.
 */
#include "ZYNEViewDbsMasterViewObject.h"

#include "ZYNQrlRegistration.h"

ZYNQRL_DATA_EXTENSION(ZYNEViewDbsMasterViewObject, ZYNIDbsMasterViewObject, "View", "View2DL", "DrwDetail")

HRESULT ZYNEViewDbsMasterViewObject::GetMasterViewObject(ZYNBaseUnknown_var& object) {
  object = GetImpl();
  return S_OK;
}

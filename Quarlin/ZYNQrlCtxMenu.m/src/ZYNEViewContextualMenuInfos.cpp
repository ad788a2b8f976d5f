#include "ZYNEViewContextualMenuInfos.h"

#include "ZYNQrlRegistration.h"

ZYNQRL_DATA_EXTENSION(ZYNEViewContextualMenuInfos, ZYNIDftContextualMenuInfos, "View")

HRESULT ZYNEViewContextualMenuInfos::AllowAddViewText() { return AllowAddViewTextGeneric(); }

HRESULT ZYNEViewContextualMenuInfos::AllowViewTextAlignment() { return AllowViewTextAlignmentGeneric(); }

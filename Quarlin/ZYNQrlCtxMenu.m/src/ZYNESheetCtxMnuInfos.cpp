#include "ZYNESheetCtxMnuInfos.h"

#include "ZYNQrlRegistration.h"

ZYNQRL_DATA_EXTENSION(ZYNESheetCtxMnuInfos, ZYNIDftContextualMenuInfos, "Sheet")

HRESULT ZYNESheetCtxMnuInfos::AllowViewTextAlignment() { return AllowViewTextAlignmentGeneric(); }

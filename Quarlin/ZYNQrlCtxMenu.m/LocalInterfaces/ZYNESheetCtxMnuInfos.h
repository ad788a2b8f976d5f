// The availability answers of sheets: the base adapter's, with the
// alignment of the view texts of the sheet's views.
#pragma once

#include "ZYNDftContextualMenuInfosAdapt.h"

class ZYNESheetCtxMnuInfos : public ZYNDftContextualMenuInfosAdapt {
  ZYN_DECLARE_CLASS(ZYNESheetCtxMnuInfos)
 public:
  HRESULT AllowViewTextAlignment() override;
};

ZYNBaseUnknown* CreateBOAZYNIDftContextualMenuInfosZYNESheetCtxMnuInfos();

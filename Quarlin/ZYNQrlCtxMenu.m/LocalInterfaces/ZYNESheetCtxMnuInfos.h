// The availability answers of sheets: the base adapter's, with force pick
// mode, the alignment of the view texts of the sheet's views, the
// replacement by the latest revision, and a representation template for a
// detail sheet when one of its members allows it.
#pragma once

#include "ZYNDftContextualMenuInfosAdapt.h"

class ZYNESheetCtxMnuInfos : public ZYNDftContextualMenuInfosAdapt {
  ZYN_DECLARE_CLASS(ZYNESheetCtxMnuInfos)
 public:
  HRESULT IsLockedWithInheritance() override;
  HRESULT AllowForcePickMode() override;
  HRESULT AllowViewTextAlignment() override;
  HRESULT IsReferenceReplaceableByLatestRev(unsigned char& replaceable) override;
  HRESULT AllowGenerateRepTemplate() override;
  HRESULT AllowRefreshOfAttributeDisplay() override;
};

ZYNBaseUnknown* CreateBOAZYNIDftContextualMenuInfosZYNESheetCtxMnuInfos();

// The availability answers of drawings: the base adapter's, with force pick
// mode, the alignment of their views' texts, the replacement by the latest
// revision, and a representation template when one of the sheets allows it.
#pragma once

#include "ZYNDftContextualMenuInfosAdapt.h"

class ZYNEDrawingCtxMnuInfos : public ZYNDftContextualMenuInfosAdapt {
  ZYN_DECLARE_CLASS(ZYNEDrawingCtxMnuInfos)
 public:
  HRESULT IsLockedWithInheritance() override;
  HRESULT AllowForcePickMode() override;
  HRESULT AllowViewTextAlignment() override;
  HRESULT IsReferenceReplaceableByLatestRev(unsigned char& replaceable) override;
  HRESULT AllowGenerateRepTemplate() override;
  HRESULT AllowRefreshOfAttributeDisplay() override;
};

ZYNBaseUnknown* CreateBOAZYNIDftContextualMenuInfosZYNEDrawingCtxMnuInfos();

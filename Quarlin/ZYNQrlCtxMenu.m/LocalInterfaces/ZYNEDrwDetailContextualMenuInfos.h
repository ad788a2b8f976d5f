// The availability answers of details: a 2D detail answers as an unlocked
// view, a ditto (an instance of a 2D detail) answers the explode, expose and
// replace questions from the lock of the view that holds it; anything else
// has no opinion on view questions.
#pragma once

#include "ZYNDftViewContextualMenuInfosAdapt.h"

class ZYNEDrwDetailContextualMenuInfos : public ZYNDftViewContextualMenuInfosAdapt {
  ZYN_DECLARE_CLASS(ZYNEDrwDetailContextualMenuInfos)
 public:
  HRESULT IsLocked() override;
  HRESULT IsLockedWithInheritance() override;
  HRESULT AllowActivateView() override;
  HRESULT AllowForcePickMode() override;
  HRESULT AllowUpgrade() override;
  HRESULT AllowViewPositioning() override;
  HRESULT IsExplodable() override;
  HRESULT IsExposable() override;
  HRESULT IsReferenceReplaceable() override;
  HRESULT IsReferenceReplaceableByLatestRev(unsigned char& replaceable) override;
  HRESULT AllowDisplayView() override;
  HRESULT AllowDisplayViewIn3D() override;
  HRESULT AllowCaptureDisplayArea() override;
  HRESULT AllowEditDisplayArea() override;
  HRESULT AllowRemoveDisplayArea() override;
  HRESULT AllowRefreshOfAttributeDisplay() override;

 private:
  bool Is2DDetail();
  bool IsDitto();
  // A 2D detail inside a 2D-layout container.
  bool Is2DDetailIn2DLayout();
  // The lock answer of the view that holds the ditto.
  HRESULT DittoViewLock();
};

ZYNBaseUnknown* CreateBOAZYNIDftContextualMenuInfosZYNEDrwDetailContextualMenuInfos();

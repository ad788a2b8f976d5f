// Base of the availability answers that other libraries give for their
// drafting objects: no opinion by default, and the rules that every kind of
// object shares (upgrade, display areas, templates, inherited locks).
//
// "The object" is the drafting object the answers are attached to. Questions
// that depend on other answers ask them through the interface, so that a
// derived class's answers are used.
#pragma once

#include "ZYNIDftContextualMenuInfos.h"

class ZYNDftContextualMenuInfosAdapt : public ZYNIDftContextualMenuInfos {
  ZYN_DECLARE_CLASS(ZYNDftContextualMenuInfosAdapt)
 public:
  ZYNDftContextualMenuInfosAdapt() = default;
  ~ZYNDftContextualMenuInfosAdapt() override = default;

  HRESULT IsLocked() override;
  HRESULT IsLockedWithInheritance() override;
  HRESULT AllowActivateView() override;
  HRESULT AllowForcePickMode() override;
  HRESULT AllowAddViewText() override;
  HRESULT AllowViewTextAlignment() override;
  HRESULT AllowUpgrade() override;
  HRESULT AllowViewPositioning() override;
  HRESULT AllowViewLinkPositioning(ZYNDftViewLinkPositioningInfos*& infos) override;
  HRESULT IsExplodable() override;
  HRESULT IsExposable() override;
  HRESULT IsReferenceReplaceable() override;
  HRESULT IsReferenceReplaceableByLatestRev(unsigned char& replaceable) override;
  HRESULT AllowDisplayView() override;
  HRESULT AllowDisplayViewIn2D() override;
  HRESULT AllowDisplayViewIn3D() override;
  HRESULT AllowCaptureDisplayArea() override;
  HRESULT AllowEditDisplayArea() override;
  HRESULT AllowRemoveDisplayArea() override;
  HRESULT AllowChangeProfileSupport() override;
  HRESULT AllowHideShowIn3D(unsigned char& hideShow) override;
  HRESULT AllowDeleteDisplayViewHistory() override;
  HRESULT AllowCalloutResetSizeAndPos() override;
  HRESULT AllowViewLayout(Context context) override;
  HRESULT Allow2DLViewFromReference(Context context, const ZYNPathElement* reference) override;
  HRESULT AllowGenerateRepTemplate() override;
  HRESULT AllowRefreshOfAttributeDisplay() override;

 protected:
  // Whether the view texts of the object's views may be aligned: S_OK when
  // one of them has a view text, S_FALSE when none has or the first examined
  // view is locked, E_NOTIMPL when no view could be examined.
  HRESULT AllowViewTextAlignmentGeneric();
  // S_OK.
  HRESULT AllowRefreshOfAttributeDisplayGeneric();
  // Sets the byte to 1 and answers S_OK.
  HRESULT IsReferenceReplaceableByLatestRevGeneric(unsigned char& replaceable);
};

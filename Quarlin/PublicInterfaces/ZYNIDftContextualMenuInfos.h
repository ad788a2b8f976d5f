// The availability answers of a drafting object: before a contextual menu,
// sub-menu or callout menu offers an action, it asks each selected object
// whether the action is allowed for it.
//
// Answers: S_OK yes, S_FALSE no, E_NOTIMPL no opinion, any other failure code
// not answered. The menus take only S_OK as yes.
#pragma once

#include "ZYNBaseUnknown.h"

class ZYNDftViewLinkPositioningInfos;
class ZYNPathElement;

extern const IID IID_ZYNIDftContextualMenuInfos;

class ZYNIDftContextualMenuInfos : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDftContextualMenuInfos, ZYNBaseUnknown)
 public:
  // Where a view layout is asked for.
  enum Context { DraftingContext = 0, LayoutContext = 1 };

  // The object (or the view that holds it) is locked.
  virtual HRESULT IsLocked() = 0;
  // Locked, counting the locks inherited from its view.
  virtual HRESULT IsLockedWithInheritance() = 0;
  virtual HRESULT AllowActivateView() = 0;
  virtual HRESULT AllowForcePickMode() = 0;
  virtual HRESULT AllowAddViewText() = 0;
  virtual HRESULT AllowViewTextAlignment() = 0;
  virtual HRESULT AllowUpgrade() = 0;
  virtual HRESULT AllowViewPositioning() = 0;
  // On S_OK only, hands out a new description of the view's positioning link
  // (one reference, released by the caller).
  virtual HRESULT AllowViewLinkPositioning(ZYNDftViewLinkPositioningInfos*& infos) = 0;
  virtual HRESULT IsExplodable() = 0;
  virtual HRESULT IsExposable() = 0;
  virtual HRESULT IsReferenceReplaceable() = 0;
  // Yes only with S_OK and a non-zero byte.
  virtual HRESULT IsReferenceReplaceableByLatestRev(unsigned char& replaceable) = 0;
  virtual HRESULT AllowDisplayView() = 0;
  virtual HRESULT AllowDisplayViewIn2D() = 0;
  virtual HRESULT AllowDisplayViewIn3D() = 0;
  virtual HRESULT AllowCaptureDisplayArea() = 0;
  virtual HRESULT AllowEditDisplayArea() = 0;
  virtual HRESULT AllowRemoveDisplayArea() = 0;
  virtual HRESULT AllowChangeProfileSupport() = 0;
  virtual HRESULT AllowHideShowIn3D(unsigned char& hideShow) = 0;
  virtual HRESULT AllowDeleteDisplayViewHistory() = 0;
  virtual HRESULT AllowCalloutResetSizeAndPos() = 0;
  virtual HRESULT AllowViewLayout(Context context) = 0;
  virtual HRESULT Allow2DLViewFromReference(Context context, const ZYNPathElement* reference) = 0;
  virtual HRESULT AllowGenerateRepTemplate() = 0;
  virtual HRESULT AllowRefreshOfAttributeDisplay() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDftContextualMenuInfos);

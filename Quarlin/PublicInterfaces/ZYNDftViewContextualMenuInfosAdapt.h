// Base of the availability answers of views: the view's own lock, the veto
// of the view's editor on view commands, display and positioning link.
#pragma once

#include "ZYNDftContextualMenuInfosAdapt.h"
#include "ZYNUnicodeString.h"

class ZYNDftViewContextualMenuInfosAdapt : public ZYNDftContextualMenuInfosAdapt {
  ZYN_DECLARE_CLASS(ZYNDftViewContextualMenuInfosAdapt)
 public:
  ZYNDftViewContextualMenuInfosAdapt() = default;
  ~ZYNDftViewContextualMenuInfosAdapt() override = default;

  HRESULT IsLocked() override;
  HRESULT AllowActivateView() override;
  HRESULT AllowForcePickMode() override;
  HRESULT AllowViewPositioning() override;
  HRESULT AllowViewLinkPositioning(ZYNDftViewLinkPositioningInfos*& infos) override;
  HRESULT IsReferenceReplaceableByLatestRev(unsigned char& replaceable) override;
  HRESULT AllowDisplayView() override;
  HRESULT AllowDisplayViewIn3D() override;

 protected:
  // Whether a view text may be added to the view: E_NOTIMPL for the view
  // types that carry none, S_FALSE when the view is locked or already has
  // one, else the editor's veto.
  HRESULT AllowAddViewTextGeneric();

 private:
  // The view editor's veto on a command: S_OK unless the editor's judge
  // refuses it.
  HRESULT GetViewStatus(const ZYNUnicodeString& command);
};

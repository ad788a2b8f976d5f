// Base of the workshops' drafting menu objects (the "<workshop>_CtxMnu" late
// types): it fills the frame's contextual menu with the drafting items that
// fit the current selection. Derived classes implement
// ZYNIDftContextualMenu::AddContextualMenu and decide when to call
// AddDrwContextualMenu.
#pragma once

#include "ZYNIDftContextualMenu.h"

class ZYNIView;

class ZYNDftContextualMenuAdapt : public ZYNIDftContextualMenu {
 protected:
  ZYNDftContextualMenuAdapt();
  ~ZYNDftContextualMenuAdapt() override;

  // Removes the items an earlier request may have left in the menu, then
  // (outside the callout workbench) summarises the current selection and
  // adds the items that fit it as the menu's children. A selected path that
  // does not hold the UI-active object stops the request before any item is
  // added.
  void AddDrwContextualMenu(ZYNCmdContainer* menu, ZYNBaseUnknown* uiActive);

 private:
  // Whether the drawing (kind 1), sheet (2) or view (3) is up to date:
  // `status` is set to 1 first, then, when the platform's update service of
  // that kind answers S_OK, to its answer. E_FAIL for no object and another
  // kind; otherwise the service's answer.
  HRESULT GetUpdateStatus(ZYNBaseUnknown* object, unsigned char& status, char kind);
  // S_OK when the view's generative data, or else its make-up, reports a
  // link to the 3D model; E_FAIL otherwise.
  HRESULT GetViewLink(ZYNIView* view);
  // Both outputs set to 0, then to 1 for an object whose positioning link
  // gives a reference view (first) and links the orientation (second).
  void GetViewState(const ZYNBaseUnknown_var& object, int& withReference, int& orientationLinked);

  // Tests reach the two operations that no request calls.
  friend struct ZYNDftContextualMenuAdaptTest;
};

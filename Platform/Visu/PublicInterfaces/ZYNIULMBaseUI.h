// An item of the platform's immersive panels, as the panels read it: its
// label, name, description, images, representations and reactions, in the
// platform's order.
#pragma once

#include "ZYN2DBoundingBox.h"
#include "ZYNBaseUnknown.h"
#include "ZYNLists.h"
#include "ZYNUnicodeString.h"

// Defines the contract by which a panel reads and drives one item. Results come back through
// reference or pointer arguments, while the returned HRESULT tells whether the operation
// succeeded, so it has to be checked before an output is used. Set operations pass values into the
// item, and the On operations pass user actions to it. Every operation is pure: an implementer
// supplies them all or derives from ZYNAdapterULMBaseUI.
class ZYNPixelImage;

extern const IID IID_ZYNIULMBaseUI;

// The order of the virtual functions decides their vtable slots, so inserting or moving one breaks
// callers and items that are not rebuilt together.
class ZYNIULMBaseUI : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIULMBaseUI, ZYNBaseUnknown)
 public:
  virtual HRESULT GetLabel(ZYNUnicodeString& label) = 0;
  virtual HRESULT SetLabel(const ZYNUnicodeString& label) = 0;
  virtual HRESULT IsEditableValue(unsigned char& editable) = 0;
  virtual HRESULT GetDropList(ZYNListValZYNUnicodeString& items) = 0;
  virtual HRESULT GetIcon(ZYNUnicodeString& iconName) = 0;
  virtual HRESULT GetStyle(int& style) = 0;
  virtual HRESULT GetDescription(ZYNUnicodeString& description) = 0;
  virtual HRESULT GetImage(ZYNPixelImage** image) = 0;
  virtual HRESULT GetName(ZYNUnicodeString& name) = 0;
  virtual HRESULT GetThumbDisplay(int& display) = 0;
  virtual HRESULT GetTilesImage(ZYNPixelImage** image) = 0;
  virtual HRESULT GetTilesDisplay(int& display) = 0;
  virtual HRESULT GetProperties(ZYNListValZYNUnicodeString& properties) = 0;
  virtual HRESULT SetIndex(int index) = 0;
  virtual HRESULT GetIndexValue(int& index) = 0;
  virtual HRESULT GetBoundingRadius(double& radius) = 0;
  virtual HRESULT GetBoundingBox(ZYN2DBoundingBox& box) = 0;
  virtual HRESULT GetContextualMenu(ZYNBaseUnknown** menu) = 0;
  virtual HRESULT GetRep(ZYNBaseUnknown** rep) = 0;
  // Typed as ZYNBaseUnknown, which ZYN2DRep does not derive from, so a ZYN2DRep pointer cannot be
  // handed out here directly.
  virtual HRESULT Get2DRep(ZYNBaseUnknown** rep) = 0;
  virtual HRESULT GetStartZoomTime(double& seconds) = 0;
  virtual HRESULT OnDoubleClick() = 0;
  virtual HRESULT Get3DThumbnailRep(ZYNBaseUnknown** rep) = 0;
  virtual HRESULT Set3DThumbnailRep(ZYNBaseUnknown* rep) = 0;
  // An override must keep this exact spelling, since another one declares a different function.
  virtual HRESULT SetTurtable3DRepMode(int mode) = 0;
  virtual HRESULT GetTurtable3DRepMode(int& mode) = 0;
  virtual HRESULT GetProxyTurnTable3DRepWash(ZYNBaseUnknown** rep) = 0;
  virtual HRESULT OnDrag() = 0;
  virtual HRESULT CreateObjectPath(ZYNBaseUnknown** path) = 0;
  virtual HRESULT GetIconTitle(ZYNUnicodeString& title) = 0;
  virtual HRESULT GetIntrospectable(ZYNBaseUnknown** introspectable) = 0;
  virtual HRESULT OnDrop(ZYNBaseUnknown* dropped) = 0;
  virtual HRESULT Delete() = 0;
  // Takes the colour packed in one integer, unlike ZYN2DViewer::SetBackgroundColor with its
  // separate components.
  virtual HRESULT SetBackgroundColor(unsigned int rgba) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIULMBaseUI);

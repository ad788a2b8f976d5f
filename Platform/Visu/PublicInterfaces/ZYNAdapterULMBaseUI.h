// The platform's adapter of panel items: every operation answers E_NOTIMPL
// (outputs untouched) until a derived class gives its own.
#pragma once

#include "ZYNIULMBaseUI.h"

// Gives every operation of ZYNIULMBaseUI an overrider, so none of them stays pure and a derived
// item replaces just those it supports. Panels call through the interface, and virtual dispatch
// reaches the derived version or, failing that, the one declared here. The class has no data
// members of its own: a label, index or mode that must survive between a Set and the matching Get
// has to be stored by the derived class.
class ZYNAdapterULMBaseUI : public ZYNIULMBaseUI {
  ZYN_DECLARE_CLASS(ZYNAdapterULMBaseUI)
 public:
  ZYNAdapterULMBaseUI();
  HRESULT GetLabel(ZYNUnicodeString& label) override;
  HRESULT SetLabel(const ZYNUnicodeString& label) override;
  HRESULT IsEditableValue(unsigned char& editable) override;
  HRESULT GetDropList(ZYNListValZYNUnicodeString& items) override;
  HRESULT GetIcon(ZYNUnicodeString& iconName) override;
  HRESULT GetStyle(int& style) override;
  HRESULT GetDescription(ZYNUnicodeString& description) override;
  // Because the default leaves the pointer as it was, a caller should start it at null and test
  // the result before using it.
  HRESULT GetImage(ZYNPixelImage** image) override;
  HRESULT GetName(ZYNUnicodeString& name) override;
  HRESULT GetThumbDisplay(int& display) override;
  HRESULT GetTilesImage(ZYNPixelImage** image) override;
  HRESULT GetTilesDisplay(int& display) override;
  HRESULT GetProperties(ZYNListValZYNUnicodeString& properties) override;
  HRESULT SetIndex(int index) override;
  HRESULT GetIndexValue(int& index) override;
  HRESULT GetBoundingRadius(double& radius) override;
  HRESULT GetBoundingBox(ZYN2DBoundingBox& box) override;
  HRESULT GetContextualMenu(ZYNBaseUnknown** menu) override;
  HRESULT GetRep(ZYNBaseUnknown** rep) override;
  HRESULT Get2DRep(ZYNBaseUnknown** rep) override;
  HRESULT GetStartZoomTime(double& seconds) override;
  HRESULT OnDoubleClick() override;
  HRESULT Get3DThumbnailRep(ZYNBaseUnknown** rep) override;
  HRESULT Set3DThumbnailRep(ZYNBaseUnknown* rep) override;
  HRESULT SetTurtable3DRepMode(int mode) override;
  HRESULT GetTurtable3DRepMode(int& mode) override;
  HRESULT GetProxyTurnTable3DRepWash(ZYNBaseUnknown** rep) override;
  HRESULT OnDrag() override;
  HRESULT CreateObjectPath(ZYNBaseUnknown** path) override;
  HRESULT GetIconTitle(ZYNUnicodeString& title) override;
  HRESULT GetIntrospectable(ZYNBaseUnknown** introspectable) override;
  HRESULT OnDrop(ZYNBaseUnknown* dropped) override;
  // An ordinary virtual operation that returns a result, separate from the C++ destructor below.
  HRESULT Delete() override;
  HRESULT SetBackgroundColor(unsigned int rgba) override;

 protected:
  ~ZYNAdapterULMBaseUI() override;
};

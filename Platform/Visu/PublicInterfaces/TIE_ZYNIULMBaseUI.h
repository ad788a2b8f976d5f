// The forwarding of ZYNIULMBaseUI to an implementation class that declares
// its operations (an adapter-derived extension): ZYNTie<TIEZYNIULMBaseUI,
// Impl, kind> is the forwarder.
#pragma once

#include "ZYNIULMBaseUI.h"
#include "ZYNTie.h"

// Implements the interface by handing its operations to the Impl object that TieImpl() gives, with
// no state of its own. Impl needs operations of the same names that accept these arguments, but
// they need not be virtual. They are bound at compile time, so a missing one shows up as a compile
// error when the forwarder is instantiated, not as a failed call.
template <class Impl>
class TIEZYNIULMBaseUI : public ZYNTieBase<ZYNIULMBaseUI, Impl> {
 public:
  TIEZYNIULMBaseUI(Impl* impl, ZYNTieKind kind) : ZYNTieBase<ZYNIULMBaseUI, Impl>(impl, kind) {}
  // The base depends on Impl, so without this-> the compiler would not look for TieImpl there. The
  // implementation's HRESULT goes back to the caller unchanged.
  HRESULT GetLabel(ZYNUnicodeString& label) override { return this->TieImpl()->GetLabel(label); }
  HRESULT SetLabel(const ZYNUnicodeString& label) override { return this->TieImpl()->SetLabel(label); }
  // The implementation must take an unsigned char here too; a bool reference would not bind to it.
  HRESULT IsEditableValue(unsigned char& editable) override { return this->TieImpl()->IsEditableValue(editable); }
  HRESULT GetDropList(ZYNListValZYNUnicodeString& items) override { return this->TieImpl()->GetDropList(items); }
  HRESULT GetIcon(ZYNUnicodeString& iconName) override { return this->TieImpl()->GetIcon(iconName); }
  HRESULT GetStyle(int& style) override { return this->TieImpl()->GetStyle(style); }
  HRESULT GetDescription(ZYNUnicodeString& description) override { return this->TieImpl()->GetDescription(description); }
  // The address of the caller's pointer is passed on as it is. No reference is counted here, so
  // the ownership of the image follows from what the implementation does.
  HRESULT GetImage(ZYNPixelImage** image) override { return this->TieImpl()->GetImage(image); }
  HRESULT GetName(ZYNUnicodeString& name) override { return this->TieImpl()->GetName(name); }
  HRESULT GetThumbDisplay(int& display) override { return this->TieImpl()->GetThumbDisplay(display); }
  HRESULT GetTilesImage(ZYNPixelImage** image) override { return this->TieImpl()->GetTilesImage(image); }
  HRESULT GetTilesDisplay(int& display) override { return this->TieImpl()->GetTilesDisplay(display); }
  HRESULT GetProperties(ZYNListValZYNUnicodeString& properties) override { return this->TieImpl()->GetProperties(properties); }
  HRESULT SetIndex(int index) override { return this->TieImpl()->SetIndex(index); }
  HRESULT GetIndexValue(int& index) override { return this->TieImpl()->GetIndexValue(index); }
  HRESULT GetBoundingRadius(double& radius) override { return this->TieImpl()->GetBoundingRadius(radius); }
  HRESULT GetBoundingBox(ZYN2DBoundingBox& box) override { return this->TieImpl()->GetBoundingBox(box); }
  HRESULT GetContextualMenu(ZYNBaseUnknown** menu) override { return this->TieImpl()->GetContextualMenu(menu); }
  HRESULT GetRep(ZYNBaseUnknown** rep) override { return this->TieImpl()->GetRep(rep); }
  HRESULT Get2DRep(ZYNBaseUnknown** rep) override { return this->TieImpl()->Get2DRep(rep); }
  HRESULT GetStartZoomTime(double& seconds) override { return this->TieImpl()->GetStartZoomTime(seconds); }
  HRESULT OnDoubleClick() override { return this->TieImpl()->OnDoubleClick(); }
  HRESULT Get3DThumbnailRep(ZYNBaseUnknown** rep) override { return this->TieImpl()->Get3DThumbnailRep(rep); }
  // No AddRef or Release surrounds the call; an implementation that keeps the representation must
  // see to its lifetime.
  HRESULT Set3DThumbnailRep(ZYNBaseUnknown* rep) override { return this->TieImpl()->Set3DThumbnailRep(rep); }
  HRESULT SetTurtable3DRepMode(int mode) override { return this->TieImpl()->SetTurtable3DRepMode(mode); }
  HRESULT GetTurtable3DRepMode(int& mode) override { return this->TieImpl()->GetTurtable3DRepMode(mode); }
  HRESULT GetProxyTurnTable3DRepWash(ZYNBaseUnknown** rep) override { return this->TieImpl()->GetProxyTurnTable3DRepWash(rep); }
  HRESULT OnDrag() override { return this->TieImpl()->OnDrag(); }
  HRESULT CreateObjectPath(ZYNBaseUnknown** path) override { return this->TieImpl()->CreateObjectPath(path); }
  HRESULT GetIconTitle(ZYNUnicodeString& title) override { return this->TieImpl()->GetIconTitle(title); }
  HRESULT GetIntrospectable(ZYNBaseUnknown** introspectable) override { return this->TieImpl()->GetIntrospectable(introspectable); }
  HRESULT OnDrop(ZYNBaseUnknown* dropped) override { return this->TieImpl()->OnDrop(dropped); }
  // Calls the implementation's own Delete operation; this line does not itself destroy the
  // forwarder.
  HRESULT Delete() override { return this->TieImpl()->Delete(); }
  // A pure virtual operation added to the interface needs a line like these, or the forwarder
  // stays abstract and cannot be created.
  HRESULT SetBackgroundColor(unsigned int rgba) override { return this->TieImpl()->SetBackgroundColor(rgba); }
};

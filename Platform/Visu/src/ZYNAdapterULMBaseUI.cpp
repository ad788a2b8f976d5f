/*
 * Answers the calls of a user interface description, such as labels, icons, images and drag
 * events, with E_NOTIMPL. The methods read and write no state, so they can be called in any order
 * and a derived class can replace one without regard to the others.
 */
#include "ZYNAdapterULMBaseUI.h"

// COM identifies an interface by this value alone: changing one digit makes it a different
// interface to whoever asks for it.
const IID IID_ZYNIULMBaseUI = {0xC78FD3FD, 0x09E9, 0x4754, {0xB8, 0xC5, 0xFE, 0x0B, 0x8D, 0xA4, 0x4E, 0xE8}};

ZYN_IMPLEMENT_CLASS(ZYNAdapterULMBaseUI, ZYNMetaKind_Class, ZYNBaseUnknown::MetaObject(), "ZYNNull", "Visu")

ZYNAdapterULMBaseUI::ZYNAdapterULMBaseUI() = default;
ZYNAdapterULMBaseUI::~ZYNAdapterULMBaseUI() = default;

// The output parameter is left as the caller passed it, here and in the getters below. Test the
// HRESULT before reading the value.
HRESULT ZYNAdapterULMBaseUI::GetLabel(ZYNUnicodeString&) { return E_NOTIMPL; }
HRESULT ZYNAdapterULMBaseUI::SetLabel(const ZYNUnicodeString&) { return E_NOTIMPL; }
// E_NOTIMPL is a failure code, so a caller can tell "no answer" from an answer of "not editable".
HRESULT ZYNAdapterULMBaseUI::IsEditableValue(unsigned char&) { return E_NOTIMPL; }
HRESULT ZYNAdapterULMBaseUI::GetDropList(ZYNListValZYNUnicodeString&) { return E_NOTIMPL; }
HRESULT ZYNAdapterULMBaseUI::GetIcon(ZYNUnicodeString&) { return E_NOTIMPL; }
HRESULT ZYNAdapterULMBaseUI::GetStyle(int&) { return E_NOTIMPL; }
HRESULT ZYNAdapterULMBaseUI::GetDescription(ZYNUnicodeString&) { return E_NOTIMPL; }
// The pointer is not set to null either: a caller that releases it afterwards must have
// initialised it.
HRESULT ZYNAdapterULMBaseUI::GetImage(ZYNPixelImage**) { return E_NOTIMPL; }
HRESULT ZYNAdapterULMBaseUI::GetName(ZYNUnicodeString&) { return E_NOTIMPL; }
HRESULT ZYNAdapterULMBaseUI::GetThumbDisplay(int&) { return E_NOTIMPL; }
HRESULT ZYNAdapterULMBaseUI::GetTilesImage(ZYNPixelImage**) { return E_NOTIMPL; }
HRESULT ZYNAdapterULMBaseUI::GetTilesDisplay(int&) { return E_NOTIMPL; }
HRESULT ZYNAdapterULMBaseUI::GetProperties(ZYNListValZYNUnicodeString&) { return E_NOTIMPL; }
HRESULT ZYNAdapterULMBaseUI::SetIndex(int) { return E_NOTIMPL; }
HRESULT ZYNAdapterULMBaseUI::GetIndexValue(int&) { return E_NOTIMPL; }
HRESULT ZYNAdapterULMBaseUI::GetBoundingRadius(double&) { return E_NOTIMPL; }
HRESULT ZYNAdapterULMBaseUI::GetBoundingBox(ZYN2DBoundingBox&) { return E_NOTIMPL; }
HRESULT ZYNAdapterULMBaseUI::GetContextualMenu(ZYNBaseUnknown**) { return E_NOTIMPL; }
HRESULT ZYNAdapterULMBaseUI::GetRep(ZYNBaseUnknown**) { return E_NOTIMPL; }
HRESULT ZYNAdapterULMBaseUI::Get2DRep(ZYNBaseUnknown**) { return E_NOTIMPL; }
HRESULT ZYNAdapterULMBaseUI::GetStartZoomTime(double&) { return E_NOTIMPL; }
HRESULT ZYNAdapterULMBaseUI::OnDoubleClick() { return E_NOTIMPL; }
HRESULT ZYNAdapterULMBaseUI::Get3DThumbnailRep(ZYNBaseUnknown**) { return E_NOTIMPL; }
// The argument is neither kept nor reference counted, so ownership stays with the caller.
HRESULT ZYNAdapterULMBaseUI::Set3DThumbnailRep(ZYNBaseUnknown*) { return E_NOTIMPL; }
HRESULT ZYNAdapterULMBaseUI::SetTurtable3DRepMode(int) { return E_NOTIMPL; }
HRESULT ZYNAdapterULMBaseUI::GetTurtable3DRepMode(int&) { return E_NOTIMPL; }
HRESULT ZYNAdapterULMBaseUI::GetProxyTurnTable3DRepWash(ZYNBaseUnknown**) { return E_NOTIMPL; }
HRESULT ZYNAdapterULMBaseUI::OnDrag() { return E_NOTIMPL; }
HRESULT ZYNAdapterULMBaseUI::CreateObjectPath(ZYNBaseUnknown**) { return E_NOTIMPL; }
HRESULT ZYNAdapterULMBaseUI::GetIconTitle(ZYNUnicodeString&) { return E_NOTIMPL; }
HRESULT ZYNAdapterULMBaseUI::GetIntrospectable(ZYNBaseUnknown**) { return E_NOTIMPL; }
HRESULT ZYNAdapterULMBaseUI::OnDrop(ZYNBaseUnknown*) { return E_NOTIMPL; }
// Nothing is destroyed here; the object is still alive after the call.
HRESULT ZYNAdapterULMBaseUI::Delete() { return E_NOTIMPL; }
HRESULT ZYNAdapterULMBaseUI::SetBackgroundColor(unsigned int) { return E_NOTIMPL; }

/*
 * Holds the properties of a sheet in facets: projection, positioning, print area, format and
 * scale. Getters read plain fields and many setters also count their calls, so writes can be
 * checked afterwards. AddSheetProperties equips an existing sheet, while NewLayoutSheet builds a
 * sheet instance that refers to a separate layout and sheet object.
 */
#include "SimSheetProperties.h"

#include "SimDrafting.h"
#include "SimKnowledge.h"
#include "SimLayoutModel.h"
#include "ZYNIDibFormat.h"

namespace sim::drafting {

HRESULT DftSheetFacet::GetProjectionMethod(int& out) {
  out = projection;
  return S_OK;
}
HRESULT DftSheetFacet::SetProjectionMethod(int method) {
  projection = method;
  // Counts calls, not changes: setting the same method twice adds two.
  ++writes;
  return S_OK;
}

HRESULT GenerativeSheetFacet::GetGenerativePositioning(int& out) {
  // On a preset failure the caller's value stays as it was.
  if (SUCCEEDED(readAnswer)) out = positioning;
  return readAnswer;
}
HRESULT GenerativeSheetFacet::SetGenerativePositioning(int p) {
  positioning = p;
  ++writes;
  return S_OK;
}

HRESULT PrintAreaFacet::IsActive(bool& out) {
  out = active;
  return S_OK;
}
HRESULT PrintAreaFacet::SetActive(bool on) {
  active = on;
  ++activeWrites;
  return S_OK;
}
HRESULT PrintAreaFacet::GetArea(double out[4]) {
  if (FAILED(readAnswer)) return readAnswer;
  for (int i = 0; i < 4; ++i) out[i] = area[i];
  return S_OK;
}
HRESULT PrintAreaFacet::SetArea(const double in[4]) {
  for (int i = 0; i < 4; ++i) area[i] = in[i];
  // Kept apart from activeWrites, so a change of area can be told from switching the area on or
  // off.
  ++areaWrites;
  return S_OK;
}

HRESULT SheetFormatFacet::GetFormat(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  // S_FALSE passes a SUCCEEDED test, so a caller has to check the pointer too before using it.
  if (!format) return S_FALSE;
  return format->QueryInterface(iid, out);
}
HRESULT SheetFormatFacet::SetFormat(ZYNBaseUnknown* f) {
  ZYNIDibFormat_var typed(f);
  // An object that does not answer ZYNIDibFormat is refused before a field or the counter changes.
  if (!typed) return E_INVALIDARG;
  // The owning object is stored instead of the interface pointer, so GetFormat can query it for
  // other interfaces.
  format = Ref<ZYNBaseUnknown>(OwnerOf(typed.get()));
  double w = 0, h = 0;
  typed->GetSize(w, h);
  // A new format brings its own size and replaces the width and height held so far; the
  // orientation is left alone.
  width = w;
  height = h;
  ++formatWrites;
  return S_OK;
}
HRESULT SheetFormatFacet::GetOrientation(int& out) {
  out = orientation;
  return S_OK;
}
HRESULT SheetFormatFacet::SetOrientation(int o) {
  orientation = o;
  return S_OK;
}
HRESULT SheetFormatFacet::GetFormatDisplay(bool& out) {
  out = display;
  return S_OK;
}
HRESULT SheetFormatFacet::SetFormatDisplay(bool on) {
  display = on;
  return S_OK;
}
HRESULT SheetFormatFacet::GetSize(double& w, double& h) {
  w = width;
  h = height;
  return S_OK;
}
HRESULT SheetFormatFacet::GetFormatSource(ZYNIDibFormatSource_var& out) {
  out = ZYNIDibFormatSource_var(source.get());
  return out ? S_OK : E_FAIL;
}

HRESULT AutomationSheetFacet::put_Scale(double scale) {
  ++writes;
  // The scale lands on the SheetFacet of the same owner. Without an owner or that facet nothing is
  // stored, yet the call is counted and still returns S_OK.
  if (auto* sheet = OwnerOf(this) ? OwnerOf(this)->Get<SheetFacet>() : nullptr) sheet->scale = scale;
  return S_OK;
}

HRESULT DifSheetFacet::GetScale(double& out) {
  out = scale;
  return S_OK;
}
HRESULT DifSheetFacet::SetScale(double s) {
  scale = s;
  return S_OK;
}
HRESULT DifSheetFacet::GetProjectionMethod(ZYNUnicodeString& out) {
  out = ZYNUnicodeString(projection.c_str());
  return S_OK;
}
HRESULT DifSheetFacet::SetProjectionMethod(const ZYNUnicodeString& m) {
  projection = m.ToUTF8();
  return S_OK;
}

HRESULT SheetInstanceFacet::GetLayout(ZYNBaseUnknown_var& out) {
  out = ZYNBaseUnknown_var(layout.get());
  // The output is assigned in both cases, so a failure also replaces what the caller had there.
  return layout ? S_OK : E_FAIL;
}
HRESULT SheetInstanceFacet::GetSheetObject(ZYNIDifSheet_var& out) {
  out = ZYNIDifSheet_var(sheetObject.get());
  return out ? S_OK : E_FAIL;
}

SheetFormatFacet* AddSheetProperties(Object& sheet, Object* format, Object* source) {
  knowledge::SetAlias(sheet, sheet.name);
  sheet.Add<DftSheetFacet>();
  sheet.Add<GenerativeSheetFacet>();
  sheet.Add<PrintAreaFacet>();
  sheet.Add<AutomationSheetFacet>();
  sheet.Add<RedrawFacet>();
  auto* f = sheet.Add<SheetFormatFacet>();
  // Format and size are set directly instead of through SetFormat, so formatWrites does not count
  // this setup.
  f->format = format;
  f->source = source;
  // A null format, or one without the ZYNIDibFormat interface, leaves the facet's starting size in
  // place.
  if (ZYNIDibFormat_var typed{static_cast<ZYNBaseUnknown*>(format)}) typed->GetSize(f->width, f->height);
  return f;
}

Ref<Object> NewLayoutSheet(const std::string& name, bool scaleUsed) {
  auto sheet = Object::Make("DifSheetInstance");
  sheet->name = name;
  knowledge::SetAlias(*sheet, name);
  auto layout = Object::Make("DifLayout");
  // The flag becomes a number on the layout: true gives 1, false gives 0.
  layout->Add<layout::LayoutFacet>()->annotation = scaleUsed ? 1 : 0;
  auto sheetObject = Object::Make("DifSheet");
  sheetObject->Add<DifSheetFacet>();
  auto* instance = sheet->Add<SheetInstanceFacet>();
  // The instance refers to both objects, which is how GetLayout and GetSheetObject find them
  // later.
  instance->layout = layout.get();
  instance->sheetObject = sheetObject.get();
  sheet->Add<SheetFormatFacet>();
  sheet->Add<RedrawFacet>();
  return sheet;
}

}  // namespace sim::drafting

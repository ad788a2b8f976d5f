/*
 * Checks names for custom formats and implements the facets behind formats and their sources.
 * MakeFormat builds plain and custom formats alike; a source calls it to create a custom format,
 * which it then keeps in its list. A custom format's size lives in the FormatFacet of the same
 * object, so both facets must be present. The getters and the source's methods return their
 * configured failure before they write a result.
 */
#include "ZYNDfsFormatManagementToolbox.h"

#include <cstdio>
#include <set>
#include <string>

#include "SimFormats.h"
#include "SimJournal.h"
#include "SimReset.h"
#include "ZYNIDibCustomFormat.h"
#include "ZYNIDibFormat.h"
#include "ZYNIDibFormatSource.h"

const IID IID_ZYNIDibFormat = {0x5A1D4101, 0x1F00, 0x4A00, {0x81, 0x00, 0x00, 0x00, 0x00, 0x00, 0x41, 0x01}};
const IID IID_ZYNIDibCustomFormat = {0x5A1D4102, 0x1F00, 0x4A00, {0x81, 0x00, 0x00, 0x00, 0x00, 0x00, 0x41, 0x02}};
const IID IID_ZYNIDibFormatSource = {0x5A1D4103, 0x1F00, 0x4A00, {0x81, 0x00, 0x00, 0x00, 0x00, 0x00, 0x41, 0x03}};

namespace {
std::set<std::string>& Reserved() {
  // Created on first use and not destroyed, so names can be reserved whatever the order of static
  // initialisation.
  static auto* names = new std::set<std::string>();
  return *names;
}
const bool g_reset = sim::RegisterReset([] { Reserved().clear(); });

std::string Number(double value) {
  char buffer[32];
  // %g keeps six significant digits and drops trailing zeros: 297.0 gives "297" and 1234567 gives
  // "1.23457e+06".
  std::snprintf(buffer, sizeof buffer, "%g", value);
  return buffer;
}
}  // namespace

bool ZYNDfsFormatManagementToolbox::IsNameValidForCustomFormat(const ZYNUnicodeString& name, ZYNBaseUnknown*) {
  // A name made of blanks alone is refused like an empty one.
  if (name.Strip(ZYNUnicodeString::ZYNStripModeBoth).IsNull()) return false;
  std::string text = name.ToUTF8();
  if (text.find_first_of("\\/:*?\"<>|") != std::string::npos) return false;
  // Reserved names are compared exactly, with case and outer blanks counting.
  return Reserved().count(text) == 0;
}

namespace sim::drafting {
void ReserveFormatName(const std::string& name) { Reserved().insert(name); }

HRESULT FormatFacet::GetName(ZYNUnicodeString& out) {
  if (FAILED(nameAnswer)) return nameAnswer;
  out = ZYNUnicodeString(name);
  return S_OK;
}

HRESULT FormatFacet::GetSize(double& w, double& h) {
  if (FAILED(sizeAnswer)) return sizeAnswer;
  w = width;
  h = height;
  return S_OK;
}

HRESULT FormatFacet::GetOrientationMode(int& out) {
  if (FAILED(modeAnswer)) return modeAnswer;
  out = mode;
  return S_OK;
}

HRESULT CustomFormatFacet::SetSize(double longSide, double shortSide) {
  Object* owner = OwnerOf(this);
  // CustomFormatFacet holds no size itself: it writes to its neighbour, where FormatFacet::GetSize
  // reads it back.
  FormatFacet* format = owner ? owner->Get<FormatFacet>() : nullptr;
  if (!format) return E_FAIL;
  // The long side becomes the width and the short side the height, whatever the orientation mode;
  // the two are not compared or swapped.
  format->width = longSide;
  format->height = shortSide;
  Journal::Record("drafting.format.size",
                  {{"format", format->name}, {"long", Number(longSide)}, {"short", Number(shortSide)}});
  return S_OK;
}

HRESULT FormatSourceFacet::GetFormats(ZYNListValZYNBaseUnknown_var& out) {
  if (FAILED(listAnswer)) return listAnswer;
  // Formats are appended, so what the caller's list already holds stays.
  for (const Ref<ZYNBaseUnknown>& f : formats) out.Append(ZYNBaseUnknown_var(f.get()));
  return S_OK;
}

HRESULT FormatSourceFacet::CreateCustomFormat(const ZYNUnicodeString& name, ZYNBaseUnknown*& out, int mode) {
  out = nullptr;
  // Recorded before the answer is checked, so a refused creation also appears in the journal.
  Journal::Record("drafting.format.create", {{"name", name.ToUTF8()}, {"mode", std::to_string(mode)}});
  if (FAILED(createAnswer)) return createAnswer;
  // The size comes from this source's settings, and the format starts with orientation mode 0.
  Ref<Object> format = MakeFormat(name.ToUTF8(), newWidth, newHeight, 0, true);
  formats.push_back(Ref<ZYNBaseUnknown>(format.get()));
  // The list holds one reference; this second one goes to the caller, who must release it.
  format->AddRef();
  out = format.get();
  return S_OK;
}

Ref<Object> MakeFormat(const std::string& name, double width, double height, int mode, bool custom) {
  Ref<Object> format = Object::Make(custom ? "DibCustomFormat" : "DibFormat");
  format->name = name;
  auto* facet = format->Add<FormatFacet>();
  // The name is kept on the object and on the facet; GetName reads the facet's.
  facet->name = name;
  facet->width = width;
  facet->height = height;
  facet->mode = mode;
  if (custom) format->Add<CustomFormatFacet>();
  return format;
}

Ref<Object> MakeFormatSource(const std::vector<Ref<Object>>& formats) {
  Ref<Object> source = Object::Make("DibFormatSource");
  auto* facet = source->Add<FormatSourceFacet>();
  // The source shares the given formats instead of copying them.
  for (const Ref<Object>& f : formats) facet->formats.push_back(Ref<ZYNBaseUnknown>(f.get()));
  return source;
}
}  // namespace sim::drafting

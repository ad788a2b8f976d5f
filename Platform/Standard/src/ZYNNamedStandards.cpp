// Named standards of the stand-in: XML files in the folders of the standards
// path (read with pugixml), the standard services that list and read them,
// documents' standard managers and sheet styles, and default formats.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <system_error>

#include "SimNamedStandards.h"
#include "SimReset.h"
#include "SimStandard.h"
#include "SimViewText.h"
#include "ZYNAnnStandardServices.h"
#include "ZYNDftFormatToolbox.h"
#include "ZYNDftStandardServices.h"
#include "ZYNDftStandardToolbox.h"
#include "ZYNIStandardUIObject.h"

// Queries compare identifiers byte by byte, so this value must differ from that of every other
// interface.
const IID IID_ZYNIDftStandardManager = {0x5A2C9201, 0x7B68, 0x4D28, {0x95, 0x02, 0x00, 0x00, 0x00, 0x00, 0x92, 0x01}};

namespace {

namespace fs = std::filesystem;
using sim::standards::SheetStyle;

// State shared by the whole process: the XML files lie on disk under `root`, while default formats
// live only in memory.
struct Store {
  fs::path root;  // made when the first file is written
  // One more than the highest folder number used so far, not the number of folders that exist.
  int folders = 0;
  std::map<std::string, SheetStyle> defaultFormats;
};

Store& TheStore() {
  static Store store;
  return store;
}

// Deletes the temporary tree and empties the store. The empty root makes the next Folder call
// create a new directory.
void RemoveFiles() {
  Store& s = TheStore();
  if (!s.root.empty()) {
    // The error code overload keeps a failed deletion from throwing during a reset.
    std::error_code ignored;
    fs::remove_all(s.root, ignored);
  }
  s = Store();
}
const bool g_reset = sim::RegisterReset(RemoveFiles, 50);

// Gives the path of a numbered folder, making it and, on first use, the root. Adding a standard
// goes through here, so the readers can take an empty root to mean that no file was written.
fs::path Folder(int folder) {
  Store& s = TheStore();
  if (s.root.empty()) {
    std::string pattern = (fs::temp_directory_path() / "zyn-standards-XXXXXX").string();
    // mkdtemp overwrites the X characters in place, so it needs the string's writable buffer.
    if (!mkdtemp(pattern.data())) return {};
    s.root = pattern;
  }
  const fs::path path = s.root / std::to_string(folder);
  fs::create_directories(path);
  // Raises the scan limit: Folder(2) on a new store sets it to 3, and lookups then try 0, 1 and 2
  // even though 0 and 1 were not made.
  s.folders = std::max(s.folders, folder + 1);
  return path;
}

// The file of a named standard: the first folder that holds it.
fs::path FileOf(const ZYNUnicodeString& name) {
  Store& s = TheStore();
  if (s.root.empty() || name.IsNull()) return {};
  // Lower folder numbers win: a standard in folders 0 and 1 is read from 0.
  for (int f = 0; f < s.folders; ++f) {
    const fs::path file = s.root / std::to_string(f) / (name.ToUTF8() + ".xml");
    if (fs::is_regular_file(file)) return file;
  }
  return {};
}

// Succeeds when the file exists, parses as XML and has a `standard` root element; the services
// that read a standard by name all start here.
bool Load(const ZYNUnicodeString& name, pugi::xml_document& document) {
  const fs::path file = FileOf(name);
  return !file.empty() && document.load_file(file.c_str()) && document.child("standard");
}

ZYNDrwStdSheetStyle ToStyle(const SheetStyle& s) {
  ZYNDrwStdSheetStyle style;
  style.name = ZYNUnicodeString(s.name.c_str());
  style.scale = s.scale;
  style.orientation = s.orientation;
  style.flag = s.flag ? 1 : 0;
  style.format.name = ZYNUnicodeString(s.format.c_str());
  style.format.width = s.width;
  style.format.height = s.height;
  style.format.orientationMode = s.orientationMode;
  style.format.projection = s.projection;
  return style;
}

// Copies the styles into a new array that passes to the caller and needs delete[]. An empty list
// gives null, 0 and S_FALSE, which still passes SUCCEEDED, so callers must look at the count.
HRESULT NewArray(const std::vector<SheetStyle>& from, ZYNDrwStdSheetStyle*& styles, int& count) {
  styles = nullptr;
  count = 0;
  if (from.empty()) return S_FALSE;
  styles = new ZYNDrwStdSheetStyle[from.size()];
  for (std::size_t i = 0; i < from.size(); ++i) styles[i] = ToStyle(from[i]);
  count = static_cast<int>(from.size());
  return S_OK;
}

// Appends to `names` without clearing it, folder by folder. With b and a in folder 0 and a in
// folder 1, the result is a, b, a.
HRESULT List(ZYNListValZYNUnicodeString& names, bool outOfTheBoxOnly) {
  Store& s = TheStore();
  if (s.root.empty()) return S_OK;
  for (int f = 0; f < s.folders; ++f) {
    std::vector<std::string> found;
    std::error_code error;
    // With the error code, a folder number that was never made yields no entries instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(s.root / std::to_string(f), error))
      if (entry.path().extension() == ".xml") found.push_back(entry.path().stem().string());
    // Directory iteration has no defined order; sorting makes the list repeatable within a folder.
    std::sort(found.begin(), found.end());
    for (const std::string& name : found) {
      if (outOfTheBoxOnly) {
        pugi::xml_document document;
        // Opens the file in the folder being listed, not through FileOf, so a name present in two
        // folders is judged by each file's own mark.
        const fs::path file = s.root / std::to_string(f) / (name + ".xml");
        // A file that does not parse, or has no `ootb` attribute, is left out here, though the
        // unfiltered list still names it.
        if (!document.load_file(file.c_str()) || !document.child("standard").attribute("ootb").as_bool()) continue;
      }
      names.Append(ZYNUnicodeString(name.c_str()));
    }
  }
  return S_OK;
}

// Goes from any interface, facet or extension to the component it belongs to, where the facets are
// looked up. Null when there is no object or it is not a sim::Object.
sim::Object* OwnerOf(ZYNBaseUnknown* object) {
  return object ? dynamic_cast<sim::Object*>(const_cast<ZYNBaseUnknown*>(object->Identity())) : nullptr;
}

}  // namespace

HRESULT ZYNDftStandardServices::ListStandards(ZYNListValZYNUnicodeString& names, int) { return List(names, false); }

HRESULT ZYNDftStandardServices::ListOOTBStandards(ZYNListValZYNUnicodeString& names) { return List(names, true); }

HRESULT ZYNAnnStandardServices::CheckXMLStructure() {
  pugi::xml_document document;
  return Load(_name, document) ? S_OK : E_FAIL;
}

// Reads the styles back from the file using the element and attribute names that AddNamedStandard
// writes; the two must change together.
HRESULT ZYNAnnStandardServices::GetAvailableSheetStyles(ZYNDrwStdSheetStyle*& styles, int& count) {
  styles = nullptr;
  count = 0;
  pugi::xml_document document;
  if (!Load(_name, document)) return E_FAIL;
  std::vector<SheetStyle> found;
  for (pugi::xml_node node : document.child("standard").children("sheetStyle")) {
    SheetStyle s;
    s.name = node.attribute("name").as_string();
    // A missing scale reads as 1.0 and a missing flag as true; the other attributes fall back to
    // zero or empty text.
    s.scale = node.attribute("scale").as_double(1.0);
    s.orientation = node.attribute("orientation").as_int();
    s.flag = node.attribute("flag").as_bool(true);
    // Without a `format` child this is a null node, whose attributes read as their defaults, so
    // the style is still listed.
    pugi::xml_node format = node.child("format");
    s.format = format.attribute("name").as_string();
    s.width = format.attribute("width").as_double();
    s.height = format.attribute("height").as_double();
    s.orientationMode = format.attribute("orientationMode").as_int();
    s.projection = format.attribute("projection").as_int();
    found.push_back(s);
  }
  return NewArray(found, styles, count);
}

HRESULT ZYNAnnStandardServices::GetStandardParentName(ZYNUnicodeString& parent) {
  pugi::xml_document document;
  if (!Load(_name, document)) return E_FAIL;
  // A standard without a parent gives an empty text and S_OK; E_FAIL is kept for a file that
  // cannot be loaded.
  parent = ZYNUnicodeString(document.child("standard").attribute("parent").as_string());
  return S_OK;
}

// Takes the styles from the facet on the object, not from a file. E_FAIL means no usable object;
// S_FALSE means no facet, no styles set or an empty list.
HRESULT ZYNDftStandardToolbox::GetImbeddedSheetStyles(ZYNBaseUnknown* context, ZYNDrwStdSheetStyle*& styles,
                                                      int& count) {
  styles = nullptr;
  count = 0;
  sim::Object* owner = OwnerOf(context);
  if (!owner) return E_FAIL;
  auto* facet = owner->Get<sim::standards::SheetStylesFacet>();
  return facet && facet->styles ? NewArray(*facet->styles, styles, count) : S_FALSE;
}

HRESULT ZYNDftStandardToolbox::GetCurrentStandard(ZYNBaseUnknown* context, const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  sim::Object* owner = OwnerOf(context);
  auto* facet = owner ? owner->Get<sim::standards::SheetStylesFacet>() : nullptr;
  if (!facet || !facet->currentStandard) return E_FAIL;
  // The interface comes with a reference that the caller releases; a standard lacking it returns
  // the query's own failure.
  return facet->currentStandard->QueryInterface(iid, out);
}

// Reads the facet on the standard's own component; the second argument is not used.
HRESULT ZYNDftStandardToolbox::GetStandardSheetStyles(ZYNIDrwStandard* standard, ZYNIDftStandard*,
                                                      ZYNDrwStdSheetStyle*& styles, int& count) {
  styles = nullptr;
  count = 0;
  sim::Object* owner = OwnerOf(standard);
  if (!owner) return E_FAIL;
  auto* facet = owner->Get<sim::standards::SheetStylesFacet>();
  return facet && facet->styles ? NewArray(*facet->styles, styles, count) : S_FALSE;
}

HRESULT ZYNDftFormatToolbox::GetDefaultFormatPropertiesForStandard(const ZYNUnicodeString& standard,
                                                                   ZYNDrwStdSheetFormat& format) {
  // Looks up with find, so asking for an unknown standard adds no entry, and `format` stays as it
  // was on failure.
  auto it = TheStore().defaultFormats.find(standard.ToUTF8());
  if (it == TheStore().defaultFormats.end()) return E_FAIL;
  // Only the format part of the stored style is handed out; its scale, orientation and flag are
  // dropped.
  format = ToStyle(it->second).format;
  return S_OK;
}

namespace sim::standards {

void AddNamedStandard(const NamedStandard& standard) {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("standard");
  root.append_attribute("name") = standard.name.c_str();
  root.append_attribute("ootb") = standard.outOfTheBox;
  root.append_attribute("parent") = standard.parent.c_str();
  for (const SheetStyle& s : standard.styles) {
    pugi::xml_node node = root.append_child("sheetStyle");
    node.append_attribute("name") = s.name.c_str();
    node.append_attribute("scale") = s.scale;
    node.append_attribute("orientation") = s.orientation;
    node.append_attribute("flag") = s.flag;
    pugi::xml_node format = node.append_child("format");
    format.append_attribute("name") = s.format.c_str();
    format.append_attribute("width") = s.width;
    format.append_attribute("height") = s.height;
    format.append_attribute("orientationMode") = s.orientationMode;
    format.append_attribute("projection") = s.projection;
  }
  // Saving again under the same name and folder replaces the earlier file.
  document.save_file((Folder(standard.folder) / (standard.name + ".xml")).c_str());
}

// The tag is cut off, so parsing fails: ListStandards still gives the name, while
// CheckXMLStructure returns E_FAIL if this is the first folder holding it.
void AddMalformedStandard(const std::string& name, int folder) {
  std::ofstream(Folder(folder) / (name + ".xml")) << "<standard name=\"" << name << "\"><sheetStyle";
}

void SetDefaultFormat(const std::string& standard, const SheetStyle& format) {
  TheStore().defaultFormats[standard] = format;
}

HRESULT StandardManagerFacet::GetCurrentStandardName(wchar_t*& name) {
  name = nullptr;
  if (!current) return E_FAIL;
  const std::wstring text(current->begin(), current->end());
  // One extra place for the terminator, which the copy below includes: "ISO" takes 4 wide
  // characters.
  name = new wchar_t[text.size() + 1];
  std::copy(text.c_str(), text.c_str() + text.size() + 1, name);
  return S_OK;
}

// Adds the facet on first use and returns the same one afterwards, so successive settings add up
// on one object.
SheetStylesFacet& SheetStylesOf(Object& object) {
  SheetStylesFacet* facet = object.Get<SheetStylesFacet>();
  return facet ? *facet : *object.Add<SheetStylesFacet>();
}

// Builds the object only and writes no file; the services that read by name need AddNamedStandard
// as well.
Ref<Object> NewNamedStandardObject(const std::string& name) {
  Ref<Object> standard = Object::Make("DrwStandard");
  standard->name = name;
  standard->Add<sim::standard::StandardFacet>();
  // The name is kept twice, as narrow text on the object and as wide text in this facet, so a
  // rename must change both.
  standard->Add<sim::drafting::DftStandardFacet>()->name = std::wstring(name.begin(), name.end());
  return standard;
}

}  // namespace sim::standards

const IID IID_ZYNIStandardUIAttribute = {0x5A2C9202, 0x7B68, 0x4D28, {0x95, 0x02, 0x00, 0x00, 0x00, 0x00, 0x92, 0x02}};
const IID IID_ZYNIStandardUIObject = {0x5A2C9203, 0x7B68, 0x4D28, {0x95, 0x02, 0x00, 0x00, 0x00, 0x00, 0x92, 0x03}};
const IID IID_ZYNIStandardValue = {0x5A2C9204, 0x7B68, 0x4D28, {0x95, 0x02, 0x00, 0x00, 0x00, 0x00, 0x92, 0x04}};

/*
 * Keeps generative view styles in a container object linked to the drawing through the owner field
 * of its SpecObjectFacet. ManagerOf follows that link, and AddEmbeddedStyle creates the container
 * on first need. Each style records its container and its users, from which the manager works out
 * which styles are unused. Style names from XML come from reading a directory on each call, and
 * files that cannot be used are journaled and skipped.
 */
#include "SimGenerativeStyles.h"

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>

#include "SimDrafting.h"
#include "SimJournal.h"
#include "SimViewText.h"

namespace sim::gvs {

namespace {
// Goes from an interface pointer to the implementing Object and its StyleFacet. Null, a foreign
// implementation or an object without the facet all give null.
StyleFacet* StyleOf(ZYNBaseUnknown* object) {
  Object* owner = object ? dynamic_cast<Object*>(object->GetImpl()) : nullptr;
  return owner ? owner->Get<StyleFacet>() : nullptr;
}

void XmlError(const std::string& file, const std::string& message, std::ptrdiff_t offset) {
  Journal::Record("gvs.xmlError", {{"file", file}, {"message", message}, {"offset", std::to_string(offset)}});
}

// The style files of the directory, by file name.
std::vector<std::filesystem::path> StyleFiles(const std::string& directory) {
  std::vector<std::filesystem::path> files;
  if (directory.empty()) return files;
  std::error_code ec;
  // The error_code overloads keep file system errors from throwing. A directory that cannot be
  // opened gives an empty list, and an error midway ends the walk with the files found so far.
  for (std::filesystem::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().extension() == ".xml") files.push_back(it->path());
  // Directory iteration has no defined order, so sorting makes the resulting name list repeatable.
  std::sort(files.begin(), files.end());
  return files;
}
}  // namespace

ZYNListValZYNBaseUnknown_var* StyleFacet::GetUsers(ZYNBaseUnknown* styleContainer) {
  auto* list = new ZYNListValZYNBaseUnknown_var;
  // Users are listed only for the container this style belongs to. Any other container, or null,
  // gets an empty list rather than a null pointer.
  if (!styleContainer || !container || styleContainer->IsEqual(container) != 1) return list;
  for (const auto& user : users) list->Append(ZYNBaseUnknown_var(user.get()));
  return list;
}

ZYNIDftGVSProperties_var ManagerFacet::GetGVS(const ZYNUnicodeString& name) {
  for (const auto& style : embedded)
    if (StyleOf(style.get())->name == name) return ZYNIDftGVSProperties_var(style.get());
  return ZYNIDftGVSProperties_var();
}

HRESULT ManagerFacet::RemoveGVS(ZYNIDftGVSProperties* style) {
  StyleFacet* facet = StyleOf(style);
  auto it = std::find_if(embedded.begin(), embedded.end(),
                         [&](const Ref<Object>& s) { return facet && s->Get<StyleFacet>() == facet; });
  if (it == embedded.end()) return E_FAIL;
  if (FAILED(facet->removeAnswer)) return facet->removeAnswer;
  // Recorded before the erase, which may drop the last reference to the style and its facet.
  Journal::Record("gvs.remove", {{"name", facet->name.ToUTF8()}});
  embedded.erase(it);
  return S_OK;
}

ZYNListValZYNBaseUnknown_var ManagerFacet::GetEmbeddedGVS() {
  ZYNListValZYNBaseUnknown_var list;
  for (const auto& style : embedded) list.Append(ZYNBaseUnknown_var(style.get()));
  return list;
}

ZYNListValZYNBaseUnknown_var ManagerFacet::GetUnusedEmbeddedGVS() {
  ZYNListValZYNBaseUnknown_var list;
  for (const auto& style : embedded)
    if (style->Get<StyleFacet>()->users.empty()) list.Append(ZYNBaseUnknown_var(style.get()));
  return list;
}

ZYNListValZYNUnicodeString ManagerFacet::GetXMLGVSNames() {
  ZYNListValZYNUnicodeString names;
  for (const auto& file : StyleFiles(xmlDirectory)) {
    // The parser would take a directory's size for a file's.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
      XmlError(file.string(), "not a regular file", 0);
      continue;
    }
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_file(file.c_str());
    if (!parsed) {
      XmlError(file.string(), parsed.description(), parsed.offset);
      continue;
    }
    const pugi::xml_node root = document.document_element();
    const pugi::xml_attribute name = root.attribute("Name");
    // The root must be GenerativeViewStyle with a non-empty Name: <GenerativeViewStyle Name="A"/>
    // yields A, while Name="" or another root element is journaled and skipped.
    if (std::string(root.name()) != "GenerativeViewStyle" || name.empty() || !*name.value()) {
      XmlError(file.string(), "no generative view style named", 0);
      continue;
    }
    names.Append(ZYNUnicodeString(name.value()));
  }
  return names;
}

HRESULT OverloadOwnerFacet::UpdateFromStyle() {
  ++updates;
  Object* view = OwnerOf(this);
  Journal::Record("gvs.update", {{"view", view ? view->name : std::string()}});
  return S_OK;
}

// The drawing must already have a SpecObjectFacet. A second call points the drawing at a new,
// empty manager.
ManagerFacet* AttachStyleManager(Object& drawing) {
  Ref<Object> container = Object::Make("DftGVSContainer");
  auto* manager = container->Add<ManagerFacet>();
  drawing.Get<drafting::SpecObjectFacet>()->owner = container.get();
  return manager;
}

ManagerFacet* ManagerOf(Object& drawing) {
  auto* feature = drawing.Get<drafting::SpecObjectFacet>();
  Object* container = feature ? dynamic_cast<Object*>(feature->owner.get()) : nullptr;
  return container ? container->Get<ManagerFacet>() : nullptr;
}

Object* AddEmbeddedStyle(Object& drawing, const std::string& name) {
  ManagerFacet* manager = ManagerOf(drawing);
  if (!manager) manager = AttachStyleManager(drawing);
  Ref<Object> style = Object::Make("DftGVS");
  style->name = name;
  auto* facet = style->Add<StyleFacet>();
  facet->name = ZYNUnicodeString(name);
  // GetUsers compares its argument with this container, so without it the style would report no
  // users.
  facet->container = OwnerOf(manager);
  manager->embedded.push_back(style);
  // The pointer carries no reference of its own; the manager's embedded list holds the style until
  // RemoveGVS.
  return style.get();
}

// Adds without looking for duplicates, so a user given twice is listed twice. One entry is enough
// to keep the style out of the unused list.
void UseStyle(Object& style, Object& user) { style.Get<StyleFacet>()->users.emplace_back(&user); }

OverloadOwnerFacet* MakeOverloadOwner(Object& view) { return view.Add<OverloadOwnerFacet>(); }

Ref<Object> NewHlrViewOf(Object& view) {
  Ref<Object> hlr = Object::Make("HLRView");
  hlr->name = view.name + ".HLR";
  hlr->Add<drafting::HlrViewFacet>();
  // The father link leads from the new view back to its source view; a view named Front gets
  // Front.HLR.
  hlr->Add<drafting::SpecObjectFacet>()->father = &view;
  return hlr;
}

}  // namespace sim::gvs

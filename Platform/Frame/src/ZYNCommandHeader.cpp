/*
 * Keeps a map from name to header and lets callers register, look up, start and unregister
 * headers. Lookups and registration lend the pointer without adding a reference, so it is good
 * only while the entry stands. Registering a name that is taken replaces the old header, and a
 * reset empties the map.
 */
#include "ZYNCommandHeader.h"

#include <map>

#include "SimJournal.h"
#include "SimMenu.h"
#include "SimReset.h"
#include "ZYNCheckHeader.h"
#include "ZYNRadioHeader.h"

namespace {
// The platform's list of registered headers, each held by one reference.
std::map<ZYNString, ZYNCommandHeader*>& List() {
  // The map is never deleted, so it stays usable while other statics are being destroyed.
  static auto* list = new std::map<ZYNString, ZYNCommandHeader*>();
  return *list;
}
void ClearList() {
  auto& list = List();
  while (!list.empty()) {
    ZYNCommandHeader* header = list.begin()->second;
    // The entry leaves the map before the release, so code run by the header's destructor cannot
    // look up a dying header.
    list.erase(list.begin());
    header->Release();
  }
}
const bool g_reset = sim::RegisterReset(ClearList, 100);
}  // namespace

ZYN_IMPLEMENT_CLASS(ZYNCommandHeader, ZYNMetaKind_Class, ZYNBaseUnknown::MetaObject(), "ZYNCommandHeader", "Frame")
ZYN_IMPLEMENT_CLASS(ZYNCheckHeader, ZYNMetaKind_Class, ZYNCommandHeader::MetaObject(), "ZYNCheckHeader", "Frame")
ZYN_IMPLEMENT_CLASS(ZYNRadioHeader, ZYNMetaKind_Class, ZYNCommandHeader::MetaObject(), "ZYNRadioHeader", "Frame")

ZYNCommandHeader* ZYNCommandHeader::GetHeaderFromList(const ZYNString& name, int) {
  auto it = List().find(name);
  return it == List().end() ? nullptr : it->second;
}

HRESULT ZYNCommandHeader::StartCommand() {
  // The list knows the names; a header that left it starts nameless.
  std::string name;
  for (const auto& [n, header] : List())
    if (header == this) name = n.CastToCharPtr();
  sim::Journal::Record("header.triggered", {{"name", name}});
  return S_OK;
}

namespace sim::menu {
ZYNCommandHeader* RegisterHeader(const ZYNString& name, HeaderKind kind) {
  ZYNCommandHeader* header = nullptr;
  switch (kind) {
    case HeaderKind::Plain:
      header = new ZYNCommandHeader();
      break;
    case HeaderKind::Check:
      header = new ZYNCheckHeader();
      break;
    case HeaderKind::Radio:
      header = new ZYNRadioHeader();
      break;
  }
  // emplace leaves an existing entry untouched, so the old header has to go first; otherwise the
  // new one would stay out of the list and leak.
  UnregisterHeader(name);
  List().emplace(name, header);
  return header;
}
void RegisterHeaders(std::initializer_list<const char*> names, HeaderKind kind) {
  for (const char* name : names) RegisterHeader(name, kind);
}
void UnregisterHeader(const ZYNString& name) {
  auto it = List().find(name);
  if (it == List().end()) return;
  ZYNCommandHeader* header = it->second;
  List().erase(it);
  header->Release();
}
}  // namespace sim::menu

/*
 * Keeps the process-wide dictionary of which implementation answers an interface for a late type,
 * along with declared interfaces, class factories and the links of chained forwarders. A module
 * object runs a table of registration functions; what they register is stamped with the module's
 * name, and its destructor withdraws it by that name. A lookup goes from the late type up through
 * its declared bases and takes the first entry that matches the interface and whose condition
 * holds.
 */
#include "ZYNDictionary.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <map>
#include <memory>
#include <unordered_map>

#include "ZYNObjectModelInternal.h"
#include "ZYNSysLog.h"
#include "ZYNTie.h"

namespace {

// Each one is allocated on its own, so pointers to it from the index and from FindImplementation
// survive growth of the list. They end when its module is withdrawn.
struct Implementation {
  std::string lateType;
  IID iid;
  // Mutable: a condition named at registration is looked up on first use.
  mutable zyn::internal::DictionaryImpl impl;
  std::string module;
};
struct Interface {
  ZYNInterfaceEntry entry;
  const ZYNMetaClass* meta;
};
struct ClassFactory {
  std::string className;
  ZYNFactory factory;
  std::string module;
};

struct ObjectModeler {
  std::vector<std::unique_ptr<Implementation>> implementations;
  // An index of raw pointers into `implementations`; it must be rebuilt whenever entries are
  // removed.
  std::unordered_map<std::string, std::vector<const Implementation*>> byLateType;
  // Follows registration order, so the same entry comes first as before the rebuild.
  void Reindex() {
    byLateType.clear();
    for (const auto& i : implementations) byLateType[i->lateType].push_back(i.get());
  }
  std::vector<Interface> interfaces;
  std::vector<ClassFactory> factories;
  std::map<std::string, std::string> lateTypeBases;
  std::vector<ZYNOMModule*> modules;
  // Set while a module's constructor runs its table; registrations made outside one carry empty
  // texts here.
  std::string loadingModule;
  std::string loadingLibrary;
};

ObjectModeler& OM() {
  // Never destroyed: libraries may withdraw their registrations during the
  // process's own static destruction.
  static auto* om = new ObjectModeler();
  return *om;
}

// A component object that has nothing but a late type.
class ZYNBareObject : public ZYNBaseUnknown {
 public:
  explicit ZYNBareObject(const char* lateType) : _lateType(lateType ? lateType : "") {}
  const char* GetLateType() const override { return _lateType.c_str(); }

 private:
  std::string _lateType;
};

// The file of the shared object that holds the code at `address`: "" for
// the program itself (and for an address no loaded object holds).
std::string LibraryOf(const void* address) {
  Dl_info info{};
  link_map* map = nullptr;
  if (!address || !dladdr1(address, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) || !map || !map->l_name)
    return std::string();
  return map->l_name;
}

// The exported function `name` of an already loaded library ("" the
// program, whose search covers the libraries it was linked with). The
// library is never loaded here: only one that is in the process is asked.
ZYNImplementationCondition FindExportedCondition(const std::string& library, const std::string& name) {
  void* handle = library.empty() ? dlopen(nullptr, RTLD_LAZY) : dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD);
  if (!handle) return nullptr;
  void* symbol = dlsym(handle, name.c_str());
  dlclose(handle);  // balances this lookup's own reference; the library stays loaded
  return reinterpret_cast<ZYNImplementationCondition>(symbol);
}

// Whether the implementation applies to the object: no condition, or its
// condition answers 1.
bool Applies(zyn::internal::DictionaryImpl& impl, const std::string& lateType, ZYNBaseUnknown* object) {
  if (impl.named && !impl.resolved) {
    kvr::internal::om_guard guard;
    if (!impl.resolved) {
      impl.condition = FindExportedCondition(impl.library, impl.conditionName);
      // Set even when nothing was found, so the search and its error line are not repeated at each
      // query.
      impl.resolved = true;
      if (!impl.condition) {
        std::string text = "implementation condition " + impl.conditionName + " not found for " + lateType;
        ZYNSysLogError(text.c_str());
      }
    }
  }
  if (!impl.HasCondition()) return true;
  // A null condition here is a named one that was not found; the entry then does not apply, rather
  // than applying unconditionally.
  return impl.condition && impl.condition(object) == 1;
}

}  // namespace

namespace zyn::internal {
// Entries for the exact late type are tried before those of its bases, and within one type in the
// order of registration.
const DictionaryImpl* FindImplementation(ZYNBaseUnknown* object, const char* lateType, const IID& iid) {
  if (!lateType) return nullptr;
  ObjectModeler& om = OM();
  std::string type = lateType;
  // The limit ends the walk when declared bases form a cycle, such as A to B to A.
  for (int depth = 0; depth < 64 && !type.empty(); ++depth) {
    auto found = om.byLateType.find(type);
    if (found != om.byLateType.end())
      for (const Implementation* i : found->second)
        if (i->iid == iid && Applies(i->impl, i->lateType, object)) return &i->impl;
    auto base = om.lateTypeBases.find(type);
    if (base == om.lateTypeBases.end()) break;
    type = base->second;
  }
  return nullptr;
}
}  // namespace zyn::internal

HRESULT ZYNFillDictionary(const char* lateType, const IID& iid, ZYNFactory factory, const ZYNMetaClass* impl,
                          ZYNTieFactory tie, ZYNImplementationCondition condition, const char* conditionName) {
  // Without a factory the forwarder answers over the object itself.
  if (!lateType || !*lateType || (!factory && !tie)) return E_INVALIDARG;
  ObjectModeler& om = OM();
  // The name matters only when no condition function is given directly.
  const bool named = !condition && conditionName && *conditionName;
  auto found = om.byLateType.find(lateType);
  if (found != om.byLateType.end())
    for (const Implementation* i : found->second)
      if (i->iid == iid && !i->impl.HasCondition() && !condition && !named) return S_FALSE;  // the first one wins
  zyn::internal::DictionaryImpl entry;
  entry.factory = factory;
  entry.meta = impl;
  entry.tie = tie;
  entry.condition = condition;
  entry.conditionName = conditionName ? conditionName : "";
  entry.named = named;
  // Stored now because the named condition is searched later, when loadingLibrary no longer tells
  // where the entry came from.
  entry.library = om.loadingLibrary;
  om.implementations.push_back(
      std::make_unique<Implementation>(Implementation{lateType, iid, std::move(entry), om.loadingModule}));
  om.byLateType[lateType].push_back(om.implementations.back().get());
  return S_OK;
}

// The interface id decides: declaring a known id again gives back the first meta-class, whatever
// the new name. A meta-class already registered under the name, for instance by ZYNInterfaceMeta
// for a forwarder, is reused with the framework and base it has.
const ZYNMetaClass* ZYNDeclareInterface(const char* name, const IID& iid, const char* framework,
                                        const ZYNMetaClass* base) {
  if (!name) return nullptr;
  ObjectModeler& om = OM();
  for (const Interface& i : om.interfaces)
    if (i.entry.iid == iid) return i.meta;
  const ZYNMetaClass* meta = ZYNMetaClass::Find(name);
  if (!meta) meta = ZYNMetaClass::Create(name, ZYNMetaKind_Interface, name, framework, base, &iid);
  om.interfaces.push_back({{name, iid, framework ? framework : "", om.loadingModule}, meta});
  return meta;
}

// Finds or creates the meta-class without listing the interface, so ZYNFindInterface does not know
// it from this call. One lock spans both steps, so two threads asking here for the same name do
// not create it twice.
const ZYNMetaClass* ZYNInterfaceMeta(const char* name, const IID& iid) {
  if (!name) return nullptr;
  kvr::internal::om_guard guard;
  if (const ZYNMetaClass* meta = ZYNMetaClass::Find(name)) return meta;
  return ZYNMetaClass::Create(name, ZYNMetaKind_Interface, name, "", ZYNBaseUnknown::MetaObject(), &iid);
}

// The first factory of a class name stays; a later one is refused with S_FALSE.
HRESULT ZYNRegisterClassFactory(const char* className, ZYNFactory factory) {
  if (!className || !factory) return E_INVALIDARG;
  ObjectModeler& om = OM();
  for (const ClassFactory& f : om.factories)
    if (f.className == className) return S_FALSE;
  om.factories.push_back({className, factory, om.loadingModule});
  return S_OK;
}

ZYNBaseUnknown* ZYNCreateInstance(const char* className) {
  if (!className) return nullptr;
  for (const ClassFactory& f : OM().factories)
    if (f.className == className) return f.factory();
  return nullptr;
}

// A late type has one base, and a later declaration replaces it. Naming itself as base is ignored.
void ZYNDeclareLateTypeBase(const char* lateType, const char* baseLateType) {
  if (!lateType || !baseLateType || std::string(lateType) == baseLateType) return;
  OM().lateTypeBases[lateType] = baseLateType;
}

// A null late type becomes an empty one, for which FindImplementation finds nothing.
ZYNBaseUnknown* ZYNObject(const char* lateType) { return new ZYNBareObject(lateType); }

std::vector<ZYNDictionaryEntry> ZYNListDictionary() {
  std::vector<ZYNDictionaryEntry> out;
  for (const auto& i : OM().implementations) {
    const ZYNInterfaceEntry* itf = ZYNFindInterface(i->iid);
    // An interface that was not declared is listed by its id in text form.
    out.push_back({i->lateType, itf ? itf->name : ZYNGUIDToString(i->iid), i->iid,
                   i->impl.meta ? i->impl.meta->GetClassName() : "", i->module, i->impl.tie != nullptr,
                   i->impl.conditionName});
  }
  return out;
}

std::vector<ZYNInterfaceEntry> ZYNListInterfaces() {
  std::vector<ZYNInterfaceEntry> out;
  for (const Interface& i : OM().interfaces) out.push_back(i.entry);
  return out;
}

std::vector<std::string> ZYNListClassFactories() {
  std::vector<std::string> out;
  for (const ClassFactory& f : OM().factories) out.push_back(f.className);
  return out;
}

// The pointer leads into the list of interfaces, so use it before the next declaration or
// withdrawal moves the entries.
const ZYNInterfaceEntry* ZYNFindInterface(const IID& iid) {
  for (const Interface& i : OM().interfaces)
    if (i.entry.iid == iid) return &i.entry;
  return nullptr;
}

ZYNOMModule::ZYNOMModule(const char* name, const ZYNRegistrationFunction* table) : _name(name ? name : "") {
  ObjectModeler& om = OM();
  om.modules.push_back(this);
  // The library is the one that holds the registration functions.
  if (table && *table) _library = LibraryOf(reinterpret_cast<const void*>(*table));
  // Saved and put back at the end, so that a module constructed from within a registration
  // function leaves the outer module's stamp intact.
  std::string previous = om.loadingModule;
  std::string previousLibrary = om.loadingLibrary;
  om.loadingModule = _name;
  om.loadingLibrary = _library;
  // The table ends at its first null entry. A null table registers nothing, but the module is
  // still listed.
  for (const ZYNRegistrationFunction* f = table; f && *f; ++f) {
    (*f)();
    ++_count;
  }
  om.loadingModule = previous;
  om.loadingLibrary = previousLibrary;
}

// Everything stamped with this module's name goes. Late type bases carry no stamp and stay, as do
// the meta-classes, which live as long as the process.
ZYNOMModule::~ZYNOMModule() {
  ObjectModeler& om = OM();
  auto mine = [this](const std::string& module) { return module == _name; };
  std::erase_if(om.implementations, [&](const auto& i) { return mine(i->module); });
  // Must follow the erase at once: the index still points at the entries just freed.
  om.Reindex();
  std::erase_if(om.interfaces, [&](const Interface& i) { return mine(i.entry.module); });
  std::erase_if(om.factories, [&](const ClassFactory& f) { return mine(f.module); });
  std::erase(om.modules, this);
}

const ZYNOMModule* ZYNOMModule::Find(const char* name) {
  if (!name) return nullptr;
  for (const ZYNOMModule* m : OM().modules)
    if (m->_name == name) return m;
  return nullptr;
}

namespace {
// Holds no references. The forwarder removes its link in its destructor and keeps the
// implementation alive until after that, so both pointers hold while the link exists.
struct TieLink {
  const ZYNBaseUnknown* implementation;
  IID iid;
  ZYNBaseUnknown* tie;
};
std::vector<TieLink>& TieLinks() {
  static auto* links = new std::vector<TieLink>();
  return *links;
}
}  // namespace

ZYNBaseUnknown* ZYNTieLinkFind(const ZYNBaseUnknown* implementation, const IID& iid) {
  kvr::internal::om_guard guard;
  for (const TieLink& l : TieLinks())
    if (l.implementation == implementation && l.iid == iid) {
      l.tie->AddRef();
      return l.tie;
    }
  return nullptr;
}

void ZYNTieLinkAdd(const ZYNBaseUnknown* implementation, const IID& iid, ZYNBaseUnknown* tie) {
  kvr::internal::om_guard guard;
  TieLinks().push_back({implementation, iid, tie});
}

void ZYNTieLinkRemove(const ZYNBaseUnknown* implementation, const IID& iid, const ZYNBaseUnknown* tie) {
  kvr::internal::om_guard guard;
  // The forwarder is compared too, so that it removes only its own link when another one is linked
  // for the same implementation and interface.
  std::erase_if(TieLinks(),
                [&](const TieLink& l) { return l.implementation == implementation && l.iid == iid && l.tie == tie; });
}

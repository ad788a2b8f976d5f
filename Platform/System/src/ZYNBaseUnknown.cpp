/*
 * Implements reference counting, identity and interface queries for component objects, together
 * with the registry of meta-classes. A query asks the object itself first, passes on to its owner
 * or host if it has one, then tries the facets, and last the dictionary, which may create an
 * extension or a forwarder on demand. Facets and data extensions share their owner's reference
 * count and die with it, while a code extension counts for itself and holds a reference on its
 * host. Attaching, finding and destroying these parts work on one list kept in the extended
 * object.
 */
#include "ZYNBaseUnknown.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <utility>

#include "SimJournal.h"
#include "ZYNDictionary.h"
#include "ZYNObjectModelInternal.h"
#include "ZYNWeakRef.h"

const IID IID_ZYNBaseUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

namespace {
std::atomic<long> g_liveObjects{0};
// Recursive because a thread that holds the lock can take it again: CreateTie calls Create, and
// both lock.
std::recursive_mutex g_omMutex;

// Allocated on first use and never freed, so that lookups still work during static destruction.
std::map<std::string, const ZYNMetaClass*>& MetaRegistry() {
  static auto* registry = new std::map<std::string, const ZYNMetaClass*>();
  return *registry;
}
}  // namespace

std::string ZYNGUIDToString(const GUID& id) {
  // The text takes 38 characters and the closing NUL; IID_ZYNBaseUnknown becomes
  // {00000000-0000-0000-C000-000000000046}.
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", id.Data1, id.Data2,
                id.Data3, id.Data4[0], id.Data4[1], id.Data4[2], id.Data4[3], id.Data4[4], id.Data4[5], id.Data4[6],
                id.Data4[7]);
  return buffer;
}

namespace kvr::internal {
om_guard::om_guard() { g_omMutex.lock(); }
om_guard::~om_guard() { g_omMutex.unlock(); }
}  // namespace kvr::internal

// Registers the new meta-class under its class name. A second one of the same name takes over the
// registry entry, while pointers to the first stay valid.
const ZYNMetaClass* ZYNMetaClass::Create(const char* className, int kind, const char* lateType, const char* framework,
                                         const ZYNMetaClass* base, const IID* iid) {
  kvr::internal::om_guard guard;
  auto* meta = new ZYNMetaClass();
  meta->_className = className ? className : "";
  meta->_kind = kind;
  // Needs _className set already, since that is the late type when none is given.
  meta->_lateType = lateType ? lateType : meta->_className;
  meta->_framework = framework ? framework : "";
  meta->_base = base;
  if (iid) {
    meta->_iid = *iid;
    meta->_hasIID = true;
  }
  // Meta-classes live as long as the process: handles to them are kept by
  // every object of the class.
  MetaRegistry()[meta->_className] = meta;
  return meta;
}

const ZYNMetaClass* ZYNMetaClass::Find(const char* className) {
  if (!className) return nullptr;
  kvr::internal::om_guard guard;
  auto it = MetaRegistry().find(className);
  return it == MetaRegistry().end() ? nullptr : it->second;
}

// Compares names, not addresses, from this class up through its bases, so a class is a kind of
// itself.
bool ZYNMetaClass::IsAKindOf(const char* className) const {
  if (!className) return false;
  for (const ZYNMetaClass* m = this; m; m = m->_base)
    if (m->_className == className) return true;
  return false;
}

const ZYNMetaClass* ZYNMetaClass::CreateTie(const char* className, const IID& iid, const char* interfaceName,
                                            const ZYNMetaClass* interfaceMeta, const ZYNMetaClass* implementation) {
  // Create enters the meta-class in the registry before its last two fields are set; holding the
  // lock until the end keeps Find from handing it out half filled.
  kvr::internal::om_guard guard;
  const ZYNMetaClass* meta = Create(className, ZYNMetaKind_Tie, className,
                                    implementation ? implementation->GetFramework() : "", interfaceMeta, &iid);
  auto* writable = const_cast<ZYNMetaClass*>(meta);
  writable->_interfaceName = interfaceName ? interfaceName : "";
  writable->_implementation = implementation;
  return meta;
}

void ZYNMetaClass::DeclareExtensionOf(const char* lateType) const {
  if (lateType) _extended.emplace_back(lateType);
}

ZYN_IMPLEMENT_CLASS(ZYNBaseUnknown, ZYNMetaKind_Class, nullptr, "ZYNBaseUnknown", "System")

ZYNBaseUnknown::ZYNBaseUnknown() { ++g_liveObjects; }
// A copy is a component of its own: it takes over no owner, host, attachments or weak link, and
// adds one to the live count like any new object.
ZYNBaseUnknown::ZYNBaseUnknown(const ZYNBaseUnknown&) : ZYNBaseUnknown() {}

ZYNBaseUnknown::~ZYNBaseUnknown() {
  ExpireWeakLink();
  _weak.reset();
  if (_attached) {
    // Data extensions and facets die with the object they extend; a code
    // extension holds its object, so none is alive here.
    auto attached = std::move(_attached);
    // Last attached goes first. The list was moved out beforehand, so _attached is already null
    // while the parts are being destroyed.
    for (auto it = attached->rbegin(); it != attached->rend(); ++it)
      if (it->kind != Attachment::Kind::CodeExtension) Destroy(it->object);
  }
  // A code extension strikes itself from its host's list before it lets go of the host, because
  // that Release may destroy the host and the list with it.
  if (ZYNBaseUnknown* host = std::exchange(_host, nullptr)) {
    if (host->_attached) std::erase_if(*host->_attached, [this](const Attachment& a) { return a.object == this; });
    host->Release();
  }
  --g_liveObjects;
}

long ZYNBaseUnknown::LiveObjects() { return g_liveObjects.load(); }

// An owned part keeps no count of its own in use: its references go to the owner, so holding a
// facet keeps the whole component alive. A code extension has a host but no owner, and so counts
// for itself.
ULONG ZYNBaseUnknown::AddRef() {
  if (_owner) return _owner->AddRef();
  return ++_refCount;
}

ULONG ZYNBaseUnknown::Release() {
  if (_owner) return _owner->Release();
  // Kept in a local because the object, and its counter, may be gone when the value is returned.
  ULONG left = --_refCount;
  if (left == 0) {
    // Weak references see the object gone before its destructors run.
    ExpireWeakLink();
    delete this;
  }
  return left;
}

// Creates the link on first demand; later calls share it, so that one write in ExpireWeakLink
// reaches every weak reference.
std::shared_ptr<ZYNWeakLink> ZYNBaseUnknown::GetWeakLink() const {
  if (!_weak) _weak = std::make_shared<ZYNWeakLink>(ZYNWeakLink{const_cast<ZYNBaseUnknown*>(this)});
  return _weak;
}

void ZYNBaseUnknown::ExpireWeakLink() {
  // The link itself stays until the object is gone, so that its destructors
  // can still be told from other objects by it.
  if (_weak) _weak->object = nullptr;
}

ULONG ZYNBaseUnknown::GetRefCount() const { return _owner ? _owner->GetRefCount() : _refCount.load(); }

const ZYNMetaClass* ZYNBaseUnknown::GetMetaObject() const { return MetaObject(); }

HRESULT ZYNBaseUnknown::ChangeComponentState(ComponentState from, ComponentState to,
                                             const ZYNSysChangeComponentStateContext* context) {
  if (!_attached) return S_OK;
  // A copy, with references: an attached object may let go of others while
  // it changes state.
  std::vector<ZYNBaseUnknown_var> attached;
  for (const Attachment& a : *_attached) attached.emplace_back(a.object);
  // The parts change state in the order they were attached. Their results are not looked at.
  for (const ZYNBaseUnknown_var& object : attached) object->ChangeComponentState(from, to, context);
  return S_OK;
}

const char* ZYNBaseUnknown::GetLateType() const { return GetMetaObject()->GetLateType(); }

const char* ZYNBaseUnknown::IsA() const { return GetMetaObject()->GetClassName(); }

bool ZYNBaseUnknown::IsAKindOf(const char* className) const { return GetMetaObject()->IsAKindOf(className); }

// Gives a bare pointer without adding a reference; the callers settle the count, as QueryInterface
// does right after.
void* ZYNBaseUnknown::FindOwnInterface(const IID& iid) {
  // An extension answers the base interface through its extended object, so
  // that the base interface identifies the component.
  if (iid == IID_ZYNBaseUnknown && !_owner && !_host) return this;
  return nullptr;
}

// Flag 1 gives the object itself, any other value its owner or host. This climbs one level only,
// whereas Identity goes on to the outermost object.
ZYNBaseUnknown* ZYNBaseUnknown::GetImpl(int flag) const {
  if (flag == 1) return const_cast<ZYNBaseUnknown*>(this);
  if (_owner) return _owner;
  return _host ? _host : const_cast<ZYNBaseUnknown*>(this);
}

const ZYNBaseUnknown* ZYNBaseUnknown::Identity() const {
  if (_owner) return _owner->Identity();
  return _host ? _host->Identity() : this;
}

// Two parts are equal when they end at the same outermost object, so a facet equals its owner.
// Null equals nothing.
int ZYNBaseUnknown::IsEqual(const ZYNBaseUnknown* other) const {
  return other && Identity() == other->Identity() ? 1 : 0;
}

HRESULT ZYNBaseUnknown::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  if (void* own = FindOwnInterface(iid)) {
    AddRef();
    *out = own;
    return S_OK;
  }
  // An attached part answers only its own interfaces and leaves the rest to the object it extends,
  // so that a query gives the same choice of siblings from any part.
  if (_owner) return _owner->QueryInterface(iid, out);
  if (_host) return _host->QueryInterface(iid, out);
  if (_attached) {
    for (const Attachment& a : *_attached) {
      // Extensions are skipped here and reached through the dictionary instead, where the
      // conditions of their entries are checked.
      if (a.kind != Attachment::Kind::Facet) continue;
      if (void* p = a.object->FindOwnInterface(iid)) {
        // The reference is taken on this object, since a facet shares its count.
        AddRef();
        *out = p;
        return S_OK;
      }
    }
  }
  return QueryDictionary(iid, out);
}

HRESULT ZYNBaseUnknown::QueryDictionary(const IID& iid, void** out) {
  const zyn::internal::DictionaryImpl* impl = nullptr;
  if (std::strcmp(GetLateType(), "ZYNNull") == 0) {
    // A class without a late type of its own is looked up by its class name,
    // then by its bases' names.
    for (const ZYNMetaClass* m = GetMetaObject(); m && !impl; m = m->GetBase())
      impl = zyn::internal::FindImplementation(this, m->GetClassName(), iid);
  } else {
    impl = zyn::internal::FindImplementation(this, GetLateType(), iid);
  }
  if (!impl) return E_NOINTERFACE;
  if (!impl->factory) {
    // A forwarder over the object itself, with no extension between.
    if (!impl->tie) return E_NOINTERFACE;
    // The forwarder arrives with one reference, which goes to the caller on success and is
    // released when it does not answer the interface.
    ZYNBaseUnknown* tie = impl->tie(this);
    if (!tie) return E_NOINTERFACE;
    void* p = tie->FindOwnInterface(iid);
    if (!p) {
      tie->Release();
      return E_NOINTERFACE;
    }
    *out = p;
    return S_OK;
  }
  // The factory's address identifies the extension. Two dictionary entries with the same factory
  // therefore share one extension per object: the second query finds what the first one created.
  const void* key = reinterpret_cast<const void*>(impl->factory);
  // `extension` carries one reference that this function owns.
  ZYNBaseUnknown* extension = FindAttached(key);
  if (extension) {
    extension->AddRef();
  } else {
    extension = impl->factory();
    if (!extension) return E_OUTOFMEMORY;
    if (impl->meta && impl->meta->GetKind() == ZYNMetaKind_CodeExtension) {
      extension->HostOn(this, key);  // its creation reference is ours
    } else {
      // Attach first, then add the reference: once attached, AddRef counts on this object, which
      // is where the caller's Release will arrive.
      extension->ExtendAsData(this, key);
      extension->AddRef();
    }
  }
  ZYNBaseUnknown* answer = extension;
  if (impl->tie) {
    answer = impl->tie(extension);
    // The forwarder holds its own reference to the extension, so ours can go. If no forwarder came
    // back, this also destroys a code extension just created, whose destructor detaches it from
    // this object.
    extension->Release();
    if (!answer) return E_OUTOFMEMORY;
  }
  void* p = answer->FindOwnInterface(iid);
  if (!p) {
    answer->Release();
    return E_NOINTERFACE;
  }
  *out = p;  // hands the reference over
  return S_OK;
}

void ZYNBaseUnknown::AttachTo(ZYNBaseUnknown* owner, const void* key) { Attach(owner, key, Attachment::Kind::Facet); }

void ZYNBaseUnknown::ExtendAsData(ZYNBaseUnknown* owner, const void* key) {
  Attach(owner, key, Attachment::Kind::DataExtension);
}

// Does nothing when the owner is null or the object itself, or when the part is already attached:
// a part has at most one owner or host for life. No reference is taken on the owner, as the two
// would then keep each other alive.
void ZYNBaseUnknown::Attach(ZYNBaseUnknown* owner, const void* key, Attachment::Kind kind) {
  if (!owner || owner == this || _owner || _host) return;
  _owner = owner;
  if (!owner->_attached) owner->_attached = std::make_unique<std::vector<Attachment>>();
  owner->_attached->push_back({key, this, kind});
}

// Unlike Attach, this takes a reference on the host, which the extension's destructor gives back.
// The list entry holds none on the extension, so the extension goes when its last user lets go.
void ZYNBaseUnknown::HostOn(ZYNBaseUnknown* host, const void* key) {
  if (!host || host == this || _owner || _host) return;
  _host = host;
  host->AddRef();
  if (!host->_attached) host->_attached = std::make_unique<std::vector<Attachment>>();
  host->_attached->push_back({key, this, Attachment::Kind::CodeExtension});
}

ZYNBaseUnknown* ZYNBaseUnknown::FindAttached(const void* key) const {
  // Parts attached with a null key cannot be found this way.
  if (!_attached || !key) return nullptr;
  for (const Attachment& a : *_attached)
    if (a.key == key) return a.object;
  return nullptr;
}

void ZYNBaseUnknown::DetachAnswering(const IID& iid) {
  if (!_attached) return;
  // Entries leave the list before their objects are destroyed, because an owned part does not
  // remove itself from its owner's list. Code extensions stay, being governed by their own
  // references.
  std::vector<ZYNBaseUnknown*> gone;
  auto& list = *_attached;
  for (auto it = list.begin(); it != list.end();) {
    if (it->kind != Attachment::Kind::CodeExtension && it->object->FindOwnInterface(iid)) {
      gone.push_back(it->object);
      it = list.erase(it);
    } else {
      ++it;
    }
  }
  for (ZYNBaseUnknown* object : gone) Destroy(object);
}

// Gives back the same pointer without adding a reference; the test goes by class name along the
// bases.
ZYNBaseUnknown* ZYNSysDynamicCast(ZYNBaseUnknown* object, const ZYNMetaClass* meta) {
  if (!object || !meta) return nullptr;
  return object->IsAKindOf(meta->GetClassName()) ? object : nullptr;
}

void ZYNRaiseNullHandle(const char* interfaceName) {
  std::string name = interfaceName ? interfaceName : "?";
  // Recorded before the throw, so the journal has the event even when the exception is caught.
  sim::Journal::Record("nullhandle", {{"interface", name}});
  throw ZYNNullHandleError("use of a null " + name + " handle");
}

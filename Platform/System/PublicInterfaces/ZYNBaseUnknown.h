// Object model of the platform: result codes, interface identifiers,
// meta-classes, the reference-counted root of every component object and the
// smart interface handles.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

using HRESULT = std::int32_t;
using ULONG = std::uint32_t;

constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFFu);
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);

#define SUCCEEDED(hr) (static_cast<HRESULT>(hr) >= 0)
#define FAILED(hr) (static_cast<HRESULT>(hr) < 0)

// 128-bit identifier of an interface or a class.
struct GUID {
  std::uint32_t Data1;
  std::uint16_t Data2;
  std::uint16_t Data3;
  std::uint8_t Data4[8];
};
using IID = GUID;
using CLSID = GUID;

inline bool operator==(const GUID& a, const GUID& b) { return std::memcmp(&a, &b, sizeof(GUID)) == 0; }
inline bool operator!=(const GUID& a, const GUID& b) { return !(a == b); }

// "{D15F408E-86BB-457F-9C8A-6AFAEE320EE9}" form.
std::string ZYNGUIDToString(const GUID& id);

class ZYNBaseUnknown;
class ZYNSysChangeComponentStateContext;
// What an object shares with its weak references (ZYNWeakRef.h).
struct ZYNWeakLink;
using ZYNFactory = ZYNBaseUnknown* (*)();

// Meta-class kinds.
constexpr int ZYNMetaKind_Class = 1;          // a plain class
constexpr int ZYNMetaKind_CodeExtension = 2;  // an implementation without data of its own per object
constexpr int ZYNMetaKind_Interface = 3;      // an interface
constexpr int ZYNMetaKind_DataExtension = 4;  // an implementation created once per extended object
constexpr int ZYNMetaKind_Tie = 7;            // a generated forwarder of one interface to an implementation

// Describes a class of the component model. Created once per class (under the
// object modeler's guard) and kept until the process ends.
class ZYNMetaClass {
 public:
  // Creates and registers a meta-class; the strings are copied.
  static const ZYNMetaClass* Create(const char* className, int kind, const char* lateType, const char* framework,
                                    const ZYNMetaClass* base, const IID* iid = nullptr);
  // Creates and registers the meta-class of a forwarder (kind 7): the
  // forwarded interface (identifier, name, meta-class as base) and the
  // implementation it forwards to.
  static const ZYNMetaClass* CreateTie(const char* className, const IID& iid, const char* interfaceName,
                                       const ZYNMetaClass* interfaceMeta, const ZYNMetaClass* implementation);
  // A registered meta-class by class name, or null.
  static const ZYNMetaClass* Find(const char* className);

  const char* GetClassName() const { return _className.c_str(); }
  int GetKind() const { return _kind; }
  const char* GetLateType() const { return _lateType.c_str(); }
  const char* GetFramework() const { return _framework.c_str(); }
  const ZYNMetaClass* GetBase() const { return _base; }
  const IID* GetIID() const { return _hasIID ? &_iid : nullptr; }
  // Forwarders only: the forwarded interface's name and the implementation's
  // meta-class.
  const char* GetInterfaceName() const { return _interfaceName.c_str(); }
  const ZYNMetaClass* GetImplementation() const { return _implementation; }
  // True when this class or one of its bases has the given class name.
  bool IsAKindOf(const char* className) const;
  // Late types of which this implementation was declared an extension.
  const std::vector<std::string>& GetExtendedLateTypes() const { return _extended; }
  void DeclareExtensionOf(const char* lateType) const;

 private:
  ZYNMetaClass() = default;
  std::string _className;
  int _kind = 0;
  std::string _lateType;
  std::string _framework;
  const ZYNMetaClass* _base = nullptr;
  IID _iid{};
  bool _hasIID = false;
  std::string _interfaceName;
  const ZYNMetaClass* _implementation = nullptr;
  mutable std::vector<std::string> _extended;
};

namespace kvr::internal {
// The object modeler's guard around the one-time creation of meta-classes.
class om_guard {
 public:
  om_guard();
  ~om_guard();
  om_guard(const om_guard&) = delete;
  om_guard& operator=(const om_guard&) = delete;
};
}  // namespace kvr::internal

extern const IID IID_ZYNBaseUnknown;

// Reference-counted root of every component object. An object answers its own
// interfaces, then the objects attached to it (data extensions created from the
// dictionary, and the stand-in's facets), then the dictionary of
// implementations for its late type.
//
// Extensions come in two kinds. A data extension (and a facet) is made once
// per object and kept for the object's life; it shares the object's count.
// A code extension is made when it is asked for and none is alive for that
// object; it has a count of its own, keeps its object alive, and is destroyed
// with its last reference.
class ZYNBaseUnknown {
 public:
  ZYNBaseUnknown();
  ZYNBaseUnknown(const ZYNBaseUnknown&);  // a copy is a new object: count 1, nothing attached
  ZYNBaseUnknown& operator=(const ZYNBaseUnknown&) { return *this; }

  static const IID& ClassId() { return IID_ZYNBaseUnknown; }
  static constexpr const char* InterfaceName() { return "ZYNBaseUnknown"; }
  static const ZYNMetaClass* MetaObject();

  virtual HRESULT QueryInterface(const IID& iid, void** out);
  // The query by the interface's name, as the object modeler knows it: the
  // interface with a reference, or E_NOINTERFACE (out null) for a name it
  // does not know as an interface's or an interface the object lacks.
  HRESULT QueryInterfaceByName(const char* interfaceName, void** out);
  virtual ULONG AddRef();
  virtual ULONG Release();
  virtual const ZYNMetaClass* GetMetaObject() const;
  // The late type the dictionary is searched with.
  virtual const char* GetLateType() const;

  // Life-cycle states of a component; the platform moves an object through
  // them and tells its extensions.
  enum ComponentState { ComponentStateCreated = 0, ComponentStateActive = 1, ComponentStateReleasing = 2 };
  // Passes the change on to the objects attached to this one (extensions
  // and facets); an override calls it to keep that.
  virtual HRESULT ChangeComponentState(ComponentState from, ComponentState to,
                                       const ZYNSysChangeComponentStateContext* context);
  // The interface this object answers by itself (no reference added), or null.
  virtual void* FindOwnInterface(const IID& iid);

  const char* IsA() const;
  // True when the object's class (or one of its bases) has that class name.
  virtual bool IsAKindOf(const char* className) const;
  // The extended object for an extension or facet, the object itself otherwise.
  // With 1, the object that implements the interface itself (the extension or
  // facet, never the object it extends). No reference is added.
  ZYNBaseUnknown* GetImpl(int flag = 0) const;
  // 1 when both handles denote the same component object.
  int IsEqual(const ZYNBaseUnknown* other) const;
  // The component this object is part of (itself unless it is an extension,
  // a facet or a forwarder): equal components have equal identities.
  virtual const ZYNBaseUnknown* Identity() const;
  ULONG GetRefCount() const;

  // Platform side: makes this object a facet of `owner`, kept by it.
  void AttachTo(ZYNBaseUnknown* owner, const void* key);
  // Platform side: makes this object a data extension of `owner`, kept by it.
  void ExtendAsData(ZYNBaseUnknown* owner, const void* key);
  // Platform side: makes this object a code extension of `host`: it keeps a
  // reference to the host, which finds it under `key` while it lives.
  void HostOn(ZYNBaseUnknown* host, const void* key);
  // Platform side: the attached object registered under `key`, or null.
  ZYNBaseUnknown* FindAttached(const void* key) const;
  // Platform side: detaches and destroys every attached object answering `iid`.
  void DetachAnswering(const IID& iid);

  // Number of component objects alive in the process.
  static long LiveObjects();

  // Platform side: the link weak references share; it forgets the object
  // when its last reference goes.
  std::shared_ptr<ZYNWeakLink> GetWeakLink() const;
  // The link when a weak reference was ever made to the object, else null.
  const ZYNWeakLink* PeekWeakLink() const { return _weak.get(); }

 protected:
  virtual ~ZYNBaseUnknown();

 private:
  struct Attachment {
    const void* key;
    ZYNBaseUnknown* object;
    // A facet answers its interfaces directly; an extension made from the
    // dictionary answers only through the dictionary (which may forward it),
    // and a code extension is not owned by the object.
    enum class Kind { Facet, DataExtension, CodeExtension } kind;
  };
  HRESULT QueryDictionary(const IID& iid, void** out);
  void Attach(ZYNBaseUnknown* owner, const void* key, Attachment::Kind kind);
  static void Destroy(ZYNBaseUnknown* object) { delete object; }

  std::atomic<ULONG> _refCount{1};
  ZYNBaseUnknown* _owner = nullptr;
  ZYNBaseUnknown* _host = nullptr;  // a code extension's object (a reference is held)
  std::unique_ptr<std::vector<Attachment>> _attached;
  mutable std::shared_ptr<ZYNWeakLink> _weak;
  void ExpireWeakLink();
};

// Raised by the use of a null interface handle.
class ZYNNullHandleError : public std::logic_error {
 public:
  explicit ZYNNullHandleError(const std::string& what) : std::logic_error(what) {}
};
[[noreturn]] void ZYNRaiseNullHandle(const char* interfaceName);

// Smart interface handle: queries its interface when assigned from another
// type, releases it when destroyed.
template <class T>
class ZYNVar {
 public:
  ZYNVar() = default;
  ZYNVar(std::nullptr_t) {}
  ZYNVar(T* p) : _p(p) {
    if (_p) _p->AddRef();
  }
  template <class U, class = std::enable_if_t<!std::is_convertible_v<U*, T*> && std::is_base_of_v<ZYNBaseUnknown, U>>>
  ZYNVar(U* p) {
    Query(p);
  }
  ZYNVar(const ZYNVar& o) : ZYNVar(o._p) {}
  ZYNVar(ZYNVar&& o) noexcept : _p(o._p) { o._p = nullptr; }
  template <class U>
  ZYNVar(const ZYNVar<U>& o) : ZYNVar(o.get()) {}
  ~ZYNVar() { Clear(); }

  ZYNVar& operator=(const ZYNVar& o) {
    if (this != &o) {
      T* old = _p;
      _p = o._p;
      if (_p) _p->AddRef();
      if (old) old->Release();
    }
    return *this;
  }
  ZYNVar& operator=(ZYNVar&& o) noexcept {
    if (this != &o) {
      Clear();
      _p = o._p;
      o._p = nullptr;
    }
    return *this;
  }
  ZYNVar& operator=(std::nullptr_t) {
    Clear();
    return *this;
  }
  template <class U>
  ZYNVar& operator=(U* p) {
    ZYNVar tmp(p);
    std::swap(_p, tmp._p);
    return *this;
  }
  template <class U>
  ZYNVar& operator=(const ZYNVar<U>& o) {
    return *this = o.get();
  }

  T* operator->() const {
    if (!_p) ZYNRaiseNullHandle(T::InterfaceName());
    return _p;
  }
  T& operator*() const { return *operator->(); }
  operator T*() const { return _p; }
  T* get() const { return _p; }
  bool IsNull() const { return _p == nullptr; }
  // Gives up ownership of the reference without releasing it.
  T* Detach() {
    T* p = _p;
    _p = nullptr;
    return p;
  }
  // Takes over a reference that the caller owns (no reference added).
  void Attach(T* p) {
    Clear();
    _p = p;
  }

 private:
  void Clear() {
    if (_p) {
      T* p = _p;
      _p = nullptr;
      p->Release();
    }
  }
  void Query(ZYNBaseUnknown* p) {
    void* q = nullptr;
    if (p && SUCCEEDED(p->QueryInterface(T::ClassId(), &q))) _p = static_cast<T*>(q);
  }
  T* _p = nullptr;
};

// Handles compare the component objects they denote, not the interface
// pointers.
template <class A, class B>
bool operator==(const ZYNVar<A>& a, const ZYNVar<B>& b) {
  if (!a.get() || !b.get()) return a.get() == nullptr && b.get() == nullptr;
  return a->IsEqual(b.get()) == 1;
}
template <class A, class B>
bool operator!=(const ZYNVar<A>& a, const ZYNVar<B>& b) {
  return !(a == b);
}
template <class A>
bool operator==(const ZYNVar<A>& a, std::nullptr_t) {
  return a.get() == nullptr;
}
template <class A>
bool operator!=(const ZYNVar<A>& a, std::nullptr_t) {
  return a.get() != nullptr;
}

using ZYNBaseUnknown_var = ZYNVar<ZYNBaseUnknown>;
inline constexpr std::nullptr_t NULL_var = nullptr;

// Declares an interface class: its identifier, its name and the answer to its
// own query. Place it first in the class body.
#define ZYN_INTERFACE(Itf, Base)                                                     \
 public:                                                                             \
  static const IID& ClassId() { return IID_##Itf; }                                  \
  static constexpr const char* InterfaceName() { return #Itf; }                      \
  void* FindOwnInterface(const IID& iid) override {                                  \
    return iid == IID_##Itf ? static_cast<Itf*>(this) : Base::FindOwnInterface(iid); \
  }                                                                                  \
                                                                                     \
 private:

#define ZYN_DECLARE_HANDLE(Itf) using Itf##_var = ZYNVar<Itf>

// Declares the meta-class accessors of a concrete class.
#define ZYN_DECLARE_CLASS(Cls)                                                \
 public:                                                                      \
  static const ZYNMetaClass* MetaObject();                                    \
  const ZYNMetaClass* GetMetaObject() const override { return MetaObject(); } \
                                                                              \
 private:

// Defines the meta-class of a class: created once, under the guard.
#define ZYN_IMPLEMENT_CLASS(Cls, Kind, BaseMeta, LateType, Framework)        \
  const ZYNMetaClass* Cls::MetaObject() {                                    \
    static std::atomic<const ZYNMetaClass*> meta{nullptr};                   \
    const ZYNMetaClass* m = meta.load(std::memory_order_acquire);            \
    if (!m) {                                                                \
      kvr::internal::om_guard guard;                                         \
      m = meta.load(std::memory_order_relaxed);                              \
      if (!m) {                                                              \
        m = ZYNMetaClass::Create(#Cls, Kind, LateType, Framework, BaseMeta); \
        meta.store(m, std::memory_order_release);                            \
      }                                                                      \
    }                                                                        \
    return m;                                                                \
  }

// Dynamic cast by meta-class: the object when it is of that class, else null.
ZYNBaseUnknown* ZYNSysDynamicCast(ZYNBaseUnknown* object, const ZYNMetaClass* meta);
template <class T>
T* ZYNSysDynamicCast(ZYNBaseUnknown* object) {
  return static_cast<T*>(ZYNSysDynamicCast(object, T::MetaObject()));
}

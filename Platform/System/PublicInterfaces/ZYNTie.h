// Generated forwarders ("ties"): an object that answers one interface by
// forwarding its operations to an implementation object. A forwarder counts
// its own references, keeps its implementation alive, forwards every other
// query to it, and is one component with it. A chained forwarder is linked to
// its implementation: while it lives, asking again for the same interface of
// the same implementation gives it back instead of a new one.
#pragma once

#include <atomic>
#include <string>

#include "ZYNBaseUnknown.h"
#include "ZYNDictionary.h"

// The object modeler's links between implementations and their chained
// forwarders.
// The forwarder linked to the implementation for that interface (a reference
// is added), or null.
ZYNBaseUnknown* ZYNTieLinkFind(const ZYNBaseUnknown* implementation, const IID& iid);
void ZYNTieLinkAdd(const ZYNBaseUnknown* implementation, const IID& iid, ZYNBaseUnknown* tie);
void ZYNTieLinkRemove(const ZYNBaseUnknown* implementation, const IID& iid, const ZYNBaseUnknown* tie);

enum class ZYNTieKind { Plain, Chained };

// What every forwarder of `Itf` to an `Impl` shares; the forwarding of the
// interface's own operations is written once per interface, in a class
// template deriving from this one (TIE<interface><Impl>), and
// ZYNTie<TIE<interface>, Impl, kind> is the forwarder.
template <class Itf, class Impl>
class ZYNTieBase : public Itf {
 public:
  using Interface = Itf;

  // "TIE" + interface name + implementation class name, kind 7.
  static const ZYNMetaClass* MetaObject() {
    static std::atomic<const ZYNMetaClass*> meta{nullptr};
    const ZYNMetaClass* m = meta.load(std::memory_order_acquire);
    if (!m) {
      kvr::internal::om_guard guard;
      m = meta.load(std::memory_order_relaxed);
      if (!m) {
        const ZYNMetaClass* impl = Impl::MetaObject();
        std::string name = std::string("TIE") + Itf::InterfaceName() + impl->GetClassName();
        m = ZYNMetaClass::CreateTie(name.c_str(), Itf::ClassId(), Itf::InterfaceName(),
                                    ZYNInterfaceMeta(Itf::InterfaceName(), Itf::ClassId()), impl);
        meta.store(m, std::memory_order_release);
      }
    }
    return m;
  }
  const ZYNMetaClass* GetMetaObject() const override { return MetaObject(); }
  const char* GetLateType() const override { return _impl->GetLateType(); }

  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_INVALIDARG;
    *out = nullptr;
    if (iid == Itf::ClassId()) {
      this->AddRef();
      *out = static_cast<Itf*>(this);
      return S_OK;
    }
    return _impl->QueryInterface(iid, out);
  }
  const ZYNBaseUnknown* Identity() const override { return _impl->Identity(); }

  Impl* GetImplementation() const { return _impl; }

 protected:
  ZYNTieBase(Impl* impl, ZYNTieKind kind) : _impl(impl), _chained(kind == ZYNTieKind::Chained) {
    _impl->AddRef();
    if (_chained) ZYNTieLinkAdd(_impl, Itf::ClassId(), this);
  }
  ~ZYNTieBase() override {
    if (_chained) ZYNTieLinkRemove(_impl, Itf::ClassId(), this);
    _impl->Release();
  }
  // The implementation the operations go to.
  Impl* TieImpl() const { return _impl; }

 private:
  Impl* _impl;
  bool _chained;
};

// The forwarder class: `Forward<Impl>` derives from ZYNTieBase<Itf, Impl>
// and forwards the interface's operations.
template <template <class> class Forward, class Impl, ZYNTieKind Kind>
class ZYNTie final : public Forward<Impl> {
 public:
  explicit ZYNTie(Impl* impl) : Forward<Impl>(impl, Kind) {}

  // The factory of this forwarder over an implementation object: a chained
  // forwarder already linked to it comes back with a reference added.
  static ZYNBaseUnknown* Create(ZYNBaseUnknown* implementation) {
    auto* impl = dynamic_cast<Impl*>(implementation);
    if (!impl) return nullptr;
    using Itf = typename Forward<Impl>::Interface;
    if (Kind == ZYNTieKind::Chained)
      if (ZYNBaseUnknown* linked = ZYNTieLinkFind(impl, Itf::ClassId())) return linked;
    return static_cast<Itf*>(new ZYNTie(impl));
  }
};

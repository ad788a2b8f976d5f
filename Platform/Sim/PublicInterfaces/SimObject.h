// The stand-in's generic component object: a late type, kind names and a set
// of facets, each a small data-backed class implementing one platform
// interface.
#pragma once

#include "SimGuard.h"

#include <string>
#include <utility>
#include <vector>

#include "ZYNBaseUnknown.h"

namespace sim {

// A strong reference to a component object, without interface queries.
template <class T>
class Ref {
 public:
  Ref() = default;
  // Takes over the reference the caller owns.
  static Ref Adopt(T* p) {
    Ref r;
    r._p = p;
    return r;
  }
  Ref(T* p) : _p(p) {
    if (_p) _p->AddRef();
  }
  Ref(const Ref& o) : Ref(o._p) {}
  Ref(Ref&& o) noexcept : _p(std::exchange(o._p, nullptr)) {}
  Ref& operator=(Ref o) {
    std::swap(_p, o._p);
    return *this;
  }
  ~Ref() {
    if (_p) _p->Release();
  }
  T* get() const { return _p; }
  T* operator->() const { return _p; }
  T& operator*() const { return *_p; }
  explicit operator bool() const { return _p != nullptr; }
  operator T*() const { return _p; }

 private:
  T* _p = nullptr;
};

class Object : public ZYNBaseUnknown {
 public:
  explicit Object(std::string lateType, std::vector<std::string> kinds = {});
  static Ref<Object> Make(std::string lateType, std::vector<std::string> kinds = {});

  const char* GetLateType() const override { return _lateType.c_str(); }
  // Kind names added to the class's own (for kind tests by class name).
  bool IsAKindOf(const char* className) const override;
  void AddKind(std::string kind) { _kinds.push_back(std::move(kind)); }

  // Attaches a new facet; the object keeps it for its life.
  template <class F, class... A>
  F* Add(A&&... args) {
    F* facet = new F(std::forward<A>(args)...);
    facet->AttachTo(this, facet);
    _facets.push_back(facet);
    return facet;
  }
  // The first facet of that class, or null.
  template <class F>
  F* Get() const {
    for (ZYNBaseUnknown* f : _facets)
      if (auto* typed = dynamic_cast<F*>(f)) return typed;
    return nullptr;
  }
  // Removes the facets that answer the interface.
  void Remove(const IID& iid);

  std::string name;

 private:
  std::string _lateType;
  std::vector<std::string> _kinds;
  std::vector<ZYNBaseUnknown*> _facets;
};

// The object that a facet or extension extends.
inline Object* OwnerOf(const ZYNBaseUnknown* facet) {
  return facet ? dynamic_cast<Object*>(facet->GetImpl()) : nullptr;
}

// Live component objects now; tests compare it before and after.
long LiveObjects();

}  // namespace sim

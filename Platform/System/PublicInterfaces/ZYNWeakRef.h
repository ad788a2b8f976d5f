// Weak references to component objects: they do not keep the object alive and
// give a strong reference only while it lives.
#pragma once

#include <memory>

#include "ZYNBaseUnknown.h"

struct ZYNWeakLink {
  ZYNBaseUnknown* object;  // null once the object's last reference went
};

class ZYNBaseUnknown_WR {
 public:
  ZYNBaseUnknown_WR() = default;
  explicit ZYNBaseUnknown_WR(const ZYNBaseUnknown* object) {
    if (object) _link = object->GetWeakLink();
  }
  // A strong reference to the object, or a null handle when it is gone.
  ZYNBaseUnknown_var Get() const {
    ZYNBaseUnknown* object = _link ? _link->object : nullptr;
    if (!object || object->GetRefCount() == 0) return ZYNBaseUnknown_var();
    return ZYNBaseUnknown_var(object);
  }
  bool IsExpired() const { return !_link || !_link->object; }
  // True when this refers to that very object, alive or being destroyed.
  bool Refers(const ZYNBaseUnknown* object) const {
    return object && _link && (_link->object == object || _link.get() == object->PeekWeakLink());
  }
  // Identifies the object for the reference's whole life, also once it is
  // gone: links are never reused while a reference holds them.
  const void* Key() const { return _link.get(); }

 private:
  std::shared_ptr<ZYNWeakLink> _link;
};

// Events of the styled-widget framework and the factory that makes them.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNUnicodeString.h"

// One event: made once by the event factory and kept for the process's life.
class ZYNSYPEvent {
 public:
  ZYNSYPEvent(const ZYNUnicodeString& name, int propagation, const ZYNMetaClass* argumentClass,
              const ZYNMetaClass* ownerClass)
      : _name(name), _propagation(propagation), _argumentClass(argumentClass), _ownerClass(ownerClass) {}
  ZYNSYPEvent(const ZYNSYPEvent&) = delete;
  ZYNSYPEvent& operator=(const ZYNSYPEvent&) = delete;

  const ZYNUnicodeString& GetName() const { return _name; }
  // 2: the event goes on from the widget to the widgets above it until a
  // handler consumes it; otherwise only the widget's own handlers run.
  int GetPropagation() const { return _propagation; }
  const ZYNMetaClass* GetArgumentClass() const { return _argumentClass; }
  const ZYNMetaClass* GetOwnerClass() const { return _ownerClass; }

 private:
  ZYNUnicodeString _name;
  int _propagation;
  const ZYNMetaClass* _argumentClass;
  const ZYNMetaClass* _ownerClass;
};

class ZYNSYPEventFactory {
 public:
  // The event of that name for the owning class (made on first request; the
  // factory keeps it), or null without a name.
  ZYNSYPEvent* NewEvent(const ZYNUnicodeString& name, int propagation, const ZYNMetaClass* argumentClass,
                        const ZYNMetaClass* ownerClass);
};

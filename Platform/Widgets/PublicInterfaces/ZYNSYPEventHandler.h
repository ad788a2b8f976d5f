// Event handlers: what a widget runs when one of its events is dispatched. A
// handler made for an object's member function holds only a weak reference
// to the object, so that a handler outliving its object calls nothing.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNSYPEventArgs.h"
#include "ZYNSysCheck.h"
#include "ZYNWeakRef.h"

class ZYNSYPEventHandler : public ZYNBaseUnknown {
  ZYN_DECLARE_CLASS(ZYNSYPEventHandler)
 public:
  // Runs the handler for a dispatch: the widget it runs on and the arguments.
  virtual void Call(ZYNBaseUnknown* sender, ZYNBaseUnknown* arguments) = 0;
};

template <class Cls>
class ZYNSYPMemberEventHandler final : public ZYNSYPEventHandler {
 public:
  using Method = void (Cls::*)(ZYNBaseUnknown* sender, ZYNSYPEventArgs* arguments);

  // A handler calling `method` of `object` (the caller owns the reference),
  // or null when the object is null or not of the class. An object that is an
  // extension, not its own implementation, leaves the handler without object.
  static ZYNSYPEventHandler* Create(ZYNBaseUnknown* object, Method method) {
    if (!ZYNSysCheckPointer(object, "i_pObj")) return nullptr;
    if (!ZYNSysCheckPointer(ZYNSysDynamicCast<Cls>(object), "i_pObj of the handler's class")) return nullptr;
    auto* handler = new ZYNSYPMemberEventHandler(method);
    if (ZYNSysCheck(object->GetImpl() == object, "i_pObj->GetImpl() == i_pObj"))
      handler->_object = ZYNBaseUnknown_WR(object);
    return handler;
  }

  void Call(ZYNBaseUnknown* sender, ZYNBaseUnknown* arguments) override {
    auto* args = ZYNSysDynamicCast<ZYNSYPEventArgs>(arguments);
    if (!ZYNSysCheckPointer(args, "pArgs")) return;
    ZYNBaseUnknown_var object = _object.Get();
    auto* receiver = dynamic_cast<Cls*>(object.get());
    if (!receiver || !_method) return;
    (receiver->*_method)(sender, args);
  }

 private:
  explicit ZYNSYPMemberEventHandler(Method method) : _method(method) {}
  ZYNBaseUnknown_WR _object;
  Method _method;
};

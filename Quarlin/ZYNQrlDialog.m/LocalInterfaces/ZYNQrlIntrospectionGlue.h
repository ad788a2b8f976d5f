// What every described class of the dialog widgets shares: announcing a
// property change, making its events once, and the getters and setters that
// its property records hold.
#pragma once

#include <atomic>
#include <type_traits>

#include "ZYNBoxingOfZYNString.h"
#include "ZYNBoxingOfdouble.h"
#include "ZYNQueryMetaObject.h"
#include "ZYNSYPEvent.h"
#include "ZYNSYPEventHandler.h"
#include "ZYNSYPMetaClassBuilder.h"
#include "ZYNString.h"
#include "ZYNUnicodeString.h"

// Tells the framework that `property` of `object` changed, through the
// object's introspection adapter; nothing when the object is not
// introspectable.
void ZYNQrlAnnounce(ZYNBaseUnknown* object, const char* property);

// The event kept in `slot`, made on first use through the framework's event
// factory; null (reported) while the factory is missing, so a later call
// tries again.
ZYNSYPEvent* ZYNQrlEventOnce(std::atomic<ZYNSYPEvent*>& slot, const char* name, const ZYNMetaClass* owner);

namespace zynqrl {

template <class M>
struct MemberOf;
template <class C, class R, class... A>
struct MemberOf<R (C::*)(A...)> {
  using Class = C;
  using Result = R;
};
template <class C, class R, class... A>
struct MemberOf<R (C::*)(A...) const> {
  using Class = C;
  using Result = R;
};
template <class M>
struct FirstArgument;
template <class C, class R, class A>
struct FirstArgument<R (C::*)(A)> {
  using Type = A;
};
template <auto M>
using ClassOf = typename MemberOf<decltype(M)>::Class;
template <auto M>
ClassOf<M>* Cast(ZYNBaseUnknown* object) {
  return dynamic_cast<ClassOf<M>*>(object);
}

// Integer records: a flag reads as 0 or 1.
template <auto Get>
int IntegerGetter(ZYNBaseUnknown* object) {
  auto* c = Cast<Get>(object);
  if (!c) return 0;
  if constexpr (std::is_same_v<std::decay_t<typename MemberOf<decltype(Get)>::Result>, unsigned char>)
    return (c->*Get)() ? 1 : 0;
  else
    return static_cast<int>((c->*Get)());
}
template <auto Set>
void IntegerSetter(ZYNBaseUnknown* object, unsigned char value) {
  if (auto* c = Cast<Set>(object)) (c->*Set)(value);
}

// User-text records: copies both ways.
template <auto Get>
ZYNUnicodeString TextGetter(ZYNBaseUnknown* object) {
  auto* c = Cast<Get>(object);
  return c ? ZYNUnicodeString((c->*Get)()) : ZYNUnicodeString();
}
template <auto Set>
void TextSetter(ZYNBaseUnknown* object, ZYNUnicodeString value) {
  if (auto* c = Cast<Set>(object)) (c->*Set)(value);
}

// General records of strings and numbers: boxed; a value that does not unbox
// changes nothing.
template <auto Get>
ZYNBaseUnknown_var StringGetter(ZYNBaseUnknown* object) {
  auto* c = Cast<Get>(object);
  return c ? ZYNBoxingOfZYNString::Box((c->*Get)()) : ZYNBaseUnknown_var();
}
template <auto Set>
void StringSetter(ZYNBaseUnknown* object, const ZYNBaseUnknown_var& value) {
  ZYNString text;
  if (auto* c = Cast<Set>(object); c && SUCCEEDED(ZYNBoxingOfZYNString::Unbox(value, text))) (c->*Set)(text);
}
template <auto Get>
ZYNBaseUnknown_var DoubleGetter(ZYNBaseUnknown* object) {
  auto* c = Cast<Get>(object);
  return c ? ZYNBoxingOfdouble::Box((c->*Get)()) : ZYNBaseUnknown_var();
}
template <auto Set>
void DoubleSetter(ZYNBaseUnknown* object, const ZYNBaseUnknown_var& value) {
  double number = 0;
  if (auto* c = Cast<Set>(object); c && SUCCEEDED(ZYNBoxingOfdouble::Unbox(value, number))) (c->*Set)(number);
}

// General records of objects. `Get` answers the object without a reference
// (one is added here) or, with `AddsReference`, with one for the caller.
template <auto Get, bool AddsReference = false>
ZYNBaseUnknown_var ObjectGetter(ZYNBaseUnknown* object) {
  auto* c = Cast<Get>(object);
  ZYNBaseUnknown_var answer;
  if (!c) return answer;
  ZYNBaseUnknown* value = (c->*Get)();
  if constexpr (AddsReference)
    answer.Attach(value);
  else
    answer = value;
  return answer;
}
// Null goes to the setter; otherwise only a value whose class is a kind of
// the class named `TypeName` (its meta-class looked up by name once found).
template <auto Set, const char* TypeName>
void ObjectSetter(ZYNBaseUnknown* object, const ZYNBaseUnknown_var& value) {
  auto* c = Cast<Set>(object);
  if (!c) return;
  using Arg = typename FirstArgument<decltype(Set)>::Type;
  if (!value) {
    (c->*Set)(nullptr);
    return;
  }
  static const ZYNMetaClass* kind = nullptr;
  if (!kind) QueryMetaObject(TypeName, kind);
  if (!kind || !value->IsAKindOf(kind->GetClassName())) return;
  if (auto* typed = dynamic_cast<Arg>(value.get())) (c->*Set)(typed);
}

template <class Cls, void (Cls::*Method)(ZYNBaseUnknown*, ZYNSYPEventArgs*)>
ZYNSYPEventHandler* HandlerFactory(ZYNBaseUnknown* object) {
  return ZYNSYPMemberEventHandler<Cls>::Create(object, Method);
}

}  // namespace zynqrl

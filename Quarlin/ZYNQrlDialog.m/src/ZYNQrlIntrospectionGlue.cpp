/*
 * Helps the introspected classes to announce a property change through their adapter and to create
 * each event once, even when several threads ask for it.
 */
#include "ZYNQrlIntrospectionGlue.h"

#include "ZYNISYPIntrospectable.h"
#include "ZYNSYPIntrospectableAdapter.h"
#include "ZYNSysCheck.h"
#include "ZYNVidWidget.h"

void ZYNQrlAnnounce(ZYNBaseUnknown* object, const char* property) {
  ZYNISYPIntrospectable_var introspectable(object);
  if (!introspectable) return;
  auto* adapter = ZYNSysDynamicCast<ZYNSYPIntrospectableAdapter>(introspectable->GetImpl(1));
  if (!ZYNSysCheckPointer(adapter, "Bad Introspectable implementation!")) return;
  adapter->DispatchModifyProperty(property, 1);
}

ZYNSYPEvent* ZYNQrlEventOnce(std::atomic<ZYNSYPEvent*>& slot, const char* name, const ZYNMetaClass* owner) {
  if (ZYNSYPEvent* made = slot.load(std::memory_order_acquire)) return made;
  ZYNSYPEventFactory* pEventFactory = ZYNVidWidget::GetEventFactory();
  // Without a factory the slot stays empty, so a later call can try again.
  if (!ZYNSysCheckPointer(pEventFactory, "pEventFactory")) return nullptr;
  ZYNSYPEvent* event = pEventFactory->NewEvent(name, 2, ZYNSYPEventArgs::MetaObject(), owner);
  ZYNSYPEvent* expected = nullptr;
  // If another thread filled the slot first, the failed exchange has loaded its event into
  // expected, and all callers share that one.
  if (!slot.compare_exchange_strong(expected, event)) return expected;
  return event;
}

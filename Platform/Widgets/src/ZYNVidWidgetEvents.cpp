// Widgets and the framework's events: the enable flag, handlers, dispatch,
// and the introspection facet every widget answers.
#include <algorithm>
#include <deque>
#include <memory>

#include "SimJournal.h"
#include "SimReset.h"
#include "SimStyledWidgets.h"
#include "ZYNSYPEventArgs.h"
#include "ZYNSYPEventHandler.h"
#include "ZYNSYPIntrospectableAdapter.h"
#include "ZYNVidDispatch.h"
#include "ZYNVidWidget.h"
#include "ZYNVidWidgetHandlers.h"

ZYN_IMPLEMENT_CLASS(ZYNSYPEventArgs, ZYNMetaKind_Class, ZYNBaseUnknown::MetaObject(), "ZYNSYPEventArgs", "Widgets")
ZYN_IMPLEMENT_CLASS(ZYNSYPEventHandler, ZYNMetaKind_Class, ZYNBaseUnknown::MetaObject(), "ZYNSYPEventHandler",
                    "Widgets")

namespace {
bool g_factoryAbsent = false;
// A reset makes the factory available again.
const bool g_reset = sim::RegisterReset([] { g_factoryAbsent = false; });

struct KnownEvent {
  std::unique_ptr<ZYNSYPEvent> event;
};
// Events live as long as the process: the library keeps pointers to them in
// function-local statics.
std::deque<KnownEvent>& Events() {
  // Allocated and never deleted, so the event pointers stay valid even in destructors that run at
  // exit.
  static auto* events = new std::deque<KnownEvent>();
  return *events;
}
ZYNSYPEventFactory& Factory() {
  static ZYNSYPEventFactory factory;
  return factory;
}

// The framework's introspection facet of a widget.
class ZYNVidWidgetIntrospectable : public ZYNSYPIntrospectableAdapter {};
// Only the address matters: it is the key under which a widget's facet is attached and found.
const int g_introspectableKey = 0;

ZYNSYPEvent* FrameworkEvent(const char* name) {
  // Propagation 2 lets Dispatch carry the event from the widget up through its fathers.
  return Factory().NewEvent(name, 2, ZYNSYPEventArgs::MetaObject(), ZYNVidWidget::MetaObject());
}
}  // namespace

// Finds or makes an event: name and owner class together identify it. Asking again returns the
// first one with its original propagation and argument class, whatever is passed now. This
// uniqueness lets RunHandlers compare events by pointer.
ZYNSYPEvent* ZYNSYPEventFactory::NewEvent(const ZYNUnicodeString& name, int propagation,
                                          const ZYNMetaClass* argumentClass, const ZYNMetaClass* ownerClass) {
  if (name.IsNull()) return nullptr;
  for (const KnownEvent& k : Events())
    if (k.event->GetName() == name && k.event->GetOwnerClass() == ownerClass) return k.event.get();
  Events().push_back({std::make_unique<ZYNSYPEvent>(name, propagation, argumentClass, ownerClass)});
  return Events().back().event.get();
}

// The switch affects this accessor alone; FrameworkEvent calls Factory() directly, so PressEvent
// and EntryEvent still work while it is on.
ZYNSYPEventFactory* ZYNVidWidget::GetEventFactory() { return g_factoryAbsent ? nullptr : &Factory(); }

ZYNSYPEvent* ZYNVidWidget::PressEvent() {
  static ZYNSYPEvent* event = FrameworkEvent("Press");
  return event;
}

ZYNSYPEvent* ZYNVidWidget::EntryEvent() {
  static ZYNSYPEvent* event = FrameworkEvent("Entry");
  return event;
}

void ZYNVidWidget::SetEnableFlag(unsigned char flag) {
  // Any nonzero flag is stored as 1. It is stored before the notification, so a listener reads the
  // new value; setting the same value again notifies too.
  _enableFlag = flag ? 1 : 0;
  ZYNISYPIntrospectable_var introspectable(static_cast<ZYNBaseUnknown*>(this));
  if (auto* adapter = introspectable ? dynamic_cast<ZYNSYPIntrospectableAdapter*>(introspectable->GetImpl(1)) : nullptr)
    adapter->DispatchModifyProperty("EnableFlag", 1);
}

HRESULT ZYNVidWidget::AddHandler(ZYNSYPEvent* event, ZYNSYPEventHandler* handler, int) {
  if (!event || !handler) return E_INVALIDARG;
  if (!_handlers) _handlers = std::make_unique<Handlers>();
  // This reference is given back by the destructor of Handlers. Adding the same pair twice makes
  // the handler run twice.
  handler->AddRef();
  _handlers->list.emplace_back(event, handler);
  return S_OK;
}

void ZYNVidWidget::RunHandlers(ZYNSYPEventArgs* args) {
  if (!_handlers) return;
  // Handlers may add handlers, or destroy this widget: run a held copy.
  std::vector<ZYNSYPEventHandler*> matching;
  // Each match gets its own reference before any handler runs. A handler added during this run
  // waits for the next dispatch.
  for (auto& [event, handler] : _handlers->list)
    if (event == args->GetEvent()) {
      handler->AddRef();
      matching.push_back(handler);
    }
  for (ZYNSYPEventHandler* handler : matching) {
    // Once the arguments are consumed the remaining handlers are skipped, but the loop goes on so
    // that each reference is released.
    if (!args->IsConsumed()) handler->Call(this, args);
    handler->Release();
  }
}

// The result 1 means that the event was dispatched, not that a handler ran; 0 means that the
// arguments or their event were missing.
int ZYNVidWidget::Dispatch(ZYNSYPEventArgs* args) {
  if (!args || !args->GetEvent()) return 0;
  ZYNBaseUnknown_var keepArgs(static_cast<ZYNBaseUnknown*>(args));
  // An origin already set is kept, so arguments passed on to another widget still name the first.
  if (!args->GetOrigin()) args->SetOrigin(this);
  sim::Journal::Record("widget.dispatch",
                       {{"widget", GetName()}, {"class", IsA()}, {"event", args->GetEvent()->GetName().ToUTF8()}});
  ZYNBaseUnknown_var keep(static_cast<ZYNBaseUnknown*>(this));
  for (ZYNVidWidget* w = this; w && !args->IsConsumed();) {
    // Holds the current widget until its father has been read, even if a handler drops the last
    // other reference to it.
    ZYNBaseUnknown_var hold(static_cast<ZYNBaseUnknown*>(w));
    w->RunHandlers(args);
    // A Press on a label inside a grid visits the label, then the grid, then the grid's father,
    // until it is consumed or a father is not a widget. TextChanged, with propagation 1, stops
    // here after the editor.
    if (args->GetEvent()->GetPropagation() != 2) break;
    w = ZYNSysDynamicCast<ZYNVidWidget>(w->GetFather());
  }
  return 1;
}

// Levels above 0 give an empty name, which ends the chain of classes.
ZYNString ZYNVidWidget::GetResourceFilename(int i) { return i <= 0 ? ZYNString("ZYNVidWidget") : ZYNString(); }

HRESULT ZYNVidWidget::QueryInterface(const IID& iid, void** out) {
  // The facet is made at the first request for it, and the lookup by key prevents a second. It
  // must be attached before the base class answers the query.
  if (iid == IID_ZYNISYPIntrospectable && !FindAttached(&g_introspectableKey)) {
    auto* facet = new ZYNVidWidgetIntrospectable();
    facet->AttachTo(this, &g_introspectableKey);
  }
  return ZYNCommand::QueryInterface(iid, out);
}

void ZYNVidWidget::DestroyChild(ZYNVidWidget* child) {
  // Only the owner may destroy a child; one that is merely placed here, or kept by its creator, is
  // left alone.
  if (!child || child->_owner != this) return;
  std::erase(_children, child);
  // The links are cut before the Release because the child lives on if someone else holds it. Its
  // place in a layout goes when its own destructor calls Unplace.
  child->_owner = nullptr;
  child->SetFather(nullptr);
  child->Release();
}

namespace sim::widgets {

void SetEventFactoryAbsent(bool absent) { g_factoryAbsent = absent; }

void Enter(ZYNVidWidget* widget) { zynvid::DispatchNew(widget, ZYNVidWidget::EntryEvent()); }

}  // namespace sim::widgets

// The arguments of one dispatch of an event.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNSYPEvent.h"

class ZYNSYPEventArgs : public ZYNBaseUnknown {
  ZYN_DECLARE_CLASS(ZYNSYPEventArgs)
 public:
  explicit ZYNSYPEventArgs(ZYNSYPEvent* event) : _event(event) {}

  ZYNSYPEvent* GetEvent() const { return _event; }
  // The widget the event was first dispatched from (no reference added), or
  // null before the dispatch.
  ZYNBaseUnknown* GetOrigin() const { return _origin; }
  // Stops the event from going to further widgets.
  void Consume() { _consumed = true; }
  int IsConsumed() const { return _consumed ? 1 : 0; }

  // Platform side: set by the first dispatch.
  void SetOrigin(ZYNBaseUnknown* origin) { _origin = origin; }

 private:
  ZYNSYPEvent* _event;
  ZYNBaseUnknown* _origin = nullptr;
  bool _consumed = false;
};

// Dispatching a framework event as the user's action does.
#pragma once

#include "ZYNSYPEventArgs.h"
#include "ZYNVidWidget.h"

namespace zynvid {
// Dispatches new arguments of `event` from the widget, kept alive meanwhile.
inline void DispatchNew(ZYNVidWidget* widget, ZYNSYPEvent* event) {
  if (!widget || !event) return;
  ZYNBaseUnknown_var keep(static_cast<ZYNBaseUnknown*>(widget));
  auto* args = new ZYNSYPEventArgs(event);
  widget->Dispatch(args);
  args->Release();
}
}  // namespace zynvid

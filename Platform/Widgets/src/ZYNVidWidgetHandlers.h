// The event handlers a widget keeps.
#pragma once

#include <utility>
#include <vector>

#include "ZYNSYPEventHandler.h"
#include "ZYNVidWidget.h"

struct ZYNVidWidget::Handlers {
  Handlers() = default;
  Handlers(const Handlers&) = delete;
  Handlers& operator=(const Handlers&) = delete;
  ~Handlers() {
    for (auto& [event, handler] : list) handler->Release();
  }
  std::vector<std::pair<ZYNSYPEvent*, ZYNSYPEventHandler*>> list;  // a reference to each handler
};

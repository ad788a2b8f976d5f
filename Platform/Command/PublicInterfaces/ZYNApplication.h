// The application: subscriptions to its idle time.
#pragma once

#include "ZYNBaseUnknown.h"

class ZYNCommand;

class ZYNApplication {
 public:
  // What a subscriber is called back with: itself, the kind of the
  // subscription and the command given when subscribing.
  using Callback = void (*)(ZYNCommand* subscriber, int kind, ZYNCommand* other);

  // The running application (kept by the platform), or null when there is
  // none.
  static ZYNApplication* MainApplication();

  // Kind 2: `callback` runs at the application's next idle times, after the
  // current event has been handled, until the subscriber removes it.
  HRESULT Subscribe(int kind, ZYNCommand* subscriber, ZYNCommand* other, Callback callback);
  // Removes the subscriptions of that kind of the subscriber.
  HRESULT RemoveSubscribe(int kind, ZYNCommand* subscriber);

 private:
  ZYNApplication() = default;
  friend struct ZYNApplicationAccess;
};

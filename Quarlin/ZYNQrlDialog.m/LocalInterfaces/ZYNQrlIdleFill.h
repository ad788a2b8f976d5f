// The idle-time fill shared by the idle-filled combos: a widget subscribes at
// most one callback at a time and removes it at its first call (or when it
// is destroyed, so that no pending callback reaches a freed widget).
#pragma once

#include "ZYNApplication.h"
#include "ZYNQrlAssertion.h"

// Subscribes `callback` for the next idle time unless one is pending:
// S_FALSE when one is, E_FAIL (reported at the caller's place) without an
// application.
inline HRESULT ZYNQrlRequestIdleFill(ZYNCommand* widget, unsigned char& requested, ZYNApplication::Callback callback,
                                     const char* file, int line) {
  if (requested) return S_FALSE;
  ZYNApplication* application = ZYNApplication::MainApplication();
  if (!application) {
    ZYNQrlAssertionFailed(ZYNQrlKindPointer, "", file, line);
    return E_FAIL;
  }
  requested = 1;
  application->Subscribe(2, widget, nullptr, callback);
  return S_OK;
}

// Removes the pending subscription at its call; false (reported at the
// caller's place) without an application.
inline bool ZYNQrlEndIdleFill(ZYNCommand* widget, unsigned char& requested, const char* file, int line) {
  ZYNApplication* application = ZYNApplication::MainApplication();
  if (!application) {
    ZYNQrlAssertionFailed(ZYNQrlKindPointer, "", file, line);
    return false;
  }
  application->RemoveSubscribe(2, widget);
  requested = 0;
  return true;
}

// For destructors: drops a pending subscription, silently.
inline void ZYNQrlCancelIdleFill(ZYNCommand* widget, unsigned char requested) {
  if (requested)
    if (ZYNApplication* application = ZYNApplication::MainApplication()) application->RemoveSubscribe(2, widget);
}

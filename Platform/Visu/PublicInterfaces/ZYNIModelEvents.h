// What an object offers for announcing its changes to the displays.
#pragma once

#include "ZYNModify.h"

extern const IID IID_ZYNIModelEvents;

class ZYNIModelEvents : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIModelEvents, ZYNBaseUnknown)
 public:
  // Sends the event to every display of the object.
  virtual HRESULT Dispatch(ZYNModify& event) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIModelEvents);

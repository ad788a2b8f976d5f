// How an annotation is attached to what it annotates.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIAnnPresentation;

class ZYNIAnnPresentation : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIAnnPresentation, ZYNBaseUnknown)
 public:
  // 1 when the annotation is attached to geometry of its own document;
  // otherwise it is attached through assembly data and `connection` is its
  // geometry connection.
  virtual int GetPresentationKind(ZYNBaseUnknown_var& connection) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIAnnPresentation);

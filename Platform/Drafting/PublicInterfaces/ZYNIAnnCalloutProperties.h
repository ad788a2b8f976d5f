// The properties of a callout and its text.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIAnnCalloutProperties;

class ZYNIAnnCalloutProperties : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIAnnCalloutProperties, ZYNBaseUnknown)
 public:
  // Non-zero when the callout's text is free of the callout (placed on its
  // own).
  virtual HRESULT GetTextFree(unsigned char& free) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIAnnCalloutProperties);

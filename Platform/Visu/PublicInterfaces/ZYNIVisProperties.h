// Visualisation properties of a displayed object.
#pragma once

#include "ZYNVisPropertiesValues.h"

extern const IID IID_ZYNIVisProperties;

class ZYNIVisProperties : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIVisProperties, ZYNBaseUnknown)
 public:
  // Reads the properties of `type` into `values`; the three options select
  // a part of the object (0 for the object itself).
  virtual HRESULT GetPropertiesAtt(ZYNVisPropertiesValues& values, ZYNVisPropertyType type, int option1, int option2,
                                   int option3) = 0;
  // Writes what `values` holds for `type`, with the same options.
  virtual HRESULT SetPropertiesAtt(ZYNVisPropertiesValues& values, ZYNVisPropertyType type, int option1, int option2,
                                   int option3) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIVisProperties);

// The measuring modes of a 2D or 3D dimension, and a new leader for a 3D
// dimension.
#pragma once

#include "ZYNDictionary.h"
#include "ZYNLists.h"
#include "ZYNQrlDimMeasuringMode.h"

extern const IID IID_ZYNIQrlDimension;

class ZYNIQrlDimension : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIQrlDimension, ZYNBaseUnknown)
 public:
  ZYNIQrlDimension();
  ZYNIQrlDimension(const ZYNIQrlDimension& other);
  ZYNIQrlDimension& operator=(const ZYNIQrlDimension& other);
  static const char* ClassName();
  static const ZYNMetaClass* MetaObject();

  // The mode the dimension is measured in; 0 when it cannot be read.
  virtual ZYNQrlDimMeasuringMode GetMeasuringMode() = 0;
  // Replaces the list's contents by the modes the dimension may use.
  virtual void GetAllowedMeasuringModes(ZYNRawCollint& modes) = 0;
  // Adds one leader to the dimension.
  virtual HRESULT AddLeader() = 0;

 protected:
  ~ZYNIQrlDimension() override;
};
ZYN_DECLARE_HANDLE(ZYNIQrlDimension);

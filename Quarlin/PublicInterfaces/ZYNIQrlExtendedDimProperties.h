// Extra properties of a dimension's linear value that another library may
// offer: the description, the number of displayed factors and the precision.
// The value-format panel reads and writes them where a dimension answers. The
// trailing integer of each operation is passed as 1.
#pragma once

#include "ZYNDictionary.h"
#include "ZYNUnicodeString.h"

extern const IID IID_ZYNIQrlExtendedDimProperties;

class ZYNIQrlExtendedDimProperties : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIQrlExtendedDimProperties, ZYNBaseUnknown)
 public:
  static const char* ClassName() { return InterfaceName(); }
  static const ZYNMetaClass* MetaObject() { return ZYNInterfaceMeta(InterfaceName(), ClassId()); }

  // The name of the description used for the linear value.
  virtual HRESULT GetLinearDescriptionName(ZYNUnicodeString& name, int mode) = 0;
  virtual HRESULT SetLinearDescriptionName(const ZYNUnicodeString& name, int mode) = 0;
  // The number of displayed factors, counted from 1.
  virtual HRESULT GetLinearDisplayFactor(int& factor, int mode) = 0;
  virtual HRESULT SetLinearDisplayFactor(const int& factor, int mode) = 0;
  // The precision, counted from 0.
  virtual HRESULT GetLinearPrecision(int& precision, int mode) = 0;
  virtual HRESULT SetLinearPrecision(int precision, int mode) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIQrlExtendedDimProperties);

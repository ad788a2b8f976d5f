// Extra properties of a text that another library may offer; the library
// declares the interface and neither implements nor calls it.
#pragma once

#include "ZYNDictionary.h"

extern const IID IID_ZYNIQrlExtendedTextProperties;

class ZYNIQrlExtendedTextProperties : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIQrlExtendedTextProperties, ZYNBaseUnknown)
 public:
  static const char* ClassName() { return InterfaceName(); }
  static const ZYNMetaClass* MetaObject() { return ZYNInterfaceMeta(InterfaceName(), ClassId()); }

  // Two slots whose meaning the implementing libraries define.
  virtual HRESULT ReservedOperation1() = 0;
  virtual HRESULT ReservedOperation2() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIQrlExtendedTextProperties);

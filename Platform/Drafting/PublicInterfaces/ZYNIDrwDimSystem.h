// A system of dimensions (a chain, or dimensions sharing a reference).
#pragma once

#include "ZYNLists.h"

extern const IID IID_ZYNIDrwDimSystem;

// Operations keep the platform's slot order; the slots this stand-in does not
// serve answer E_NOTIMPL.
class ZYNIDrwDimSystem : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDrwDimSystem, ZYNBaseUnknown)
 public:
  virtual HRESULT Slot1() { return E_NOTIMPL; }
  virtual HRESULT Slot2() { return E_NOTIMPL; }
  // 3: the system's dimensions, in system order (the list is replaced).
  virtual HRESULT GetDimensions(ZYNListValZYNBaseUnknown_var& dimensions) = 0;
  // 4: the system type (1 a chain, 2 and 3 dimensions that share one
  // reference element, 3 for cumulated ones).
  virtual HRESULT GetSystemType(int& type) = 0;
  // 5: the system's first dimension.
  virtual HRESULT GetDimension(ZYNBaseUnknown_var& dimension) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDrwDimSystem);

// A 2D leader of a drafting annotation. Most operations are known only by
// their position; their arguments are passed through as given.
#pragma once

#include "ZYNISpecObject.h"
#include "ZYNReservedSlots.h"

extern const IID IID_ZYNIDrwLeader;

class ZYNIDrwLeader : public ZYNReservedSlots<ZYNBaseUnknown, 2> {
  ZYN_INTERFACE(ZYNIDrwLeader, ZYNBaseUnknown)
 public:
  virtual void Operation3(void* argument) = 0;
  virtual int Operation4() = 0;
  virtual void Operation5(void* argument) = 0;
  virtual void Operation6(void* first, void* second) = 0;
  virtual int Operation7() = 0;
  virtual HRESULT ReservedOperation8() { return E_NOTIMPL; }
  virtual int Operation9() = 0;
  virtual HRESULT ReservedOperation10() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation11() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation12() { return E_NOTIMPL; }
  virtual void Operation13(int value) = 0;
  virtual HRESULT ReservedOperation14() { return E_NOTIMPL; }
  // 15th operation: the positional link of the leader's end, or null.
  virtual ZYNBaseUnknown_var GetPositionalLink() = 0;
  virtual HRESULT ReservedOperation16() { return E_NOTIMPL; }
  // 17th operation: the orientation link of the leader's end, or null.
  virtual ZYNBaseUnknown_var GetOrientationLink() = 0;
  virtual HRESULT ReservedOperation18() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation19() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation20() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation21() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation22() { return E_NOTIMPL; }
  // 23rd operation: the feature object the leader belongs to, or null.
  virtual ZYNISpecObject_var GetRelatedSpecObject() = 0;
  virtual HRESULT ReservedOperation24() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation25() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation26() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation27() { return E_NOTIMPL; }
  virtual HRESULT Operation28(int& value) = 0;
  virtual HRESULT Operation29(int value) = 0;
  virtual HRESULT Operation30(void* argument) = 0;
  virtual HRESULT Operation31(unsigned char flag) = 0;
  // 32nd operation: hands the leader an element it points at (a component
  // of the annotation it belongs to).
  virtual HRESULT AddElement(ZYNBaseUnknown* element, int first, int second) = 0;
  virtual HRESULT Operation33(void* argument, int value) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDrwLeader);

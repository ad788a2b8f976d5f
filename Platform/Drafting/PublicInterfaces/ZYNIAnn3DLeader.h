// A 3D leader of a 3D annotation. Most operations are known only by their
// position; their arguments are passed through as given.
#pragma once

#include "ZYNIDrwAssociativeOrientation.h"
#include "ZYNIDrwAssociativePosition.h"

extern const IID IID_ZYNIAnn3DLeader;

class ZYNIAnn3DLeader : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIAnn3DLeader, ZYNBaseUnknown)
 public:
  virtual void Operation1(void* argument) = 0;
  virtual int Operation2() = 0;
  virtual void Operation3(void* argument) = 0;
  virtual void Operation4(void* first, void* second) = 0;
  virtual int Operation5() = 0;
  virtual HRESULT ReservedOperation6() { return E_NOTIMPL; }
  virtual int Operation7() = 0;
  virtual HRESULT ReservedOperation8() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation9() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation10() { return E_NOTIMPL; }
  virtual void Operation11(int value) = 0;
  virtual HRESULT Operation12(int& value) = 0;
  virtual HRESULT Operation13(int value) = 0;
  virtual HRESULT Operation14(void* argument) = 0;
  virtual HRESULT Operation15(unsigned char flag) = 0;
  // 16th operation: hands the leader an element it points at.
  virtual HRESULT AddElement(ZYNBaseUnknown* element, int first, int second) = 0;
  // 17th operation: the positional link of the leader's end, or null.
  virtual ZYNIDrwAssociativePosition_var GetAssociativePosition() = 0;
  virtual HRESULT Operation18(void* argument, int value) = 0;
  // 19th operation: the orientation link of the leader's end, or null.
  virtual ZYNIDrwAssociativeOrientation_var GetAssociativeOrientation() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIAnn3DLeader);

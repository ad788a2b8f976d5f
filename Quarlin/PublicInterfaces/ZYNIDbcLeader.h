// A leader of a drafting annotation, 2D or 3D alike: other drafting libraries
// use it without knowing the leader's flavour. Each operation reaches the
// matching platform operation of the flavour with the caller's arguments
// unchanged; the operations named by number have no meaning of their own
// here. The pointer arguments are the platform operations' own.
#pragma once

#include "ZYNDictionary.h"
#include "ZYNIDrwAssociativeOrientation.h"
#include "ZYNIDrwAssociativePosition.h"
#include "ZYNISpecObject.h"

extern const IID IID_ZYNIDbcLeader;

class ZYNIDbcLeader : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDbcLeader, ZYNBaseUnknown)
 public:
  ZYNIDbcLeader();
  ZYNIDbcLeader(const ZYNIDbcLeader& other);
  ZYNIDbcLeader& operator=(const ZYNIDbcLeader& other);
  static const char* ClassName();
  static const ZYNMetaClass* MetaObject();

  virtual ZYNIDrwAssociativePosition_var GetAssociativePosition() = 0;
  virtual ZYNIDrwAssociativeOrientation_var GetAssociativeOrientation() = 0;
  // Hands the leader an element it points at (a component of its annotation).
  virtual HRESULT LeaderOperation3(ZYNBaseUnknown* element, int first, int second) = 0;
  virtual HRESULT LeaderOperation4(void* argument, int value) = 0;
  virtual ZYNISpecObject_var GetRelatedSpecObject() = 0;
  virtual int LeaderOperation6() = 0;
  virtual void LeaderOperation7(int value) = 0;
  virtual void LeaderOperation8(void* argument) = 0;
  virtual void LeaderOperation9(void* first, void* second) = 0;
  virtual int LeaderOperation10() = 0;
  virtual void LeaderOperation11(void* argument) = 0;
  virtual int LeaderOperation12() = 0;
  virtual HRESULT LeaderOperation13(void* argument) = 0;
  virtual HRESULT LeaderOperation14(unsigned char flag) = 0;
  virtual HRESULT LeaderOperation15(int& value) = 0;
  virtual HRESULT LeaderOperation16(int value) = 0;

 protected:
  ~ZYNIDbcLeader() override;
};
ZYN_DECLARE_HANDLE(ZYNIDbcLeader);

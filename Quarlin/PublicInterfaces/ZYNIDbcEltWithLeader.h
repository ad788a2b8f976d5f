// An annotation that carries leaders, 2D or 3D: it lists them as leader
// interfaces (ZYNIDbcLeader) and removes one whatever its flavour. The
// operations named by number reach the platform's 2D interface with the
// caller's arguments unchanged and have no meaning of their own here.
#pragma once

#include "ZYNDictionary.h"
#include "ZYNIDrwEltWithLeader.h"
#include "ZYNLists.h"

extern const IID IID_ZYNIDbcEltWithLeader;

class ZYNIDbcEltWithLeader : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDbcEltWithLeader, ZYNBaseUnknown)
 public:
  ZYNIDbcEltWithLeader();
  ZYNIDbcEltWithLeader(const ZYNIDbcEltWithLeader& other);
  ZYNIDbcEltWithLeader& operator=(const ZYNIDbcEltWithLeader& other);
  static const char* ClassName();
  static const ZYNMetaClass* MetaObject();

  virtual HRESULT EltWithLeaderOperation1(void* argument) = 0;
  virtual HRESULT EltWithLeaderOperation2(void* first, void* second) = 0;
  // Replaces the list's contents by the annotation's leaders: its 2D leaders,
  // then its 3D leaders, each in index order. A leader that does not answer
  // the leader interface is left out.
  virtual HRESULT GetLeaders(ZYNOmxBaseVector& leaders) = 0;
  // Removes that leader (a 2D or a 3D one) from the annotation. A 3D leader
  // that is not one of the annotation's changes nothing and is no failure.
  virtual HRESULT RemoveLeader(ZYNBaseUnknown* leader) = 0;
  virtual void EltWithLeaderOperation5(void* first, void* second) = 0;
  virtual ZYNDrwEltWithLeaderWords EltWithLeaderOperation6(int value) = 0;
  virtual HRESULT EltWithLeaderOperation7(void* argument) = 0;
  virtual HRESULT EltWithLeaderOperation8(unsigned char flag) = 0;

 protected:
  ~ZYNIDbcEltWithLeader() override;
};
ZYN_DECLARE_HANDLE(ZYNIDbcEltWithLeader);

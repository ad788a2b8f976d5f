// The interface of annotations with leaders, on every annotation type that
// carries 2D or 3D leaders.
#pragma once

#include "ZYNIDbcEltWithLeader.h"

class ZYNEDbcEltWithLeader : public ZYNIDbcEltWithLeader {
  ZYN_DECLARE_CLASS(ZYNEDbcEltWithLeader)
 public:
  HRESULT EltWithLeaderOperation1(void* argument) override;
  HRESULT EltWithLeaderOperation2(void* first, void* second) override;
  HRESULT GetLeaders(ZYNOmxBaseVector& leaders) override;
  HRESULT RemoveLeader(ZYNBaseUnknown* leader) override;
  void EltWithLeaderOperation5(void* first, void* second) override;
  ZYNDrwEltWithLeaderWords EltWithLeaderOperation6(int value) override;
  HRESULT EltWithLeaderOperation7(void* argument) override;
  HRESULT EltWithLeaderOperation8(unsigned char flag) override;

 private:
  // The annotation's 2D interface; reported when it lacks it.
  ZYNIDrwEltWithLeader_var Annotation() const;
};

ZYNBaseUnknown* CreateBOAZYNIDbcEltWithLeaderZYNEDbcEltWithLeader();

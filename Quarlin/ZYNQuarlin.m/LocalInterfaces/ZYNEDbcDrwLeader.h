// The leader interface on 2D leaders (DrwLeader): forwards to the platform's ZYNIDrwLeader.
#pragma once

#include "ZYNIDbcLeader.h"
#include "ZYNIDrwLeader.h"

// The class holds no data of its own, so its answers depend on the leader it is attached to,
// reached through the private Leader() query. Operations that return an HRESULT can hand a failure
// back; the void ones cannot, so there a leader without the platform interface shows up only in
// the report.
class ZYNEDbcDrwLeader : public ZYNIDbcLeader {
  ZYN_DECLARE_CLASS(ZYNEDbcDrwLeader)
 public:
  ZYNIDrwAssociativePosition_var GetAssociativePosition() override;
  ZYNIDrwAssociativeOrientation_var GetAssociativeOrientation() override;
  HRESULT LeaderOperation3(ZYNBaseUnknown* element, int first, int second) override;
  HRESULT LeaderOperation4(void* argument, int value) override;
  ZYNISpecObject_var GetRelatedSpecObject() override;
  int LeaderOperation6() override;
  void LeaderOperation7(int value) override;
  void LeaderOperation8(void* argument) override;
  void LeaderOperation9(void* first, void* second) override;
  int LeaderOperation10() override;
  void LeaderOperation11(void* argument) override;
  int LeaderOperation12() override;
  HRESULT LeaderOperation13(void* argument) override;
  HRESULT LeaderOperation14(unsigned char flag) override;
  // The answer travels through the reference and the HRESULT says whether it counts, so test the
  // result before using the value.
  HRESULT LeaderOperation15(int& value) override;
  HRESULT LeaderOperation16(int value) override;

 private:
  // The leader's platform interface; reported when the leader lacks it.
  ZYNIDrwLeader_var Leader() const;
};

ZYNBaseUnknown* CreateBOAZYNIDbcLeaderZYNEDbcDrwLeader();

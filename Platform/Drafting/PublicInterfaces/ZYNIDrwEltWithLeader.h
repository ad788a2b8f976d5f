// A 2D annotation that carries leaders. Operations 7 to 12 are known only by
// their position; their arguments are passed through as given.
#pragma once

#include <cstdint>

#include "ZYNIDrwLeader.h"

extern const IID IID_ZYNIDrwEltWithLeader;

// The 16-byte value of the 10th operation: two 8-byte words.
struct ZYNDrwEltWithLeaderWords {
  std::uint64_t first = 0;
  std::uint64_t second = 0;
  bool operator==(const ZYNDrwEltWithLeaderWords&) const = default;
};

class ZYNIDrwEltWithLeader : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDrwEltWithLeader, ZYNBaseUnknown)
 public:
  // The leader of that index (from 1), or null.
  virtual ZYNIDrwLeader_var GetLeader(int index) = 0;
  virtual int GetNbLeader() = 0;
  virtual HRESULT ReservedOperation3() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation4() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation5() { return E_NOTIMPL; }
  // 6th operation: removes that leader from the annotation.
  virtual HRESULT RemoveLeader(const ZYNIDrwLeader_var& leader) = 0;
  virtual HRESULT Operation7(unsigned char flag) = 0;
  virtual HRESULT Operation8(void* argument) = 0;
  virtual void Operation9(void* first, void* second) = 0;
  virtual ZYNDrwEltWithLeaderWords Operation10(int value) = 0;
  virtual HRESULT Operation11(void* argument) = 0;
  virtual HRESULT Operation12(void* first, void* second) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDrwEltWithLeader);

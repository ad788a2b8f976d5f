// A hook that a 2D-layout view may answer to say whether its support can be
// changed.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNI2DLChangeViewSupport;

class ZYNI2DLChangeViewSupport : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNI2DLChangeViewSupport, ZYNBaseUnknown)
 public:
  // Callers preset the flag to false; a success with the flag set means the
  // support may be changed.
  virtual HRESULT CanChangeViewSupport(unsigned char& canChange) = 0;
  // Operations of the implementing libraries that this library never calls;
  // they keep their slots.
  virtual HRESULT ReservedOperation2() = 0;
  virtual HRESULT ReservedOperation3() = 0;
  virtual HRESULT ReservedOperation4() = 0;
  virtual HRESULT ReservedOperation5() = 0;
  virtual HRESULT ReservedOperation6() = 0;
  virtual HRESULT ReservedOperation7() = 0;
  virtual HRESULT ReservedOperation8() = 0;
  virtual HRESULT ReservedOperation9() = 0;
  virtual HRESULT ReservedOperation10() = 0;
  virtual HRESULT ReservedOperation11() = 0;
  virtual HRESULT ReservedOperation12() = 0;
  virtual HRESULT ReservedOperation13() = 0;
  virtual HRESULT ReservedOperation14() = 0;
  virtual HRESULT ReservedOperation15() = 0;
  virtual HRESULT ReservedOperation16() = 0;
  virtual HRESULT ReservedOperation17() = 0;
  virtual HRESULT ReservedOperation18() = 0;
  virtual HRESULT ReservedOperation19() = 0;
  virtual HRESULT ReservedOperation20() = 0;
  virtual HRESULT ReservedOperation21() = 0;
  virtual HRESULT ReservedOperation22() = 0;
  virtual HRESULT ReservedOperation23() = 0;
  virtual HRESULT ReservedOperation24() = 0;
  virtual HRESULT ReservedOperation25() = 0;
};
ZYN_DECLARE_HANDLE(ZYNI2DLChangeViewSupport);

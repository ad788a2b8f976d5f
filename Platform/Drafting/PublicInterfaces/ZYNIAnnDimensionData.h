// The data of a 3D dimension that its leaders are made from.
#pragma once

#include "ZYNIAnnDimensionGeometry.h"
#include "ZYNMathPlane.h"

extern const IID IID_ZYNIAnnDimensionData;

class ZYNIAnnDimensionData : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIAnnDimensionData, ZYNBaseUnknown)
 public:
  // 1st operation: what the dimension is attached to (a new reference), or
  // null.
  virtual ZYNIAnnDimensionGeometry* GetGeometry() = 0;
  virtual HRESULT ReservedOperation2() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation3() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation4() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation5() { return E_NOTIMPL; }
  // 6th operation: readies the dimension for a change of its leaders.
  virtual HRESULT PrepareLeaders(int mode) = 0;
  // 7th operation: the number of leaders of the dimension.
  virtual int GetLeaderCount() = 0;
  virtual HRESULT ReservedOperation8() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation9() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation10() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation11() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation12() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation13() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation14() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation15() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation16() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation17() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation18() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation19() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation20() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation21() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation22() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation23() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation24() { return E_NOTIMPL; }
  // 25th operation: the point a new leader starts from, and a second point.
  virtual HRESULT GetLeaderPoints(ZYNMathPoint2D& anchor, ZYNMathPoint2D& second) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIAnnDimensionData);

// A dimension seen as an annotation.
#pragma once

#include "ZYNIAnnDimensionData.h"

extern const IID IID_ZYNIAnnDimension;

class ZYNIAnnDimension : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIAnnDimension, ZYNBaseUnknown)
 public:
  // The dimension's line object (a new reference), or null.
  virtual HRESULT GetDimensionLine(ZYNBaseUnknown*& line) = 0;
  virtual HRESULT ReservedOperation2() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation3() { return E_NOTIMPL; }
  // 4th operation: the data its leaders are made from (a new reference), or
  // null; a dimension that keeps none answers null.
  virtual ZYNIAnnDimensionData* GetDimensionData() { return nullptr; }
};
ZYN_DECLARE_HANDLE(ZYNIAnnDimension);

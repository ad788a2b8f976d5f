// The line object of an annotation dimension.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIAnnDimLine;

class ZYNIAnnDimLine : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIAnnDimLine, ZYNBaseUnknown)
 public:
  // How many leader segments the line has.
  virtual int GetCount() = 0;
  // The two ends of the line, in view coordinates; E_NOTIMPL where a line
  // does not give them.
  virtual HRESULT GetPoints(double (&first)[2], double (&second)[2]) {
    (void)first;
    (void)second;
    return E_NOTIMPL;
  }
};
ZYN_DECLARE_HANDLE(ZYNIAnnDimLine);

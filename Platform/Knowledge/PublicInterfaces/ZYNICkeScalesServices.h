// The knowledge services of model ranges: the size class (range) of a 3D
// model or a drawing, the default range and the range names shown to users.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNUnicodeString.h"

extern const IID IID_ZYNICkeScalesServices;

class ZYNICkeScalesServices : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNICkeScalesServices, ZYNBaseUnknown)
 public:
  // Reserved: the stand-in answers E_NOTIMPL.
  virtual HRESULT ReservedOperation1() = 0;
  // The range of an object; a failure (negative) when it cannot tell.
  virtual HRESULT GetObjectScale(const ZYNBaseUnknown_var& object, int& range) = 0;
  // The range of objects that have none of their own.
  virtual int GetDefaultScale() = 0;
  // Reserved: the stand-in answers E_NOTIMPL.
  virtual HRESULT ReservedOperation4() = 0;
  virtual HRESULT ReservedOperation5() = 0;
  // The name of a range as the user reads it.
  virtual ZYNUnicodeString GetScaleDisplayName(int range) = 0;
};
ZYN_DECLARE_HANDLE(ZYNICkeScalesServices);

// The format of a sheet.
#pragma once

#include "ZYNIDibFormatSource.h"

extern const IID IID_ZYNIDibSheetFormat;

class ZYNIDibSheetFormat : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDibSheetFormat, ZYNBaseUnknown)
 public:
  // The sheet size, millimetres.
  virtual HRESULT GetSize(double& width, double& height) = 0;
  // The current format asked as `iid`: a new reference, or null.
  virtual HRESULT GetFormat(const IID&, void** format) {
    if (format) *format = nullptr;
    return E_NOTIMPL;
  }
  virtual HRESULT SetFormat(ZYNBaseUnknown*) { return E_NOTIMPL; }
  // 0 portrait, 1 landscape.
  virtual HRESULT GetOrientation(int&) { return E_NOTIMPL; }
  virtual HRESULT SetOrientation(int) { return E_NOTIMPL; }
  virtual HRESULT GetFormatDisplay(bool&) { return E_NOTIMPL; }
  virtual HRESULT SetFormatDisplay(bool) { return E_NOTIMPL; }
  virtual HRESULT GetFormatSource(ZYNIDibFormatSource_var& source) {
    source = nullptr;
    return E_NOTIMPL;
  }
};
ZYN_DECLARE_HANDLE(ZYNIDibSheetFormat);

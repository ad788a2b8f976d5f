// What a sheet offers to the import of a 2D print file into it.
#pragma once

#include "ZYNLists.h"

extern const IID IID_ZYNIQrlImport2DPrintFile;

class ZYNIQrlImport2DPrintFile : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIQrlImport2DPrintFile, ZYNBaseUnknown)
 public:
  // Appends the file types, display name and pattern at the same index.
  virtual HRESULT GetFileTypes(ZYNListValZYNUnicodeString& names, ZYNListValZYNString& patterns) = 0;
  virtual HRESULT GetSheetObject(ZYNBaseUnknown_var& sheet) = 0;
  virtual ZYNUnicodeString GetSheetName() = 0;
  virtual HRESULT GetFormatSize(double& width, double& height) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIQrlImport2DPrintFile);

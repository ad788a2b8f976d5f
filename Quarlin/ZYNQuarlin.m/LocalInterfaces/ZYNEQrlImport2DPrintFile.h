// The print-file import answers of sheets.
#pragma once

#include "ZYNIQrlImport2DPrintFile.h"

// Describes a sheet to the print-file import without storing anything: file types as parallel name
// and pattern lists, then the sheet object, its name and its format size.
class ZYNEQrlImport2DPrintFile : public ZYNIQrlImport2DPrintFile {
  ZYN_DECLARE_CLASS(ZYNEQrlImport2DPrintFile)
 public:
  HRESULT GetFileTypes(ZYNListValZYNUnicodeString& names, ZYNListValZYNString& patterns) override;
  HRESULT GetSheetObject(ZYNBaseUnknown_var& sheet) override;
  ZYNUnicodeString GetSheetName() override;
  HRESULT GetFormatSize(double& width, double& height) override;
};

ZYNBaseUnknown* CreateBOAZYNIQrlImport2DPrintFileZYNEQrlImport2DPrintFile();

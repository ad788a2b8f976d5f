/*
 * Serves the import of 2D print files into a sheet: the file types to offer, and the sheet's
 * component, name and format size. Apart from the fixed list of types, each answer is obtained by
 * querying the extended sheet object for another interface and forwarding to it.
 */
#include "ZYNEQrlImport2DPrintFile.h"

#include "ZYNIDibSheetFormat.h"
#include "ZYNISheet.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlRegistration.h"

const IID IID_ZYNIQrlImport2DPrintFile = {0xE31E70EB, 0x6FE3, 0x4348, {0x91, 0x67, 0x31, 0x4D, 0xC5, 0x41, 0x24, 0x07}};

ZYNQRL_DECLARE_INTERFACE(ZYNIQrlImport2DPrintFile)
ZYNQRL_DATA_EXTENSION(ZYNEQrlImport2DPrintFile, ZYNIQrlImport2DPrintFile, "Sheet", "Sheet2DL")

namespace {
struct FileType {
  const char* name;
  const char* pattern;
};
// Display name and search pattern stay together in one entry, so the two lists filled from here
// match index by index.
constexpr FileType kFileTypes[] = {
    {"cgm (*.cgm)", "*.cgm"}, {"ps (*.ps)", "*.ps"}, {"hpgl2 (*.gl2)", "*.gl2"}, {"svg (*.svg)", "*.svg"}};
}  // namespace

HRESULT ZYNEQrlImport2DPrintFile::GetFileTypes(ZYNListValZYNUnicodeString& names, ZYNListValZYNString& patterns) {
  // Both lists are appended to, not emptied first; entries the caller already has stay in front.
  for (const FileType& type : kFileTypes) {
    names.Append(ZYNUnicodeString(type.name));
    patterns.Append(ZYNString(type.pattern));
  }
  return S_OK;
}

HRESULT ZYNEQrlImport2DPrintFile::GetSheetObject(ZYNBaseUnknown_var& sheet) {
  ZYNISheet_var handle = ZYNQRL_QUERY(ZYNISheet, GetImpl());
  if (!handle) return E_UNEXPECTED;
  sheet = handle->GetComponent();
  return S_OK;
}

ZYNUnicodeString ZYNEQrlImport2DPrintFile::GetSheetName() {
  ZYNISheet_var handle = ZYNQRL_QUERY(ZYNISheet, GetImpl());
  // A failed query yields a default-constructed string, as this method has no status to return.
  if (!handle) return ZYNUnicodeString();
  return handle->GetName();
}

HRESULT ZYNEQrlImport2DPrintFile::GetFormatSize(double& width, double& height) {
  ZYNIDibSheetFormat_var format = ZYNQRL_QUERY(ZYNIDibSheetFormat, GetImpl());
  if (!format) return E_UNEXPECTED;
  return format->GetSize(width, height);
}

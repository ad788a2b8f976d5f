/*
 * Gives the naming services the sheets a sheet's name is compared with, and the name itself. The
 * sheets are reached from the object through its drawing, so the path serves only to find the
 * setting repository.
 */
#include "ZYNESheetDbsComponentNaming.h"

#include "ZYNIDrawing.h"
#include "ZYNISheet.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlComponentNaming.h"
#include "ZYNQrlRegistration.h"

ZYNQRL_DATA_EXTENSION(ZYNESheetDbsComponentNaming, ZYNIDbsComponentNaming, "Sheet", "Sheet2DL")

HRESULT ZYNESheetDbsComponentNaming::GetComponentsToCompareWith(ZYNPathElement* path, unsigned char checkSetting,
                                                                ZYNListValZYNBaseUnknown_var& components) {
  components.RemoveAll();
  if (checkSetting) {
    // The path is required just for the setting check; with checkSetting at 0 a null path is
    // accepted.
    if (!path) {
      ZYNQRL_ASSERT_POINTER();
      return E_UNEXPECTED;
    }
    ZYNSysSettingRepository* repository = ZYNQrlComponentNaming::RepositoryOfPath(*path);
    if (!repository) {
      ZYNQRL_ASSERT_POINTER();
      return E_UNEXPECTED;
    }
    // S_FALSE with an empty list means that uniqueness is switched off, which callers must tell
    // apart from S_OK.
    if (ZYNQrlComponentNaming::ReadSetting(*repository, "SheetNameUnicitySetting") == 0) return S_FALSE;
  }
  ZYNISheet_var sheet = ZYNQRL_QUERY(ZYNISheet, GetImpl());
  if (!sheet) return E_UNEXPECTED;
  ZYNBaseUnknown_var drawingObject;
  drawingObject.Attach(sheet->GetDrawing());
  ZYNIDrawing_var drawing(drawingObject);
  if (!drawing) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  ZYNListValZYNISpecObject_var sheets = drawing->GetSheetList();
  // The list counts from 1. An empty entry is reported and skipped, so the remaining sheets are
  // still compared.
  for (int i = 1; i <= sheets.Size(); ++i) {
    if (!sheets[i]) {
      ZYNQRL_ASSERT_NULL_HANDLER();
      continue;
    }
    components.Append(ZYNBaseUnknown_var(sheets[i]));
  }
  return S_OK;
}

HRESULT ZYNESheetDbsComponentNaming::NeedsNameInitialization() { return S_FALSE; }

HRESULT ZYNESheetDbsComponentNaming::GetObjectName(ZYNUnicodeString& name) {
  return ZYNQrlComponentNaming::ObjectName(GetImpl(), name);
}

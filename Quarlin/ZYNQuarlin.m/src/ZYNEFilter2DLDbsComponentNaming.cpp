/*
 * Gives the naming services what they need about a Filter2DL object: the list its name is checked
 * against, whether the name needs initializing, and the name itself. The list comes from the
 * ZYNI2DLVisuFilters found along the caller's path, and nothing here takes the object itself out
 * of it.
 */
#include "ZYNEFilter2DLDbsComponentNaming.h"

#include "ZYNI2DLVisuFilters.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlComponentNaming.h"
#include "ZYNQrlPathSearch.h"
#include "ZYNQrlRegistration.h"

ZYNQRL_DATA_EXTENSION(ZYNEFilter2DLDbsComponentNaming, ZYNIDbsComponentNaming, "Filter2DL")

HRESULT ZYNEFilter2DLDbsComponentNaming::GetComponentsToCompareWith(ZYNPathElement* path, unsigned char checkSetting,
                                                                    ZYNListValZYNBaseUnknown_var& components) {
  components.RemoveAll();
  if (checkSetting) {
    ZYNSysSettingRepository* repository =
        ZYNSysSettingRepository::GetRepository(ZYNQrlComponentNaming::kLayoutRepository, 0);
    if (!repository) {
      ZYNQRL_ASSERT_POINTER();
      return E_UNEXPECTED;
    }
    // A switched-off setting ends the call before the path is looked at, so a null path is no
    // error then. S_FALSE comes with an empty list.
    if (ZYNQrlComponentNaming::ReadSetting(*repository, "FilterNameUnicitySetting") == 0) return S_FALSE;
  }
  if (!path) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  ZYNI2DLVisuFilters_var owner = ZYNQrlSearchPath<ZYNI2DLVisuFilters>(*path);
  if (!owner) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  unsigned int count = 0;
  owner->GetNbFilters(count);
  // Filters are numbered from 1. The test on 0 ends the loop if count is 4294967295, where ++i
  // wraps round and i <= count would hold for ever.
  for (unsigned int i = 1; i <= count && i != 0; ++i) {
    ZYNBaseUnknown_var filter;
    owner->GetFilter(i, filter);
    if (!filter) {
      ZYNQRL_ASSERT_NULL_HANDLER();
      continue;
    }
    components.Append(filter);
  }
  return S_OK;
}

HRESULT ZYNEFilter2DLDbsComponentNaming::NeedsNameInitialization() { return S_FALSE; }

HRESULT ZYNEFilter2DLDbsComponentNaming::GetObjectName(ZYNUnicodeString& name) {
  return ZYNQrlComponentNaming::ObjectName(GetImpl(), name);
}

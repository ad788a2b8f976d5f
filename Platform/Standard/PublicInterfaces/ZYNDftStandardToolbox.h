// Sheet styles and the current standard of documents and standard objects.
#pragma once

#include "ZYNDrwStdSheetStyle.h"
#include "ZYNIDftStandard.h"
#include "ZYNIDrwStandard.h"

class ZYNDftStandardToolbox {
 public:
  // The sheet styles embedded in the object (a new array the caller frees
  // with delete[], or none). S_OK with styles, S_FALSE without, E_FAIL for a
  // null object.
  static HRESULT GetImbeddedSheetStyles(ZYNBaseUnknown* context, ZYNDrwStdSheetStyle*& styles, int& count);
  // The object's current standard, queried for `iid` (`out` receives it
  // with a reference). E_FAIL when it has none.
  static HRESULT GetCurrentStandard(ZYNBaseUnknown* context, const IID& iid, void** out);
  // The sheet styles of a standard object (a new array, or none). E_FAIL
  // for a null standard.
  static HRESULT GetStandardSheetStyles(ZYNIDrwStandard* standard, ZYNIDftStandard* named, ZYNDrwStdSheetStyle*& styles,
                                        int& count);

  ZYNDftStandardToolbox() = delete;
};

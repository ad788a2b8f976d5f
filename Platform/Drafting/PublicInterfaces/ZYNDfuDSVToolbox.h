// Services over the views of a drawing: their lock and update status.
#pragma once

#include "ZYNIDibView.h"
#include "ZYNPathElement.h"

class ZYNDfuDSVToolbox {
 public:
  // The lock status of the view (0: not locked); the integer is the
  // platform's.
  static HRESULT GetLockStatus(const ZYNIDibView_var& view, int& lock, int);
  // The update status of the view, by the platform's numbers.
  static HRESULT GetViewUpdateStatus(const ZYNIDibView_var& view, int& status);
  // The update status of a drawing and of a sheet (0: not up to date).
  static HRESULT GetDrawingUpdateStatus(ZYNBaseUnknown* drawing, int& status);
  static HRESULT GetSheetUpdateStatus(ZYNBaseUnknown* sheet, int& status);
  // Tells the user when the view at the end of `path` is not up to date;
  // `upToDate` is then cleared. `mode` is the platform's.
  static HRESULT NotifyIfViewIsNotUpToDate(int mode, ZYNPathElement* path, int& upToDate);
};

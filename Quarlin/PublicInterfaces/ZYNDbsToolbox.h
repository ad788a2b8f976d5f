// Small services of the drafting user interface: emptying a contextual
// menu, the colour that stands out on a sheet, the viewer of the current
// window and the update of view frames after a sheet's background changed.
#pragma once

#include "ZYNBaseUnknown.h"

class ZYNDlgContextualMenu;
class ZYNViewer;

class ZYNDbsToolbox {
 public:
  // Detaches every item, last first, and hands it to delayed destruction.
  static HRESULT EmptyContextualMenu(ZYNDlgContextualMenu* menu);
  // The colour (components 0 to 255) that the colour map draws over the
  // background of the object's sheet (or of the object, outside a sheet).
  static HRESULT GetForegroundColorFromObj(ZYNBaseUnknown* object, int& red, int& green, int& blue);
  // The viewer of the current window when it is a navigable graphic window.
  static HRESULT GetViewerFromCurrentWindow(ZYNViewer*& viewer);
  // Tells the frames of the views of the object (a view, a sheet, or else
  // the active working sheet) that the background changed, when the
  // background-integration settings ask for it: always (mode 1) or on
  // request (mode 2, a non-zero flag). S_FALSE when switched off or when
  // there is no sheet to update.
  static HRESULT UpdateOnBackgroundChange(ZYNBaseUnknown* object, unsigned char onRequest);

  ZYNDbsToolbox() = delete;
};

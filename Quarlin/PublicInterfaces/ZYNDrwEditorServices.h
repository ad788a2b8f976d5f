// Dimensions, dimension systems and view texts of an editor's selection.
#pragma once

#include "ZYNLists.h"

class ZYNDrwEditorServices {
 public:
  // The picked paths that hold a dimension or a dimension system.
  static void ExtractFromSelection(ZYNListValZYNBaseUnknown_var& out, const ZYNListValZYNBaseUnknown_var* selection);
  // The picked dimensions, systems expanded into their dimensions.
  static void ExtractFromSelection2(ZYNListValZYNBaseUnknown_var& out, const ZYNListValZYNBaseUnknown_var* selection);
  // The reference line of cumulated dimensions from the standard of the
  // current view; -1 whenever it is not read.
  static HRESULT GetCumulReferenceLine(int& line);
  // The dimension system on the path when no dimension is on it.
  static ZYNBaseUnknown_var IsASystem(ZYNBaseUnknown_var object);
  static unsigned char IsDimensionLeaderAvailable(const ZYNBaseUnknown_var& object);
  // S_OK with the view's edit properties when a view text is picked.
  static HRESULT IsViewTextSelected(const ZYNBaseUnknown_var& object, ZYNBaseUnknown_var& properties);
  // S_OK with the view text when a view that has one is picked.
  static HRESULT IsViewWithViewTextSelected(const ZYNBaseUnknown_var& object, ZYNBaseUnknown_var& viewText);

 private:
  static ZYNBaseUnknown_var GetInterfaceFromPath(ZYNBaseUnknown_var object, const IID& iid);
  static ZYNBaseUnknown_var IsADimension(ZYNBaseUnknown_var object);
};

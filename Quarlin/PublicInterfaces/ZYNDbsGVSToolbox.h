// The generative view styles of a drawing, for the style dialog: embedded,
// unused and XML styles by name, their deletion, clean-up and update, and
// their display names sorted for a list.
#pragma once

#include "ZYNIDftGVSManager.h"
#include "ZYNIDrawing.h"
#include "ZYNLists.h"
#include "ZYNUnicodeString.h"

class ZYNDbsGVSToolbox {
 public:
  static HRESULT GetEmbeddedGVS(const ZYNIDrawing_var& drawing, ZYNListValZYNUnicodeString& names);
  // The embedded styles that no view uses.
  static HRESULT GetUnusedEmbeddedGVS(const ZYNIDrawing_var& drawing, ZYNListValZYNUnicodeString& names);
  // The XML styles of the current editor's drawing.
  static HRESULT GetXMLGVS(ZYNListValZYNUnicodeString& names);
  static HRESULT DeleteGVS(const ZYNIDrawing_var& drawing, const ZYNListValZYNUnicodeString& names);
  // Removes every unused embedded style.
  static HRESULT CleanUpGVS(const ZYNIDrawing_var& drawing);
  // The views using the named styles update from them.
  static HRESULT UpdateGVS(const ZYNIDrawing_var& drawing, const ZYNListValZYNUnicodeString& names);
  // Sorts `names` by display name; `displayNames` gets them in that order.
  static HRESULT TranslateAndSortGVS(ZYNListValZYNUnicodeString& names, ZYNListValZYNUnicodeString& displayNames);

 private:
  // The style manager of the drawing (a null handle: the current editor's).
  static HRESULT GetGVSManager(const ZYNIDrawing_var& drawing, ZYNIDftGVSManager_var& manager);
  static ZYNUnicodeString GetGVSDisplayName(const ZYNUnicodeString& name);
  static int SortGVSName(ZYNUnicodeString* a, ZYNUnicodeString* b);
  // The manager of a given drawing, reported when there is none.
  static HRESULT ManagerOfGiven(const ZYNIDrawing_var& drawing, ZYNIDftGVSManager_var& manager);
};

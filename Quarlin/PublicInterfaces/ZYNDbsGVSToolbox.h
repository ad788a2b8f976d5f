// The generative view styles of a drawing for the style dialog: embedded,
// unused and XML styles by name, deletion, clean-up and update of embedded
// styles, and display names sorted for a list. Keeps no state.
#pragma once

#include "ZYNIDftGVSManager.h"
#include "ZYNIDrawing.h"
#include "ZYNLists.h"
#include "ZYNUnicodeString.h"

class ZYNDbsGVSToolbox {
 public:
  // Names of the styles embedded in the drawing. `names` is emptied first.
  static HRESULT GetEmbeddedGVS(const ZYNIDrawing_var& drawing, ZYNListValZYNUnicodeString& names);
  // Names of the embedded styles that no view uses. `names` is emptied first.
  static HRESULT GetUnusedEmbeddedGVS(const ZYNIDrawing_var& drawing, ZYNListValZYNUnicodeString& names);
  // Names of the XML styles that the current editor's drawing offers.
  static HRESULT GetXMLGVS(ZYNListValZYNUnicodeString& names);
  // Removes the embedded styles of those names; every style is tried, and
  // the first failing removal is answered.
  static HRESULT DeleteGVS(const ZYNIDrawing_var& drawing, const ZYNListValZYNUnicodeString& names);
  // Removes every unused embedded style, answering as DeleteGVS.
  static HRESULT CleanUpGVS(const ZYNIDrawing_var& drawing);
  // Makes the views that use the named styles update from them.
  static HRESULT UpdateGVS(const ZYNIDrawing_var& drawing, const ZYNListValZYNUnicodeString& names);
  // Sorts `names` by display name and gives the display names in the same
  // order (entry i of one is the style of entry i of the other).
  static HRESULT TranslateAndSortGVS(ZYNListValZYNUnicodeString& names, ZYNListValZYNUnicodeString& displayNames);

  ZYNDbsGVSToolbox() = delete;

 private:
  // The manager of the drawing's style container; a null drawing means the
  // current editor's.
  static HRESULT GetGVSManager(const ZYNIDrawing_var& drawing, ZYNIDftGVSManager_var& manager);
  // The common start of the operations on a given drawing (never the
  // current one in its place): the drawing checked and its manager, a
  // missing one reported. E_UNEXPECTED when either is missing.
  static HRESULT CheckedManager(const ZYNIDrawing_var& drawing, ZYNIDftGVSManager_var& manager);
  // The catalog's text for the style, else the name itself; the empty name
  // stands for no style.
  static ZYNUnicodeString GetGVSDisplayName(const ZYNUnicodeString& name);
  // Orders two names by their display names.
  static int SortGVSName(ZYNUnicodeString* a, ZYNUnicodeString* b);
};

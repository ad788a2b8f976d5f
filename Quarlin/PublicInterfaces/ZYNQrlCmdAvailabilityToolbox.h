// Availability of the reorder, sort and isolate commands, associative links
// of annotations, resulting views of callouts and working supports of 3D
// grids. S_OK means yes, S_FALSE no; anything else could not be told.
#pragma once

#include "ZYNIDibBansenOwner.h"
#include "ZYNISpecObject.h"
#include "ZYNLists.h"
#include "ZYNPathElement.h"

class ZYNQrlCmdAvailabilityToolbox {
 public:
  // All objects reorderable, in one reorder context.
  static HRESULT ZYNDbcReorderObjectCommandAvailable(ZYNListValZYNISpecObject_var& objects);
  // At least two reorderable objects (or children of a single object) of one
  // context share an identifier.
  static HRESULT ZYNDbcSortObjectCommandAvailable(ZYNListValZYNBaseUnknown_var& objects);
  static ZYNListValZYNBaseUnknown_var ConvertToZYNBaseUnknown_varList(ZYNListValZYNISpecObject_var& objects);
  // 1 when the annotation (or a cell of a table, a member of a set) carries
  // an associative link.
  static unsigned char HasAssociativeLink(const ZYNBaseUnknown_var& annotation, unsigned char skipSecondTextList);
  static HRESULT HasResultingView(ZYNBaseUnknown* callout, ZYNBaseUnknown_var& view);
  // S_OK when the selection holds an unlocked view of a type that may be
  // isolated.
  static HRESULT IsCSOValidForIsolateUseEdge(ZYNCSO* selection);
  static HRESULT IsWOSCartesian(const ZYNIDibBansenOwner_var& owner);
  static HRESULT IsWOSFinite(const ZYNIDibBansenOwner_var& owner);

 private:
  static HRESULT GetAssociatedGrid(const ZYNIDibBansenOwner_var& owner, ZYNBaseUnknown_var& grid);
};

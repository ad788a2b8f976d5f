// What the drafting frame menu learns from one pass over the selection, and
// the items it adds from it. The record lives for one request.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNI2DLayout.h"
#include "ZYNIDrawing.h"

class ZYNCmdContainer;
class ZYNDftViewLinkPositioningInfos;

struct ZYNDftCtxMenuSummary {
  ZYNDftCtxMenuSummary() = default;
  ZYNDftCtxMenuSummary(const ZYNDftCtxMenuSummary&) = delete;
  ZYNDftCtxMenuSummary& operator=(const ZYNDftCtxMenuSummary&) = delete;
  ~ZYNDftCtxMenuSummary();  // releases linkInfos

  // The UI-active object as a drawing and as a 2D layout (a 2D layout is
  // both).
  ZYNIDrawing_var uiActiveDrawing;
  ZYNI2DLayout_var uiActiveLayout;

  int selectionSize = 0;
  int drawingCount = 0;
  int sheetCount = 0;
  int detailSheetCount = 0;
  bool sheetIsCurrent = false;
  int sheetMainViewKind = 0;
  int viewCount = 0;
  int reframableViewCount = 0;
  int bomCount = 0;
  bool allUpToDate = true;
  bool needs3DSpec = false;
  int displayViewCount = 0;
  int activateViewCount = 0;
  int viewPositioningCount = 0;
  int viewLinkCount = 0;
  ZYNDftViewLinkPositioningInfos* linkInfos = nullptr;  // owned: one reference
  int changeSupportCount = 0;
  int positionableCount = 0;
  int calloutCount = 0;
  int geometry2DCount = 0;
  ZYNBaseUnknown_var firstGeometry2D;
  int drawItemCount = 0;
  ZYNBaseUnknown_var firstDrawItem;
  bool duplicateAvailable = false;
  bool fixTogether = false;
  int annotationCount = 0;
  bool hasPositionLink = false;
  bool allPositionLinksRigid = true;
  bool hasOrientationLink = false;
  int withLeadersCount = 0;
  int leaderAddableCount = 0;
  bool leaderPositionLink = false;
  bool leaderOrientationLink = false;
  bool linkTemplate = false;
  int dimensionCount = 0;
  bool valueMoved = false;
  int freeDimensionCount = 0;
  int dimSystemCount = 0;
  int coordDimensionCount = 0;
  int balloonCount = 0;
  bool complexText = false;
  int textCount = 0;
  bool calloutText = false;
  int textInDetailCount = 0;
  bool textNotModifiable = false;
  bool anyAssociativeLink = false;
  int symbol2DCount = 0;
  int gdtCount = 0;
  int areaFillCount = 0;
  int isolatableAreaFillCount = 0;
  int weldingCount = 0;
  int axisOrCentreLineCount = 0;
  int dittoCount = 0;
  int exposableDittoCount = 0;
  int pathObjectCount = 0;
  ZYNBaseUnknown_var firstPathObject;
  int detail2DCount = 0;
  int tableCount = 0;
  bool tableReport = false;
  bool reportUpToDate = false;
  bool designTable = false;
  int croppableImageCount = 0;
  bool annotationsToUpdate = false;
};

// Adds the drafting frame items that fit the summary to the menu, as its
// children, in the menu's fixed order.
void ZYNDftAddFrameMenuItems(ZYNCmdContainer* menu, const ZYNDftCtxMenuSummary& summary);

/*
 * Gives back the reference held on `linkInfos` when the summary is destroyed, if there is one.
 */
#include "ZYNDftCtxMenuSummary.h"

#include "ZYNDftViewLinkPositioningInfos.h"

ZYNDftCtxMenuSummary::~ZYNDftCtxMenuSummary() {
  if (linkInfos) linkInfos->Release();
}

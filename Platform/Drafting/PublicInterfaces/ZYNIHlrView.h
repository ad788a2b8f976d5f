// The hidden-line-removal view of a generated view.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNDraftingBox2D.h"

extern const IID IID_ZYNIHlrView;

class ZYNIHlrView : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIHlrView, ZYNBaseUnknown)
 public:
  // The 2D box of the result in view coordinates, a new object that the
  // caller deletes; null when the result has none.
  virtual ZYNDraftingBox2D* Get2DBox() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIHlrView);

// Asked by the catalog browser for the preview picture of a catalog item.
#pragma once

#include "ZYNBaseUnknown.h"

class ZYNPixelImage;

extern const IID IID_PLMICatalogPreview;

class PLMICatalogPreview : public ZYNBaseUnknown {
  ZYN_INTERFACE(PLMICatalogPreview, ZYNBaseUnknown)
 public:
  // A new image of about width by height pixels; on success the caller owns it.
  virtual HRESULT GetPreview(float width, float height, ZYNPixelImage** image) = 0;
};
ZYN_DECLARE_HANDLE(PLMICatalogPreview);

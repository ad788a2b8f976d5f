// The platform's adapter of catalog previews: no preview (E_NOTIMPL, out
// pointer untouched) until a derived class gives its own.
#pragma once

#include "PLMICatalogPreview.h"

class PLMECatalogPreviewAdapter : public PLMICatalogPreview {
  ZYN_DECLARE_CLASS(PLMECatalogPreviewAdapter)
 public:
  PLMECatalogPreviewAdapter();
  HRESULT GetPreview(float width, float height, ZYNPixelImage** image) override;

 protected:
  ~PLMECatalogPreviewAdapter() override;
};

// The catalog preview of drafting texts, tables and annotation labels: the
// annotation drawn on its sheet's colour, framed in blue when it carries a
// linked text template, marked when it has leaders.
#pragma once

#include "PLMECatalogPreviewAdapter.h"

class ZYN2DRep;

class PLMEQrlAnnotCatalogPreview : public PLMECatalogPreviewAdapter {
  ZYN_DECLARE_CLASS(PLMEQrlAnnotCatalogPreview)
 public:
  PLMEQrlAnnotCatalogPreview();
  HRESULT GetPreview(float width, float height, ZYNPixelImage** image) override;

 protected:
  ~PLMEQrlAnnotCatalogPreview() override;

 private:
  // The background colour of the sheet that shows the annotation, clamped to
  // 0 to 1.
  static HRESULT SheetColor(ZYNBaseUnknown* annotation, float color[3]);
  // The annotation drawn into at most width by height pixels.
  static HRESULT Draw(ZYNBaseUnknown* annotation, int width, int height, ZYNPixelImage** image);
  static HRESULT Print(ZYNBaseUnknown* annotation, ZYN2DRep* rep, bool symbol, int width, int height,
                       ZYNPixelImage** image);
};

ZYNBaseUnknown* CreateBOAPLMICatalogPreviewPLMEQrlAnnotCatalogPreview();

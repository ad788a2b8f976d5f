// What the immersive panels read of a pattern preview item: the pattern's
// name, description and preview image.
#pragma once

#include "TIE_ZYNIULMBaseUI.h"
#include "ZYNAdapterULMBaseUI.h"
#include "ZYNPatternVisu.h"

class ZYN2DBagRep;
class ZYN2DRep;
class ZYNQrlPatternVisuProxy;

class ZYNEQrlPatternVisuProxyULMBaseUI : public ZYNAdapterULMBaseUI {
  ZYN_DECLARE_CLASS(ZYNEQrlPatternVisuProxyULMBaseUI)
 public:
  ZYNEQrlPatternVisuProxyULMBaseUI();

  HRESULT GetDescription(ZYNUnicodeString& description) override;
  // The preview (a reference the caller owns); once the pattern was read,
  // E_FAIL with the pointer null when no image could be made.
  HRESULT GetImage(ZYNPixelImage** image) override;
  HRESULT GetName(ZYNUnicodeString& name) override;

 protected:
  ~ZYNEQrlPatternVisuProxyULMBaseUI() override;

 private:
  // The rectangle a preview is drawn over, and the size it is rasterised to.
  struct Preview;
  ZYNQrlPatternVisuProxy* Item();
  ZYNPatternVisu* Pattern();
  HRESULT Rasterize(ZYN2DBagRep* bag, ZYNPixelImage** image);
  void DrawHatching(const ZYNHatchingPattern& pattern, ZYNPixelImage** image);
  void DrawDotting(const ZYNDottingPattern& pattern, ZYNPixelImage** image);
  void DrawColoring(const ZYNColoringPattern& pattern, ZYNPixelImage** image);
  void DrawMotif(const ZYNMotifPattern& pattern, ZYNPixelImage** image);
  void DrawVector(const ZYNVectorPattern& pattern, ZYNPixelImage** image);
  void Finish(ZYN2DBagRep* bag, ZYNPixelImage** image);
  void DrawOne(ZYN2DRep* (*make)(const void*, const Preview&), const void* pattern, ZYNPixelImage** image);
};

using TIEZYNIULMBaseUIZYNEQrlPatternVisuProxyULMBaseUI =
    ZYNTie<TIEZYNIULMBaseUI, ZYNEQrlPatternVisuProxyULMBaseUI, ZYNTieKind::Chained>;

ZYNBaseUnknown* CreateTIEZYNIULMBaseUIZYNEQrlPatternVisuProxyULMBaseUI(ZYNBaseUnknown* implementation);

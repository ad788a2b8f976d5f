// A pattern preview item of the immersive panels: its own copy of one
// area-fill pattern and whether its previews are of panel size (144 by 108)
// or small (32 by 32). The panels read it through ZYNIULMBaseUI.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNPatternVisu.h"

class ZYNQrlPatternVisuProxy : public ZYNBaseUnknown {
  ZYN_DECLARE_CLASS(ZYNQrlPatternVisuProxy)
 public:
  // Keeps a clone of the pattern; a null pattern is reported and leaves the
  // item without one.
  ZYNQrlPatternVisuProxy(const ZYNPatternVisu* pattern, unsigned char panelSizeImages);
  ZYNQrlPatternVisuProxy(const ZYNQrlPatternVisuProxy&) = delete;
  ZYNQrlPatternVisuProxy& operator=(const ZYNQrlPatternVisuProxy&) = delete;

  // A new clone of the pattern, which the caller deletes; null (reported)
  // when the item has none.
  ZYNPatternVisu* GetPatternVisu() const;
  unsigned char IsPanelSizeImages() const { return _panelSizeImages; }

 protected:
  ~ZYNQrlPatternVisuProxy() override;

 private:
  ZYNPatternVisu* _pattern = nullptr;
  unsigned char _panelSizeImages = 0;
};

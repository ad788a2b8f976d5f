// The generative data of a view: what links it to the 3D model.
#pragma once

#include "ZYNIDftGenViewLinksAnalyzer.h"

extern const IID IID_ZYNIDftGenView;

class ZYNIDftGenView : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDftGenView, ZYNBaseUnknown)
 public:
  // The link object the view keeps itself, or null.
  virtual ZYNBaseUnknown_var GetLink() = 0;
  // The analyzer that finds the view's links, or null.
  virtual ZYNIDftGenViewLinksAnalyzer_var GetLinksAnalyzer() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDftGenView);

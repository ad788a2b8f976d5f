// Finds the links of a generative view to the 3D model.
#pragma once

#include "ZYNDftGenContext.h"
#include "ZYNLists.h"

extern const IID IID_ZYNIDftGenViewLinksAnalyzer;

class ZYNIDftGenViewLinksAnalyzer : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDftGenViewLinksAnalyzer, ZYNBaseUnknown)
 public:
  // Appends the links found to `links`.
  virtual HRESULT GetLinks(ZYNDftGenContext& context, ZYNListValZYNBaseUnknown_var& links) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDftGenViewLinksAnalyzer);

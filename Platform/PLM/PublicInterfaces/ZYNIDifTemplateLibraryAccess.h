// Frame and title-block templates kept as library items.
#pragma once

#include "ZYNReservedSlots.h"

extern const IID IID_ZYNIDifTemplateLibraryAccess;
extern const IID IID_ZYNIDifTableTemplate;
extern const IID IID_ZYNIDifLabelTemplate;

class ZYNIDifTemplateLibraryAccess : public ZYNReservedSlots<ZYNBaseUnknown, 3> {
  ZYN_INTERFACE(ZYNIDifTemplateLibraryAccess, ZYNBaseUnknown)
 public:
  // 4th: the template's main object, or a null handle.
  virtual ZYNBaseUnknown_var GetMainObject() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDifTemplateLibraryAccess);

// A title-block (table) template.
class ZYNIDifTableTemplate : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDifTableTemplate, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNIDifTableTemplate);

// A frame (label) template.
class ZYNIDifLabelTemplate : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDifLabelTemplate, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNIDifLabelTemplate);

// The style manager of a drawing: its embedded generative view styles and
// the styles that XML files offer.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNIDftGVSProperties.h"
#include "ZYNLists.h"
#include "ZYNUnicodeString.h"

extern const IID IID_ZYNIDftGVSManager;

class ZYNIDftGVSManager : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDftGVSManager, ZYNBaseUnknown)
 public:
  // 1: the style of that name, or null.
  virtual ZYNIDftGVSProperties_var GetGVS(const ZYNUnicodeString& name) = 0;
  // 2: removes an embedded style.
  virtual HRESULT RemoveGVS(ZYNIDftGVSProperties* style) = 0;
  // 3: the embedded styles, in order.
  virtual ZYNListValZYNBaseUnknown_var GetEmbeddedGVS() = 0;
  // 4: the names of the XML styles.
  virtual ZYNListValZYNUnicodeString GetXMLGVSNames() = 0;
  // 5: the embedded styles that no view uses, in order.
  virtual ZYNListValZYNBaseUnknown_var GetUnusedEmbeddedGVS() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDftGVSManager);

// The style manager of a drawing: its embedded generative view styles and
// the styles that XML files offer.
#pragma once

#include "ZYNIDftGVSProperties.h"

extern const IID IID_ZYNIDftGVSManager;

class ZYNIDftGVSManager : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDftGVSManager, ZYNBaseUnknown)
 public:
  // 1st: the embedded style of that name, or a null handle.
  virtual ZYNIDftGVSProperties_var GetGVS(const ZYNUnicodeString& name) = 0;
  // 2nd: removes the embedded style from the drawing.
  virtual HRESULT RemoveGVS(ZYNIDftGVSProperties* style) = 0;
  // 3rd: the embedded styles, in the drawing's order.
  virtual ZYNListValZYNBaseUnknown_var GetEmbeddedGVS() = 0;
  // 4th: the names of the styles that the XML files offer.
  virtual ZYNListValZYNUnicodeString GetXMLGVSNames() = 0;
  // 5th: the embedded styles that no object uses.
  virtual ZYNListValZYNBaseUnknown_var GetUnusedEmbeddedGVS() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDftGVSManager);

// A generative view style of a drawing.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNLists.h"
#include "ZYNUnicodeString.h"

extern const IID IID_ZYNIDftGVSProperties;

class ZYNIDftGVSProperties : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDftGVSProperties, ZYNBaseUnknown)
 public:
  // 1st: the style's name.
  virtual ZYNUnicodeString GetName() = 0;
  // 2nd: the objects of the document whose style container is given that use
  // the style: a new list that the caller deletes.
  virtual ZYNListValZYNBaseUnknown_var* GetUsers(ZYNBaseUnknown* styleContainer) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDftGVSProperties);

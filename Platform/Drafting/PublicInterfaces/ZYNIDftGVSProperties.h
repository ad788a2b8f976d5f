// A generative view style of a drawing.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNLists.h"
#include "ZYNUnicodeString.h"

extern const IID IID_ZYNIDftGVSProperties;

class ZYNIDftGVSProperties : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDftGVSProperties, ZYNBaseUnknown)
 public:
  // 1: the style's name.
  virtual ZYNUnicodeString GetName() = 0;
  // 2: the objects that use the style, asked with the drawing's style
  // container: a new list that the caller deletes (null when it has none).
  virtual ZYNListValZYNBaseUnknown_var* GetUsers(ZYNBaseUnknown* container) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDftGVSProperties);

// What may be edited on an annotation.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDrwAnnotationEditor;

class ZYNIDrwAnnotationEditor : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDrwAnnotationEditor, ZYNBaseUnknown)
 public:
  // 1 when a leader may be added to the annotation; the arguments are the
  // platform's (callers pass zeros).
  virtual unsigned char CanAddLeader(int, int) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDrwAnnotationEditor);

// A set of annotations handled as one (a symbol made of annotations, ...).
#pragma once

#include "ZYNLists.h"

extern const IID IID_ZYNIAnnAnnotationSet;

class ZYNIAnnAnnotationSet : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIAnnAnnotationSet, ZYNBaseUnknown)
 public:
  // Appends the annotations of the set.
  virtual HRESULT GetAnnotations(ZYNListValZYNBaseUnknown_var& annotations) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIAnnAnnotationSet);

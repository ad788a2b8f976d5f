// The visualisation-annotation filters of a capture or an annotation-set
// session: a first and a second filter for each kind of element.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNVisAnnotation.h"

extern const IID IID_DIFIFilterAccess;

// Each operation gives a filter that the answering object keeps (no
// ownership passes), or null when it has none.
class DIFIFilterAccess : public ZYNBaseUnknown {
  ZYN_INTERFACE(DIFIFilterAccess, ZYNBaseUnknown)
 public:
  virtual ZYNVisAnnotation* GetSecondSupportPlaneFilter() = 0;
  virtual ZYNVisAnnotation* GetSecondSupplementalGeometryFilter() = 0;
  virtual ZYNVisAnnotation* GetSecondOtherElementFilter() = 0;
  virtual ZYNVisAnnotation* GetFirstSupportPlaneFilter() = 0;
  virtual ZYNVisAnnotation* GetFirstSupplementalGeometryFilter() = 0;
  virtual ZYNVisAnnotation* GetFirstOtherElementFilter() = 0;
};
ZYN_DECLARE_HANDLE(DIFIFilterAccess);

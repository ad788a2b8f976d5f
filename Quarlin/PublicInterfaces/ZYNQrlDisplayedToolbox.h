// Whether a picked element is displayed, taking into account an open
// annotation-set session, the capture that shows 3D annotations, its
// visualisation-annotation filters and the show attribute of every element
// along the path.
#pragma once

#include "ZYNPathElement.h"

class ZYNVisAnnotation;

// Which filter an element is tested against: a first or a second filter, by
// kind of element.
enum QrlVisAnnotationType : int {
  QrlVisAnnotationFirstSupportPlane = 1,
  QrlVisAnnotationFirstOtherElement = 2,
  QrlVisAnnotationFirstSupplementalGeometry = 3,
  QrlVisAnnotationSecondSupportPlane = 4,
  QrlVisAnnotationSecondOtherElement = 5,
  QrlVisAnnotationSecondSupplementalGeometry = 6,
};

class ZYNQrlDisplayedToolbox {
 public:
  // `displayed` is 1 when the element at the path's leaf is displayed, 0
  // otherwise. S_OK, or E_UNEXPECTED for a null path and for a callout of an
  // open session whose capture cannot be found.
  static HRESULT GetDisplayedStatus(ZYNPathElement* path, unsigned char& displayed);

 private:
  // 1 when the filter includes the element of the path.
  static unsigned char IsElementIncludedIntoVisAnnotationFilter(ZYNVisAnnotation* filter, ZYNPathElement* path,
                                                                QrlVisAnnotationType type);
  // 1 when no element of the path is hidden.
  static unsigned char PathElementShowHideSatus(ZYNPathElement* path);
};

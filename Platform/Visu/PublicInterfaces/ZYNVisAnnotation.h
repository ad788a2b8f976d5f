// A visualisation-annotation filter: a list of paths, each shown or not.
#pragma once

#include "ZYNPathElement.h"

class ZYNVisAnnotation {
 public:
  virtual ~ZYNVisAnnotation() = default;
  // Paths count from 0.
  virtual int GetNumPaths() = 0;
  // The path at `index` and the value it shares, each with a reference that
  // the caller releases (null when there is none or the index is out of
  // range).
  virtual void GetPath(int index, ZYNPathElement*& path, ZYNBaseUnknown*& shared) = 0;
  // S_OK when the filter shows the path, S_FALSE otherwise.
  virtual HRESULT IsPathVisible(ZYNPathElement* path) = 0;
};

// An occurrence of a product structure, seen through a path that ends at it.
#pragma once

#include "ZYNPathElement.h"

class ZYNPLMOccurrenceWrapper {
 public:
  ZYNPLMOccurrenceWrapper() = default;
  // The occurrence at the path's leaf (the path is copied; null: none).
  explicit ZYNPLMOccurrenceWrapper(const ZYNPathElement* path);

  // The occurrence's father: the nearest element above the leaf that is a
  // product occurrence (ZYNIPLMNavOccurrence). E_FAIL, `father` untouched,
  // when there is none.
  HRESULT GetFather(ZYNPLMOccurrenceWrapper& father) const;

  // A new path (the caller releases it) from the root of `path` down to this
  // occurrence; null when `path` does not hold it.
  ZYNPathElement* BuildPathElement(const ZYNPathElement* path) const;

 private:
  ZYNPathElement _path;  // from the root to the occurrence
};

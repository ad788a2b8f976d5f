// One selected object of a context-bar selection snapshot: the path from the
// document root to it.
#pragma once

#include "ZYNPathElement.h"

class ZYNQrlCtxBarCSOElem : public ZYNBaseUnknown {
  ZYN_DECLARE_CLASS(ZYNQrlCtxBarCSOElem)
 public:
  // Holds a reference to the path; a null path is reported and the element
  // then holds none.
  explicit ZYNQrlCtxBarCSOElem(ZYNPathElement* path);
  ZYNQrlCtxBarCSOElem(const ZYNQrlCtxBarCSOElem&) = delete;
  ZYNQrlCtxBarCSOElem& operator=(const ZYNQrlCtxBarCSOElem&) = delete;

  // The path, without a new reference; null, after a report, without one.
  ZYNPathElement* GetPathElement();
  // The selected object itself (the path's leaf), without a new reference;
  // null, after a report, without a path. It moves the walk of the path,
  // which other holders of it share, to the leaf.
  ZYNBaseUnknown* GetLeafElement();

  // Never made by name: null.
  static ZYNBaseUnknown* CreateItself();

 protected:
  ~ZYNQrlCtxBarCSOElem() override;

 private:
  ZYNPathElement* _path = nullptr;  // a reference is held
};

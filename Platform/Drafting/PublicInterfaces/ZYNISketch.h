// The sketch that carries the geometry of a view.
#pragma once

#include "ZYNI2DAxis.h"
#include "ZYNLists.h"
#include "ZYNString.h"

extern const IID IID_ZYNISketch;

class ZYNISketch : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNISketch, ZYNBaseUnknown)
 public:
  // The sketch's position in model space: its origin and its two directions.
  virtual HRESULT GetAbsolutePosition(double origin[3], double firstDirection[3], double secondDirection[3]) = 0;
  // The sketch's reference elements; a null handle when it has none.
  virtual HRESULT GetAbsoluteAxis(ZYNI2DAxis_var& axis) = 0;
  // Appends the sketch's components of the type named (the name of an
  // interface they answer).
  virtual HRESULT GetComponents(const ZYNString& typeName, ZYNListValZYNBaseUnknown_var& components) = 0;
};
ZYN_DECLARE_HANDLE(ZYNISketch);

// Asked by the select command of an editor for what an object does while it
// is selected: the object starts its own behaviour in an editor (or in the
// current one) and stops it again.
#pragma once

#include "ZYNBaseUnknown.h"

class ZYNFrmEditor;

extern const IID IID_ZYNIInSelect;

class ZYNIInSelect : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIInSelect, ZYNBaseUnknown)
 public:
  virtual void StartInSelect(ZYNFrmEditor* editor) = 0;
  virtual void StartInSelectOfCurrentEditor() = 0;
  virtual void StopInSelect(ZYNFrmEditor* editor) = 0;
  virtual void StopInSelectOfCurrentEditor() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIInSelect);

// A visualisation event: the show attribute of an object changed.
#pragma once

#include "ZYNVisPropertiesValues.h"

class ZYNModifyShowAttribut : public ZYNBaseUnknown {
  ZYN_DECLARE_CLASS(ZYNModifyShowAttribut)
 public:
  // The event keeps a reference to the object. The options select a part of
  // the object (0 for the object itself).
  ZYNModifyShowAttribut(ZYNBaseUnknown* object, ZYNShowAttribut show, int option1, int option2);

  // No reference added.
  ZYNBaseUnknown* GetObject() const { return _object.get(); }
  ZYNShowAttribut GetShowAttribut() const { return _show; }

 private:
  ZYNBaseUnknown_var _object;
  ZYNShowAttribut _show;
  int _option1;
  int _option2;
};

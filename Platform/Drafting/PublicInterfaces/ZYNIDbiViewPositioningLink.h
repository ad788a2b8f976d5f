// The positioning link of a view to its reference view.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIDbiViewPositioningLink;

class ZYNIDbiViewPositioningLink : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDbiViewPositioningLink, ZYNBaseUnknown)
 public:
  // The reference view the view is linked to; empty when it is not linked.
  virtual HRESULT GetReferenceView(ZYNBaseUnknown_var& reference) = 0;
  // Operations the library does not call; they keep the slots after them.
  virtual HRESULT ReservedOperation2() = 0;
  virtual HRESULT ReservedOperation3() = 0;
  virtual HRESULT ReservedOperation4() = 0;
  // Whether the link also fixes the view's orientation.
  virtual HRESULT IsOrientationLinked(unsigned char& linked) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDbiViewPositioningLink);

// A callout: the mark of a section or detail on a view.
#pragma once

#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNIAnnCallout;

class ZYNIAnnCallout : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIAnnCallout, ZYNBaseUnknown)
 public:
  // The view made from the callout: S_OK with it, S_FALSE when there is none.
  virtual HRESULT GetResultingView(ZYNBaseUnknown_var& view) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIAnnCallout);

// The inner make-up of a drafting text: its groups.
#pragma once

#include "ZYNDrwTextGroup.h"
#include "ZYNLists.h"

extern const IID IID_ZYNIDrwPrivateText;

class ZYNIDrwPrivateText : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDrwPrivateText, ZYNBaseUnknown)
 public:
  // Appends the text's groups in order (counted from 1); the text keeps
  // them.
  virtual HRESULT GetTextGroups(ZYNListPtr<ZYNDrwTextGroup>& groups) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDrwPrivateText);

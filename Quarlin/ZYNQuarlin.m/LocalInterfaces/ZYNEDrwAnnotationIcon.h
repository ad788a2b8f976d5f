// The icon name of texts, tables and labels.
#pragma once

#include "ZYNIIcon.h"

class ZYNEDrwAnnotationIcon : public ZYNIIcon {
  ZYN_DECLARE_CLASS(ZYNEDrwAnnotationIcon)
 public:
  // The name of the first kind the object is, in the order view text,
  // template text, table, label; the caller's string is left as it is for
  // any other object. S_OK always.
  HRESULT GetIconName(ZYNUnicodeString& name) override;
  HRESULT ReservedOperation2() override;
};

ZYNBaseUnknown* CreateBOAZYNIIconZYNEDrwAnnotationIcon();

// The attributes a knowledge type describes.
#pragma once

#include "ZYNAttributeInfos.h"

extern const IID IID_ZYNIAttributesDescription;

// Operations keep the platform's slot order; the slots this stand-in does not
// serve answer E_NOTIMPL.
class ZYNIAttributesDescription : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIAttributesDescription, ZYNBaseUnknown)
 public:
  virtual HRESULT Slot1() { return E_NOTIMPL; }
  // 2: the information of an attribute, a new record that the caller
  // deletes; E_FAIL and null for an attribute the type does not have.
  virtual HRESULT GetAttributeInfos(const ZYNUnicodeString& attribute, ZYNAttributeInfos*& infos) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIAttributesDescription);

// A node of the standards editor's tree: its attribute and its value.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNUnicodeString.h"

extern const IID IID_ZYNIStandardUIAttribute;
extern const IID IID_ZYNIStandardUIObject;
extern const IID IID_ZYNIStandardValue;

// The attribute a node shows.
class ZYNIStandardUIAttribute : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIStandardUIAttribute, ZYNBaseUnknown)
 public:
  virtual HRESULT Slot1() { return E_NOTIMPL; }
  // 2: the attribute's name.
  virtual HRESULT GetName(ZYNUnicodeString& name) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIStandardUIAttribute);

class ZYNIStandardUIObject : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIStandardUIObject, ZYNBaseUnknown)
 public:
  // 1: the node's attribute (a new reference), or null.
  virtual ZYNIStandardUIAttribute* GetAttribute() = 0;
  // 2: the node's value object (a new reference), or null.
  virtual ZYNBaseUnknown* GetValueObject() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIStandardUIObject);

// A value of the standards editor.
class ZYNIStandardValue : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIStandardValue, ZYNBaseUnknown)
};
ZYN_DECLARE_HANDLE(ZYNIStandardValue);

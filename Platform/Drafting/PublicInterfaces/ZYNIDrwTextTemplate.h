// A text made from a template with linked fields.
#pragma once

#include "ZYNLists.h"

extern const IID IID_ZYNIDrwTextTemplate;

class ZYNIDrwTextTemplate : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDrwTextTemplate, ZYNBaseUnknown)
 public:
  // Sets `linked` non-zero when a field of the template is linked.
  virtual HRESULT IsLinked(unsigned char& linked) = 0;
  virtual HRESULT ReservedOperation2() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation3() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation4() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation5() { return E_NOTIMPL; }
  // 6th operation: sets `synchronized` non-zero when the fields follow the
  // objects they are linked to.
  virtual HRESULT IsSynchronized(unsigned char& synchronized) = 0;
  virtual HRESULT ReservedOperation7() { return E_NOTIMPL; }
  virtual HRESULT ReservedOperation8() { return E_NOTIMPL; }
  // 9th operation: appends the objects the fields are linked to.
  virtual HRESULT GetLinkedObjects(ZYNOmxBaseVector& objects) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDrwTextTemplate);

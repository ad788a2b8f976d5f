// Library classes of the product data and the services that reach them.
#pragma once

#include "ZYNIAdpPLMIdentificator.h"
#include "ZYNReservedSlots.h"
#include "ZYNUnicodeString.h"

class PLMLibraryInterfacesServices {
 public:
  // The physical identifier of the element. E_FAIL for a null element.
  static HRESULT GetPhysicalID(ZYNIAdpPLMIdentificator* element, ZYNUnicodeString& physicalId);

  PLMLibraryInterfacesServices() = delete;
};

extern const IID IID_PLMILibraryServices;

class PLMILibraryServices : public ZYNReservedSlots<ZYNBaseUnknown, 2> {
  ZYN_INTERFACE(PLMILibraryServices, ZYNBaseUnknown)
 public:
  // 3rd: the library class of a physical identifier (`out` receives it with
  // a reference), or S_OK with none when the element is no class.
  virtual HRESULT GetClassFromPhysicalID(ZYNUnicodeString physicalId, ZYNBaseUnknown*& out,
                                         const ZYNUnicodeString& version) = 0;
  virtual HRESULT Slot4() { return E_NOTIMPL; }
  virtual HRESULT Slot5() { return E_NOTIMPL; }
  virtual HRESULT Slot6() { return E_NOTIMPL; }
  virtual HRESULT Slot7() { return E_NOTIMPL; }
  virtual HRESULT Slot8() { return E_NOTIMPL; }
  virtual HRESULT Slot9() { return E_NOTIMPL; }
  // 10th: the elements of the item identifiers, in their order (each a new
  // reference, null for an identifier without element).
  virtual HRESULT GetItemElements(const ZYNListValZYNUnicodeString& itemIds,
                                  ZYNListPtrZYNIAdpPLMIdentificator& out) = 0;
};
ZYN_DECLARE_HANDLE(PLMILibraryServices);

// The library services of the session, or a null handle when the library
// classes are not available.
PLMILibraryServices_var PLMEGetLibraryServices();

extern const IID IID_PLMIClass;

class PLMIClass : public ZYNReservedSlots<ZYNBaseUnknown, 8> {
  ZYN_INTERFACE(PLMIClass, ZYNBaseUnknown)
 public:
  // 9th: the identifiers of the class's items, in the class's order.
  virtual HRESULT GetItemIds(ZYNListValZYNUnicodeString& itemIds, const ZYNUnicodeString& filter) = 0;
};
ZYN_DECLARE_HANDLE(PLMIClass);

// Product-data identifiers: the physical identifier as text, its identifier
// object, and the identificator of the element it names.
#pragma once

#include "ZYNIAdpPLMIdentificator.h"
#include "ZYNUnicodeString.h"

// A physical identifier of any kind, read from its text form (32
// hexadecimal digits).
class ZYNPLMID_Any {
 public:
  // E_FAIL, and the identifier left empty, for a text not of that form.
  HRESULT FromString(const ZYNUnicodeString& text);
  const ZYNUnicodeString& GetText() const { return _text; }

 private:
  ZYNUnicodeString _text;
};

// The identifier of one product-data element.
class ZYNPLMID {
 public:
  // The identificator of the element (`out` receives it with a reference).
  // E_FAIL for an empty identifier or one naming no element.
  static HRESULT GetAdpIdentificatorFromPLMID(const ZYNPLMID& id, ZYNIAdpPLMIdentificator*& out);
  const ZYNUnicodeString& GetPhysicalId() const { return _physicalId; }
  void SetPhysicalId(const ZYNUnicodeString& physicalId) { _physicalId = physicalId; }

 private:
  ZYNUnicodeString _physicalId;
};

// The identifier of the element of a physical identifier. E_FAIL when the
// physical identifier is empty or names no stored element.
HRESULT ZYNAdpQueryPLMIDByPhysicalId(const ZYNPLMID_Any& physicalId, ZYNPLMID& out);

// One drafting standard as the new-drawing pages offer, remember and hand it
// over: a named standard, a standard representation stored as product data,
// or a standard embedded in the document. The standard object is opened only
// when somebody asks for it.
#pragma once

#include <cstdint>

#include "ZYNIDrwStandard.h"
#include "ZYNString.h"
#include "ZYNUnicodeString.h"

enum StdLocation : std::int32_t {
  // Known by name to the standard services.
  StdLocationNamed = 0,
  // A product-data object, found from its identifier.
  StdLocationProductData = 1,
  // Embedded in the document.
  StdLocationEmbedded = 2
};

class ZYNDrwStdItem {
 public:
  ZYNDrwStdItem() = default;
  ZYNDrwStdItem(const ZYNDrwStdItem& other) = default;
  ZYNDrwStdItem(ZYNDrwStdItem&& other) noexcept;
  ZYNDrwStdItem& operator=(const ZYNDrwStdItem& other) = default;
  ZYNDrwStdItem& operator=(ZYNDrwStdItem&& other) noexcept;
  ~ZYNDrwStdItem() = default;

  ZYNUnicodeString GetName() const { return _name; }
  ZYNUnicodeString GetID() const { return _id; }
  StdLocation GetType() const { return _location; }
  // "I_Z3K_Database" for a product-data standard; otherwise `icon` is left
  // as it was.
  HRESULT GetIcon(ZYNString& icon);
  // The standard object, opened first when needed; null when it cannot be.
  ZYNIDrwStandard_var GetStdRep();

  HRESULT SetStdRTVFromName(ZYNUnicodeString& name);
  // A product-data standard; answers whether it could be opened.
  HRESULT SetStdRepFromID(ZYNUnicodeString& id, ZYNUnicodeString& name);
  HRESULT SetStdRepFromID(ZYNUnicodeString& id);
  // A product-data or embedded standard from its component.
  HRESULT SetStdRepOrEmbeddedFromComponent(ZYNBaseUnknown_var& component);

  // Locations differ: unequal. Named and embedded: by name. Product data: by
  // the identity of the opened objects; one that is not open equals nothing.
  bool operator==(const ZYNDrwStdItem& other) const;
  bool operator!=(const ZYNDrwStdItem& other) const { return !(*this == other); }

 private:
  HRESULT Reset();
  HRESULT InternalGetID(ZYNBaseUnknown_var& component);
  HRESULT OpenStdRep();

  ZYNUnicodeString _name;
  ZYNUnicodeString _id;
  StdLocation _location = StdLocationNamed;
  ZYNIDrwStandard_var _standard;
};

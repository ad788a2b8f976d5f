/*
 * Holds one standard of three kinds: named, opened from product data through an ID, or embedded in
 * a document. The setters begin with Reset, so nothing of the former standard survives, and then
 * fill what their kind needs. A product-data standard is opened when it is set, and GetStdRep
 * tries again if that failed. The kind also decides how two items are compared, which the list's
 * Locate and the frame's current position depend on.
 */
#include "ZYNDrwStdItem.h"

#include <utility>
#include <vector>

#include "ZYNAdpComponentQuery.h"
#include "ZYNIAlias.h"
#include "ZYNIPLMComponent.h"
#include "ZYNPLMID.h"
#include "ZYNPLMServices.h"
#include "ZYNQrlAssertion.h"

namespace {
// Opens the element with its whole standard content.
constexpr unsigned int kOpenMode = 0x4200000;
}  // namespace

// The source is left with an empty name and ID but keeps its location.
ZYNDrwStdItem::ZYNDrwStdItem(ZYNDrwStdItem&& other) noexcept
    : _name(std::exchange(other._name, ZYNUnicodeString())),
      _id(std::exchange(other._id, ZYNUnicodeString())),
      _location(other._location),
      _standard(std::move(other._standard)) {}

// The source receives this item's former texts. On a self-move the swaps change nothing, and the
// test below keeps the handle from being moved onto itself.
ZYNDrwStdItem& ZYNDrwStdItem::operator=(ZYNDrwStdItem&& other) noexcept {
  std::swap(_name, other._name);
  std::swap(_id, other._id);
  _location = other._location;
  if (this != &other) _standard = std::move(other._standard);
  return *this;
}

// Other kinds leave `icon` as passed, so the caller hands in an empty one for no icon.
HRESULT ZYNDrwStdItem::GetIcon(ZYNString& icon) {
  if (_location == StdLocationProductData) icon = ZYNString("I_Z3K_Database");
  return S_OK;
}

// The handle can be null, so callers test it. For an item without an ID, such as a named one,
// there is nothing to open and the call asserts.
ZYNIDrwStandard_var ZYNDrwStdItem::GetStdRep() {
  if (!_standard && FAILED(OpenStdRep())) ZYNQRL_ASSERT_FALSE();
  return _standard;
}

HRESULT ZYNDrwStdItem::SetStdRTVFromName(ZYNUnicodeString& name) {
  Reset();
  _name = name;
  return S_OK;
}

// ID and name are set before opening and stay if it fails, which lets GetStdRep try again later.
HRESULT ZYNDrwStdItem::SetStdRepFromID(ZYNUnicodeString& id, ZYNUnicodeString& name) {
  Reset();
  _location = StdLocationProductData;
  _id = id;
  _name = name;
  return OpenStdRep();
}

HRESULT ZYNDrwStdItem::SetStdRepFromID(ZYNUnicodeString& id) {
  ZYNUnicodeString noName;
  return SetStdRepFromID(id, noName);
}

// Returns S_OK for any component given, even when no ID could be read or the standard did not
// open; callers that need it opened test GetStdRep.
HRESULT ZYNDrwStdItem::SetStdRepOrEmbeddedFromComponent(ZYNBaseUnknown_var& component) {
  Reset();
  if (!component) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  ZYNBaseUnknown* impl = component->GetImpl();
  const bool embedded = impl && impl->IsAKindOf("DifStandardDefinition");
  _location = embedded ? StdLocationEmbedded : StdLocationProductData;
  _standard = component.get();
  // Just the product-data kind gets an ID, since the ID serves to find the element again outside
  // its document.
  if (!embedded) InternalGetID(component);
  ZYNIAlias_var alias(component.get());
  if (alias) _name = alias->GetAlias();
  // The component may not give the standard itself; it is then opened through the ID read above.
  if (!embedded && !_standard) OpenStdRep();
  return S_OK;
}

HRESULT ZYNDrwStdItem::Reset() {
  _standard = nullptr;
  _name = ZYNUnicodeString();
  _id = ZYNUnicodeString();
  _location = StdLocationNamed;
  return S_OK;
}

// Stores the key's text only if the key is guaranteed unique, because OpenStdRep later looks the
// element up by that text. `_id` stays empty on failure.
HRESULT ZYNDrwStdItem::InternalGetID(ZYNBaseUnknown_var& component) {
  ZYNIPLMComponent_var plmComponent = ZYNQRL_QUERY(ZYNIPLMComponent, component.get());
  if (!plmComponent) return E_UNEXPECTED;
  ZYNIAdpPLMIdentificator* rawId = nullptr;
  plmComponent->GetAdpID(rawId);
  ZYNIAdpPLMIdentificator_var identificator;
  identificator.Attach(rawId);
  ZYNAdpComponentQuery query(nullptr);
  ZYNAdpComponentUniqueKey key;
  const HRESULT keyResult = query.GetUniqueKey(identificator.get(), key, nullptr);
  identificator = nullptr;
  if (FAILED(keyResult)) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  if (FAILED(key.UnicityGuarantee())) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  _id = key.AsString();
  return S_OK;
}

HRESULT ZYNDrwStdItem::OpenStdRep() {
  if (_id.IsNull()) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  // Handles release the identificator and the open service on every path.
  ZYNIAdpPLMIdentificator_var identificator;
  ZYNPLMID_Any physicalId;
  // The ID can be of two forms. Text that parses as a physical ID is resolved through a PLM ID;
  // other text is taken as a unique key, the form InternalGetID stores.
  if (SUCCEEDED(physicalId.FromString(_id))) {
    ZYNPLMID plmId;
    if (FAILED(ZYNAdpQueryPLMIDByPhysicalId(physicalId, plmId))) return E_FAIL;
    ZYNIAdpPLMIdentificator* found = nullptr;
    const HRESULT hr = ZYNPLMID::GetAdpIdentificatorFromPLMID(plmId, found);
    // Attached before the result is tested, so that an identificator given along with a failure is
    // released too.
    identificator.Attach(found);
    if (FAILED(hr)) return E_FAIL;
  } else {
    ZYNAdpComponentUniqueKey key;
    if (FAILED(key.BuildFromString(_id))) {
      ZYNQRL_ASSERT_FALSE();
      return E_FAIL;
    }
    ZYNAdpComponentQuery query(nullptr);
    ZYNIAdpPLMIdentificator* found = nullptr;
    const HRESULT hr = query.GetElementByUniqueKey(key, found);
    identificator.Attach(found);
    if (FAILED(hr)) return E_FAIL;
  }
  if (!identificator) {
    ZYNQRL_ASSERT_POINTER();
    return E_FAIL;
  }
  ZYNIPLMOpen* rawOpen = nullptr;
  ZYNPLMServices::GetOpenServices(rawOpen);
  ZYNIPLMOpen_var open;
  open.Attach(rawOpen);
  if (!open) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_FAIL;
  }
  ZYNListPtrZYNIAdpPLMIdentificator elements;
  elements.Append(identificator.get());
  ZYNPxrNavOpenParameters parameters;
  parameters.SetModeValue(kOpenMode);
  ZYNListPtrZYNBaseUnknown results;
  const HRESULT opened = open->Open(elements, elements, parameters, ZYNListValZYNString(), ZYNString(), results, 1, 0);
  // Every object the open gave is ours to release, whatever happens next.
  std::vector<ZYNBaseUnknown_var> held;
  for (ZYNBaseUnknown* object : results) {
    ZYNBaseUnknown_var handle;
    handle.Attach(object);
    held.push_back(std::move(handle));
  }
  if (FAILED(opened)) {
    ZYNQRL_ASSERT_FALSE();
    return E_FAIL;
  }
  // One element was asked for, so exactly one non-null object must come back; with more there
  // would be no telling which is the standard.
  if (held.size() != 1 || !held.front()) {
    ZYNQRL_ASSERT_FALSE();
    return E_FAIL;
  }
  _standard = held.front().get();
  return S_OK;
}

// Named and embedded items are compared by name, product-data ones by their opened object. Their
// names and ID texts play no part, so two product-data standards sharing a name remain distinct.
bool ZYNDrwStdItem::operator==(const ZYNDrwStdItem& other) const {
  if (_location != other._location) return false;
  if (_location != StdLocationProductData) return _name == other._name;
  return _standard && _standard->IsEqual(other._standard.get()) == 1;
}

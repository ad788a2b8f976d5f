/*
 * Opens drafting templates by key into a life-cycle bag and keeps each opened component, so that a
 * later request for the same key is answered without opening it again. A key may stand for a
 * library class or for a single representation: GetInternalRepRef looks in the cache, then tries
 * the class through OpenLib, then opens the key itself through Open. For a class,
 * IntrospectGeneralClass opens the items one by one and picks the one whose name fits the wanted
 * format and orientation. Components, keys and positions grow together in Cache and are cleared
 * together in Empty.
 */
#include "ZYNDbcTemplateRepresentationBag.h"

#include <algorithm>
#include <vector>

#include "PLMLibraryInterfacesServices.h"
#include "ZYNAdpComponentQuery.h"
#include "ZYNAdpProtectedOpener.h"
#include "ZYNDraftingTraces.h"
#include "ZYNIAlias.h"
#include "ZYNIDifTemplateLibraryAccess.h"
#include "ZYNQrlAssertion.h"

namespace {

constexpr const char* kPrefix = "   ZYNDbcTemplateRepresentationBag::";
constexpr int kLoadingRules = 5;

// Lines are built only when the trace is configured.
void Trace(const char* text, const ZYNUnicodeString& value = ZYNUnicodeString()) {
  if (!ZYNFrameAndTitleBlockTrace.IsConfigured()) return;
  ZYNFrameAndTitleBlockTrace.WriteLine(ZYNUnicodeString(kPrefix) + text + value);
}
ZYNUnicodeString Number(int n) {
  ZYNUnicodeString s;
  s.BuildFromNum(n);
  return s;
}

// SearchSubString answers a negative position when the part is absent; position 0 is a match.
bool Contains(const ZYNUnicodeString& text, const char* part) {
  return text.SearchSubString(ZYNUnicodeString(part)) >= 0;
}

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Whether the name holds the text. A text ending in a digit does not match
// where another digit follows it: format "A1" is not found in "A10".
bool HoldsText(const ZYNUnicodeString& name, const ZYNUnicodeString& text) {
  const int length = text.GetLengthInChar();
  if (length == 0) return true;
  const bool endsInDigit = IsDigit(text[length - 1]);
  // A rejected match does not end the search: for "A1" in "A10 A1" the match at 0 is followed by
  // "0", so the search resumes at 1 and accepts the match at 4, where the name ends.
  for (int at = name.SearchSubString(text); at >= 0; at = name.SearchSubString(text, at + 1)) {
    const int after = at + length;
    if (!endsInDigit || after >= name.GetLengthInChar() || !IsDigit(name[after])) return true;
  }
  return false;
}

// The element of a key text; `failure` is answered for each failure (after
// its assertion).
HRESULT FindElement(const ZYNUnicodeString& key, ZYNIAdpPLMIdentificator_var& element, HRESULT failure) {
  ZYNAdpComponentUniqueKey uniqueKey;
  if (FAILED(uniqueKey.BuildFromString(key))) {
    ZYNQRL_ASSERT_FALSE();
    return failure;
  }
  ZYNAdpComponentQuery query(nullptr);
  ZYNIAdpPLMIdentificator* found = nullptr;
  const HRESULT hr = query.GetElementByUniqueKey(uniqueKey, found);
  // Attached before the result is tested, so a reference that came with a failure is given back
  // too.
  element.Attach(found);
  if (FAILED(hr)) {
    ZYNQRL_ASSERT_FALSE();
    // A caller may pass S_OK as `failure` and then has only the handle to tell failure by, so it
    // must be null here.
    element = nullptr;
    return failure;
  }
  if (!element) {
    ZYNQRL_ASSERT_POINTER();
    return failure;
  }
  return S_OK;
}

// Opens the element into the bag; `out` receives its component, if any.
HRESULT OpenElement(ZYNIAdpPLMIdentificator* element, const ZYNIAdpProtectedCompletionParameters_var& parameters,
                    ZYNOmbLifeCycleRootsBag* bag, ZYNBaseUnknown*& out) {
  ZYNAdpProtectedOpener opener(parameters, nullptr);
  opener.AddElement(element);
  ZYNOmbLoadingModeRuleSet rules;
  rules.ApplyPredefinedRules(kLoadingRules);
  ZYNPLMComponentData data;
  const HRESULT hr = opener.CompleteAndOpen(data, bag, rules);
  // Whatever `out` held is released before being overwritten: callers must pass null or a pointer
  // whose reference they own.
  if (out) out->Release();
  out = nullptr;
  void* component = nullptr;
  // The component is asked for whatever the opening answered, so `out` can be set even when the
  // returned result is a failure. Callers attach the pointer and thereby own its reference.
  if (SUCCEEDED(data.GetComponent(element, IID_ZYNBaseUnknown, &component)))
    out = static_cast<ZYNBaseUnknown*>(component);
  return hr;
}

}  // namespace

ZYNDbcTemplateRepresentationBag::ZYNDbcTemplateRepresentationBag() = default;

ZYNDbcTemplateRepresentationBag::~ZYNDbcTemplateRepresentationBag() { Empty(); }

// Gives back the reference that Cache kept for each component, then empties the base bag. The
// three containers must be cleared together, since a position left behind would point into an
// empty list.
HRESULT ZYNDbcTemplateRepresentationBag::Empty() {
  for (ZYNIPLMComponent* component : _components)
    if (component) component->Release();
  _components.RemoveAll();
  _keys.RemoveAll();
  _positions.clear();
  ZYNOmbLifeCycleRootsBag::Empty();
  return S_OK;
}

// Passes no context, and without one no library item is a candidate: a key that stands for a
// library class gives a null handle here.
ZYNIPsiRepresentationReference_var ZYNDbcTemplateRepresentationBag::GetRepRef(ZYNUnicodeString& key) {
  const ZYNUnicodeString none;
  return ZYNIPsiRepresentationReference_var(GetInternalRepRef(key, none, none, none).get());
}

ZYNIPLMNavRepReference_var ZYNDbcTemplateRepresentationBag::GetDifRepRef(ZYNUnicodeString& key) {
  const ZYNUnicodeString none;
  return ZYNIPLMNavRepReference_var(GetInternalRepRef(key, none, none, none).get());
}

// The variant for library classes: `context` tells which kind of template is wanted, while format
// and orientation choose among the items. For a key that is a single representation these three
// have no effect.
ZYNIPLMNavRepReference_var ZYNDbcTemplateRepresentationBag::GetDifRepRef(ZYNUnicodeString& key,
                                                                         ZYNUnicodeString& context,
                                                                         ZYNUnicodeString format,
                                                                         ZYNUnicodeString orientation) {
  Trace("GetDifRepRef");
  Trace("GetDifRepRef    iFormat: ", format);
  Trace("GetDifRepRef    iOrientation: ", orientation);
  return ZYNIPLMNavRepReference_var(GetInternalRepRef(key, context, format, orientation).get());
}

void ZYNDbcTemplateRepresentationBag::Cache(const ZYNUnicodeString& key, ZYNIPLMComponent_var component) {
  // Detach hands the handle's reference to the list, which holds plain pointers; Empty releases
  // it.
  _components.Append(component.Detach());
  _keys.Append(key);
  // The size after appending is the position of the new entry, counted from 1 like the lists: the
  // first component gets 1. A key already present keeps its earlier position.
  _positions.emplace(key, _keys.Size());
}

ZYNBaseUnknown_var ZYNDbcTemplateRepresentationBag::GetInternalRepRef(const ZYNUnicodeString& key,
                                                                      const ZYNUnicodeString& context,
                                                                      const ZYNUnicodeString& format,
                                                                      const ZYNUnicodeString& orientation) {
  Trace("GetInternalRepRef    iTemplateUniqueKey: ", key);
  Trace("GetInternalRepRef    iContextStr: ", context);
  Trace("GetInternalRepRef    iFormat: ", format);
  Trace("GetInternalRepRef    iOrientation: ", orientation);

  if (auto found = _positions.find(key); found != _positions.end()) {
    const int position = found->second;
    Trace("GetInternalRepRef    Component Found !!   Index: ", Number(position));
    // Both lists and the map are filled only by Cache, so a position beyond the components means
    // they no longer agree.
    if (position > _components.Size()) {
      ZYNQRL_ASSERT_FALSE();
      return ZYNBaseUnknown_var();
    }
    // The handle returned is a further holder of the component; the list keeps its own reference.
    return ZYNBaseUnknown_var(_components[position]);
  }

  Trace("GetInternalRepRef    Component NOT Found !!");
  ZYNBaseUnknown* generalClass = nullptr;
  // The result code is not needed: if no class comes back, for whatever reason, the key is tried
  // as a single representation below.
  OpenLib(key, generalClass);
  ZYNBaseUnknown_var classHolder;
  classHolder.Attach(generalClass);
  if (classHolder) {
    Trace("GetInternalRepRef   GeneralClass case !!");
    // The class key itself is not cached, because the item chosen depends on context, format and
    // orientation; only the items are. Each request for a class therefore asks the library again.
    return IntrospectGeneralClass(classHolder.get(), context, format, orientation);
  }

  Trace("GetInternalRepRef   RepRef case !!");
  ZYNBaseUnknown* opened = nullptr;
  Open(key, opened);
  ZYNBaseUnknown_var object;
  object.Attach(opened);
  if (!object) return ZYNBaseUnknown_var();
  // The cache holds components, so an object without that interface is refused rather than
  // returned uncached.
  ZYNIPLMComponent_var component(object.get());
  if (!component) {
    ZYNQRL_ASSERT_POINTER();
    return ZYNBaseUnknown_var();
  }
  Cache(key, component);
  return object;
}

// Opens the element of a single key into this bag. `out` stays as it was when the key has no
// element, and the result is S_OK then, so the caller must test the pointer and not the code.
HRESULT ZYNDbcTemplateRepresentationBag::Open(const ZYNUnicodeString& key, ZYNBaseUnknown*& out) {
  ZYNIAdpPLMIdentificator_var element;
  // The caller checks for an object: a key without element is no error here.
  if (FAILED(FindElement(key, element, S_OK)) || !element) return S_OK;
  ZYNIAdpProtectedCompletionParameters_var parameters = ZYNAdpProtectedCompletionParametersFactory::Authoring();
  if (!parameters) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  parameters->SetSwitch5(true);
  parameters->SetSwitch4(true);
  if (FAILED(OpenElement(element.get(), parameters, this, out))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  return S_OK;
}

// Turns the key into an element, the element into its physical identifier, and asks the library
// services for the class of that identifier. S_OK does not mean a class was found: `out` is
// changed only when there is one.
HRESULT ZYNDbcTemplateRepresentationBag::OpenLib(const ZYNUnicodeString& key, ZYNBaseUnknown*& out) {
  Trace("OpenLib");
  ZYNIAdpPLMIdentificator_var element;
  if (FAILED(FindElement(key, element, E_UNEXPECTED))) return E_UNEXPECTED;
  ZYNUnicodeString physicalId;
  PLMLibraryInterfacesServices::GetPhysicalID(element.get(), physicalId);
  element = nullptr;
  PLMILibraryServices_var services = PLMEGetLibraryServices();
  if (!services) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  ZYNBaseUnknown* generalClass = nullptr;
  services->GetClassFromPhysicalID(physicalId, generalClass, ZYNUnicodeString());
  if (generalClass) {
    // The class arrives in a local pointer, so the reference `out` held is released only once
    // there is something to replace it.
    if (out) out->Release();
    out = generalClass;
    Trace("OpenLib   GeneralClass case !!");
  }
  return S_OK;
}

// Returns the first item of the right kind whose name holds both format and orientation, otherwise
// the first item of the right kind, otherwise null. Items are opened on the way, and the search
// stops at the first full match, leaving later items unopened.
ZYNBaseUnknown_var ZYNDbcTemplateRepresentationBag::IntrospectGeneralClass(ZYNBaseUnknown* generalClass,
                                                                           const ZYNUnicodeString& context,
                                                                           const ZYNUnicodeString& format,
                                                                           const ZYNUnicodeString& orientation) {
  if (!generalClass) {
    ZYNQRL_ASSERT_POINTER();
    return ZYNBaseUnknown_var();
  }
  Trace("IntrospectGeneralClass");
  PLMIClass_var libraryClass(generalClass);
  if (!libraryClass) return ZYNBaseUnknown_var();
  ZYNListValZYNUnicodeString itemIds;
  libraryClass->GetItemIds(itemIds, ZYNUnicodeString());
  PLMILibraryServices_var services = PLMEGetLibraryServices();
  if (!services) {
    ZYNQRL_ASSERT_POINTER();
    return ZYNBaseUnknown_var();
  }
  ZYNListPtrZYNIAdpPLMIdentificator given;
  services->GetItemElements(itemIds, given);
  // Each entry came with a reference: the handles give them back on every
  // way out.
  std::vector<ZYNIAdpPLMIdentificator_var> elements(static_cast<std::size_t>(given.Size()));
  // The list counts from 1 and the vector from 0; Attach takes over the reference without adding
  // one.
  for (int i = 1; i <= given.Size(); ++i) elements[static_cast<std::size_t>(i - 1)].Attach(given[i]);
  given.RemoveAll();

  // A context that contains both words accepts both kinds; one that contains neither leaves no
  // candidate, and the result is null.
  const bool titleBlocks = Contains(context, "TitleBlock");
  const bool frames = Contains(context, "Frame");
  ZYNBaseUnknown_var fallback;
  // An item without identifier has no key to be cached under.
  const int count = std::min(static_cast<int>(elements.size()), itemIds.Size());
  for (int i = 1; i <= count; ++i) {
    const ZYNUnicodeString& itemId = itemIds[i];
    ZYNBaseUnknown_var item;
    // An item opened by an earlier request is taken from the cache, under its item identifier
    // rather than the class key.
    if (auto found = _positions.find(itemId); found != _positions.end()) {
      if (found->second > _components.Size()) {
        ZYNQRL_ASSERT_FALSE();
        return ZYNBaseUnknown_var();
      }
      item = _components[found->second];
    } else if (const ZYNIAdpPLMIdentificator_var& element = elements[static_cast<std::size_t>(i - 1)]) {
      ZYNIAdpProtectedCompletionParameters_var parameters = ZYNAdpProtectedCompletionParametersFactory::Authoring();
      if (!parameters) {
        ZYNQRL_ASSERT_NULL_HANDLER();
        continue;
      }
      ZYNBaseUnknown* opened = nullptr;
      // The outcome is judged by the object received. An item that gave none stays null and is
      // passed over at the access test below.
      OpenElement(element.get(), parameters, this, opened);
      item.Attach(opened);
      if (item) {
        ZYNIPLMComponent_var component(item.get());
        if (!component) {
          ZYNQRL_ASSERT_POINTER();
          return ZYNBaseUnknown_var();
        }
        // Cached before it is known to fit, so a later request for another format finds the item
        // already open.
        Cache(itemId, component);
      }
    }
    ZYNIDifTemplateLibraryAccess_var access(item.get());
    if (!access) continue;
    // Title blocks are recognised by the table template interface, frames by the label template
    // interface.
    const bool candidate =
        (titleBlocks && ZYNIDifTableTemplate_var(item.get())) || (frames && ZYNIDifLabelTemplate_var(item.get()));
    if (!candidate) continue;
    // Only the first candidate is kept, so without a name match the library's own order decides.
    if (!fallback) fallback = item;

    ZYNUnicodeString mainName;
    const ZYNBaseUnknown_var mainObject = access->GetMainObject();
    ZYNIAlias_var alias(mainObject.get());
    if (alias) mainName = alias->GetAlias();
    Trace("IntrospectGeneralClass mainObjName[", Number(i) + "]: " + mainName);
    // With format "A1" and orientation "Landscape", "A1 Landscape" is taken and "A10 Landscape" is
    // not. When both texts are empty, the first candidate with a name wins.
    if (!mainName.IsNull() && HoldsText(mainName, format) && HoldsText(mainName, orientation)) {
      Trace("IntrospectGeneralClass Template found: Format: ", format);
      Trace("IntrospectGeneralClass Template found: Orientation: ", orientation);
      return item;
    }
  }
  return fallback;
}

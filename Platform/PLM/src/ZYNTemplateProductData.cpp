// Product data of frame and title-block templates: the stand-in's store of
// elements (representation references, library classes and their items),
// unique keys, queries, completion parameters, the protected opener into a
// life-cycle roots bag, and the library services.
#include <deque>
#include <memory>
#include <unordered_map>

#include "PLMLibraryInterfacesServices.h"
#include "SimJournal.h"
#include "SimKnowledge.h"
#include "SimPLM.h"
#include "SimReset.h"
#include "SimTemplates.h"
#include "ZYNAdpComponentQuery.h"
#include "ZYNAdpProtectedOpener.h"
#include "ZYNIDifTemplateLibraryAccess.h"
#include "ZYNIPLMComponent.h"
#include "ZYNIPsiRepresentationReference.h"
#include "ZYNStandardProductData.h"

namespace {
// The number goes into both the first field and the last byte: 3 gives 0x5A2C8003 and a final
// 0x03. Each interface needs a number of its own, or QueryInterface could not tell two of them
// apart.
constexpr IID TemplateIID(std::uint8_t n) {
  return IID{0x5A2C8000u + n, 0x7B68, 0x4D28, {0x94, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, n}};
}
}  // namespace

const IID IID_ZYNIAdpPLMIdentificator = TemplateIID(0x01);
const IID IID_ZYNIAdpProtectedCompletionParameters = TemplateIID(0x02);
const IID IID_PLMILibraryServices = TemplateIID(0x03);
const IID IID_PLMIClass = TemplateIID(0x04);
const IID IID_ZYNIPsiRepresentationReference = TemplateIID(0x05);
const IID IID_ZYNIDifTemplateLibraryAccess = TemplateIID(0x06);
const IID IID_ZYNIDifTableTemplate = TemplateIID(0x07);
const IID IID_ZYNIDifLabelTemplate = TemplateIID(0x08);

namespace {

using sim::templates::Fault;
using sim::templates::TemplateKind;

// One record serves all three kinds: itemIds is filled only for a class and item only for an item.
// The fault selects which later step, from query to opening, misbehaves for this element.
struct Element {
  enum class Type { Representation, Class, Item } type = Type::Representation;
  std::string key;  // the key text, or the item identifier
  std::string physicalId;
  std::vector<std::string> itemIds;  // of a class
  sim::templates::Item item;         // of an item
  Fault fault = Fault::None;
};

struct Store {
  std::deque<Element> elements;  // stable addresses
  // The maps point into the deque, which keeps its elements in place when it grows at the end. A
  // vector here would leave these pointers dangling after a reallocation.
  std::unordered_map<std::string, Element*> byKey;
  std::unordered_map<std::string, Element*> byItemId;
  std::unordered_map<std::string, Element*> byPhysicalId;
  bool servicesAvailable = true;
  bool parametersAvailable = true;
  int queries = 0;
  int opens = 0;
  int loaded = 0;
};

Store& TheStore() {
  static Store store;
  return store;
}
const bool g_reset = sim::RegisterReset([] { TheStore() = Store(); }, 50);

// Indexes the element by physical identifier only; the caller adds it to byKey or byItemId, which
// decides how it can be found. Key A/1 gets the physical identifier PID:A/1.
Element& NewElement(Element::Type type, const std::string& key) {
  Store& s = TheStore();
  Element& e = s.elements.emplace_back();
  e.type = type;
  e.key = key;
  e.physicalId = "PID:" + key;
  s.byPhysicalId[e.physicalId] = &e;
  return e;
}

class Identificator : public ZYNIAdpPLMIdentificator {
 public:
  explicit Identificator(Element* element) : element(element) {}
  Element* element;
};

Element* ElementOfIdentificator(ZYNIAdpPLMIdentificator* id) {
  auto* own = dynamic_cast<Identificator*>(id);
  // Null for a null identificator and for one of another class, such as those of the stored
  // standards.
  return own ? own->element : nullptr;
}

// Counts the components loaded now.
class LoadedMarker : public ZYNBaseUnknown {
 public:
  // Tied to the component's lifetime: Load adds one marker to each component, so the count falls
  // again when the last reference to a component goes.
  LoadedMarker() { ++TheStore().loaded; }
  ~LoadedMarker() override { --TheStore().loaded; }
};

class ComponentFacet : public ZYNIPLMComponent {
 public:
  HRESULT GetAdpType(ZYNIAdpType*& type) override {
    type = nullptr;
    return E_FAIL;
  }
};
class PsiRepReferenceFacet : public ZYNIPsiRepresentationReference {};
class TableTemplateFacet : public ZYNIDifTableTemplate {};
class LabelTemplateFacet : public ZYNIDifLabelTemplate {};
class LibraryAccessFacet : public ZYNIDifTemplateLibraryAccess {
 public:
  ZYNBaseUnknown_var GetMainObject() override { return ZYNBaseUnknown_var(mainObject.get()); }
  sim::Ref<sim::Object> mainObject;
};

class ClassFacet : public PLMIClass {
 public:
  HRESULT GetItemIds(ZYNListValZYNUnicodeString& itemIds, const ZYNUnicodeString&) override {
    // The list is refilled from scratch at each call, and the second argument has no influence on
    // the result.
    itemIds.RemoveAll();
    for (const auto& id : ids) itemIds.Append(ZYNUnicodeString(id));
    return S_OK;
  }
  std::vector<std::string> ids;
};

// A freshly loaded component of the element.
sim::Ref<sim::Object> Load(const Element& e) {
  sim::Ref<sim::Object> component =
      sim::Object::Make(e.type == Element::Type::Item ? "DrwTemplateItem" : "DrwTemplateRepRef");
  component->name = e.key;
  component->Add<LoadedMarker>();
  // With this fault the object still loads and has its other facets, but it does not answer as a
  // PLM component.
  if (e.fault != Fault::NotAComponent) component->Add<ComponentFacet>();
  component->Add<sim::plm::NavRepReferenceFacet>();
  component->Add<PsiRepReferenceFacet>();
  if (e.type == Element::Type::Item) {
    // The item's kind decides the template interface: a title block answers as a table template, a
    // frame as a label template. A representation reference gets neither.
    if (e.item.kind == TemplateKind::TitleBlock) component->Add<TableTemplateFacet>();
    if (e.item.kind == TemplateKind::Frame) component->Add<LabelTemplateFacet>();
    // The main object is reached only through the library access facet, which holds the reference
    // to it. Its name is set in any case, its alias only on request.
    if (e.item.libraryAccess) {
      sim::Ref<sim::Object> main = sim::Object::Make("DrwTemplateMainObject");
      main->name = e.item.mainName;
      if (e.item.alias) main->Add<sim::knowledge::AliasFacet>()->alias = ZYNUnicodeString(e.item.mainName);
      component->Add<LibraryAccessFacet>()->mainObject = main;
    }
  }
  return component;
}

class CompletionParameters : public ZYNIAdpProtectedCompletionParameters {
 public:
  HRESULT SetSwitch4(bool on) override {
    switch4 = on;
    return S_OK;
  }
  HRESULT SetSwitch5(bool on) override {
    switch5 = on;
    return S_OK;
  }
  std::string Switches() const {
    // Both switches give "4,5", the second alone gives "5", and none gives an empty text.
    std::string s = switch4 ? "4" : "";
    if (switch5) s += s.empty() ? "5" : ",5";
    return s;
  }
  bool switch4 = false;
  bool switch5 = false;
};

class LibraryServices : public PLMILibraryServices {
 public:
  HRESULT GetClassFromPhysicalID(ZYNUnicodeString physicalId, ZYNBaseUnknown*& out, const ZYNUnicodeString&) override {
    out = nullptr;
    Store& s = TheStore();
    auto it = s.byPhysicalId.find(physicalId.ToUTF8());
    // An unknown identifier, or one of an element that is not a class, gives S_OK with null, so
    // the caller has to test the pointer as well as the result.
    if (it == s.byPhysicalId.end() || it->second->type != Element::Type::Class) return S_OK;
    sim::Ref<sim::Object> object = sim::Object::Make("PLMClass");
    object->name = it->second->key;
    object->Add<ClassFacet>()->ids = it->second->itemIds;
    // The output is a bare pointer; this reference keeps the object alive after the local one
    // ends, and the caller has to release it.
    object->AddRef();
    out = object.get();
    return S_OK;
  }
  HRESULT GetItemElements(const ZYNListValZYNUnicodeString& itemIds, ZYNListPtrZYNIAdpPLMIdentificator& out) override {
    out.RemoveAll();
    Store& s = TheStore();
    for (const auto& id : itemIds) {
      auto it = s.byItemId.find(id.ToUTF8());
      // A missing item adds null instead of being left out, so the answers stay in step with the
      // identifiers: for a known, an unknown and a known item, the second entry is null.
      const bool found = it != s.byItemId.end() && it->second->fault != Fault::NoItemElement;
      out.Append(found ? new Identificator(it->second) : nullptr);
    }
    return S_OK;
  }
};

// Covers the space, the control characters below it and DEL; wider Unicode spaces are not counted
// as blank.
bool Blank(char16_t c) { return c <= 0x20 || c == 0x7F; }

}  // namespace

HRESULT ZYNAdpComponentUniqueKey::BuildFromString(const ZYNUnicodeString& text) {
  _text = ZYNUnicodeString();
  const std::u16string& t = text.u16();
  const auto slash = t.find(u'/');
  // Something must stand before the first slash and after it: a/b passes, while ab, /b and a/ are
  // refused. The stored text was cleared above, so a refused key is left empty.
  if (slash == std::u16string::npos || slash == 0 || slash + 1 == t.size()) return E_INVALIDARG;
  for (char16_t c : t)
    if (Blank(c)) return E_INVALIDARG;
  _text = text;
  return S_OK;
}

HRESULT ZYNAdpComponentQuery::GetElementByUniqueKey(const ZYNAdpComponentUniqueKey& key,
                                                    ZYNIAdpPLMIdentificator*& out) {
  out = nullptr;
  Store& s = TheStore();
  // Counted before the key is checked, so queries with an invalid key are included.
  ++s.queries;
  if (!key.IsValid()) return E_FAIL;
  auto it = s.byKey.find(key.GetText().ToUTF8());
  // Keys that are not among the templates are looked up among the stored standards, so one query
  // serves both stores and a template wins when both have the key.
  if (it == s.byKey.end()) return ZYNStandardElementOfKey(key.GetText(), out);
  if (it->second->fault == Fault::QueryFails) return E_FAIL;
  // Success with a null element: callers must test the pointer too.
  if (it->second->fault == Fault::NoElement) return S_OK;
  out = new Identificator(it->second);
  return S_OK;
}

ZYNIAdpProtectedCompletionParameters_var ZYNAdpProtectedCompletionParametersFactory::Authoring() {
  // A null result tells the caller that no parameters are to be had; CompleteAndOpen refuses to
  // run with it.
  if (!TheStore().parametersAvailable) return ZYNIAdpProtectedCompletionParameters_var();
  ZYNIAdpProtectedCompletionParameters_var parameters;
  parameters.Attach(new CompletionParameters);
  return parameters;
}

ZYNOmbLifeCycleRootsBag::~ZYNOmbLifeCycleRootsBag() { Empty(); }

HRESULT ZYNOmbLifeCycleRootsBag::Empty() {
  // Recorded only when there is something to give up, so emptying the bag by hand and then
  // destroying it leaves one record, not two.
  if (!_roots.empty()) sim::Journal::Record("plm.rootsGivenUp", {{"count", std::to_string(_roots.size())}});
  _roots.clear();
  return S_OK;
}

void ZYNOmbLifeCycleRootsBag::AddRoot(ZYNBaseUnknown* component) {
  if (component) _roots.emplace_back(component);
}

HRESULT ZYNPLMComponentData::GetComponent(ZYNIAdpPLMIdentificator* element, const IID& iid, void** out) const {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  // The first entry with an equal element decides. If that entry has no component the answer is
  // E_FAIL, and later entries are not tried.
  for (const Opened& o : _opened)
    if (element && o.element.get() && o.element->IsEqual(element) == 1)
      return o.component ? o.component->QueryInterface(iid, out) : E_FAIL;
  return E_FAIL;
}

void ZYNPLMComponentData::Add(ZYNIAdpPLMIdentificator* element, ZYNBaseUnknown* component) {
  _opened.push_back({ZYNIAdpPLMIdentificator_var(element), ZYNBaseUnknown_var(component)});
}

ZYNAdpProtectedOpener::ZYNAdpProtectedOpener(const ZYNIAdpProtectedCompletionParameters_var& parameters,
                                             ZYNIAdpErrorMonitor*)
    : _parameters(parameters) {}

HRESULT ZYNAdpProtectedOpener::AddElement(ZYNIAdpPLMIdentificator* element) {
  // Only elements of the template store are taken. CompleteAndOpen relies on this, as it uses the
  // element behind each identificator without testing for null.
  if (!ElementOfIdentificator(element)) return E_INVALIDARG;
  _elements.emplace_back(element);
  return S_OK;
}

HRESULT ZYNAdpProtectedOpener::CompleteAndOpen(ZYNPLMComponentData& data, ZYNOmbLifeCycleRootsBag* bag,
                                               ZYNOmbLoadingModeRuleSet& rules) {
  auto* parameters = dynamic_cast<CompletionParameters*>(_parameters.get());
  // Checked before the loop, so without a bag or usable parameters nothing is opened, counted or
  // journaled.
  if (!bag || !parameters) return E_FAIL;
  Store& s = TheStore();
  for (const auto& id : _elements) {
    const Element* e = ElementOfIdentificator(id.get());
    // Stops the whole run. Components opened for earlier elements stay in the bag and in the data.
    if (e->fault == Fault::OpenFails) return E_FAIL;
    ++s.opens;
    sim::Journal::Record("plm.open", {{"element", e->key},
                                      {"switches", parameters->Switches()},
                                      {"rules", std::to_string(rules.GetPredefinedRules())}});
    // The open has been counted and journaled by now, but nothing reaches the bag or the data, so
    // GetComponent later fails for this element although the run succeeds.
    if (e->fault == Fault::OpenGivesNothing) continue;
    sim::Ref<sim::Object> component = Load(*e);
    bag->AddRoot(component.get());
    data.Add(id.get(), component.get());
  }
  // Reached only after a full run, so the next run starts with no elements; after an early return
  // the list is kept.
  _elements.clear();
  return S_OK;
}

HRESULT PLMLibraryInterfacesServices::GetPhysicalID(ZYNIAdpPLMIdentificator* element, ZYNUnicodeString& physicalId) {
  const Element* e = ElementOfIdentificator(element);
  // On failure the caller's text is left as it was.
  if (!e) return E_FAIL;
  physicalId = ZYNUnicodeString(e->physicalId);
  return S_OK;
}

PLMILibraryServices_var PLMEGetLibraryServices() {
  if (!TheStore().servicesAvailable) return PLMILibraryServices_var();
  PLMILibraryServices_var services;
  services.Attach(new LibraryServices);
  return services;
}

namespace sim::templates {

void AddRepresentation(const std::string& key) {
  Element& e = NewElement(Element::Type::Representation, key);
  TheStore().byKey[key] = &e;
}

void AddLibraryClass(const std::string& key, const std::vector<Item>& items) {
  Element& c = NewElement(Element::Type::Class, key);
  TheStore().byKey[key] = &c;
  // Items are indexed by item identifier and not by key, so they are reached through their class
  // and GetItemElements, not by a unique-key query. The reference to the class stays valid while
  // the items are appended to the deque.
  for (const Item& item : items) {
    Element& e = NewElement(Element::Type::Item, item.id);
    e.item = item;
    TheStore().byItemId[item.id] = &e;
    c.itemIds.push_back(item.id);
  }
}

void SetFault(const std::string& keyOrItemId, Fault fault) {
  Store& s = TheStore();
  Element* e = nullptr;
  // Keys go before item identifiers when a text is known as both. An unknown text changes nothing
  // and is not reported, so elements have to be added before their fault is set.
  if (auto it = s.byKey.find(keyOrItemId); it != s.byKey.end())
    e = it->second;
  else if (auto jt = s.byItemId.find(keyOrItemId); jt != s.byItemId.end())
    e = jt->second;
  if (e) e->fault = fault;
}

void SetLibraryServicesAvailable(bool available) { TheStore().servicesAvailable = available; }
void SetAuthoringParametersAvailable(bool available) { TheStore().parametersAvailable = available; }
int Queries() { return TheStore().queries; }
int Opens() { return TheStore().opens; }
int LoadedComponents() { return TheStore().loaded; }

}  // namespace sim::templates

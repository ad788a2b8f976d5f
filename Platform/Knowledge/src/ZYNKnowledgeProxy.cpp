// Proxies and their dynamic attributes, object-reference values, and the
// family tree of knowledge types.
#include <map>
#include <unordered_map>

#include "SimJournal.h"
#include "SimKnowledgeProxy.h"
#include "SimKnowledgeTypes.h"
#include "SimReset.h"
#include "ZYNCkeObjectAttrReadUIServices.h"
#include "ZYNCkeTypeProtectedServices.h"

namespace sim::knowledge {
namespace {

// The family tree and what hangs on it: `parents` decides which types exist, `made` caches their
// objects and `failing` names the types whose IsaSortOf must fail. A type object carries its name
// but not its parent, so a changed parent also counts for objects already handed out.
struct TypeTree {
  // name -> parent name ("" for a root)
  std::map<std::string, std::string> parents;
  // The type objects handed out, one per name until the reset.
  std::unordered_map<std::string, Ref<Object>> made;
  std::set<std::string> failing;
};

TypeTree DefaultTree() {
  TypeTree tree;
  tree.parents = {{"PLMEntity", ""},
                  {"PLMCoreReference", "PLMEntity"},
                  {"PxrReference", "PLMCoreReference"},
                  {"PLMCoreRepReference", "PLMEntity"},
                  {"DIFStandardRep", "PLMCoreRepReference"},
                  {"DIFAnnotationSet", "PLMCoreRepReference"},
                  {"DIFObject", ""},
                  {"DIFSheet", "DIFObject"},
                  {"DIFLayout", "DIFObject"},
                  {"MBDView", "DIFObject"}};
  return tree;
}

TypeTree& Tree() {
  static auto* tree = new TypeTree(DefaultTree());
  return *tree;
}
// The fresh tree also drops the cached type objects and the failing names.
const bool g_reset = sim::RegisterReset([] { Tree() = DefaultTree(); }, 50);

// Carries the name of a type object (answers no interface).
class TypeNodeFacet : public ZYNBaseUnknown {
 public:
  explicit TypeNodeFacet(std::string name) : name(std::move(name)) {}
  std::string name;
};

// The text that the write log shows for a value; for an object reference, the name of the object
// it holds. An empty reference, or an object that is not a sim::Object, gives the empty string.
std::string Describe(ZYNIValue* value) {
  auto* facet = dynamic_cast<ParmValueFacet*>(value);
  if (!facet) return value ? value->GetValueText().ToUTF8() : std::string();
  if (!facet->isObject) return facet->text.ToUTF8();
  auto* object = dynamic_cast<Object*>(facet->object.get() ? facet->object->GetImpl() : nullptr);
  return object ? object->name : std::string();
}

bool IsObjectValue(ZYNIValue* value) {
  auto* facet = dynamic_cast<ParmValueFacet*>(value);
  return facet && facet->isObject;
}

}  // namespace

// The result points into `attributes`, so don't keep it across a SetValue, which may append there.
ProxyFacet::Attribute* ProxyFacet::Find(const std::string& name) {
  for (Attribute& a : attributes)
    if (a.name == name) return &a;
  return nullptr;
}

// An attribute without a value gives null just as a missing one does; Find tells the two apart.
ZYNIValue* ProxyFacet::GetAttributeValue(const ZYNString& attribute) {
  Attribute* found = Find(attribute);
  if (!found) return nullptr;
  ZYNIValue_var value(found->value.get());
  return value.Detach();
}

// A known name has its value replaced in place, so names stay unique; a null value is kept as an
// attribute without a value. The refusal test comes first, so a refused write neither changes nor
// creates an attribute. Nothing is added to `writes` here: only ValuateDynamicAttributeOnProxy
// does that, which keeps values set up through SetProxyString and the like out of ProxyWrites.
HRESULT ProxyFacet::SetValue(const ZYNString& attribute, ZYNIValue* value) {
  if (failingWrites.contains(attribute)) return E_FAIL;
  if (Attribute* found = Find(attribute)) {
    found->value = value;
  } else {
    attributes.push_back({attribute, Ref<ZYNBaseUnknown>(value)});
  }
  return S_OK;
}

Ref<Object> NewProxy(const std::string& name) {
  Ref<Object> proxy = Object::Make("KweProxy");
  proxy->name = name;
  proxy->Add<ProxyFacet>();
  return proxy;
}

// The object must carry a ProxyFacet, as those from NewProxy do.
ProxyFacet& Proxy(Object& proxy) { return *proxy.Get<ProxyFacet>(); }

// The text lives in the ParmValueFacet of the same object, so the change shows through every
// handle to this value, including one stored in a proxy.
HRESULT ParmFacet::Valuate(const ZYNUnicodeString& text) {
  auto* owner = OwnerOf(this);
  ParmValueFacet* value = owner ? owner->Get<ParmValueFacet>() : nullptr;
  if (!value) return E_FAIL;
  value->text = text;
  return S_OK;
}

ZYNIValue_var ParmFacet::GetValue() {
  auto* owner = OwnerOf(this);
  return ZYNIValue_var(owner ? owner->Get<ParmValueFacet>() : nullptr);
}

Ref<Object> NewStringValue(const std::string& name, const std::string& text) {
  Ref<Object> value = Object::Make("KweValue");
  ParmValueFacet* facet = value->Add<ParmValueFacet>();
  facet->name = name;
  facet->text = ZYNUnicodeString(text);
  // Lets the string value serve as a parameter too; NewObjectValue adds no such facet, since a
  // reference is not set from text.
  value->Add<ParmFacet>();
  return value;
}

Ref<Object> NewObjectValue(const std::string& name, ZYNBaseUnknown* object) {
  Ref<Object> value = Object::Make("KweValue");
  ParmValueFacet* facet = value->Add<ParmValueFacet>();
  facet->name = name;
  // Set even when `object` is null, so that an empty reference still counts as an object value and
  // not as a string.
  facet->isObject = true;
  facet->object = object;
  return value;
}

// The proxy's entry keeps its own reference, so the value stays alive after the local one goes.
void SetProxyString(Object& proxy, const std::string& attribute, const std::string& text) {
  Ref<Object> value = NewStringValue(attribute, text);
  Proxy(proxy).SetValue(attribute, value->Get<ParmValueFacet>());
}

void SetProxyObject(Object& proxy, const std::string& attribute, ZYNBaseUnknown* object) {
  Ref<Object> value = NewObjectValue(attribute, object);
  Proxy(proxy).SetValue(attribute, value->Get<ParmValueFacet>());
}

void SetProxyNoValue(Object& proxy, const std::string& attribute) { Proxy(proxy).SetValue(attribute, nullptr); }

// No result for a missing attribute or one without a value; an empty text comes back as an empty
// string.
std::optional<std::string> ProxyText(Object& proxy, const std::string& attribute) {
  ProxyFacet::Attribute* found = Proxy(proxy).Find(attribute);
  if (!found || !found->value) return std::nullopt;
  ZYNIValue_var value(found->value.get());
  if (!value) return std::nullopt;
  return value->GetValueText().ToUTF8();
}

// No reference is added: the value stored in the proxy keeps the object, so the pointer should not
// be kept past a rewrite of the attribute.
ZYNBaseUnknown* ProxyObject(Object& proxy, const std::string& attribute) {
  ProxyFacet::Attribute* found = Proxy(proxy).Find(attribute);
  if (!found || !found->value) return nullptr;
  ZYNIValue_var value(found->value.get());
  return value ? value->AsObject() : nullptr;
}

std::vector<std::string> ProxyWrites(Object& proxy) { return Proxy(proxy).writes; }

void DefineType(const std::string& name, const std::string& parent) {
  Tree().parents[name] = parent;
  // The next RetrieveKnowledgeType then makes a new object for the name.
  Tree().made.erase(name);
}

// Children go on naming the type as their parent, but a walk up the tree ends there: without
// PLMCoreReference, PxrReference no longer counts as a PLMEntity.
void UndefineType(const std::string& name) {
  Tree().parents.erase(name);
  Tree().made.erase(name);
}

// Empty for null and for an object that is not a type made here, which IsaSortOf takes as a test
// it cannot make.
std::string TypeName(ZYNBaseUnknown* type) {
  auto* object = dynamic_cast<Object*>(type ? type->GetImpl() : nullptr);
  TypeNodeFacet* node = object ? object->Get<TypeNodeFacet>() : nullptr;
  return node ? node->name : std::string();
}

void FailSortTests(const std::string& typeName) { Tree().failing.insert(typeName); }

}  // namespace sim::knowledge

HRESULT ZYNCkeObjectAttrReadUIServices::GetDynamicAttributeOnProxy(const ZYNIInstance_var& proxy,
                                                                   const ZYNUnicodeString& attribute,
                                                                   ZYNIValue_var& value) {
  value = nullptr;
  if (!proxy) return E_FAIL;
  const std::string name = attribute.ToUTF8();
  if (auto* facet = dynamic_cast<sim::knowledge::ProxyFacet*>(proxy.get())) {
    if (facet->failingReads.contains(name)) return E_FAIL;
    sim::knowledge::ProxyFacet::Attribute* found = facet->Find(name);
    if (!found) return E_FAIL;
    // This may be null with S_OK: the attribute exists but has no value.
    value = found->value.get();
    return S_OK;
  }
  // Another instance: its attributes are its values.
  value.Attach(proxy->GetAttributeValue(name));
  // Here null cannot tell an attribute without a value from a missing one, so both fail.
  return value ? S_OK : E_FAIL;
}

// Writes first and logs afterwards, so a refused write leaves no trace. The text "A4" for
// DIBSheetStyle is logged as "DIBSheetStyle=A4", an object named "Std" for DIBStandardRep as
// "DIBStandardRep->Std". An instance that is not a ProxyFacet has no `writes` list and gets only
// the journal entry.
HRESULT ZYNCkeObjectAttrReadUIServices::ValuateDynamicAttributeOnProxy(const ZYNIInstance_var& proxy,
                                                                       const ZYNUnicodeString& attribute,
                                                                       const ZYNIValue_var& value) {
  if (!proxy || !value) return E_FAIL;
  const std::string name = attribute.ToUTF8();
  const HRESULT hr = proxy->SetValue(name, value.get());
  if (FAILED(hr)) return E_FAIL;
  const bool isObject = sim::knowledge::IsObjectValue(value.get());
  const std::string text = sim::knowledge::Describe(value.get());
  auto* facet = dynamic_cast<sim::knowledge::ProxyFacet*>(proxy.get());
  auto* owner = sim::OwnerOf(proxy.get());
  if (facet) facet->writes.push_back(name + (isObject ? "->" : "=") + text);
  sim::Journal::Record("knowledge.proxyWrite", {{"proxy", owner ? owner->name : std::string()},
                                                {"attribute", name},
                                                {"kind", isObject ? "object" : "string"},
                                                {"value", text}});
  return S_OK;
}

HRESULT ZYNCkeTypeProtectedServices::RetrieveKnowledgeType(const ZYNString& name, ZYNIType_var& type) {
  type = nullptr;
  sim::knowledge::TypeTree& tree = sim::knowledge::Tree();
  // Tested before the lookup in `made`, whose operator[] would add an entry for an unknown name.
  if (!tree.parents.contains(name)) return E_FAIL;
  // A reference into the cache: filling it below makes later requests for the name return the same
  // object.
  sim::Ref<sim::Object>& made = tree.made[name];
  if (!made) {
    made = sim::Object::Make("KweType");
    made->name = name;
    made->Add<sim::knowledge::TypeFacet>();
    made->Add<sim::knowledge::TypeNodeFacet>(name);
  }
  type = made.get();
  return type ? S_OK : E_FAIL;
}

HRESULT ZYNCkeTypeProtectedServices::IsaSortOf(const ZYNIType_var& type, const ZYNUnicodeString& typeName,
                                               ZYNCke::Boolean& answer) {
  answer = ZYNCke::False;
  const std::string start = sim::knowledge::TypeName(type.get());
  if (start.empty()) return E_FAIL;
  sim::knowledge::TypeTree& tree = sim::knowledge::Tree();
  // Only the tested type's own name counts here; a failing ancestor does not make the test fail.
  if (tree.failing.contains(start)) return E_FAIL;
  const std::string wanted = typeName.ToUTF8();
  // The walk is bounded by the tree's size, so that a cycle a test made
  // cannot hang it.
  std::string current = start;
  // For PxrReference and PLMEntity the walk visits PxrReference, PLMCoreReference and PLMEntity,
  // where it matches. A root's empty parent ends it with False. The bound allows one visit more
  // than there are types, enough for a chain that ends in an undefined name.
  for (std::size_t steps = 0; !current.empty() && steps <= tree.parents.size(); ++steps) {
    if (current == wanted) {
      answer = ZYNCke::True;
      return S_OK;
    }
    auto parent = tree.parents.find(current);
    if (parent == tree.parents.end()) break;
    current = parent->second;
  }
  return S_OK;
}

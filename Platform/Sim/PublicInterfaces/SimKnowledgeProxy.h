// Proxies of new objects with their dynamic attributes, the values of the
// volatile parameter factory, and the family tree of knowledge types.
#pragma once

#include "SimGuard.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "SimObject.h"
#include "ZYNICkeParm.h"
#include "ZYNIInstance.h"
#include "ZYNIType.h"

namespace sim::knowledge {

// A value made by the volatile factory (or by a test): a named string or
// object reference.
class ParmValueFacet : public ZYNIValue {
 public:
  ZYNUnicodeString GetValueText() override { return text; }
  ZYNBaseUnknown* AsObject() override { return object.get(); }
  std::string name;
  bool isObject = false;
  ZYNUnicodeString text;
  Ref<ZYNBaseUnknown> object;  // null: the empty reference
};

// The parameter side of a string value: it can be marked as a search filter.
class ParmFacet : public ZYNICkeParm {
 public:
  HRESULT Valuate(const ZYNUnicodeString& text) override;
  ZYNIValue_var GetValue() override;
  HRESULT MarkForFilter(int mark) override {
    filterMark = mark;
    return S_OK;
  }
  int filterMark = 0;
};

// The dynamic attributes of a proxy, in the order they were first made; an
// attribute may exist without a value.
class ProxyFacet : public ZYNIInstance {
 public:
  ZYNIValue* GetAttributeValue(const ZYNString& attribute) override;
  HRESULT SetValue(const ZYNString& attribute, ZYNIValue* value) override;

  struct Attribute {
    std::string name;
    Ref<ZYNBaseUnknown> value;  // answers ZYNIValue; null: no value
  };
  Attribute* Find(const std::string& name);
  std::vector<Attribute> attributes;
  // Attributes whose reads or writes fail (as a refused attribute does).
  std::set<std::string> failingReads, failingWrites;
  // What ProxyWrites gives.
  std::vector<std::string> writes;
};

// A new proxy ("KweProxy") without attributes.
Ref<Object> NewProxy(const std::string& name = "Proxy");
// The proxy facet of an object made by NewProxy.
ProxyFacet& Proxy(Object& proxy);

// A string value (also a parameter, ZYNICkeParm), and an object-reference
// value (null: the empty one).
Ref<Object> NewStringValue(const std::string& name, const std::string& text);
Ref<Object> NewObjectValue(const std::string& name, ZYNBaseUnknown* object);

// Sets an attribute as the dialog does before it shows the pages (no journal
// entry): a string, an object reference, or an attribute without value.
void SetProxyString(Object& proxy, const std::string& attribute, const std::string& text);
void SetProxyObject(Object& proxy, const std::string& attribute, ZYNBaseUnknown* object);
void SetProxyNoValue(Object& proxy, const std::string& attribute);
// What an attribute holds: none when the proxy has no such attribute or it
// has no value; the text for a string value.
std::optional<std::string> ProxyText(Object& proxy, const std::string& attribute);
// The object of an object-reference attribute (null for the empty reference
// and for anything else).
ZYNBaseUnknown* ProxyObject(Object& proxy, const std::string& attribute);
// The writes of ValuateDynamicAttributeOnProxy on this proxy since the
// reset, in order, as "attribute=text" for strings and "attribute->name" for
// object references (the object's sim name; "attribute->" for the empty
// one). Each write is also journalled on "knowledge.proxyWrite" (proxy,
// attribute, kind "string" or "object", value).
std::vector<std::string> ProxyWrites(Object& proxy);

// Whether ZYNCkeGlobalFunctions::GetVolatileFactory answers (by default).
void SetVolatileFactoryAvailable(bool available);
// The factory gives nothing for values of that name (until the reset).
void RefuseParameter(const std::string& name);
// Calls of ZYNCkeGlobalFunctions::InitializeLiteralsEnvironment since the
// reset.
int LiteralsInitialisations();

// Knowledge types: after a reset the tree is
//   PLMEntity > PLMCoreReference > PxrReference,
//   PLMEntity > PLMCoreRepReference > DIFStandardRep, DIFAnnotationSet,
//   DIFObject > DIFSheet, DIFLayout, MBDView.
// Defines (or redefines) a type under `parent` ("" for a root).
void DefineType(const std::string& name, const std::string& parent = "");
// Removes a type of the tree (its descendants keep a dangling parent name).
void UndefineType(const std::string& name);
// The name of a type that RetrieveKnowledgeType gave, "" for anything else.
std::string TypeName(ZYNBaseUnknown* type);
// IsaSortOf fails for a type of that name (until the reset).
void FailSortTests(const std::string& typeName);

}  // namespace sim::knowledge

// Objects that offer one test property through an interface facet whose data
// the tests set: what its getter answers, its value and fallback, and what its
// setter answers.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>
#include <vector>

#include "SimObject.h"
#include "ZYNDrwPropertiesServices.h"
#include "ZYNLists.h"

inline const IID IID_ZYNITestProperty = {0x5A1D1F01, 0x7E57, 0x4118, {0x80, 0, 0, 0, 0, 0, 0, 0x01}};

class ZYNITestProperty : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNITestProperty, ZYNBaseUnknown)
};

class PropertyFacet : public ZYNITestProperty {
 public:
  HRESULT answer = S_OK;     // the getter's answer
  HRESULT setAnswer = S_OK;  // the setter's answer
  double value = 0.0;
  double fallback = 0.0;
  int reads = 0;
  int writes = 0;
};

namespace props {

template <class T>
T As(double v) {
  if constexpr (std::is_same_v<T, ZYNUnicodeString>) {
    ZYNUnicodeString text;
    text.BuildFromNum(v);
    return text;
  } else {
    return static_cast<T>(v);
  }
}
template <class T>
double FromValue(const T& v) {
  if constexpr (std::is_same_v<T, ZYNUnicodeString>) {
    double d = 0.0;
    v.ConvertToNum(&d);
    return d;
  } else {
    return static_cast<double>(v);
  }
}

// The facet the services handed to the getter; a failure when they handed
// something that is not the interface.
inline PropertyFacet* FacetOf(ZYNBaseUnknown* itf) {
  auto* facet = dynamic_cast<PropertyFacet*>(itf);
  if (!facet) ADD_FAILURE() << "the getter or setter was not given the property interface";
  return facet;
}

template <class T>
HRESULT Get(ZYNBaseUnknown* itf, T& value, T& fallback) {
  PropertyFacet* facet = FacetOf(itf);
  if (!facet) return E_UNEXPECTED;
  ++facet->reads;
  value = As<T>(facet->value);
  fallback = As<T>(facet->fallback);
  return facet->answer;
}

template <class T>
HRESULT Set(ZYNBaseUnknown* itf, T value) {
  PropertyFacet* facet = FacetOf(itf);
  if (!facet) return E_UNEXPECTED;
  ++facet->writes;
  if (SUCCEEDED(facet->setAnswer)) facet->value = FromValue(value);
  return facet->setAnswer;
}

// What one element of a test list is.
enum class Kind { Modifiable, ReadOnly, Fails, Odd, Lacking, Null };

struct Element {
  Kind kind;
  double value = 0.0;
  double fallback = 0.0;
  HRESULT setAnswer = S_OK;
};

// A list of objects built from elements; keeps the objects alive.
class Objects {
 public:
  explicit Objects(const std::vector<Element>& elements) {
    for (const Element& e : elements) {
      if (e.kind == Kind::Null) {
        list.Append(ZYNBaseUnknown_var());
        facets.push_back(nullptr);
        continue;
      }
      sim::Ref<sim::Object> object = sim::Object::Make("TestAnnotation");
      PropertyFacet* facet = nullptr;
      if (e.kind != Kind::Lacking) {
        facet = object->Add<PropertyFacet>();
        facet->answer = e.kind == Kind::Modifiable ? S_OK
                        : e.kind == Kind::ReadOnly ? ZYNDrwPropertyReadOnly
                        : e.kind == Kind::Fails    ? E_FAIL
                                                   : S_FALSE;
        facet->value = e.value;
        facet->fallback = e.fallback;
        facet->setAnswer = e.setAnswer;
      }
      list.Append(ZYNBaseUnknown_var(object.get()));
      objects.push_back(object);
      facets.push_back(facet);
    }
  }
  ZYNListValZYNBaseUnknown_var list;
  std::vector<sim::Ref<sim::Object>> objects;
  std::vector<PropertyFacet*> facets;  // null for elements without the facet
};

}  // namespace props

// A view of a drawing with dimensions attached to named elements of its
// geometry, and selections of paths to them.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "SimDimensions.h"
#include "SimDrafting.h"
#include "SimWorkingContext.h"
#include "ZYNDbcDimensionToolbox.h"
#include "ZynTest.h"

using Toolbox = ZYNDbcDimensionToolbox;
using sim::Object;
using sim::Ref;
using sim::dims::Point;

// A prefix and a number ("g3"); appended, not concatenated, for GCC's
// -Wrestrict misreading of a literal plus a temporary string.
inline std::string Numbered(const char* prefix, int n) {
  std::string s(prefix);
  s += std::to_string(n);
  return s;
}

inline ZYNListValZYNBaseUnknown_var List(std::initializer_list<Object*> objects) {
  ZYNListValZYNBaseUnknown_var out;
  for (Object* o : objects) out.Append(ZYNBaseUnknown_var(o));
  return out;
}
inline std::string NameOf(ZYNBaseUnknown* object) {
  auto* o = object ? dynamic_cast<Object*>(object->GetImpl()) : nullptr;
  return o ? o->name : "?";
}
inline std::vector<std::string> Names(const ZYNListValZYNBaseUnknown_var& list) {
  std::vector<std::string> out;
  for (const ZYNBaseUnknown_var& v : list) out.push_back(NameOf(v.get()));
  return out;
}

class DimensionTest : public ::testing::Test {
 protected:
  DimensionTest() : drawing(sim::drafting::NewDrawing()) {
    sheet = sim::drafting::AddSheet(*drawing, "Sheet.1");
    view = sim::drafting::AddView(*sheet, "Front");
    view->Add<sim::drafting::DibViewFacet>();
    otherView = sim::drafting::AddView(*sheet, "Top", ZYNDrwViewTop);
    otherView->Add<sim::drafting::DibViewFacet>();
  }

  // The element of that name, made the first time.
  Object* G(const std::string& name) {
    Ref<Object>& element = elements[name];
    if (!element) element = sim::dims::NewElement(name);
    return element.get();
  }
  std::vector<Ref<ZYNBaseUnknown>> Gs(std::initializer_list<const char*> names) {
    std::vector<Ref<ZYNBaseUnknown>> out;
    for (const char* n : names) out.emplace_back(G(n));
    return out;
  }

  // A linear dimension (type 0) from a to b, its line `offset` to the left.
  Ref<Object> Linear(const std::string& name, Point a, Point b, double offset, std::initializer_list<const char*> on,
                     Object* in = nullptr) {
    Ref<Object> d = sim::dims::NewDimension(name, ZYNDrwDimDistance, in ? in : view, Gs(on));
    sim::dims::SetLinear(*d, a, b, offset);
    return d;
  }
  // An angular dimension (type 4) about the origin, turning counterclockwise
  // from `from` to `to` degrees.
  Ref<Object> Angular(const std::string& name, double from, double to, std::initializer_list<const char*> on) {
    Ref<Object> d = sim::dims::NewDimension(name, ZYNDrwDimAngle, view, Gs(on));
    sim::dims::SetAngular(*d, Point(0, 0), 20, from, to);
    return d;
  }
  // Linear dimensions along the x axis, each 10 long, attached to the
  // elements at their ends: "d0" on g0 and g1, "d1" on g1 and g2, ...
  std::vector<Ref<Object>> Chain(int n) {
    std::vector<Ref<Object>> out;
    for (int i = 0; i < n; ++i) {
      std::string a = Numbered("g", i), b = Numbered("g", i + 1);
      out.push_back(Linear(Numbered("d", i), Point(10.0 * i, 0), Point(10.0 * (i + 1), 0), 5, {a.c_str(), b.c_str()}));
    }
    return out;
  }

  // The path from the drawing through the sheet and view to the objects.
  ZYNPathElement PathTo(std::initializer_list<ZYNBaseUnknown*> tail) {
    sim::drafting::Chain chain = {drawing.get(), sheet, view};
    chain.insert(chain.end(), tail.begin(), tail.end());
    return sim::drafting::PathOf(chain);
  }
  // A selection of paths, each given by its objects under the view.
  ZYNVar<ZYNSO> Select(std::initializer_list<std::initializer_list<ZYNBaseUnknown*>> paths) {
    ZYNVar<ZYNSO> selection;
    selection.Attach(new ZYNSO());
    for (auto tail : paths) {
      ZYNVar<ZYNPathElement> path;
      path.Attach(PathTo(tail).Clone());
      selection->AddElement(path.get());
    }
    return selection;
  }

  Ref<Object> drawing;
  Object* sheet = nullptr;
  Object* view = nullptr;
  Object* otherView = nullptr;
  std::map<std::string, Ref<Object>> elements;
};

// Dimensions and dimension systems in the front view of a UI-active drawing,
// every header of their sub-menus registered (check headers where the items
// show a check mark), and the platform's request for a picked object's
// sub-menu, printed.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "SimDimensionMenu.h"
#include "SimDimensions.h"
#include "SimDrafting.h"
#include "SimMenu.h"
#include "SimSettings.h"
#include "SubMenuFixture.h"
#include "ZYNCheckHeader.h"
#include "ZYNCommandHeader.h"

namespace dimmenutest {

using sim::Object;
using sim::Ref;
using sim::dims::Point;

inline const char* const kPlainHeaders[] = {
    "ZYNDrwDimSwapToRadHdr",
    "ZYNDrwDimSwapToDiaHdr",
    "ZYNDrwDimChangeComplementaryHdr",
    "ZYNDrwDimInvertPartialLengthHdr",
    "ZYNDrwInterruptDimAddHdr",
    "ZYNDrwInterruptDimRemHdr",
    "ZYNDrwClippingDimAddHdr",
    "ZYNDrwClippingDimRemHdr",
    "ZYNDrwRerootDimHdr",
    "ZYNDrwGroupDimHdr",
    "ZYNDrwRegroupDimHdr",
    "ZYNDrwUngroupDimHdr",
};
inline const char* const kCheckHeaders[] = {
    "ZYNDrwDimCheckSector1Hdr",   "ZYNDrwDimCheckSector2Hdr",     "ZYNDrwDimCheckSector3Hdr",
    "ZYNDrwDimCheckSector4Hdr",   "ZYNDrwDimCheckComputationHdr", "ZYNDrwDimCheckOffsetHdr",
    "ZYNDrwDimCheckParallelHdr",  "ZYNDrwDimCheckLinearHdr",      "ZYNDrwDimCheckAutoHdr",
    "ZYNDrwDimCheckHorizHdr",     "ZYNDrwDimCheckVertHdr",        "ZYNDrwDimCheckTrueDimHdr",
    "ZYNDrwDimCheckRepOffsetHdr", "ZYNDrwDimCheckRepParallelHdr", "ZYNDrwDimCheckRepLinearHdr",
    "ZYNDrwDimCheckRepHorHdr",    "ZYNDrwDimCheckRepVertHdr",     "ZYNDrwDimCheckRepIsometricHdr",
    "ZYNDrwDimCheckToCenterHdr",  "ZYNDrwCheckAllowNullDimHdr",
};

// A prefix and a number; appended, not concatenated, for GCC's -Wrestrict
// misreading of a literal plus a temporary string.
inline std::string Numbered(const char* prefix, std::size_t n) {
  std::string s(prefix);
  s += std::to_string(n);
  return s;
}

inline std::string Starter(const std::string& item, const std::string& header) {
  return "starter " + item + " -> " + header + " available";
}
inline std::string Check(const std::string& item, const std::string& header, bool on) {
  return Starter(item, header) + (on ? " check on" : " check off");
}

// The lines of a printed chain.
inline std::vector<std::string> Lines(const std::string& printed) {
  std::vector<std::string> out;
  std::string::size_type start = 0;
  while (start < printed.size()) {
    auto end = printed.find('\n', start);
    if (end == std::string::npos) end = printed.size();
    out.push_back(printed.substr(start, end - start));
    start = end + 1;
  }
  return out;
}
inline bool Has(const std::string& printed, const std::string& line) {
  for (const std::string& l : Lines(printed))
    if (l == line) return true;
  return false;
}

// Sets an environment variable for the scope of a test.
class ScopedEnv {
 public:
  explicit ScopedEnv(const char* name) : _name(name) {
    if (const char* old = std::getenv(name)) _old = old;
    setenv(name, "1", 1);
  }
  ~ScopedEnv() {
    if (_old)
      setenv(_name, _old->c_str(), 1);
    else
      unsetenv(_name);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* _name;
  std::optional<std::string> _old;
};

class DimSubMenuTest : public submenutest::SubMenuTest {
 public:
  DimSubMenuTest() {
    for (const char* name : kPlainHeaders) sim::menu::RegisterHeader(name);
    for (const char* name : kCheckHeaders) sim::menu::RegisterHeader(name, sim::menu::HeaderKind::Check);
  }

  // A dimension of `type` in the front view with a model of value kind 1
  // (none when `withModel` is false).
  Object* AddDim(const std::string& name, ZYNDrwDimType type, bool withModel = true) {
    Ref<Object> d = sim::dims::NewDimension(name, type, front, {});
    if (withModel) sim::dimmenu::Model(*d);
    keep.push_back(d);
    return d.get();
  }
  // Linear dimensions (type 0) along the x axis, each 10 long, attached to
  // the elements at their ends, so that they can form a chain.
  std::vector<Object*> AddChain(int n) {
    std::vector<Object*> out;
    for (int i = 0; i < n; ++i) {
      Object* d = AddDim(Numbered("d", static_cast<std::size_t>(i)), ZYNDrwDimDistance);
      auto* facet = d->Get<sim::dims::DimensionFacet>();
      facet->connection = sim::dims::NewConnection({Element(i), Element(i + 1)});
      sim::dims::SetLinear(*d, Point(10.0 * i, 0), Point(10.0 * (i + 1), 0), 5);
      out.push_back(d);
    }
    return out;
  }
  Object* AddSystem(const std::string& name, std::vector<Object*> dimensions) {
    std::vector<Ref<Object>> held(dimensions.begin(), dimensions.end());
    Ref<Object> s = sim::dims::NewSystem(name, 1, held, front);
    keep.push_back(s);
    return s.get();
  }

  static sim::dimmenu::ModelFacet& ModelOf(Object* d) { return sim::dimmenu::Model(*d); }
  static sim::dimmenu::ServicesAnswers& ServicesOf(Object* d) { return sim::dimmenu::Services(*d); }
  static sim::dims::DimensionFacet& DimOf(Object* d) { return *d->Get<sim::dims::DimensionFacet>(); }
  static void SetValue(Object* d, double value) { DimOf(d).value->Get<sim::dims::ValueFacet>()->value = value; }
  static void SetInterrupted(Object* d, bool on) {
    DimOf(d).extensionLine->Get<sim::dims::ExtensionLineFacet>()->funnelOn = on;
  }
  static ZYNCommandHeader* Header(const char* name) { return ZYNCommandHeader::GetHeaderFromList(name); }
  static std::string Icon(const char* header) { return Header(header)->GetIconName().ToUTF8(); }

  std::vector<Ref<Object>> keep;

 private:
  Ref<ZYNBaseUnknown> Element(int i) {
    while (static_cast<int>(elements.size()) <= i)
      elements.push_back(sim::dims::NewElement(Numbered("g", elements.size())));
    return Ref<ZYNBaseUnknown>(elements[i].get());
  }
  std::vector<Ref<Object>> elements;
};

}  // namespace dimmenutest

// Whether a picked element is displayed: show attributes along its path,
// callouts and view texts in and out of an annotation-set session, and the
// visualisation-annotation filters of captures.
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "SimAnnotationSets.h"
#include "SimDraftingAvailability.h"
#include "SimPLM.h"
#include "SimVisu.h"
#include "ZYNIDbsViewText.h"
#include "ZYNIDifSupplementalGeometryInstance.h"
#include "ZYNQrlDisplayedToolbox.h"
#include "ZynTest.h"

namespace {

using sim::Object;
using sim::Ref;
using sim::drafting::FilterSlot;
using Toolbox = ZYNQrlDisplayedToolbox;

class ViewTextFacet : public ZYNIDbsViewText {
 public:
  HRESULT GetView(ZYNBaseUnknown_var& view) override {
    view = NULL_var;
    return S_FALSE;
  }
};
class GeometryInstanceFacet : public ZYNIDifSupplementalGeometryInstance {};

ZYNPathElement PathOf(std::initializer_list<Object*> objects) {
  ZYNPathElement path;
  for (Object* o : objects) path.AddChildElement(o);
  return path;
}

constexpr ZYNShowAttribut kShown = 0;
constexpr ZYNShowAttribut kHidden = 1;

// Helpers are public: the road builders of a table call them.
class Displayed : public ::testing::Test {
 public:
  Object* Make(const std::string& lateType) {
    objects.push_back(Object::Make(lateType));
    return objects.back().get();
  }
  static sim::visu::VisPropertiesFacet* Show(Object* o, ZYNShowAttribut show) {
    auto* facet = o->Add<sim::visu::VisPropertiesFacet>();
    facet->show = show;
    return facet;
  }
  // An element standing for an open session whose current capture is
  // `capture`.
  Object* Session(Object* capture) {
    Object* session = Make("AnnotationSetSession");
    session->Add<sim::drafting::AnnotationSetSessionFacet>()->capture = capture;
    return session;
  }
  Object* CaptureInstance(Object* capture) {
    Object* instance = Make("DifCaptureInstance");
    instance->Add<sim::drafting::CaptureInstanceFacet>()->capture = capture;
    return instance;
  }
  // A capture that offers its filters.
  Object* CaptureWithFilters() {
    Object* capture = Make("DifCapture");
    capture->Add<sim::drafting::FilterAccessFacet>();
    return capture;
  }
  static sim::visu::AnnotationFilter& Filter(Object* capture, FilterSlot slot) {
    return capture->Get<sim::drafting::FilterAccessFacet>()->Filter(slot);
  }

  // The flag as GetDisplayedStatus leaves it, after checking that it
  // answered S_OK.
  static int Status(ZYNPathElement& path) {
    unsigned char displayed = 0xAA;
    EXPECT_EQ(Toolbox::GetDisplayedStatus(&path, displayed), S_OK);
    return displayed;
  }

  std::vector<Ref<Object>> objects;  // first: the members below are made into it
  Object* root = Make("DrwDrawing");
  Object* sheet = Make("Sheet");
};

TEST_F(Displayed, ANullPathIsReportedAndNotDisplayed) {
  unsigned char displayed = 1;
  EXPECT_EQ(Toolbox::GetDisplayedStatus(nullptr, displayed), E_UNEXPECTED);
  EXPECT_EQ(displayed, 0);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
  EXPECT_EQ(zyntest::Assertions().size(), 1u);
}

// ------------------------------------------------- show attributes of a path

// Outside any session and filter, an element is displayed exactly when no
// element of its path is hidden.
TEST_F(Displayed, ShowAttributesAlongThePathDecideWithoutFilters) {
  struct Case {
    const char* name;
    std::vector<std::optional<ZYNShowAttribut>> shows;  // root, sheet, leaf; nullopt: no properties
    HRESULT leafRead = S_OK;
    int expected;
  } cases[] = {
      {"all shown", {kShown, kShown, kShown}, S_OK, 1},
      {"no element has properties", {std::nullopt, std::nullopt, std::nullopt}, S_OK, 1},
      {"leaf hidden", {kShown, kShown, kHidden}, S_OK, 0},
      {"father hidden", {std::nullopt, kHidden, kShown}, S_OK, 0},
      {"root hidden", {kHidden, std::nullopt, std::nullopt}, S_OK, 0},
      {"any non-zero attribute hides", {kShown, kShown, 2}, S_OK, 0},
      // A record that could not be read holds no attribute: shown.
      {"leaf properties cannot be read", {kShown, kShown, kHidden}, E_FAIL, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Object* r = Make("DrwDrawing");
    Object* s = Make("Sheet");
    Object* leaf = Make("DrwText");
    Object* chain[] = {r, s, leaf};
    for (int i = 0; i < 3; ++i)
      if (c.shows[static_cast<std::size_t>(i)]) Show(chain[i], *c.shows[static_cast<std::size_t>(i)]);
    if (auto* leafFacet = leaf->Get<sim::visu::VisPropertiesFacet>()) leafFacet->answer = c.leafRead;

    ZYNPathElement path = PathOf({r, s, leaf});
    EXPECT_EQ(Status(path), c.expected);
  }
  ZYNPathElement empty;
  EXPECT_EQ(Status(empty), 1);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

// Every road that falls back on the show attributes, tried with a hidden
// and with a shown leaf.
TEST_F(Displayed, RoadsThatFallBackOnTheShowAttributes) {
  struct Road {
    const char* name;
    ZYNPathElement (*build)(Displayed&, Object* leaf);
  } roads[] = {
      {"callout outside a session",
       [](Displayed&, Object* leaf) {
         leaf->Add<sim::drafting::CalloutFacet>();
         return PathOf({leaf});
       }},
      {"view text outside a session",
       [](Displayed& t, Object* leaf) {
         leaf->Add<ViewTextFacet>();
         return PathOf({t.root, t.sheet, leaf});
       }},
      {"element without a capture",
       [](Displayed& t, Object* leaf) {
         return PathOf({t.root, t.sheet, leaf});
       }},
      {"capture without filter access",
       [](Displayed& t, Object* leaf) {
         return PathOf({t.root, t.CaptureInstance(t.Make("DifCapture")), leaf});
       }},
      {"capture instance giving no capture",
       [](Displayed& t, Object* leaf) {
         return PathOf({t.root, t.CaptureInstance(nullptr), leaf});
       }},
      {"session giving no capture, whatever the capture instance",
       [](Displayed& t, Object* leaf) {
         Object* capture = t.CaptureWithFilters();  // its empty filters would hide the element
         Filter(capture, FilterSlot::FirstOtherElement);
         return PathOf({t.root, t.Session(nullptr), t.CaptureInstance(capture), leaf});
       }},
      {"support plane in a capture without filter access",
       [](Displayed& t, Object* leaf) {
         leaf->Add<sim::drafting::SupportPlaneFacet>();
         return PathOf({t.root, t.CaptureInstance(t.Make("DifCapture")), leaf});
       }},
  };
  for (const Road& road : roads)
    for (ZYNShowAttribut show : {kShown, kHidden}) {
      SCOPED_TRACE(std::string(road.name) + (show == kShown ? ", shown" : ", hidden"));
      Object* leaf = Make("Annotation");
      Show(leaf, show);
      ZYNPathElement path = road.build(*this, leaf);
      EXPECT_EQ(Status(path), show == kShown ? 1 : 0);
    }
  EXPECT_TRUE(zyntest::Assertions().empty());
}

// ---------------------------------------------- callouts and view texts

TEST_F(Displayed, ACalloutInASessionIsDisplayedOnlyInTheSessionsCapture) {
  Object* sessionCapture = Make("DifCapture");
  Object* otherCapture = Make("DifCapture");
  struct Case {
    const char* name;
    Object* instanceCapture;
    ZYNShowAttribut show;
    int expected;
  } cases[] = {
      {"own capture, shown", sessionCapture, kShown, 1},
      {"own capture, hidden", sessionCapture, kHidden, 0},
      {"another capture, shown", otherCapture, kShown, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Object* callout = Make("DrwCallout");
    callout->Add<sim::drafting::CalloutFacet>();
    Show(callout, c.show);
    ZYNPathElement path = PathOf({root, Session(sessionCapture), CaptureInstance(c.instanceCapture), callout});
    EXPECT_EQ(Status(path), c.expected);
  }
  // A session without a capture of its own shows no callout.
  Object* callout = Make("DrwCallout");
  callout->Add<sim::drafting::CalloutFacet>();
  ZYNPathElement path = PathOf({root, Session(nullptr), CaptureInstance(sessionCapture), callout});
  EXPECT_EQ(Status(path), 0);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(Displayed, ACalloutInASessionWithoutItsCaptureIsAnError) {
  Object* capture = Make("DifCapture");
  Object* callout = Make("DrwCallout");
  callout->Add<sim::drafting::CalloutFacet>();

  unsigned char displayed = 1;
  ZYNPathElement noInstance = PathOf({root, Session(capture), callout});
  EXPECT_EQ(Toolbox::GetDisplayedStatus(&noInstance, displayed), E_UNEXPECTED);
  EXPECT_EQ(displayed, 0);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);

  displayed = 1;
  ZYNPathElement noCapture = PathOf({root, Session(capture), CaptureInstance(nullptr), callout});
  EXPECT_EQ(Toolbox::GetDisplayedStatus(&noCapture, displayed), E_UNEXPECTED);
  EXPECT_EQ(displayed, 0);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
  EXPECT_EQ(zyntest::Assertions().size(), 2u);
}

TEST_F(Displayed, AViewTextInASessionIsNeverDisplayed) {
  Object* capture = CaptureWithFilters();
  Object* text = Make("DrwViewText");
  text->Add<ViewTextFacet>();
  Show(text, kShown);
  ZYNPathElement path = PathOf({root, Session(capture), CaptureInstance(capture), text});
  // Even a filter that shows it does not count.
  Filter(capture, FilterSlot::FirstOtherElement).AddPath(&path, true);
  EXPECT_EQ(Status(path), 0);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

// ------------------------------------------------------------------ filters

enum class Kind { Other, SupportPlane, SupplementalGeometry };

// What a filter lists, relative to the tested element.
enum class Lists {
  ExactPath,        // the element's own path, shown
  ExactPathHidden,  // the element's own path, not shown
  LeafOnly,         // another path to the element's leaf, shown
  Comparand,        // a path to the support plane or the geometry's reference, shown
  ComparandHidden,  // the same, not shown
  HiddenThenShown,  // a path to the leaf not shown, then another shown
  Elsewhere,        // a path to an unrelated element, shown
  Nothing,          // no path at all
  NullEntry,        // an entry it cannot give, then the element's own path
  ShownThenNull,    // the element's own path, then an entry it cannot give
};

struct FilterCase {
  const char* name;
  Kind kind;
  std::optional<Lists> first;  // nullopt: no filter
  std::optional<Lists> second;
  ZYNShowAttribut show;
  int expected;
  int pointerAssertions = 0;
};
void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }

class Filters : public Displayed, public ::testing::WithParamInterface<FilterCase> {
 protected:
  // root > capture instance > [support plane | geometry instance] > element
  void Build(Kind kind) {
    capture = CaptureWithFilters();
    instance = CaptureInstance(capture);
    element = Make("Annotation");
    if (kind == Kind::SupportPlane) {
      comparand = Make("SupportPlane");
      comparand->Add<sim::drafting::SupportPlaneFacet>();
      path = PathOf({root, instance, comparand, element});
    } else if (kind == Kind::SupplementalGeometry) {
      Object* geometry = Make("SupplementalGeometryInstance");
      geometry->Add<GeometryInstanceFacet>();
      comparand = Make("SupplementalGeometryReference");
      comparand->Add<sim::plm::NavReferenceFacet>();
      geometry->Add<sim::plm::NavInstanceFacet>()->reference = comparand;
      path = PathOf({root, instance, geometry, element});
    } else {
      comparand = Make("Unrelated");
      path = PathOf({root, instance, element});
    }
  }
  void Fill(sim::visu::AnnotationFilter& filter, Lists lists) {
    Object* unrelated = Make("Unrelated");
    Ref<Object> shared = Object::Make("SharedValue");  // handed out with each path
    switch (lists) {
      case Lists::ExactPath:
        filter.AddPath(&path, true, shared.get());
        break;
      case Lists::ExactPathHidden:
        filter.AddPath(&path, false, shared.get());
        break;
      case Lists::LeafOnly: {
        ZYNPathElement other = PathOf({sheet, element});
        filter.AddPath(&other, true, shared.get());
        break;
      }
      case Lists::Comparand:
      case Lists::ComparandHidden: {
        ZYNPathElement toComparand = PathOf({root, comparand});
        filter.AddPath(&toComparand, lists == Lists::Comparand, shared.get());
        break;
      }
      case Lists::HiddenThenShown: {
        ZYNPathElement other = PathOf({sheet, element});
        filter.AddPath(&path, false, shared.get());
        filter.AddPath(&other, true, shared.get());
        break;
      }
      case Lists::Elsewhere: {
        ZYNPathElement toUnrelated = PathOf({root, instance, unrelated});
        filter.AddPath(&toUnrelated, true, shared.get());
        break;
      }
      case Lists::Nothing:
        break;
      case Lists::NullEntry:
        filter.AddPath(nullptr, true, shared.get());
        filter.AddPath(&path, true, shared.get());
        break;
      case Lists::ShownThenNull:
        filter.AddPath(&path, true, shared.get());
        filter.AddPath(nullptr, true, shared.get());
        break;
    }
  }
  static FilterSlot FirstSlot(Kind kind) {
    return kind == Kind::SupportPlane           ? FilterSlot::FirstSupportPlane
           : kind == Kind::SupplementalGeometry ? FilterSlot::FirstSupplementalGeometry
                                                : FilterSlot::FirstOtherElement;
  }
  static FilterSlot SecondSlot(Kind kind) {
    return kind == Kind::SupportPlane           ? FilterSlot::SecondSupportPlane
           : kind == Kind::SupplementalGeometry ? FilterSlot::SecondSupplementalGeometry
                                                : FilterSlot::SecondOtherElement;
  }

  Object* capture = nullptr;
  Object* instance = nullptr;
  Object* element = nullptr;
  Object* comparand = nullptr;
  ZYNPathElement path;
};

TEST_P(Filters, DisplayedStatus) {
  const FilterCase& c = GetParam();
  Build(c.kind);
  Show(element, c.show);
  if (c.first) Fill(Filter(capture, FirstSlot(c.kind)), *c.first);
  if (c.second) Fill(Filter(capture, SecondSlot(c.kind)), *c.second);
  EXPECT_EQ(Status(path), c.expected);
  EXPECT_EQ(zyntest::PointerAssertions(), c.pointerAssertions);
  EXPECT_EQ(zyntest::Assertions().size(), static_cast<std::size_t>(c.pointerAssertions));
}

const FilterCase kFilterCases[] = {
    // Other elements: a filter includes the element when it shows its own path.
    {"OtherFirstIncludesEvenAHiddenElement", Kind::Other, Lists::ExactPath, std::nullopt, kHidden, 1},
    {"OtherSecondIncludesAShownElement", Kind::Other, Lists::Nothing, Lists::ExactPath, kShown, 1},
    {"OtherSecondIncludesAHiddenElement", Kind::Other, Lists::Nothing, Lists::ExactPath, kHidden, 0},
    {"OtherPathNotShownByEither", Kind::Other, Lists::ExactPathHidden, Lists::ExactPathHidden, kShown, 0},
    {"OtherAnotherPathToTheLeafIsNotItsPath", Kind::Other, Lists::LeafOnly, Lists::LeafOnly, kShown, 0},
    {"OtherNoFirstFilterHidesWhateverTheSecond", Kind::Other, std::nullopt, Lists::ExactPath, kShown, 0},
    {"OtherNoSecondFilter", Kind::Other, Lists::Elsewhere, std::nullopt, kShown, 0},
    // The exact-path test never reads the entries, so a bad entry is not seen.
    {"OtherUnreadableEntryIsNotRead", Kind::Other, Lists::NullEntry, std::nullopt, kHidden, 1},
    // Support planes: a path ending at the leaf; the second filter also at the plane.
    {"PlaneFirstIncludesTheLeaf", Kind::SupportPlane, Lists::LeafOnly, std::nullopt, kHidden, 1},
    {"PlaneFirstIgnoresThePlane", Kind::SupportPlane, Lists::Comparand, Lists::Nothing, kShown, 0},
    {"PlaneSecondIncludesThePlaneShown", Kind::SupportPlane, Lists::Nothing, Lists::Comparand, kShown, 1},
    {"PlaneSecondIncludesThePlaneHidden", Kind::SupportPlane, Lists::Nothing, Lists::Comparand, kHidden, 0},
    {"PlaneSecondIncludesTheLeaf", Kind::SupportPlane, Lists::Elsewhere, Lists::LeafOnly, kShown, 1},
    {"PlaneMatchNotShown", Kind::SupportPlane, Lists::ExactPathHidden, Lists::ComparandHidden, kShown, 0},
    {"PlaneAHiddenMatchThenAShownOne", Kind::SupportPlane, Lists::HiddenThenShown, std::nullopt, kHidden, 1},
    {"PlaneEmptyFiltersIncludeNothing", Kind::SupportPlane, Lists::Nothing, Lists::Nothing, kShown, 0},
    {"PlaneUnrelatedPaths", Kind::SupportPlane, Lists::Elsewhere, Lists::Elsewhere, kShown, 0},
    {"PlaneUnreadableEntry", Kind::SupportPlane, Lists::NullEntry, Lists::NullEntry, kShown, 0, 2},
    // The search ends at the first shown match.
    {"PlaneEntriesAfterAShownMatchAreNotRead", Kind::SupportPlane, Lists::ShownThenNull, std::nullopt, kShown, 1},
    {"PlaneNoFirstFilter", Kind::SupportPlane, std::nullopt, Lists::Comparand, kShown, 0},
    // Supplemental geometry: the second filter also at the geometry's reference.
    {"GeometryFirstIncludesTheLeaf", Kind::SupplementalGeometry, Lists::ExactPath, std::nullopt, kHidden, 1},
    {"GeometryFirstIgnoresTheReference", Kind::SupplementalGeometry, Lists::Comparand, Lists::Nothing, kShown, 0},
    {"GeometrySecondIncludesTheReference", Kind::SupplementalGeometry, Lists::Nothing, Lists::Comparand, kShown, 1},
    {"GeometrySecondReferenceHidden", Kind::SupplementalGeometry, Lists::Nothing, Lists::Comparand, kHidden, 0},
    {"GeometryReferenceNotShown", Kind::SupplementalGeometry, Lists::Nothing, Lists::ComparandHidden, kShown, 0},
    {"GeometryEmptyFiltersIncludeNothing", Kind::SupplementalGeometry, Lists::Nothing, Lists::Nothing, kShown, 0},
    {"GeometryUnreadableEntry", Kind::SupplementalGeometry, Lists::Elsewhere, Lists::NullEntry, kShown, 0, 1},
};

INSTANTIATE_TEST_SUITE_P(DisplayedToolbox, Filters, ::testing::ValuesIn(kFilterCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each kind reads its own filters only.
TEST_F(Filters, TheFiltersOfAnotherKindDoNotCount) {
  for (Kind kind : {Kind::Other, Kind::SupportPlane, Kind::SupplementalGeometry}) {
    SCOPED_TRACE(static_cast<int>(kind));
    Build(kind);
    for (Kind other : {Kind::Other, Kind::SupportPlane, Kind::SupplementalGeometry})
      if (other != kind) {
        Fill(Filter(capture, FirstSlot(other)), Lists::ExactPath);
        Fill(Filter(capture, SecondSlot(other)), Lists::ExactPath);
      }
    EXPECT_EQ(Status(path), 0);
    Fill(Filter(capture, FirstSlot(kind)), Lists::ExactPath);
    EXPECT_EQ(Status(path), 1);
  }
  EXPECT_TRUE(zyntest::Assertions().empty());
}

// Supplemental geometry must lead to its reference, even for the first
// filter, which does not compare with it.
TEST_F(Filters, SupplementalGeometryWithoutAReference) {
  struct Case {
    const char* name;
    bool navInstance;
    HRESULT answer;
    bool reference;
    int nullHandler;
    int pointer;
  } cases[] = {
      {"not a product-data instance", false, S_OK, false, 2, 0},
      {"reference cannot be read", true, E_FAIL, true, 0, 2},
      {"no reference", true, S_OK, false, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::Journal::Clear();
    capture = CaptureWithFilters();
    element = Make("Annotation");
    Object* geometry = Make("SupplementalGeometryInstance");
    geometry->Add<GeometryInstanceFacet>();
    Object* reference = Make("SupplementalGeometryReference");
    reference->Add<sim::plm::NavReferenceFacet>();
    if (c.navInstance) {
      auto* nav = geometry->Add<sim::plm::NavInstanceFacet>();
      nav->answer = c.answer;
      if (c.reference) nav->reference = reference;
    }
    path = PathOf({root, CaptureInstance(capture), geometry, element});
    Fill(Filter(capture, FilterSlot::FirstSupplementalGeometry), Lists::ExactPath);
    Fill(Filter(capture, FilterSlot::SecondSupplementalGeometry), Lists::ExactPath);
    EXPECT_EQ(Status(path), 0);
    EXPECT_EQ(zyntest::NullHandlerAssertions(), c.nullHandler);
    EXPECT_EQ(zyntest::PointerAssertions(), c.pointer);
  }
}

// An open session's capture decides which filters apply; without a session
// the capture of the element's capture instance does.
TEST_F(Displayed, TheSessionsCaptureFiltersOverTheElementsCapture) {
  Object* sessionCapture = CaptureWithFilters();
  Object* elementCapture = CaptureWithFilters();
  Object* element = Make("Annotation");
  Show(element, kShown);

  ZYNPathElement inSession = PathOf({root, Session(sessionCapture), CaptureInstance(elementCapture), element});
  ZYNPathElement outside = PathOf({root, CaptureInstance(elementCapture), element});
  Filter(sessionCapture, FilterSlot::FirstOtherElement).AddPath(&inSession, true);
  Filter(elementCapture, FilterSlot::FirstOtherElement);  // empty: includes nothing
  EXPECT_EQ(Status(inSession), 1);
  EXPECT_EQ(Status(outside), 0);

  Filter(elementCapture, FilterSlot::FirstOtherElement).AddPath(&outside, true);
  Filter(sessionCapture, FilterSlot::FirstOtherElement).entries.clear();
  EXPECT_EQ(Status(inSession), 0);
  EXPECT_EQ(Status(outside), 1);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

}  // namespace

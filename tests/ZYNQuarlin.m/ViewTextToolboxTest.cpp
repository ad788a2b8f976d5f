// Creation and placement of view texts (ZYNDlcViewTextToolbox) on views of
// the stand-in: bounds through the view context and the real converter, the
// standard's alignment, the removal of an empty text and the placement
// below the hidden-line-removal result.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ViewTextFixture.h"
#include "ZYNDlcViewTextToolbox.h"
#include "ZYNI3DMOverallDimensions.h"
#include "ZYNIDbsContextSpecific.h"
#include "ZYNIDbsMasterViewObject.h"

namespace {

using namespace viewtext;
using Toolbox = ZYNDlcViewTextToolbox;
using Alignment = ZYNDlcViewTextToolbox::ViewTextAlignment;

// Bit 63, built from a 64-bit one because shifting a plain int that far is undefined. In the flag
// test it is expected when bounds are asked of a view context and absent when they are asked of
// the overall dimensions.
constexpr std::uint64_t kSheetBit = std::uint64_t{1} << 63;

// The view's bounds [0, 50] x [-5, 20] seen back in view coordinates.
struct Expected {
  Alignment alignment;
  const char* standardName;
  int anchor;
  // In view coordinates. The view stands at (200, 100) with scale 2, so its bounds are [200, 300]
  // x [90, 140] on the sheet. Going back, (300 - 200) / 2 = 50 and (90 - 100) / 2 = -5, and the
  // centre 250 becomes 25.
  ZYNMathPoint2D position;
};
// The anchors go up by 3 from left to centre to right: 3, 6, 9 in the top row and 1, 4, 7 in the
// bottom row. The anchor and the position must change together, or the text would hang on the
// wrong side of its point.
const Expected kAlignments[] = {
    {Alignment::TopLeft, "TopLeft", 3, {0, 20}},
    {Alignment::TopCenter, "TopCenter", 6, {25, 20}},
    {Alignment::TopRight, "TopRight", 9, {50, 20}},
    {Alignment::BottomLeft, "BottomLeft", 1, {0, -5}},
    {Alignment::BottomCenter, "BottomCenter", 4, {25, -5}},
    {Alignment::BottomRight, "BottomRight", 7, {50, -5}},
};

::testing::AssertionResult At(const std::optional<ZYNMathPoint2D>& actual, const ZYNMathPoint2D& expected) {
  if (!actual) return ::testing::AssertionFailure() << "the text was not moved";
  // Finiteness is tested first because a comparison with NaN is false: without it a NaN coordinate
  // would pass both tolerance checks and count as correct.
  if (!std::isfinite(actual->x) || !std::isfinite(actual->y) || std::abs(actual->x - expected.x) > 1e-9 ||
      std::abs(actual->y - expected.y) > 1e-9)
    return ::testing::AssertionFailure() << "(" << actual->x << ", " << actual->y << ") instead of (" << expected.x
                                         << ", " << expected.y << ")";
  return ::testing::AssertionSuccess();
}

// The bounds of an object the library has no view context for: a box on the
// sheet, and the flags and context it was asked with.
class RecordingBounds : public ZYNIDbsContextSpecific {
 public:
  HRESULT SetConverterBaseView(ZYNDrwCoordConverter& converter) override {
    return converter.ModifyBaseView(sim::OwnerOf(this));
  }
  ZYNISheet_var GetSheet() override { return nullptr; }
  ZYNIDrawing_var GetDrawing() override { return nullptr; }
  HRESULT ReservedOperation1() override { return E_NOTIMPL; }
  // Flags are collected in a list while the context is overwritten, so comparing the list with a
  // single element also proves that the bounds were asked exactly once. The box is written
  // whatever the answer is.
  HRESULT GetVisuBounds(std::uint64_t flagsIn, std::uintptr_t contextIn, ZYN2DBoundingBox& boxOut) override {
    flags.push_back(flagsIn);
    context = contextIn;
    boxOut = box;
    return answer;
  }
  HRESULT GetSupportPlane(ZYNMathPlane&) override { return E_NOTIMPL; }
  HRESULT ReservedOperation2() override { return E_NOTIMPL; }
  bool IsContextSpecific() override { return true; }
  // The sheet image of [0, 50] x [-5, 20] for a view at (200, 100) with scale 2, so a correct
  // conversion lands on the same points as kAlignments.
  ZYN2DBoundingBox box{200, 300, 90, 140};
  HRESULT answer = S_OK;
  std::vector<std::uint64_t> flags;
  std::uintptr_t context = 0;
};

class RecordingOverall : public ZYNI3DMOverallDimensions {
 public:
  // Refuses, so a placement can succeed only through GetOverall2DDimensions below, the call that
  // takes no extra object.
  HRESULT GetOverallDimensions(ZYNPathElement*, ZYNBaseUnknown*, ZYN2DBoundingBox&, std::uint64_t) override {
    return E_NOTIMPL;
  }
  HRESULT GetOverall2DDimensions(ZYNPathElement* pathIn, ZYN2DBoundingBox& boxOut, std::uint64_t flagsIn) override {
    flags.push_back(flagsIn);
    path.clear();
    // A null path records nothing. The objects are copied out one by one because the path belongs
    // to the caller and may be gone when the test looks.
    for (int i = 0; pathIn && i < pathIn->GetSize(); ++i) path.push_back((*pathIn)[i]);
    boxOut = box;
    return S_OK;
  }
  ZYN2DBoundingBox box{0, 10, 0, 4};
  std::vector<std::uint64_t> flags;
  std::vector<ZYNBaseUnknown*> path;  // the objects of the path it was given (not owned)
};

// A view that is its own master view object, for the views this library
// gives none.
class SelfMasterView : public ZYNIDbsMasterViewObject {
 public:
  // The owner is the view this extension was added to, so the search for the master view ends at
  // the view itself.
  HRESULT GetMasterViewObject(ZYNBaseUnknown_var& object) override {
    object = static_cast<ZYNBaseUnknown*>(sim::OwnerOf(this));
    return S_OK;
  }
};

class ViewTextToolbox : public ViewTextDocument {
 protected:
  // The front view with its view text made.
  Object* Text() {
    // Made directly on the platform's access, past the availability checks of AddViewText. The
    // text therefore starts with anchor 0 and no position, which is what the tests of refused
    // placements look for afterwards.
    if (!TextOf(*view)) Access(*view).CreateViewText();
    return TextOf(*view);
  }
  ZYNBaseUnknown_var View() { return Handle(view); }
  // A view that shows nothing but may carry a view text.
  Object* EmptyView(const std::string& name) {
    // Repeats what Dress does except for the two elements, because the bounds must have nothing to
    // cover. Lock, standard and view text are still needed, or the placement would stop earlier
    // for another reason.
    Object* v = sim::drafting::AddView(*sheet, name);
    sim::drafting::SetSketchPlane(*v, ZYNMathPoint(0, 0, 0), ZYNMathVector(1, 0, 0), ZYNMathVector(0, 1, 0));
    sim::drafting::PlaceView(*v, ZYNMathPoint2D(200, 100), 0, 2);
    v->Add<sim::drafting::DrwLockFacet>();
    sim::standard::SetStandard(*v, standard.get());
    sim::drafting::AllowViewText(*v);
    return v;
  }
  ZYNPathElement Path() { return ZYNPathElement(view); }
  static int Modifications() { return sim::Journal::Count("visu.modify"); }
};

// ------------------------------------------------------------ placement

TEST_F(ViewTextToolbox, PlacesTheTextAtEachAlignmentOfTheViewsBoundsThroughTheConverter) {
  Object* text = Text();
  for (const Expected& e : kAlignments) {
    SCOPED_TRACE(e.standardName);
    // One text is reused for the six alignments, so the modification count has to restart each
    // time to show one notification per placement.
    sim::Journal::Clear();
    ASSERT_EQ(Toolbox::PositionViewText(View(), Path(), e.alignment), S_OK);
    EXPECT_EQ(AnchorOf(text), e.anchor);
    // The text's own extent (down to -40) is hidden while the bounds are
    // computed.
    EXPECT_TRUE(At(PositionOf(text), e.position));
    // The position is set without a reference.
    EXPECT_FALSE(text->Get<sim::drafting::AnnotationPositionFacet>()->referenceGiven);
    ASSERT_EQ(Modifications(), 1);
    EXPECT_EQ(sim::Journal::Of("visu.modify")[0]["object"], "View text");
    EXPECT_EQ(sim::Journal::Of("visu.modify")[0]["interface"], "ZYNBaseUnknown");
    // The text's extent [0, 30] x [-40, -30] is hidden while the bounds are computed; counted in,
    // it would move BottomLeft from (0, -5) to (0, -40). The hiding must be undone before the call
    // returns.
    EXPECT_EQ(sim::drafting::ShowOf(*text), 0);  // shown again
    EXPECT_TRUE(zyntest::Assertions().empty());
  }
}

TEST_F(ViewTextToolbox, RejectedAlignmentsMoveNothing) {
  Object* text = Text();
  // The cast brings in numbers that are no accepted alignment. They must be rejected before
  // anything is written, hence the checks that the anchor is still 0, the position unset and no
  // modification sent.
  for (int value : {0, 4, 5, 6, 10, -1}) {
    SCOPED_TRACE(value);
    sim::Journal::Clear();
    EXPECT_EQ(Toolbox::PositionViewText(View(), Path(), static_cast<Alignment>(value)), E_FAIL);
    EXPECT_EQ(zyntest::CountAssertions("", "Bad alignment value."), 1);
    EXPECT_EQ(AnchorOf(text), 0);
    EXPECT_FALSE(PositionOf(text));
    EXPECT_EQ(Modifications(), 0);
  }
}

TEST_F(ViewTextToolbox, PositionViewTextHandsBackWhatStopsItBeforePlacing) {
  struct Case {
    const char* what;
    bool text;
    bool locked;
    ZYNDrwViewType type;
    HRESULT expected;
    int falses;
  };
  const Case cases[] = {
      {"no view text", false, false, ZYNDrwViewFront, S_FALSE, 0},
      {"a locked view may not align", true, true, ZYNDrwViewFront, kNotModifiable, 0},
      // No opinion of the availability answers is an error here.
      {"a view type without alignment", true, false, 12, E_UNEXPECTED, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sim::Journal::Clear();
    Object* v = MakeView(c.what, c.type);
    if (c.text) Access(*v).CreateViewText();
    v->Get<sim::drafting::DrwLockFacet>()->locked = c.locked;
    EXPECT_EQ(Toolbox::PositionViewText(Handle(v), ZYNPathElement(v), Alignment::TopLeft), c.expected);
    // Without a view text TextOf gives null, and PositionOf would dereference it.
    if (c.text) {
      EXPECT_FALSE(PositionOf(TextOf(*v)));
    }
    EXPECT_EQ(zyntest::FalseAssertions(), c.falses);
    EXPECT_EQ(Modifications(), 0);
  }
  sim::Journal::Clear();
  // A null view is reported as a null handler and not as "no view text", which would be S_FALSE.
  EXPECT_EQ(Toolbox::PositionViewText(nullptr, Path(), Alignment::TopLeft), E_UNEXPECTED);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
}

// The source of the bounds decides what happens to them. A view context gives a box on the sheet,
// which is converted into the view; overall dimensions give a box that is used unconverted. Flags,
// path and final position are checked together, since mixing up the two routes shows in all three.
TEST_F(ViewTextToolbox, BoundsAreAskedWithTheFlagsOfTheViewKind) {
  struct Case {
    const char* lateType;
    bool context;  // answers ZYNIDbsContextSpecific, else only overall dimensions
    std::uint64_t flags;
    ZYNMathPoint2D position;  // of TopLeft
  };
  const Case cases[] = {
      // Bounds on the sheet [200, 300] x [90, 140], back in view coordinates.
      {"View2DL", true, 0x806 | kSheetBit, {0, 20}},
      {"ZYNTPSView", true, 0x6 | kSheetBit, {0, 20}},
      // Without a view context the box [0, 10] x [0, 4] is taken as it is.
      {"ZYNTPSExtractionView", false, 0x6, {0, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lateType);
    sim::Journal::Clear();
    Object* v = std::string(c.lateType) == "View2DL" ? sim::drafting::AddView(*sheet, c.lateType, 1, c.lateType)
                                                     : sim::drafting::AddAnnotationView(*sheet, c.lateType, c.lateType);
    Dress(*v);
    // The library has no availability answers for these views, so the alignment must be allowed
    // here before a placement can get as far as the bounds.
    v->Add<ForeignViewAnswers>()->alignment = S_OK;
    // The annotation views get a master view object from the test; the layout view is placed
    // without that help.
    if (std::string(c.lateType) != "View2DL") v->Add<SelfMasterView>();
    RecordingBounds* bounds = c.context ? v->Add<RecordingBounds>() : nullptr;
    RecordingOverall* overall = c.context ? nullptr : v->Add<RecordingOverall>();
    Access(*v).CreateViewText();
    ZYNPathElement path(sheet);
    path.AddChildElement(v);
    ASSERT_EQ(Toolbox::PositionViewText(Handle(v), path, Alignment::TopLeft), S_OK);
    EXPECT_TRUE(At(PositionOf(TextOf(*v)), c.position));
    if (bounds) {
      EXPECT_EQ(bounds->flags, std::vector<std::uint64_t>{c.flags});
      // The context is the address of the caller's own path. Handing on a copy of the path would
      // fail here even if it held the same objects.
      EXPECT_EQ(bounds->context, reinterpret_cast<std::uintptr_t>(&path));
    } else {
      EXPECT_EQ(overall->flags, std::vector<std::uint64_t>{c.flags});
      // The whole path arrives in its order, sheet first and then the view, not just the view
      // being placed.
      EXPECT_EQ(overall->path, (std::vector<ZYNBaseUnknown*>{sheet, v}));
    }
    EXPECT_TRUE(zyntest::Assertions().empty());
  }
  // Neither: the bounds cannot be asked.
  sim::Journal::Clear();
  Object* bare = sim::drafting::AddAnnotationView(*sheet, "Bare");
  Dress(*bare);
  bare->Add<ForeignViewAnswers>()->alignment = S_OK;
  Access(*bare).CreateViewText();
  EXPECT_EQ(Toolbox::PositionViewText(Handle(bare), ZYNPathElement(bare), Alignment::TopLeft), E_UNEXPECTED);
  // The missing interface is reported once as a null handler, and the failed bounds then once more
  // as a false assertion by the placement.
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
}

TEST_F(ViewTextToolbox, PlacesByTheStandardsAlignmentInItsExactCase) {
  Object* text = Text();
  for (const Expected& e : kAlignments) {
    SCOPED_TRACE(e.standardName);
    sim::standard::StandardOf(*standard).SetTexts("View.ViewText.Alignment", {e.standardName});
    ASSERT_EQ(Toolbox::PositionViewTextAccordingToStandard(View(), Path()), S_OK);
    EXPECT_EQ(AnchorOf(text), e.anchor);
    EXPECT_TRUE(At(PositionOf(text), e.position));
  }
  EXPECT_TRUE(zyntest::Assertions().empty());

  struct Case {
    const char* what;
    std::optional<std::string> value;  // none: the standard lacks the parameter
    HRESULT expected;
    int unnamed, falses;
  };
  const Case refused[] = {
      {"another letter case", "topleft", E_FAIL, 1, 0},
      {"a middle-row value", "MiddleCenter", E_FAIL, 1, 0},
      {"no alignment parameter", std::nullopt, E_UNEXPECTED, 0, 1},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.what);
    sim::Journal::Clear();
    // The accepted loop left its last name in the standard. Without the clearing, the case without
    // a value would still find "BottomRight".
    sim::standard::StandardOf(*standard).parameters.clear();
    if (c.value) sim::standard::StandardOf(*standard).SetTexts("View.ViewText.Alignment", {*c.value});
    // The same text was placed by the loop above, so its position has to be forgotten before "not
    // moved" can be checked.
    text->Get<sim::drafting::AnnotationPositionFacet>()->position.reset();
    EXPECT_EQ(Toolbox::PositionViewTextAccordingToStandard(View(), Path()), c.expected);
    // An unknown name raises an assertion with empty texts and gives E_FAIL, while a missing
    // parameter raises a false assertion and gives E_UNEXPECTED. The two counts keep these
    // failures apart.
    EXPECT_EQ(zyntest::CountAssertions("", ""), c.unnamed);
    EXPECT_EQ(zyntest::FalseAssertions(), c.falses);
    EXPECT_FALSE(PositionOf(text));
    EXPECT_EQ(Modifications(), 0);
  }
}

TEST_F(ViewTextToolbox, AStandardTooOldForViewTextsRefusesThePlacement) {
  Object* text = Text();
  // One below the fixture's version 120, which is accepted: together they pin the limit between
  // 119 and 120.
  sim::standard::StandardOf(*standard).version = 119;
  EXPECT_EQ(Toolbox::PositionViewTextAccordingToStandard(View(), Path()), kNotModifiable);
  EXPECT_EQ(Toolbox::PositionViewTextAccordingToStandard(View(), ZYN2DBoundingBox(0, 10, 0, 4)), kNotModifiable);
  EXPECT_FALSE(PositionOf(text));
  EXPECT_TRUE(zyntest::Assertions().empty());
  // The placement by alignment does not ask the standard.
  EXPECT_EQ(Toolbox::PositionViewText(View(), Path(), Alignment::TopRight), S_OK);
  EXPECT_TRUE(At(PositionOf(text), {50, 20}));
}

TEST_F(ViewTextToolbox, TheBoxOverloadPlacesAgainstTheGivenSheetBoxAndConvertsIt) {
  Object* text = Text();
  // Bottom centre of [0, 10] x [0, 4] on the sheet is (5, 0): in the view at
  // (200, 100), scale 2, that is ((5 - 200) / 2, (0 - 100) / 2).
  ASSERT_EQ(Toolbox::PositionViewTextAccordingToStandard(View(), ZYN2DBoundingBox(0, 10, 0, 4)), S_OK);
  EXPECT_EQ(AnchorOf(text), 4);
  EXPECT_TRUE(At(PositionOf(text), {-97.5, -50}));
  // The middle is the float sum halved: 16777216 + 1 is 16777216 in floats.
  ASSERT_EQ(Toolbox::PositionViewTextAccordingToStandard(View(), ZYN2DBoundingBox(1.0f, 16777216.0f, 0, 4)), S_OK);
  // The expected x is 4194204. With the sum taken in doubles it would be 4194204.25, far outside
  // the tolerance of 1e-9 used by At.
  EXPECT_TRUE(At(PositionOf(text), {(8388608.0 - 200) / 2, -50}));  // not 8388608.5
}

TEST_F(ViewTextToolbox, NothingToBoundLeavesTheStandardPlacementButNotTheAlignedOne) {
  Object* empty = EmptyView("Empty");
  Access(*empty).CreateViewText();
  Object* text = TextOf(*empty);
  // S_OK with an unset position: placing by the standard treats an empty view as nothing to do.
  // The explicit alignment further down does move the text, so the order of the two calls matters
  // for the check in between.
  EXPECT_EQ(Toolbox::PositionViewTextAccordingToStandard(Handle(empty), ZYNPathElement(empty)), S_OK);
  EXPECT_FALSE(PositionOf(text));
  // The degenerate box of an empty view is the point at the view's origin.
  EXPECT_EQ(Toolbox::PositionViewText(Handle(empty), ZYNPathElement(empty), Alignment::BottomCenter), S_OK);
  EXPECT_EQ(AnchorOf(text), 4);
  EXPECT_TRUE(At(PositionOf(text), {0, 0}));
  EXPECT_TRUE(zyntest::Assertions().empty());
}

// An empty box would put the text at the float limits, or at infinity once
// converted: it is taken as the view's origin.
TEST_F(ViewTextToolbox, AnEmptyBoxGivenToTheBoxOverloadsPlacesTheTextAtTheViewsOrigin) {
  Object* text = Text();
  ASSERT_EQ(Toolbox::PositionViewTextAccordingToStandard(View(), ZYN2DBoundingBox()), S_OK);
  EXPECT_TRUE(At(PositionOf(text), {0, 0}));

  Object* other = MakeView("Other");
  ASSERT_EQ(Toolbox::CreateAndPositionViewText(Handle(other), ZYN2DBoundingBox(), 0, 0), S_OK);
  ASSERT_NE(TextOf(*other), nullptr);
  EXPECT_TRUE(At(PositionOf(TextOf(*other)), {0, 0}));
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(ViewTextToolbox, AViewOfScaleZeroHasNoPlaceForTheText) {
  Object* text = Text();
  sim::drafting::PlaceView(*view, ZYNMathPoint2D(200, 100), 0, 0);
  // Going back from the sheet divides by the scale, so with scale 0 no finite position exists. The
  // failure must come before the text is touched.
  EXPECT_EQ(Toolbox::PositionViewText(View(), Path(), Alignment::TopLeft), E_UNEXPECTED);
  EXPECT_FALSE(PositionOf(text));
  EXPECT_EQ(Modifications(), 0);
  EXPECT_EQ(zyntest::FalseAssertions(), 2);  // the conversion, then the placement
}

// ------------------------------------------------------------- creation

TEST_F(ViewTextToolbox, CreationMakesTheTextAndPlacesItByTheStandard) {
  // The path is optional for the creation. Without one the view's bounds must still be found,
  // giving the same bottom centre (25, -5).
  for (bool withPath : {true, false}) {
    SCOPED_TRACE(withPath ? "with a path" : "without a path");
    Object* v = MakeView(withPath ? "With path" : "Without path");
    ZYNPathElement path(v);
    ASSERT_EQ(Toolbox::CreateAndPositionViewText(Handle(v), withPath ? &path : nullptr, 0, 0), S_OK);
    ASSERT_NE(TextOf(*v), nullptr);
    EXPECT_EQ(AnchorOf(TextOf(*v)), 4);
    EXPECT_TRUE(At(PositionOf(TextOf(*v)), {25, -5}));
  }
  // Next to a given box.
  Object* boxed = MakeView("Boxed");
  ASSERT_EQ(Toolbox::CreateAndPositionViewText(Handle(boxed), ZYN2DBoundingBox(0, 10, 0, 4), 0, 0), S_OK);
  EXPECT_TRUE(At(PositionOf(TextOf(*boxed)), {-97.5, -50}));
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(ViewTextToolbox, CreationHandsBackTheAnswersOfAddViewText) {
  Object* existing = Text();
  ZYNPathElement path(view);
  // Both flags are set on purpose: neither the removal of an empty text nor the fallback placement
  // may touch a text that existed before the call.
  EXPECT_EQ(Toolbox::CreateAndPositionViewText(View(), &path, 1, 1), S_FALSE);
  EXPECT_EQ(TextOf(*view), existing);
  EXPECT_FALSE(PositionOf(existing));
  EXPECT_EQ(sim::Journal::Count("model.deleteSpec"), 0);

  Object* locked = MakeView("Locked");
  locked->Get<sim::drafting::DrwLockFacet>()->locked = true;
  EXPECT_EQ(Toolbox::CreateAndPositionViewText(Handle(locked), nullptr, 0, 0), kNotModifiable);
  EXPECT_EQ(TextOf(*locked), nullptr);
  EXPECT_TRUE(zyntest::Assertions().empty());

  Object* section = MakeView("Section", 12);
  // AddViewText answers E_NOTIMPL for view type 12. The creation turns that failure into
  // E_UNEXPECTED with one assertion, whereas the success codes S_FALSE and kNotModifiable above
  // are handed back unchanged and silently.
  EXPECT_EQ(Toolbox::CreateAndPositionViewText(Handle(section), nullptr, 0, 0), E_UNEXPECTED);
  EXPECT_EQ(TextOf(*section), nullptr);
  EXPECT_EQ(zyntest::FalseAssertions(), 1);

  sim::Journal::Clear();
  EXPECT_EQ(Toolbox::CreateAndPositionViewText(nullptr, nullptr, 0, 0), E_UNEXPECTED);
  EXPECT_EQ(Toolbox::CreateAndPositionViewText(nullptr, ZYN2DBoundingBox(0, 1, 0, 1), 0, 0), E_UNEXPECTED);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 2);
}

TEST_F(ViewTextToolbox, AnEmptyNewTextIsRemovedWhenAskedAndOnlyAPlainOne) {
  struct Case {
    const char* what;
    std::string characters;
    bool subStrings;
    HRESULT textAnswer;
    bool undeletable;
    HRESULT expected;
    bool removed;
    bool placed;
  };
  const Case cases[] = {
      {"an empty text", "", false, S_OK, false, S_OK, true, false},
      {"a text with characters", "A", false, S_OK, false, S_OK, false, true},
      // The text stays created when a later step fails.
      {"a text of sub-strings", "", true, S_OK, false, E_UNEXPECTED, false, false},
      {"characters that cannot be read", "", false, E_FAIL, false, E_UNEXPECTED, false, false},
      {"an empty text that may not be deleted", "", false, S_OK, true, E_UNEXPECTED, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sim::Journal::Clear();
    Object* v = MakeView(c.what);
    Access(*v).newText = c.characters;
    // Runs while the platform creates the text, so the toolbox already finds the altered text when
    // it reads the characters. The lambda refers to c, which stays valid because the creation
    // happens within this iteration.
    Access(*v).onCreate = [&c](Object& text) {
      auto* characters = text.Get<sim::drafting::SubStringFacet>();
      characters->subStrings = c.subStrings;
      characters->textAnswer = c.textAnswer;
      if (c.undeletable) text.Add<sim::drafting::UndeletableFacet>();
    };
    // The third argument asks for the removal of an empty new text. Characters are read before
    // placing, so a failure there or in the deletion leaves the text made but without a position.
    EXPECT_EQ(Toolbox::CreateAndPositionViewText(Handle(v), nullptr, 1, 0), c.expected);
    EXPECT_EQ(Access(*v).created, 1);
    EXPECT_EQ(TextOf(*v) == nullptr, c.removed);
    EXPECT_EQ(sim::Journal::Count("model.deleteSpec"), c.removed ? 1 : 0);
    // A removed text leaves TextOf null, so its position can be read only when the text stayed.
    if (!c.removed) {
      EXPECT_EQ(PositionOf(TextOf(*v)).has_value(), c.placed);
    }
    EXPECT_EQ(zyntest::FalseAssertions(), c.expected == S_OK ? 0 : 1);
  }
  // Without the flag an empty text is placed like any other.
  Object* kept = MakeView("Kept");
  Access(*kept).newText = "";
  EXPECT_EQ(Toolbox::CreateAndPositionViewText(Handle(kept), nullptr, 0, 0), S_OK);
  EXPECT_TRUE(At(PositionOf(TextOf(*kept)), {25, -5}));
}

TEST_F(ViewTextToolbox, ARefusedOrFailedStandardPlacementKeepsTheCreatedText) {
  // The standard placement may be refused after the text was made: the
  // creation still answers S_OK.
  Object* layout = MakeView("Layout", ZYNDrwViewFront, "View2DL");
  auto* answers = layout->Add<ForeignViewAnswers>();
  answers->addViewText = S_OK;
  // The two answers are independent: the text may be added, but it may not be aligned. The refusal
  // therefore strikes after the creation, and S_FALSE must not reach the caller.
  answers->alignment = S_FALSE;
  EXPECT_EQ(Toolbox::CreateAndPositionViewText(Handle(layout), nullptr, 0, 0), S_OK);
  ASSERT_NE(TextOf(*layout), nullptr);
  EXPECT_FALSE(PositionOf(TextOf(*layout)));

  // Nothing to bound: the text stays where its creation put it.
  Object* empty = EmptyView("Empty");
  EXPECT_EQ(Toolbox::CreateAndPositionViewText(Handle(empty), nullptr, 0, 0), S_OK);
  ASSERT_NE(TextOf(*empty), nullptr);
  EXPECT_FALSE(PositionOf(TextOf(*empty)));
  EXPECT_TRUE(zyntest::Assertions().empty());

  // The standard is shared by the views of the fixture, so it is emptied last; the two creations
  // above are meant to run with the complete one.
  sim::standard::StandardOf(*standard).parameters.clear();
  Object* failing = MakeView("Failing");
  EXPECT_EQ(Toolbox::CreateAndPositionViewText(Handle(failing), nullptr, 0, 0), E_UNEXPECTED);
  ASSERT_NE(TextOf(*failing), nullptr);
  EXPECT_FALSE(PositionOf(TextOf(*failing)));
  EXPECT_EQ(zyntest::FalseAssertions(), 2);  // the parameter, then the creation
}

TEST_F(ViewTextToolbox, AnOldStandardKeepsTheTextOrPutsItBelowTheGeneratedResult) {
  // Below the version that allows view texts to be aligned, so the placement by the standard is
  // refused and the fourth argument decides. With 0 the text stays where it was made; with 1 the
  // fallback below the generated result is tried.
  sim::standard::StandardOf(*standard).version = 100;
  Object* plain = MakeView("Without fallback");
  EXPECT_EQ(Toolbox::CreateAndPositionViewText(Handle(plain), nullptr, 0, 0), S_OK);
  ASSERT_NE(TextOf(*plain), nullptr);
  EXPECT_FALSE(PositionOf(TextOf(*plain)));

  // The result [0, 40] x [-10, 20]: the text goes to x 20, 2 offsets below
  // -10; the offset is 3.5 / scale unless the scale is within tolerance 6.
  struct Case {
    const char* what;
    double scale;
    double y;
  };
  // Scale 2 gives an offset of 1.75 and y = -13.5; scale 0.5 gives 7 and y = -24. A negative scale
  // keeps its sign, so -2 gives -1.75 and the text moves up to -6.5. For zero, nearly zero and NaN
  // the offset is 1, which gives -12 and avoids the division.
  const Case cases[] = {
      {"scale 2", 2, -10 - 2 * 1.75},
      {"scale -2", -2, -10 + 2 * 1.75},
      {"scale 0.5", 0.5, -10 - 2 * 7},
      {"scale 0", 0, -12},
      {"scale within the tolerance", 1e-7, -12},
      {"scale not a number", NAN, -12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Object* v = MakeView(c.what);
    // MakeView has already placed the view at scale 2; this second placement replaces the scale by
    // that of the case.
    sim::drafting::PlaceView(*v, ZYNMathPoint2D(200, 100), 0, c.scale);
    sim::drafting::SetHlrResult(*v, ZYN2DBoundingBox(0, 40, -10, 20));
    ASSERT_EQ(Toolbox::CreateAndPositionViewText(Handle(v), nullptr, 0, 1), S_OK);
    EXPECT_TRUE(At(PositionOf(TextOf(*v)), {20, c.y}));
    EXPECT_EQ(AnchorOf(TextOf(*v)), 0);  // the anchor stays the creation's
  }
  // The boxes handed out while the result is read belong to the toolbox, which must have released
  // each of them on the way.
  EXPECT_EQ(sim::drafting::LiveDraftingBoxes(), 0);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(ViewTextToolbox, TheFallbackLeavesTheTextWithoutAResultAndReportsWhatIsMissing) {
  sim::standard::StandardOf(*standard).version = 100;
  struct Case {
    const char* what;
    void (*setup)(Object&);
    HRESULT expected;
    int nullHandlers, pointers, falses;
  };
  // A view with nothing generated, or whose result has no hidden-line view, is no error: S_OK and
  // an unmoved text. Something expected but absent or in disorder gives E_UNEXPECTED, and the kind
  // of assertion tells which step stopped: a null handler, a null pointer or a failed call.
  const Case cases[] = {
      {"not generated", [](Object& v) { v.Add<sim::drafting::DrwResultFacet>(); }, S_OK, 0, 0, 0},
      {"a result without hidden-line view",
       [](Object& v) {
         auto* result = v.Add<sim::drafting::DrwResultFacet>();
         result->hasResult = true;
         result->result = Object::Make("Result").get();
       },
       S_OK, 0, 0, 0},
      {"a hidden-line view without a box", [](Object& v) { sim::drafting::SetHlrResult(v, std::nullopt); },
       E_UNEXPECTED, 0, 1, 0},
      {"a view not in order",
       [](Object& v) {
         sim::drafting::SetHlrResult(v, ZYN2DBoundingBox(0, 1, 0, 1));
         // The result is complete and has a box, so the status alone is what stops the fallback.
         v.Get<sim::drafting::ViewFacet>()->status = 3;
       },
       E_UNEXPECTED, 0, 0, 1},
      {"no result interface", [](Object&) {}, E_UNEXPECTED, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sim::Journal::Clear();
    Object* v = MakeView(c.what);
    c.setup(*v);
    EXPECT_EQ(Toolbox::CreateAndPositionViewText(Handle(v), nullptr, 0, 1), c.expected);
    // Whatever the fallback answers, the text made before it stays; an error here does not undo
    // the creation.
    ASSERT_NE(TextOf(*v), nullptr);
    EXPECT_FALSE(PositionOf(TextOf(*v)));
    EXPECT_EQ(zyntest::NullHandlerAssertions(), c.nullHandlers);
    EXPECT_EQ(zyntest::PointerAssertions(), c.pointers);
    EXPECT_EQ(zyntest::FalseAssertions(), c.falses);
    // Checked in each case because the early exits must release their boxes just as the successful
    // path does.
    EXPECT_EQ(sim::drafting::LiveDraftingBoxes(), 0);
  }
}

}  // namespace

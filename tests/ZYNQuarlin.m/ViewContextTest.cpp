// The context of views and annotations (sheet, drawing, converter, bounds,
// plane), the overall dimensions forwarded to the bounds, and the master
// view object, through the implementations the library registers.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ViewGeometryFixture.h"
#include "ZYNDictionary.h"
#include "ZYNI3DMOverallDimensions.h"
#include "ZYNIDbsMasterViewObject.h"
#include "ZynTest.h"

// The exported factory of the forwarder.
ZYNBaseUnknown* CreateTIEZYNI3DMOverallDimensionsZYNEViewDbsContextSpecific(ZYNBaseUnknown* implementation);

namespace {

using namespace viewgeometry;
using sim::Object;
using sim::Ref;

// The flag bits that GetVisuBounds reads from its first argument. They combine freely, but the
// other three change a result only when kCompute is set as well: kHideText | kSheet alone is
// refused with E_UNEXPECTED.
constexpr std::uint64_t kCompute = 0x2;
constexpr std::uint64_t kHideText = 0x4;
constexpr std::uint64_t kKeep = 0x8;
// Bit 63 is the top bit of the 64-bit flags. The shifted one must itself be 64 bits wide, because
// shifting a plain int that far is undefined.
constexpr std::uint64_t kSheet = std::uint64_t{1} << 63;

// Shared by the registration test and the behaviour test, so a type added here is checked in both.
// The extended late types of ZYNEDrwAnnotDbsContextSpecific are spelled out separately in the
// first test and must then be extended too: the first name here is its late type, the other nine
// are its extensions.
const char* const kAnnotationTypes[] = {"DrwAnnotation", "DrwLeader",     "AnnDimension", "DrwAreaFill", "DrwArrow",
                                        "DrwAxisLine",   "DrwCenterLine", "DrwDimSystem", "DrwOleSite",  "DrwPicture"};

// When no owner is found the text "(none)" comes back, so a missing sheet or drawing shows up as a
// readable mismatch of names instead of a crash on a null owner.
std::string NameOf(ZYNBaseUnknown* object) {
  auto* o = sim::OwnerOf(object);
  return o ? o->name : std::string("(none)");
}

class ViewContext : public ViewDocument {
 protected:
  // Asks the object for its context interface by initialising the handler from it. An object
  // without the interface fails the test here and yields E_NOINTERFACE, a status that none of the
  // callers expects, so the caller's own check fails as well and no null handler is dereferenced.
  HRESULT Bounds(ZYNBaseUnknown* object, std::uint64_t flags, ZYN2DBoundingBox& box) {
    ZYNIDbsContextSpecific_var context = object;
    EXPECT_TRUE(context);
    return context ? context->GetVisuBounds(flags, 0, box) : E_NOINTERFACE;
  }
};

TEST_F(ViewContext, RegisteredOnTheTableLateTypesWithTheirFactoriesAndForwarder) {
  struct Row {
    const char* lateType;
    const IID* iid;
    const char* implementation;
    bool forwarded;
  };
  // One row for each expected pair of late type and interface: seven for views and details, then
  // one for each of the ten annotation types, seventeen in all. The forwarded rows name the same
  // implementation as the context rows, since the dimensions are answered by the context extension
  // through its forwarder.
  std::vector<Row> rows = {
      {"View", &IID_ZYNIDbsContextSpecific, "ZYNEViewDbsContextSpecific", false},
      {"DrwDetail", &IID_ZYNIDbsContextSpecific, "ZYNEViewDbsContextSpecific", false},
      {"View", &IID_ZYNI3DMOverallDimensions, "ZYNEViewDbsContextSpecific", true},
      {"DrwDetail", &IID_ZYNI3DMOverallDimensions, "ZYNEViewDbsContextSpecific", true},
      {"View", &IID_ZYNIDbsMasterViewObject, "ZYNEViewDbsMasterViewObject", false},
      {"View2DL", &IID_ZYNIDbsMasterViewObject, "ZYNEViewDbsMasterViewObject", false},
      {"DrwDetail", &IID_ZYNIDbsMasterViewObject, "ZYNEViewDbsMasterViewObject", false},
  };
  for (const char* type : kAnnotationTypes)
    rows.push_back({type, &IID_ZYNIDbsContextSpecific, "ZYNEDrwAnnotDbsContextSpecific", false});
  const std::vector<ZYNDictionaryEntry> entries = ZYNListDictionary();
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.lateType) + " " + row.implementation + (row.forwarded ? " (forwarded)" : ""));
    // Matches are counted over the whole dictionary rather than stopping at the first, so a pair
    // registered twice fails just like one that is absent.
    int found = 0;
    for (const ZYNDictionaryEntry& e : entries)
      if (e.lateType == row.lateType && e.iid == *row.iid) {
        ++found;
        EXPECT_EQ(e.implementation, row.implementation);
        EXPECT_EQ(e.forwarded, row.forwarded);
        EXPECT_EQ(e.module, "ZYNQuarlin");
      }
    EXPECT_EQ(found, 1);
  }
  // The view context is not registered on 2D-layout views: others implement it there.
  for (const ZYNDictionaryEntry& e : entries)
    EXPECT_FALSE(e.lateType == "View2DL" && e.iid == IID_ZYNIDbsContextSpecific);

  struct Meta {
    const char* name;
    const char* lateType;
    std::vector<std::string> extended;
  };
  // Vectors compare element by element, so the extended late types must be listed in the order in
  // which the metaclass returns them, not merely as the same set.
  const Meta metas[] = {
      {"ZYNEViewDbsContextSpecific", "View", {"DrwDetail"}},
      {"ZYNEViewDbsMasterViewObject", "View", {"View2DL", "DrwDetail"}},
      {"ZYNEDrwAnnotDbsContextSpecific",
       "DrwAnnotation",
       {"DrwLeader", "AnnDimension", "DrwAreaFill", "DrwArrow", "DrwAxisLine", "DrwCenterLine", "DrwDimSystem",
        "DrwOleSite", "DrwPicture"}},
  };
  for (const Meta& m : metas) {
    SCOPED_TRACE(m.name);
    const ZYNMetaClass* meta = ZYNMetaClass::Find(m.name);
    // Must be an ASSERT: the lines below dereference the metaclass, and Find gives null for a name
    // it does not know.
    ASSERT_NE(meta, nullptr);
    EXPECT_EQ(meta->GetKind(), ZYNMetaKind_DataExtension);
    EXPECT_STREQ(meta->GetLateType(), m.lateType);
    EXPECT_STREQ(meta->GetFramework(), "Quarlin");
    EXPECT_EQ(meta->GetExtendedLateTypes(), m.extended);
  }
}

// The annotation has no sheet or drawing of its own here. Both names come from the view it was
// added to, which is how the delegation shows. Bounds are the exception: even with kCompute set, a
// request the view itself would answer, the annotation returns E_NOTIMPL and does not pass the
// call on.
TEST_F(ViewContext, EveryAnnotationTypeAnswersWithItsViewsContext) {
  for (const char* type : kAnnotationTypes) {
    SCOPED_TRACE(type);
    Object* annotation = sim::drafting::AddElement(*view, type, ZYN2DBoundingBox(0, 1, 0, 1), false, type);
    ZYNIDbsContextSpecific_var context = static_cast<ZYNBaseUnknown*>(annotation);
    ASSERT_TRUE(context);
    EXPECT_TRUE(context->IsContextSpecific());
    EXPECT_EQ(NameOf(context->GetSheet()), "Sheet.1");
    EXPECT_EQ(NameOf(context->GetDrawing()), "Drawing1");
    ZYN2DBoundingBox box;
    EXPECT_EQ(context->GetVisuBounds(kCompute, 0, box), E_NOTIMPL);
    EXPECT_EQ(context->ReservedOperation1(), E_NOTIMPL);
    EXPECT_EQ(context->ReservedOperation2(), E_NOTIMPL);
  }
  EXPECT_TRUE(zyntest::Assertions().empty());
}

// Boxes read as x min, x max, y min, y max. The fixture's view has its origin at (200, 100) on the
// sheet, neither turned nor scaled, so {0, 50, -5, 20} in the view becomes {200, 250, 95, 120}
// with kSheet. The last case sets bit 62, right beside the sheet bit, to show that the neighbour
// has no effect.
TEST_F(ViewContext, BoundsOfTheViewInViewOrSheetCoordinates) {
  struct Case {
    const char* name;
    std::uint64_t flags;
    HRESULT hr;
    Box expected;
  };
  const Case cases[] = {
      {"view coordinates", kCompute, S_OK, {0, 50, -5, 20}},
      {"sheet coordinates", kCompute | kSheet, S_OK, {200, 250, 95, 120}},
      {"other bits ignored", kCompute | 0x10 | (std::uint64_t{1} << 62), S_OK, {0, 50, -5, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZYN2DBoundingBox box;
    EXPECT_EQ(Bounds(view, c.flags, box), c.hr);
    EXPECT_EQ(Of(box), c.expected);
  }
  // Without bit 0x2 nothing is computed.
  for (std::uint64_t flags : {std::uint64_t{0}, kHideText | kSheet}) {
    // The assertion counts are taken from the journal, so it is cleared on each pass; otherwise
    // the second pass would count two. The box starts with four different values so that a write
    // to any one of them would be noticed.
    sim::Journal::Clear();
    ZYN2DBoundingBox box(1, 2, 3, 4);
    EXPECT_EQ(Bounds(view, flags, box), E_UNEXPECTED);
    EXPECT_EQ(Of(box), (Box{1, 2, 3, 4}));
    EXPECT_EQ(zyntest::FalseAssertions(), 1);
  }
}

// A show value of 1 means hidden, so with both outline and hole hidden the view has nothing left
// to measure. The answer is then a box of zero size: (0, 0) in view coordinates, which is (200,
// 100) on the sheet. S_FALSE is not a failure status, so callers that test only for failure will
// go on with this point box.
TEST_F(ViewContext, NothingToBoundIsSFalseWithThePointAtTheViewOriginOrAtZero) {
  outline->Get<sim::visu::VisPropertiesFacet>()->show = 1;
  hole->Get<sim::visu::VisPropertiesFacet>()->show = 1;
  ZYN2DBoundingBox box;
  EXPECT_EQ(Bounds(view, kCompute, box), S_FALSE);
  EXPECT_EQ(Of(box), (Box{0, 0, 0, 0}));
  EXPECT_EQ(Bounds(view, kCompute | kSheet, box), S_FALSE);
  EXPECT_EQ(Of(box), (Box{200, 200, 100, 100}));
  EXPECT_TRUE(zyntest::Assertions().empty());
}

// The caller's box was taken for the answer when the computation failed:
// S_OK with a stale box. The box is emptied first.
TEST_F(ViewContext, FailedComputationEndsAsNothingToBoundNotAsTheCallersBox) {
  // Makes one contributor to the bounds fail while the outline and hole are still visible. The
  // result is nevertheless the empty answer and not the partial box of the visible geometry.
  view->Add<TestSectionViews>()->answer = E_FAIL;
  struct Case {
    std::uint64_t flags;
    Box expected;
  };
  for (const Case& c : {Case{kCompute, {0, 0, 0, 0}}, Case{kCompute | kSheet, {200, 200, 100, 100}}}) {
    sim::Journal::Clear();
    ZYN2DBoundingBox box(-1000, 1000, -1000, 1000);
    EXPECT_EQ(Bounds(view, c.flags, box), S_FALSE);
    EXPECT_EQ(Of(box), c.expected);
    // A lower limit, not an exact count: the test requires that the failure is reported, without
    // fixing how many of the calls on the way report it.
    EXPECT_GE(zyntest::FalseAssertions(), 1);
  }
}

TEST_F(ViewContext, ViewTextIsLeftOutWithBit4AndShownAgain) {
  // The text box {0, 10, -30, -5} lies inside the view's x range but reaches below it, so the
  // lower y bound tells whether the text was counted: -30 with it, -5 without.
  sim::drafting::ViewTextAccessFacet& access = sim::drafting::AllowViewText(*view, true, {0, 10, -30, -5});
  ZYN2DBoundingBox box;
  EXPECT_EQ(Bounds(view, kCompute, box), S_OK);
  EXPECT_EQ(Of(box), (Box{0, 50, -30, 20}));
  EXPECT_TRUE(ShowEvents().empty());

  EXPECT_EQ(Bounds(view, kCompute | kHideText, box), S_OK);
  EXPECT_EQ(Of(box), (Box{0, 50, -5, 20}));
  EXPECT_EQ(sim::drafting::ShowOf(*access.text), 0);
  // Leaving the text out works by hiding it for the duration of the computation, which is why a 1
  // is followed by a 0 in the events. The order matters, since a view text left at 1 would stay
  // hidden after a mere query.
  EXPECT_EQ(ShowEvents(), (std::vector<std::string>{"View text=1", "View text=0"}));

  // Hidden before the call: not this call's to show.
  sim::Journal::Clear();
  access.text->Get<sim::visu::VisPropertiesFacet>()->show = 1;
  EXPECT_EQ(Bounds(view, kCompute | kHideText, box), S_OK);
  EXPECT_EQ(Of(box), (Box{0, 50, -5, 20}));
  EXPECT_EQ(sim::drafting::ShowOf(*access.text), 1);
  EXPECT_TRUE(ShowEvents().empty());
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(ViewContext, Bit8KeepsTheSketchsReferenceElements) {
  // Each of the three boxes sticks out of {0, 50, -5, 20} on some side, so the unchanged first
  // result proves that all three were skipped. With kKeep the union runs from -100 to 100 both
  // ways: the second box gives the x range and the third the y range.
  sim::drafting::AddReferenceElements(*view, ZYN2DBoundingBox(-1, 1, -1, 1), ZYN2DBoundingBox(-100, 100, 0, 0),
                                      ZYN2DBoundingBox(0, 0, -100, 100));
  ZYN2DBoundingBox box;
  EXPECT_EQ(Bounds(view, kCompute, box), S_OK);
  EXPECT_EQ(Of(box), (Box{0, 50, -5, 20}));
  EXPECT_EQ(Bounds(view, kCompute | kKeep, box), S_OK);
  EXPECT_EQ(Of(box), (Box{-100, 100, -100, 100}));
}

TEST_F(ViewContext, OverallDimensionsAreTheBoundsThroughAChainedForwarder) {
  ZYNI3DMOverallDimensions_var overall = static_cast<ZYNBaseUnknown*>(view);
  ASSERT_TRUE(overall);
  EXPECT_STREQ(overall->IsA(), "TIEZYNI3DMOverallDimensionsZYNEViewDbsContextSpecific");
  ZYNI3DMOverallDimensions_var again = static_cast<ZYNBaseUnknown*>(view);
  // Pointer equality means that a repeated query finds the existing forwarder instead of making
  // another one.
  EXPECT_EQ(overall.get(), again.get());
  // One extension behind both interfaces, and the exported factory gives
  // the forwarder already linked to it.
  ZYNIDbsContextSpecific_var context = static_cast<ZYNBaseUnknown*>(view);
  ZYNIDbsContextSpecific_var throughForwarder = static_cast<ZYNBaseUnknown*>(overall.get());
  EXPECT_EQ(context.get(), throughForwarder.get());
  ZYNBaseUnknown_var made;
  made.Attach(CreateTIEZYNI3DMOverallDimensionsZYNEViewDbsContextSpecific(context.get()));
  EXPECT_EQ(static_cast<ZYNBaseUnknown*>(made.get()), static_cast<ZYNBaseUnknown*>(overall.get()));

  ZYNPathElement path(view);
  // Zero is in the list on purpose: the refusal of the bounds must come through both dimension
  // calls with the same status, and their boxes must stay as they were, like the one given to
  // GetVisuBounds.
  for (std::uint64_t flags : {kCompute, kCompute | kSheet, std::uint64_t{0}}) {
    SCOPED_TRACE(flags);
    ZYN2DBoundingBox expected, first, second;
    HRESULT hr = context->GetVisuBounds(flags, 0, expected);
    EXPECT_EQ(overall->GetOverallDimensions(&path, nullptr, first, flags), hr);
    EXPECT_EQ(overall->GetOverall2DDimensions(&path, second, flags), hr);
    EXPECT_EQ(Of(first), Of(expected));
    EXPECT_EQ(Of(second), Of(expected));
  }
}

// The ditto carries two possible answers at once: the view it was placed in, on Sheet.1, and a
// view facet of its own that points to the sheet named Details. Sheet.1 as the answer shows that
// the lookup goes through the element-in-view interface and takes no notice of the facet.
TEST_F(ViewContext, DittoAnswersThroughTheViewThatHoldsIt) {
  Object* detailSheet = sim::drafting::AddSheet(*drawing, "Details", true);
  Object* ditto = sim::drafting::AddDitto(*view, "Ditto A");
  // A ditto that answered as a view would name its detail's sheet.
  auto* asView = ditto->Add<sim::drafting::ViewFacet>();
  asView->sheet = detailSheet;

  ZYNIDbsContextSpecific_var context = static_cast<ZYNBaseUnknown*>(ditto);
  ASSERT_TRUE(context);
  EXPECT_EQ(NameOf(context->GetSheet()), "Sheet.1");
  EXPECT_EQ(NameOf(context->GetDrawing()), "Drawing1");
  ZYNDrwCoordConverter converter;
  ASSERT_EQ(context->SetConverterBaseView(converter), S_OK);
  EXPECT_TRUE(ZYNBaseUnknown_var(converter.GetBaseView()) == ZYNBaseUnknown_var(static_cast<ZYNBaseUnknown*>(view)));
  ZYN2DBoundingBox box;
  EXPECT_EQ(context->GetVisuBounds(kCompute, 0, box), E_NOTIMPL);
  EXPECT_TRUE(zyntest::Assertions().empty());

  // Without the element-in-view answer a ditto has no view.
  ditto->Remove(IID_ZYNIDrwEltInView);
  EXPECT_FALSE(context->GetSheet());
  // One call that finds no view at all reports two null handlers. The test of the delegated
  // operations further down counts on the same figure.
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 2);
  EXPECT_EQ(context->SetConverterBaseView(converter), E_UNEXPECTED);
}

// The sketch plane starts at (0, 0, 5) with the axes (0, 1, 0) and (0, 0, 1), so the view point
// (10, -3) lands in space at (0, 10, 5 - 3) = (0, 10, 2). On the sheet it is (200 + 10, 100 - 3) =
// (210, 97). The note must give the same values as the view, being answered through it.
TEST_F(ViewContext, ConverterAndPlaneOfAViewAndOfItsAnnotations) {
  sim::drafting::SetSketchPlane(*view, ZYNMathPoint(0, 0, 5), ZYNMathVector(0, 1, 0), ZYNMathVector(0, 0, 1));
  Object* note = sim::drafting::AddElement(*view, "Note", ZYN2DBoundingBox(0, 1, 0, 1));
  for (ZYNBaseUnknown* object : {static_cast<ZYNBaseUnknown*>(view), static_cast<ZYNBaseUnknown*>(note)}) {
    SCOPED_TRACE(NameOf(object));
    ZYNIDbsContextSpecific_var context = object;
    ASSERT_TRUE(context);
    EXPECT_TRUE(context->IsContextSpecific());
    ZYNDrwCoordConverter converter;
    ASSERT_EQ(context->SetConverterBaseView(converter), S_OK);
    ZYNMathPoint2D onSheet;
    ASSERT_EQ(converter.ViewToSheet(ZYNMathPoint2D(10, -3), onSheet), S_OK);
    EXPECT_EQ(onSheet, ZYNMathPoint2D(210, 97));
    ZYNMathPoint inSpace;
    ASSERT_EQ(converter.ViewToSpace(ZYNMathPoint2D(10, -3), inSpace), S_OK);
    EXPECT_EQ(inSpace, ZYNMathPoint(0, 10, 2));
    ZYNMathPlane plane;
    ASSERT_EQ(context->GetSupportPlane(plane), S_OK);
    EXPECT_EQ(plane, ZYNMathPlane(ZYNMathPoint(0, 0, 5), ZYNMathVector(0, 1, 0), ZYNMathVector(0, 0, 1)));
  }
  EXPECT_TRUE(zyntest::Assertions().empty());

  // A view without sketch has no plane; neither has its annotation.
  view->Remove(IID_ZYNISketch);
  for (ZYNBaseUnknown* object : {static_cast<ZYNBaseUnknown*>(view), static_cast<ZYNBaseUnknown*>(note)}) {
    ZYNIDbsContextSpecific_var context = object;
    // A plane unlike both the default and the removed sketch plane, so that a failed call that
    // reset or partly filled its argument would be caught.
    const ZYNMathPlane before(ZYNMathPoint(1, 2, 3), ZYNMathVector(1, 0, 0), ZYNMathVector(0, 0, 1));
    ZYNMathPlane plane = before;
    EXPECT_EQ(context->GetSupportPlane(plane), E_UNEXPECTED);
    EXPECT_EQ(plane, before);
  }
}

// Two ways for the delegation to break: the note in the layout has a view, but View2DL has no
// registered context, while the loose note still belongs to the view yet has lost the interface
// that leads to it. The first costs one null handler per call, the second two.
TEST_F(ViewContext, AnnotationWhoseViewHasNoContextFailsEveryDelegatedOperation) {
  Object* layoutSheet = sim::drafting::AddSheet(*drawing, "Layout sheet", false, "Sheet2DL");
  Object* layoutView = sim::drafting::AddView(*layoutSheet, "Layout view", 1, "View2DL");
  struct Case {
    const char* name;
    Object* annotation;
    int nullHandlersPerCall;
  };
  Object* inLayout = sim::drafting::AddElement(*layoutView, "Layout note", ZYN2DBoundingBox(0, 1, 0, 1));
  Object* loose = sim::drafting::AddElement(*view, "Loose note", ZYN2DBoundingBox(0, 1, 0, 1));
  loose->Remove(IID_ZYNIDrwEltInView);
  for (const Case& c : {Case{"view without context", inLayout, 1}, Case{"no view at all", loose, 2}}) {
    SCOPED_TRACE(c.name);
    ZYNIDbsContextSpecific_var context = static_cast<ZYNBaseUnknown*>(c.annotation);
    ASSERT_TRUE(context);
    sim::Journal::Clear();
    ZYNDrwCoordConverter converter;
    EXPECT_EQ(context->SetConverterBaseView(converter), E_UNEXPECTED);
    EXPECT_EQ(converter.GetBaseView(), nullptr);
    ZYNMathPlane plane;
    EXPECT_EQ(context->GetSupportPlane(plane), E_UNEXPECTED);
    EXPECT_FALSE(context->GetSheet());
    EXPECT_FALSE(context->GetDrawing());
    // The factor is the number of delegated calls made since the journal was cleared: converter,
    // plane, sheet and drawing. That gives 4 for the layout note and 8 for the loose one, so a
    // further call added above changes the factor.
    EXPECT_EQ(zyntest::NullHandlerAssertions(), 4 * c.nullHandlersPerCall);
  }
}

// One object for each of the three late types the extension is registered on. Raw pointers are
// compared, so the result must be the queried object itself and not another interface of it.
TEST_F(ViewContext, MasterViewObjectIsTheViewItself) {
  Object* layoutSheet = sim::drafting::AddSheet(*drawing, "Layout sheet", false, "Sheet2DL");
  Object* layoutView = sim::drafting::AddView(*layoutSheet, "Layout view", 1, "View2DL");
  Object* detail = sim::drafting::AddDetail(*sheet, "Detail A");
  for (Object* object : {view, layoutView, detail}) {
    SCOPED_TRACE(object->name);
    ZYNIDbsMasterViewObject_var master = static_cast<ZYNBaseUnknown*>(object);
    ASSERT_TRUE(master);
    ZYNBaseUnknown_var out;
    EXPECT_EQ(master->GetMasterViewObject(out), S_OK);
    EXPECT_EQ(out.get(), static_cast<ZYNBaseUnknown*>(object));
  }
}

}  // namespace

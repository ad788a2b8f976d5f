// What the view-text placement and the 3D-grid tools are tested through:
// the converter's way back from the sheet, the view text's facets and its
// deletion, the dispatched modification, implementation conditions named
// by their exported name, and support planes with their compatibility.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "SimDrafting.h"
#include "SimJournal.h"
#include "SimSketcher.h"
#include "SimViewGeometry.h"
#include "SimViewText.h"
#include "SimWorkingSupports.h"
#include "ZYNDfsVisuEventsToolbox.h"
#include "ZYNDftModelToolbox.h"
#include "ZYNDibBansenToolbox.h"
#include "ZYNDictionary.h"
#include "ZYNDrwCoordConverter.h"
#include "ZYNINavigateObject.h"

namespace {

using sim::Object;
using sim::Ref;

// Exercises the pieces behind view texts and support planes: sheet-to-view conversion, creation
// and deletion of a view's text, dispatched modifications, hidden-line boxes, implementation
// conditions given by name, and the planes of supports and grids. The view-text tests share a
// fixture holding a drawing with one sheet and one view, and reach behaviour through facets added
// to those objects. Side effects are read back from the sim journal or the error lines, and
// ownership from reference counts or live-box counts. Several tests depend on order, since a
// refused call is checked against the state that an earlier successful call left.
TEST(StandInConverter, SheetToViewUndoesViewToSheetAndAScaleOfZeroHasNoWayBack) {
  Ref<Object> drawing = sim::drafting::NewDrawing();
  Object* sheet = sim::drafting::AddSheet(*drawing, "Sheet.1");
  Object* view = sim::drafting::AddView(*sheet, "Front");
  sim::drafting::PlaceView(*view, ZYNMathPoint2D(200, 100), std::numbers::pi / 6, 2.5);
  ZYNDrwCoordConverter converter;
  ZYNMathPoint2D untouched(7, 7);
  EXPECT_EQ(converter.SheetToView(ZYNMathPoint2D(1, 1), untouched), E_FAIL);  // no base view yet
  EXPECT_EQ(untouched, ZYNMathPoint2D(7, 7));
  ASSERT_EQ(converter.ModifyBaseView(view), S_OK);
  // Placement turns by 30 degrees and scales by 2.5, so a round trip only comes back if offset,
  // turn and scale are undone in reverse order.
  for (const ZYNMathPoint2D& p : {ZYNMathPoint2D(0, 0), ZYNMathPoint2D(10, -4), ZYNMathPoint2D(-3.5, 8)}) {
    ZYNMathPoint2D onSheet, back;
    ASSERT_EQ(converter.ViewToSheet(p, onSheet), S_OK);
    ASSERT_EQ(converter.SheetToView(onSheet, back), S_OK);
    EXPECT_NEAR(back.x, p.x, 1e-12);
    EXPECT_NEAR(back.y, p.y, 1e-12);
  }
  // With scale 0 every view point lands on (200, 100), so no sheet point can be traced back.
  sim::drafting::PlaceView(*view, ZYNMathPoint2D(200, 100), 0, 0);
  ASSERT_EQ(converter.ModifyBaseView(view), S_OK);
  EXPECT_EQ(converter.SheetToView(ZYNMathPoint2D(1, 1), untouched), E_FAIL);
  EXPECT_EQ(untouched, ZYNMathPoint2D(7, 7));
}

// Holds the drawing by a counted reference and the sheet and view as plain pointers into it, so
// these two are valid only while the drawing lives.
class ViewTextStandIn : public ::testing::Test {
 protected:
  ViewTextStandIn() : drawing(sim::drafting::NewDrawing()) {
    sheet = sim::drafting::AddSheet(*drawing, "Sheet.1");
    view = sim::drafting::AddView(*sheet, "Front");
  }
  // The list returned by GetChildren belongs to the caller, hence the unique_ptr. A missing list
  // gives -1, which keeps it apart from an empty one. The object must carry a NavigateFacet, as
  // the result of Get is used unchecked.
  static int Children(Object& of) {
    std::unique_ptr<ZYNListValZYNBaseUnknown_var> children(of.Get<sim::drafting::NavigateFacet>()->GetChildren());
    return children ? children->Size() : -1;
  }
  Ref<Object> drawing;
  Object* sheet;
  Object* view;
};

TEST_F(ViewTextStandIn, CreatedViewTextIsAnElementInTheViewsContextWithPlainCharacters) {
  sim::drafting::ViewTextAccessFacet& access = sim::drafting::AllowViewText(*view);
  access.newText = "FRONT";
  ASSERT_EQ(access.CreateViewText(), S_OK);
  // S_FALSE is a success code in COM terms, so a caller that only tests for failure would not
  // notice that nothing was made; the created counter stays at 1.
  EXPECT_EQ(access.CreateViewText(), S_FALSE);  // one per view
  EXPECT_EQ(access.created, 1);
  ASSERT_NE(access.text, nullptr);
  EXPECT_STREQ(access.text->GetLateType(), "AnnViewText");

  ZYNIAnnEltInContext_var inContext = static_cast<ZYNBaseUnknown*>(access.text);
  ASSERT_TRUE(inContext);
  ZYNBaseUnknown_var context;
  EXPECT_EQ(inContext->GetContext(context), S_OK);
  EXPECT_EQ(context.get(), static_cast<ZYNBaseUnknown*>(view));

  ZYNIDrwSubString_var characters = static_cast<ZYNBaseUnknown*>(access.text);
  ASSERT_TRUE(characters);
  int first = 0, last = 0, kind = 0;
  // For a single plain string the call fails and leaves the three numbers at the zeros they were
  // given.
  EXPECT_TRUE(FAILED(characters->GetSubString(first, last, kind)));  // one plain string
  EXPECT_EQ(first + last + kind, 0);
  ZYNUnicodeString text;
  ASSERT_EQ(characters->GetText(text), S_OK);
  EXPECT_EQ(text.ToUTF8(), "FRONT");

  sim::Ref<Object> other = sim::Object::Make("View");
  // Forces creation to fail on a separate view, whose text slot must then stay null and not hold a
  // half-made element.
  sim::drafting::AllowViewText(*other).createAnswer = E_FAIL;
  EXPECT_EQ(other->Get<sim::drafting::ViewTextAccessFacet>()->CreateViewText(), E_FAIL);
  EXPECT_EQ(other->Get<sim::drafting::ViewTextAccessFacet>()->text, nullptr);
}

TEST_F(ViewTextStandIn, DeletingAViewTextEmptiesTheViewsSlotAndKeepsTheCallersReference) {
  sim::drafting::ViewTextAccessFacet& access = sim::drafting::AllowViewText(*view, true);
  // A second reference beside the view's own, so the element can still be named after it has been
  // deleted from the document.
  ZYNBaseUnknown_var text = static_cast<ZYNBaseUnknown*>(access.text);
  EXPECT_EQ(Children(*view), 1);
  ASSERT_EQ(ZYNDftModelToolbox::DeleteSpec(text), S_OK);
  EXPECT_EQ(access.text, nullptr);
  EXPECT_EQ(Children(*view), 0);
  ASSERT_EQ(sim::Journal::Count("model.deleteSpec"), 1);
  EXPECT_EQ(sim::Journal::Of("model.deleteSpec")[0]["object"], "View text");
  ZYNBaseUnknown_var none;
  // An empty slot is reported as S_FALSE, not as an error.
  EXPECT_EQ(access.GetViewText(none), S_FALSE);
  EXPECT_EQ(ZYNDftModelToolbox::DeleteSpec(text), E_FAIL);  // no longer in the document
  EXPECT_EQ(ZYNDftModelToolbox::DeleteSpec(nullptr), E_FAIL);

  // S_OK here, and not the S_FALSE given while a text exists, shows that the deletion really freed
  // the slot.
  ASSERT_EQ(access.CreateViewText(), S_OK);
  access.text->Add<sim::drafting::UndeletableFacet>();
  EXPECT_EQ(ZYNDftModelToolbox::DeleteSpec(access.text), E_FAIL);
  EXPECT_NE(access.text, nullptr);
  // Still 1: the repeated deletion, the null one and the refused one leave no journal entry.
  EXPECT_EQ(sim::Journal::Count("model.deleteSpec"), 1);
}

TEST_F(ViewTextStandIn, DispatchedModificationNamesTheObjectAndTheInterface) {
  Object* text = sim::drafting::AddViewTextElement(*view, "A");
  EXPECT_EQ(ZYNDfsVisuEventsToolbox::DispatchModify(text, ZYNBaseUnknown::ClassId()), S_OK);
  // The null object is refused before anything is recorded, which is why the journal count below
  // is 1 and not 2.
  EXPECT_EQ(ZYNDfsVisuEventsToolbox::DispatchModify(nullptr, ZYNBaseUnknown::ClassId()), E_INVALIDARG);
  ASSERT_EQ(sim::Journal::Count("visu.modify"), 1);
  EXPECT_EQ(sim::Journal::Of("visu.modify")[0]["object"], "View text");
  EXPECT_EQ(sim::Journal::Of("visu.modify")[0]["interface"], "ZYNBaseUnknown");
}

TEST_F(ViewTextStandIn, HiddenLineViewHandsOutANewBoxOrNone) {
  sim::drafting::SetHlrResult(*view, ZYN2DBoundingBox(0, 40, -10, 20));
  ZYNIDrwResult_var result = static_cast<ZYNBaseUnknown*>(view);
  ASSERT_TRUE(result && result->HasResult());
  ZYNBaseUnknown_var generated;
  ASSERT_EQ(result->GetResult(generated), S_OK);
  ZYNIHlrView_var hlr = generated;
  ASSERT_TRUE(hlr);
  {
    // Get2DBox gives the caller a new box to delete; the live count goes to 1 inside this block
    // and back to 0 after it.
    std::unique_ptr<ZYNDraftingBox2D> box(hlr->Get2DBox());
    ASSERT_TRUE(box);
    EXPECT_EQ(sim::drafting::LiveDraftingBoxes(), 1);
    EXPECT_EQ(box->GetXMin(), 0);
    EXPECT_EQ(box->GetYMin(), -10);
  }
  EXPECT_EQ(sim::drafting::LiveDraftingBoxes(), 0);
  // The view keeps a result without a box, so GetResult still succeeds and only Get2DBox answers
  // null. A caller has to test the box itself.
  sim::drafting::SetHlrResult(*view, std::nullopt);
  ASSERT_EQ(result->GetResult(generated), S_OK);
  EXPECT_EQ(ZYNIHlrView_var(generated)->Get2DBox(), nullptr);
}

// ------------------------------------------------------ named conditions

const IID IID_NamedProbe = {0x7E571020, 0x0000, 0x0000, {0, 0, 0, 0, 0, 0, 0x10, 0x20}};
class NamedProbe : public ZYNBaseUnknown {
  ZYN_INTERFACE(NamedProbe, ZYNBaseUnknown)
};
class NamedProbeImpl : public NamedProbe {
  ZYN_DECLARE_CLASS(NamedProbeImpl)
};
ZYN_IMPLEMENT_CLASS(NamedProbeImpl, ZYNMetaKind_DataExtension, ZYNBaseUnknown::MetaObject(), "NamedMissing", "Test")
ZYNBaseUnknown* MakeNamedProbe() { return new NamedProbeImpl(); }
// Answers 0 for all objects, so an entry with this condition is registered but not applied.
int Never(ZYNBaseUnknown*) { return 0; }

void RegisterMissing() {
  // The condition pointer is null while a name is given, which leaves the condition to be looked
  // up by that name. No such function exists, so the entry must apply to nothing rather than to
  // everything.
  ZYNFillDictionary("NamedMissing", IID_NamedProbe, &MakeNamedProbe, NamedProbeImpl::MetaObject(), nullptr, nullptr,
                    "NoSuchExportedCondition");
}

TEST(NamedCondition, ANameNotFoundLetsTheImplementationApplyToNothingAndIsReportedOnce) {
  // The table of registration functions ends with a null entry, which marks where the module stops
  // reading.
  const ZYNRegistrationFunction table[] = {&RegisterMissing, nullptr};
  ZYNOMModule module("NamedProbeModule", table);
  EXPECT_STREQ(module.GetLibrary(), "");  // registered from the program itself
  bool listed = false;
  for (const ZYNDictionaryEntry& e : ZYNListDictionary())
    if (e.lateType == "NamedMissing") listed = e.condition == "NoSuchExportedCondition";
  EXPECT_TRUE(listed);
  // Two fresh objects are queried so that the missing condition is met twice, while the error list
  // below must hold a single line.
  for (int i = 0; i < 2; ++i) {
    Ref<Object> object = Object::Make("NamedMissing");
    EXPECT_FALSE(ZYNVar<NamedProbe>(static_cast<ZYNBaseUnknown*>(object.get())));
  }
  const std::vector<std::string> errors = sim::ErrorLines();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "implementation condition NoSuchExportedCondition not found for NamedMissing");
}

TEST(NamedCondition, ConditionalEntriesByNameOrPointerDoNotTakeTheUnconditionalPlace) {
  // Four registrations for one late type and interface: the two conditional ones and the first
  // unconditional one are accepted, and only the second unconditional one is a duplicate and gives
  // S_FALSE.
  EXPECT_EQ(ZYNFillDictionary("NamedShare", IID_NamedProbe, &MakeNamedProbe, NamedProbeImpl::MetaObject(), nullptr,
                              nullptr, "NoSuchExportedCondition"),
            S_OK);
  EXPECT_EQ(ZYNFillDictionary("NamedShare", IID_NamedProbe, &MakeNamedProbe, NamedProbeImpl::MetaObject(), nullptr,
                              &Never, "Never"),
            S_OK);
  EXPECT_EQ(ZYNFillDictionary("NamedShare", IID_NamedProbe, &MakeNamedProbe, NamedProbeImpl::MetaObject()), S_OK);
  EXPECT_EQ(ZYNFillDictionary("NamedShare", IID_NamedProbe, &MakeNamedProbe, NamedProbeImpl::MetaObject()), S_FALSE);
  Ref<Object> object = Object::Make("NamedShare");
  // Neither conditional entry applies, one for want of its function and the other because Never
  // returns 0, so the search has to go on to the third.
  EXPECT_TRUE(ZYNVar<NamedProbe>(static_cast<ZYNBaseUnknown*>(object.get())));  // the unconditional one
}

// ------------------------------------------------ support planes

TEST(StandInSupportPlanes, PlaneOfASupportOrOfTheOccurrenceThatStandsForIt) {
  Ref<Object> support = sim::sketcher::NewWorkingSupport("Plane.1", sim::sketcher::PlaneYZ());
  ZYNMathPlane plane;
  ASSERT_EQ(ZYNDibBansenToolbox::GetWosPlane(support.get(), plane), S_OK);
  EXPECT_EQ(plane, sim::sketcher::PlaneYZ());

  // Answers with the object it describes whatever class id is asked for. The pointer is not
  // counted, so the support must outlive the occurrence's use of it.
  class Occurrence : public PLMIOmbVirtualObjectDescriptor {
   public:
    HRESULT GetDescribedObject(ZYNBaseUnknown_var& out, const CLSID&) override {
      out = described;
      return S_OK;
    }
    ZYNBaseUnknown* described = nullptr;
  };
  Ref<Object> occurrence = Object::Make("Occurrence");
  occurrence->Add<Occurrence>()->described = support.get();
  ZYNMathPlane viaOccurrence;
  // The occurrence has no plane of its own; the toolbox asks its descriptor for the described
  // object and reads the plane there.
  ASSERT_EQ(ZYNDibBansenToolbox::GetWosPlane(occurrence.get(), viaOccurrence), S_OK);
  EXPECT_EQ(viaOccurrence, sim::sketcher::PlaneYZ());

  support->Get<sim::sketcher::WorkingSupportFacet>()->plane.reset();
  // Starts from the ZX plane, which differs from the support's former YZ, so a failed call that
  // still wrote its output would be noticed.
  ZYNMathPlane untouched = sim::sketcher::PlaneZX();
  EXPECT_EQ(ZYNDibBansenToolbox::GetWosPlane(support.get(), untouched), E_FAIL);
  EXPECT_EQ(ZYNDibBansenToolbox::GetWosPlane(nullptr, untouched), E_FAIL);
  EXPECT_EQ(untouched, sim::sketcher::PlaneZX());
}

TEST(StandInSupportPlanes, PlanesAreCompatibleWhenParallelWithinTheAngleTolerance) {
  const ZYNMathPlane xy = sim::sketcher::PlaneXY();
  // Turns the XY plane about the x axis by the given angle and moves it through (5, 5, 5). The
  // angle between the two normals is then exactly the argument, and 0 gives a parallel plane 5
  // away.
  auto tilted = [](double angle) {
    return ZYNMathPlane(ZYNMathPoint(5, 5, 5), ZYNMathVector(1, 0, 0),
                        ZYNMathVector(0, std::cos(angle), std::sin(angle)));
  };
  // The angles 0.5e-6 and 1e-3 lie on either side of the tolerance. Seen from behind, the normal
  // is -z, so the direction's sign must not matter. The last two rows guard against a zero normal
  // and NaN, neither of which may pass as parallel.
  const struct {
    const char* what;
    ZYNMathPlane other;
    bool compatible;
  } cases[] = {
      {"the same plane", xy, true},
      {"a parallel plane elsewhere", tilted(0), true},
      {"seen from behind", ZYNMathPlane(ZYNMathPoint(0, 0, 1), ZYNMathVector(0, 1, 0), ZYNMathVector(1, 0, 0)), true},
      {"tilted within the tolerance", tilted(0.5e-6), true},
      {"tilted beyond it", tilted(1e-3), false},
      {"perpendicular", sim::sketcher::PlaneYZ(), false},
      {"without a normal", ZYNMathPlane(ZYNMathPoint(), ZYNMathVector(1, 0, 0), ZYNMathVector(2, 0, 0)), false},
      {"not finite", ZYNMathPlane(ZYNMathPoint(), ZYNMathVector(NAN, 0, 0), ZYNMathVector(0, 1, 0)), false},
  };
  // Checked in both orders, since the answer must not depend on which plane comes first.
  for (const auto& c : cases) {
    EXPECT_EQ(ZYNDibBansenToolbox::CheckPlanesCompatibility(xy, c.other), c.compatible) << c.what;
    EXPECT_EQ(ZYNDibBansenToolbox::CheckPlanesCompatibility(c.other, xy), c.compatible) << c.what;
  }
}

TEST(StandInSupportPlanes, PartHandsOutANewListOfItsSupports) {
  Ref<Object> part = sim::sketcher::NewPart();
  sim::sketcher::AddSupport(*part, sim::sketcher::NewWorkingSupport("Plane.1", sim::sketcher::PlaneXY()));
  Ref<Object> grid3D = sim::sketcher::New3DGrid(
      "Grid.1", {sim::sketcher::PlaneXY(), sim::sketcher::PlaneYZ(), sim::sketcher::PlaneZX()});
  sim::sketcher::AddSupport(*part, grid3D);
  // The way to the supports runs from the part to its container, from there to the factory and its
  // support set, and then to the list.
  ZYNISpecObject_var feature = static_cast<ZYNBaseUnknown*>(part.get());
  ZYNBaseUnknown_var container;
  container.Attach(feature->GetContainer());
  ZYNIGSMWorkingSupportFactory_var factory = container;
  ASSERT_TRUE(factory);
  ZYNIGSMWorkingSupportSet_var set;
  ASSERT_EQ(factory->GetWorkingSupportSet(set, 0), S_OK);
  // The list is new at each call and belongs to the caller; the supports in it are not copies.
  std::unique_ptr<ZYNListValZYNBaseUnknown_var> supports(set->GetWorkingSupports());
  ASSERT_TRUE(supports);
  ASSERT_EQ(supports->Size(), 2);
  // Positions count from 1, so 2 is the grid, added after the single plane.
  ZYNIGSM3DFurtiveGrid_var grid = (*supports)[2];
  ASSERT_TRUE(grid);
  ZYNBaseUnknown_var plane;
  ASSERT_EQ(grid->GetPlane(plane, 2), S_OK);
  EXPECT_EQ(plane.get(), static_cast<ZYNBaseUnknown*>(sim::sketcher::PlaneOf(*grid3D, 2)));
  // The grid was made from three planes, so 4 is out of range. The refused call leaves the earlier
  // plane in the variable, and the check below still reads YZ from it.
  EXPECT_EQ(grid->GetPlane(plane, 4), E_INVALIDARG);
  ZYNMathPlane onPlane;
  ASSERT_EQ(ZYNDibBansenToolbox::GetWosPlane(plane, onPlane), S_OK);
  EXPECT_EQ(onPlane, sim::sketcher::PlaneYZ());
}

}  // namespace

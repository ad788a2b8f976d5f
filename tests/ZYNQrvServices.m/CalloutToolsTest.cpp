// Detail views and the view types that may carry a new callout.
#include <gtest/gtest.h>

#include <string>

#include "SimDrafting.h"
#include "SimDraftingAvailability.h"
#include "ZYNQrlCalloutTools.h"
#include "ZynTest.h"

namespace {

using sim::Object;
using sim::Ref;

ZYNBaseUnknown_var Handle(ZYNBaseUnknown* object) { return ZYNBaseUnknown_var(object); }

TEST(CalloutTools, ViewTypesValidForACallout) {
  Ref<Object> drawing = sim::drafting::NewDrawing();
  Object* sheet = sim::drafting::AddSheet(*drawing, "Sheet.1");
  // Runs past both ends of the valid ranges, so negative types and types above the last valid one
  // are covered too.
  for (int type = -2; type <= 20; ++type) {
    SCOPED_TRACE(type);
    Object* view = sim::drafting::AddView(*sheet, "V", type);
    // Types 0, 11, 15 and 17 lie next to valid ones and must give S_FALSE.
    bool valid = (type >= 1 && type <= 10) || type == 16;
    EXPECT_EQ(ZYNQrlCalloutTools::IsViewTypeValidToCreateCallout(Handle(view)), valid ? S_OK : S_FALSE);
  }
  EXPECT_TRUE(zyntest::Assertions().empty());
}

// Captures follow their own table: 11, 17 and 18 are valid here but not for views, and 16 is valid
// for views but not here.
TEST(CalloutTools, CaptureTypesValidForACallout) {
  for (int type = -2; type <= 20; ++type) {
    SCOPED_TRACE(type);
    Ref<Object> capture = Object::Make("DifCapture");
    capture->Add<sim::drafting::CaptureFacet>()->viewType = type;
    bool valid = (type >= 1 && type <= 11) || type == 17 || type == 18;
    EXPECT_EQ(ZYNQrlCalloutTools::IsViewTypeValidToCreateCallout(Handle(capture.get())), valid ? S_OK : S_FALSE);
  }
}

// Type 11 is valid for a capture and invalid for a view, so S_FALSE proves that the view table was
// applied. A type valid in both tables, such as 1, could not tell the two apart.
TEST(CalloutTools, AViewIsJudgedAsAViewEvenWhenItIsAlsoACapture) {
  Ref<Object> drawing = sim::drafting::NewDrawing();
  Object* view = sim::drafting::AddView(*sim::drafting::AddSheet(*drawing, "S"), "V", 11);
  view->Add<sim::drafting::CaptureFacet>()->viewType = 11;
  EXPECT_EQ(ZYNQrlCalloutTools::IsViewTypeValidToCreateCallout(Handle(view)), S_FALSE);
}

TEST(CalloutTools, NullAndForeignObjectsForACallout) {
  // A null handle is reported and unexpected, while an object that is neither view nor capture
  // gives E_FAIL silently; that is why the total below stays at 1.
  EXPECT_EQ(ZYNQrlCalloutTools::IsViewTypeValidToCreateCallout(ZYNBaseUnknown_var()), E_UNEXPECTED);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
  Ref<Object> text = Object::Make("DrwText");
  EXPECT_EQ(ZYNQrlCalloutTools::IsViewTypeValidToCreateCallout(Handle(text.get())), E_FAIL);
  EXPECT_EQ(zyntest::Assertions().size(), 1u);
}

// A detail view is clipped as a detail (types 2 and 3) and is its own one
// view.
class DetailView : public ::testing::Test {
 protected:
  Ref<Object> drawing = sim::drafting::NewDrawing();
  Object* sheet = sim::drafting::AddSheet(*drawing, "Sheet.1");
};

TEST_F(DetailView, FollowsTheClippingType) {
  for (int type = -1; type <= 5; ++type) {
    SCOPED_TRACE(type);
    Object* view = sim::drafting::AddView(*sheet, "V", 1, "View2DL");
    view->Add<sim::drafting::ClippingFacet>()->clippingType = type;
    EXPECT_EQ(ZYNQrlCalloutTools::CanViewBeConsideredAsDetailView(Handle(view)), (type == 2 || type == 3) ? 1 : 0);
  }
  EXPECT_TRUE(zyntest::Assertions().empty());
}

// Each doubtful case counts as no detail view and raises no assertion, the null handle included,
// unlike in the callout question.
TEST_F(DetailView, UnclippedOrUnreadableClippingIsNoDetail) {
  Object* unclipped = sim::drafting::AddView(*sheet, "V", 1, "View2DL");
  EXPECT_EQ(ZYNQrlCalloutTools::CanViewBeConsideredAsDetailView(Handle(unclipped)), 0);
  Object* failing = sim::drafting::AddView(*sheet, "W", 1, "View2DL");
  auto* clipping = failing->Add<sim::drafting::ClippingFacet>();
  // Type 2 alone would make this a detail view, so the 0 comes from the failing answer.
  clipping->clippingType = 2;
  clipping->answer = E_FAIL;
  EXPECT_EQ(ZYNQrlCalloutTools::CanViewBeConsideredAsDetailView(Handle(failing)), 0);
  EXPECT_EQ(ZYNQrlCalloutTools::CanViewBeConsideredAsDetailView(ZYNBaseUnknown_var()), 0);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(DetailView, MustStandAloneInItsViewList) {
  // A clipped component whose views-of-component answer holds one view, two,
  // or cannot be read.
  sheet->Add<sim::drafting::ClippingFacet>()->clippingType = 3;
  sim::drafting::AddView(*sheet, "Only", 1);
  // The sheet carries the clipping itself and lists one view, which is enough; a second view turns
  // the answer to 0 although the clipping type is still 3.
  EXPECT_EQ(ZYNQrlCalloutTools::CanViewBeConsideredAsDetailView(Handle(sheet)), 1);
  sim::drafting::AddView(*sheet, "Second", 1);
  EXPECT_EQ(ZYNQrlCalloutTools::CanViewBeConsideredAsDetailView(Handle(sheet)), 0);
  EXPECT_TRUE(zyntest::Assertions().empty());

  // A view list that cannot be read is reported, unlike a list with too many views.
  sheet->Get<sim::drafting::SheetViewsFacet>()->failure[1] = E_FAIL;
  EXPECT_EQ(ZYNQrlCalloutTools::CanViewBeConsideredAsDetailView(Handle(sheet)), 0);
  EXPECT_GE(zyntest::FalseAssertions(), 1);
}

TEST_F(DetailView, AClippedObjectWithoutViewsOfComponentIsNoDetail) {
  Ref<Object> foreign = Object::Make("Foreign");
  // The clipping type qualifies, so the missing view list alone decides the answer, and it is
  // reported as a null handler.
  foreign->Add<sim::drafting::ClippingFacet>()->clippingType = 2;
  EXPECT_EQ(ZYNQrlCalloutTools::CanViewBeConsideredAsDetailView(Handle(foreign.get())), 0);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
}

}  // namespace

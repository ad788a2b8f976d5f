// The settings location of layout-model objects, the print-file import of
// sheets and the plane of 2D-layout views for the normal view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SimDrafting.h"
#include "SimLayoutModel.h"
#include "ZYNIDbcSettingContext.h"
#include "ZYNIDbsContextSpecific.h"
#include "ZYNIPlaneForNormalView.h"
#include "ZYNIQrlImport2DPrintFile.h"
#include "ZynTest.h"

namespace {

using sim::Object;
using namespace sim::layout;

// An object without the interface fails the check under its late type and then yields the drafting
// location. No test here expects that value, so the fallback cannot pass for a right answer.
ZYNDbcSettingsLocation LocationOf(Object* o) {
  ZYNIDbcSettingContext_var context(static_cast<ZYNBaseUnknown*>(o));
  EXPECT_TRUE(context) << o->GetLateType();
  return context ? context->GetSettingsLocation() : ZYNDbcSettingsDrafting;
}

TEST(SettingContext, LayoutDecidesTheLocationAlongEveryRoad) {
  sim::Ref<Object> layout = Object::Make("PCCMemDIFLayout");
  LayoutFacet* layoutFacet = layout->Add<LayoutFacet>();
  sim::Ref<Object> sheetInstance = Object::Make("PCCMemDIFSheetInstance");
  sheetInstance->Add<SheetInstanceFacet>()->layout = layout.get();
  sim::Ref<Object> instance = Object::Make("Instance");
  // This object answers both as an instance and as a sheet instance, and the road from the
  // background view needs both: the first to be handed out by the reference, the second to reach
  // the layout.
  instance->Add<InstanceFacet>();
  instance->Add<SheetInstanceFacet>()->layout = layout.get();
  sim::Ref<Object> reference = Object::Make("Reference");
  ReferenceFacet* referenceFacet = reference->Add<ReferenceFacet>();
  referenceFacet->instances = {instance.get(), sheetInstance.get()};
  sim::Ref<Object> background = Object::Make("PCCMemDIFBackgroundViewRepInstance");
  // The longest road starts here: from the view instance to its reference, from there to the
  // reference's first instance, and from that to the layout whose annotation value decides.
  background->Add<ViewInstanceFacet>()->reference = reference.get();
  sim::Ref<Object> sheet = Object::Make("PCCMemDIFSheet");  // answers none of them

  // Zero gives the drafting PLM location and any other value tried gives 3D annotation, so 7
  // counts like 1. Each of the three turns asks the background view once, which makes up the three
  // instances counted after the loop.
  for (int annotation : {0, 1, 7}) {
    layoutFacet->annotation = annotation;
    ZYNDbcSettingsLocation expected = annotation ? ZYNDbcSettings3DAnnotation : ZYNDbcSettingsDraftingPLM;
    EXPECT_EQ(LocationOf(layout), expected) << annotation;
    EXPECT_EQ(LocationOf(sheetInstance), expected) << annotation;
    EXPECT_EQ(LocationOf(background), expected) << annotation;
  }
  EXPECT_EQ(LocationOf(sheet), ZYNDbcSettingsDraftingPLM);
  // Every instance handed out was released (the live-object check holds it).
  EXPECT_EQ(referenceFacet->handedOut, 3);  // the second entry is no instance: null
  // A reference without instances, and a view instance without reference.
  referenceFacet->instances.clear();
  EXPECT_EQ(LocationOf(background), ZYNDbcSettingsDraftingPLM);
  // With the reference gone there is nothing to follow at all. As with an empty reference, the
  // default is given quietly, and the last check finds no assertion.
  background->Get<ViewInstanceFacet>()->reference = nullptr;
  EXPECT_EQ(LocationOf(background), ZYNDbcSettingsDraftingPLM);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST(SettingContext, FirstInstanceThatIsNoSheetInstanceGivesTheDefault) {
  sim::Ref<Object> layout = Object::Make("PCCMemDIFLayout");
  layout->Add<LayoutFacet>()->annotation = 1;
  // An instance that is no sheet instance, so no layout can be reached through it.
  sim::Ref<Object> plain = Object::Make("Instance");
  plain->Add<InstanceFacet>();
  sim::Ref<Object> sheetInstance = Object::Make("Instance");
  sheetInstance->Add<InstanceFacet>();
  sheetInstance->Add<SheetInstanceFacet>()->layout = layout.get();
  sim::Ref<Object> reference = Object::Make("Reference");
  // The order matters: the second instance leads to a layout with annotation 1 and would give the
  // 3D annotation location. Getting the default shows that the search stops at the first instance.
  reference->Add<ReferenceFacet>()->instances = {plain.get(), sheetInstance.get()};
  sim::Ref<Object> background = Object::Make("PCCMemDIFBackgroundViewRepInstance");
  background->Add<ViewInstanceFacet>()->reference = reference.get();
  EXPECT_EQ(LocationOf(background), ZYNDbcSettingsDraftingPLM);
}

class PrintFile : public ::testing::Test {
 protected:
  // The drawing is made in the initializer list because the body already adds the sheet to it. The
  // sheet is held as a plain pointer, without a reference of its own.
  PrintFile() : drawing(sim::drafting::NewDrawing()) { sheet = sim::drafting::AddSheet(*drawing, "Sheet.7"); }
  // The interface is asked for anew at each call, so a test can add or remove facets on the sheet
  // between two calls and see the effect.
  ZYNIQrlImport2DPrintFile_var Import(Object* o) {
    return ZYNIQrlImport2DPrintFile_var(static_cast<ZYNBaseUnknown*>(o));
  }
  sim::Ref<Object> drawing;
  Object* sheet;
};

TEST_F(PrintFile, FileTypesAreAppendedInOrder) {
  ZYNListValZYNUnicodeString names;
  ZYNListValZYNString patterns;
  names.Append(ZYNUnicodeString("kept"));
  patterns.Append(ZYNString("*.kept"));
  ASSERT_TRUE(Import(sheet));
  EXPECT_EQ(Import(sheet)->GetFileTypes(names, patterns), S_OK);
  // The second call adds the four types again instead of replacing them, which makes 1 + 4 + 4 = 9
  // entries with the one put in before.
  EXPECT_EQ(Import(sheet)->GetFileTypes(names, patterns), S_OK);
  const char* expectedNames[] = {"cgm (*.cgm)", "ps (*.ps)", "hpgl2 (*.gl2)", "svg (*.svg)"};
  const char* expectedPatterns[] = {"*.cgm", "*.ps", "*.gl2", "*.svg"};
  ASSERT_EQ(names.Size(), 9);
  ASSERT_EQ(patterns.Size(), 9);
  EXPECT_EQ(names[1], ZYNUnicodeString("kept"));
  // Positions count from 1 and the first holds "kept", hence the shift by 2. For i = 5 the entry
  // is number 7, the second type of the second round, "ps (*.ps)". Names and patterns run in step,
  // so one index serves both.
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(names[i + 2], ZYNUnicodeString(expectedNames[i % 4])) << i;
    EXPECT_EQ(patterns[i + 2], ZYNString(expectedPatterns[i % 4])) << i;
  }
}

TEST_F(PrintFile, SheetHandleNameAndFormat) {
  ZYNBaseUnknown_var handle;
  EXPECT_EQ(Import(sheet)->GetSheetObject(handle), S_OK);
  EXPECT_TRUE(handle && handle->IsEqual(sheet) == 1);
  EXPECT_EQ(Import(sheet)->GetSheetName(), ZYNUnicodeString("Sheet.7"));
  double w = -1, h = -1;
  // The size comes from the sheet's format. Without one the call fails and reports a null handler,
  // and this is an error to the caller, not a size of zero.
  EXPECT_EQ(Import(sheet)->GetFormatSize(w, h), E_UNEXPECTED);  // no format
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
  SheetFormatFacet* format = sheet->Add<SheetFormatFacet>();
  format->width = 420;
  format->height = 297;
  EXPECT_EQ(Import(sheet)->GetFormatSize(w, h), S_OK);
  EXPECT_EQ(w, 420);
  EXPECT_EQ(h, 297);
  // An error of the format itself is handed on as it is, instead of being turned into the
  // E_UNEXPECTED of a missing format.
  format->answer = E_FAIL;
  EXPECT_EQ(Import(sheet)->GetFormatSize(w, h), E_FAIL);
}

TEST_F(PrintFile, SheetWithoutSheetInterfaceIsAsserted) {
  sheet->Remove(IID_ZYNISheet);
  // The handle starts out on the drawing, so the check below can tell an untouched handle from one
  // that was set to null.
  ZYNBaseUnknown_var handle(static_cast<ZYNBaseUnknown*>(drawing.get()));
  EXPECT_EQ(Import(sheet)->GetSheetObject(handle), E_UNEXPECTED);
  EXPECT_EQ(handle.get(), static_cast<ZYNBaseUnknown*>(drawing.get()));  // unchanged
  EXPECT_TRUE(Import(sheet)->GetSheetName().IsNull());
  // One for GetSheetObject and one for GetSheetName. The latter has no result code, so an empty
  // name is how its caller learns of the failure.
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 2);
}

// The view context another library gives a 2D-layout view.
class PlaneContext : public ZYNIDbsContextSpecific {
 public:
  // The operations that these tests do not need decline with E_NOTIMPL or null. The support plane
  // is what the context has to offer.
  HRESULT SetConverterBaseView(ZYNDrwCoordConverter&) override { return E_NOTIMPL; }
  ZYNISheet_var GetSheet() override { return nullptr; }
  ZYNIDrawing_var GetDrawing() override { return nullptr; }
  HRESULT ReservedOperation1() override { return E_NOTIMPL; }
  HRESULT GetVisuBounds(std::uint64_t, std::uintptr_t, ZYN2DBoundingBox&) override { return E_NOTIMPL; }
  HRESULT GetSupportPlane(ZYNMathPlane& p) override {
    p = plane;
    return S_OK;
  }
  HRESULT ReservedOperation2() override { return E_NOTIMPL; }
  bool IsContextSpecific() override { return true; }
  ZYNMathPlane plane;
};

TEST(PlaneForNormalView, OriginAndNormalAreThoseOfTheSupportPlane) {
  sim::Ref<Object> drawing = sim::drafting::NewDrawing("Layout", "Layout2DL");
  Object* sheet = sim::drafting::AddSheet(*drawing, "S", false, "Sheet2DL");
  for (const char* lateType : {"View2DL", "Section2DL"}) {
    Object* view = sim::drafting::AddView(*sheet, "V", 1, lateType);
    PlaneContext* context = view->Add<PlaneContext>();
    // The plane is given by its origin and two directions, and its normal is their cross product:
    // Y (0, 1, 0) times Z (0, 0, 1) gives X (1, 0, 0), as checked below. The origin has three
    // different coordinates so that a mix-up would show.
    context->plane = ZYNMathPlane(ZYNMathPoint(1, 2, 3), ZYNMathVector(0, 1, 0), ZYNMathVector(0, 0, 1));
    ZYNIPlaneForNormalView_var normalView(static_cast<ZYNBaseUnknown*>(view));
    ASSERT_TRUE(normalView) << lateType;
    ZYNMathPlane plane;
    normalView->GetPlane(plane);
    EXPECT_EQ(plane.GetOrigin().x, 1);
    ZYNMathPoint origin;
    ZYNMathVector normal;
    normalView->GetOriginAndNormal(origin, normal);
    EXPECT_EQ(origin.z, 3);
    EXPECT_NEAR(normal.x, 1, 1e-12);
    EXPECT_NEAR(normal.y, 0, 1e-12);
  }
}

TEST(PlaneForNormalView, WithoutViewContextTheDefaultPlaneIsGiven) {
  sim::Ref<Object> drawing = sim::drafting::NewDrawing("Layout", "Layout2DL");
  Object* sheet = sim::drafting::AddSheet(*drawing, "S", false, "Sheet2DL");
  Object* view = sim::drafting::AddView(*sheet, "V", 1, "Section2DL");
  ZYNIPlaneForNormalView_var normalView(static_cast<ZYNBaseUnknown*>(view));
  ASSERT_TRUE(normalView);
  // The plane is given a recognisable origin because GetPlane reports failure through an assertion
  // alone: the caller keeps whatever it passed in.
  ZYNMathPlane plane(ZYNMathPoint(5, 5, 5), ZYNMathVector(0, 1, 0), ZYNMathVector(0, 0, 1));
  normalView->GetPlane(plane);
  EXPECT_EQ(plane.GetOrigin().x, 5);  // unchanged
  ZYNMathPoint origin(9, 9, 9);
  ZYNMathVector normal;
  normalView->GetOriginAndNormal(origin, normal);
  // Unlike GetPlane, this call does overwrite its arguments: the origin moves from (9, 9, 9) to
  // that of the default plane, whose normal is Z.
  EXPECT_EQ(origin.x, 0);
  EXPECT_NEAR(normal.z, 1, 1e-12);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 2);
}

}  // namespace

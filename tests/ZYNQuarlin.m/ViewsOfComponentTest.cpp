// Views of a drawing, a sheet and a view, through the implementations the
// library registers on their late types.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SimDrafting.h"
#include "ZYNDictionary.h"
#include "ZYNIDbsViewsOfComponent.h"
#include "ZynTest.h"

namespace {

using sim::Object;
using namespace sim::drafting;

// Unwraps each entry to its implementing sim object. A null entry, or one whose implementation is
// not an Object, becomes "?" rather than being dropped, so the result has one name per entry and a
// bad entry shows up in the vector comparisons.
std::vector<std::string> Names(const ZYNListValZYNBaseUnknown_var& list) {
  std::vector<std::string> out;
  for (const ZYNBaseUnknown_var& v : list) {
    auto* o = dynamic_cast<Object*>(v.get() ? v->GetImpl() : nullptr);
    out.push_back(o ? o->name : "?");
  }
  return out;
}

// Asks the component for the interface through the handle's constructor, then calls GetViewList1
// to GetViewList4 by k; a k outside 1 to 3 ends in list 4. The tests rely on out being appended
// to, so a reused list needs RemoveAll first.
HRESULT List(ZYNBaseUnknown* component, int k, ZYNListValZYNBaseUnknown_var& out,
             const ZYNDbsViewsOfComponentFilter* filter) {
  ZYNIDbsViewsOfComponent_var voc(component);
  // An EXPECT, since gtest's ASSERT macros need a function returning void; the return below keeps
  // the null handle from being used.
  EXPECT_TRUE(voc) << "no views-of-component implementation";
  if (!voc) return E_NOINTERFACE;
  switch (k) {
    case 1:
      return voc->GetViewList1(out, filter);
    case 2:
      return voc->GetViewList2(out, filter);
    case 3:
      return voc->GetViewList3(out, filter);
    default:
      return voc->GetViewList4(out, filter);
  }
}

// Sheet.1: Front (1), Section (12), Unfolded (13), Main (0), Cut (14)
// Sheet.2: Left (2), Detail A (a 2D detail)
class ViewsOfComponent : public ::testing::Test {
 protected:
  // The order of the Add calls matters: the expected names follow it, and tests reach views by
  // position, such as views[0] for "Front" and views[4] for "Cut". The number given to AddView is
  // the view type that the filter flags look at.
  ViewsOfComponent() : drawing(NewDrawing("Drawing1")) {
    sheet1 = AddSheet(*drawing, "Sheet.1");
    AddView(*sheet1, "Front", 1);
    AddView(*sheet1, "Section", 12);
    AddView(*sheet1, "Unfolded", 13);
    AddView(*sheet1, "Main", 0);
    AddView(*sheet1, "Cut", 14);
    sheet2 = AddSheet(*drawing, "Sheet.2");
    AddView(*sheet2, "Left", 2);
    detail = AddDetail(*sheet2, "Detail A", 1);
  }
  // The fixture holds a reference to the drawing alone. The three members below are plain pointers
  // that keep nothing alive.
  sim::Ref<Object> drawing;
  Object* sheet1;
  Object* sheet2;
  Object* detail;
};

// Checks seven late types against three implementations, one each for drawings, sheets and views,
// with the detail type served by the view implementation.
TEST_F(ViewsOfComponent, RegisteredOnTheLateTypesWithTheirFactories) {
  struct Row {
    const char* lateType;
    const char* implementation;
  };
  const Row rows[] = {
      {"DrwDrawing", "ZYNEDrawingExtIViewsOfComponent"}, {"Layout2DL", "ZYNEDrawingExtIViewsOfComponent"},
      {"Sheet", "ZYNESheetExtIViewsOfComponent"},        {"Sheet2DL", "ZYNESheetExtIViewsOfComponent"},
      {"View", "ZYNEViewExtIViewsOfComponent"},          {"View2DL", "ZYNEViewExtIViewsOfComponent"},
      {"DrwDetail", "ZYNEViewExtIViewsOfComponent"}};
  std::vector<ZYNDictionaryEntry> entries = ZYNListDictionary();
  for (const Row& row : rows) {
    bool found = false;
    // The scan does not stop at the first match, so a second entry for the same late type and
    // interface with another implementation would fail as well.
    for (const ZYNDictionaryEntry& e : entries)
      if (e.lateType == row.lateType && e.interfaceName == "ZYNIDbsViewsOfComponent") {
        EXPECT_EQ(e.implementation, row.implementation) << row.lateType;
        EXPECT_EQ(e.module, "ZYNQuarlin");
        found = true;
      }
    EXPECT_TRUE(found) << row.lateType;
  }
  const ZYNMetaClass* meta = ZYNMetaClass::Find("ZYNEViewExtIViewsOfComponent");
  ASSERT_NE(meta, nullptr);
  EXPECT_EQ(meta->GetKind(), ZYNMetaKind_DataExtension);
  // "View" is the main late type of the metaclass; the other two types it serves are expected
  // among the extended ones, in this order.
  EXPECT_STREQ(meta->GetLateType(), "View");
  EXPECT_STREQ(meta->GetFramework(), "Quarlin");
  ASSERT_NE(meta->GetBase(), nullptr);
  EXPECT_STREQ(meta->GetBase()->GetClassName(), "ZYNIDbsViewsOfComponent");
  EXPECT_EQ(meta->GetExtendedLateTypes(), (std::vector<std::string>{"View2DL", "DrwDetail"}));
  const ZYNInterfaceEntry* itf = ZYNFindInterface(IID_ZYNIDbsViewsOfComponent);
  ASSERT_NE(itf, nullptr);
  EXPECT_EQ(ZYNGUIDToString(itf->iid), "{D15F408E-86BB-457F-9C8A-6AFAEE320EE9}");
  EXPECT_EQ(itf->framework, "Quarlin");
}

TEST_F(ViewsOfComponent, ExtensionIsTheSameObjectOnTheSecondQueryAndIsFreedWithTheView) {
  // A plain pointer on purpose: a Ref would hold the view and the erase at the end could not free
  // it. The pointer dangles after that erase.
  Object* view = sheet2->Get<SheetFacet>()->views[0].get();
  // The count is taken before the first query, with the view and its two facets already in it. The
  // extension brings it to before + 1, and erasing the view then frees four objects: before + 1 -
  // 4 = before - 3.
  long before = sim::LiveObjects();
  ZYNIDbsViewsOfComponent_var first(static_cast<ZYNBaseUnknown*>(view));
  ASSERT_TRUE(first);
  EXPECT_EQ(sim::LiveObjects(), before + 1);  // the extension was made
  ZYNIDbsViewsOfComponent_var second(static_cast<ZYNBaseUnknown*>(view));
  EXPECT_EQ(first.get(), second.get());
  EXPECT_EQ(sim::LiveObjects(), before + 1);  // and only once
  EXPECT_EQ(first->GetImpl(), view);
  // Both handles are emptied before the erase, so that the test has no reference left on the
  // extension when the view goes.
  first = nullptr;
  second = nullptr;
  EXPECT_EQ(sim::LiveObjects(), before + 1);  // kept for the view's life
  sheet2->Get<SheetFacet>()->views.erase(sheet2->Get<SheetFacet>()->views.begin());
  EXPECT_EQ(sim::LiveObjects(), before - 3);  // the view, its two facets and the extension are gone
}

TEST_F(ViewsOfComponent, DefaultFilterRejectsViewTypes12And14Only) {
  // A default-constructed filter is not the same as no filter: it drops "Section" (12) and "Cut"
  // (14) and leaves five of the seven views, while the null filter further down keeps all seven.
  ZYNDbsViewsOfComponentFilter filter;
  ZYNListValZYNBaseUnknown_var out;
  ASSERT_EQ(List(drawing, 2, out, &filter), S_OK);
  EXPECT_EQ(Names(out), (std::vector<std::string>{"Front", "Unfolded", "Main", "Left", "Detail A"}));
  out.RemoveAll();
  ASSERT_EQ(List(drawing, 4, out, nullptr), S_OK);
  EXPECT_EQ(Names(out), (std::vector<std::string>{"Front", "Section", "Unfolded", "Main", "Cut", "Left", "Detail A"}));
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(ViewsOfComponent, EachFilterFlagRejectsItsViews) {
  struct Row {
    bool details, type13, type0, types12And14;
    // Expected names per sheet. In the loop below, plain sheet1 and sheet2 are still the fixture's
    // objects, and these are reached through row.
    std::vector<std::string> sheet1, sheet2;
  };
  const Row rows[] = {
      {false, false, false, false, {"Front", "Section", "Unfolded", "Main", "Cut"}, {"Left", "Detail A"}},
      {true, false, false, false, {"Front", "Section", "Unfolded", "Main", "Cut"}, {"Left"}},
      {false, true, false, false, {"Front", "Section", "Main", "Cut"}, {"Left", "Detail A"}},
      {false, false, true, false, {"Front", "Section", "Unfolded", "Cut"}, {"Left", "Detail A"}},
      {false, false, false, true, {"Front", "Unfolded", "Main"}, {"Left", "Detail A"}},
      {true, true, true, true, {"Front"}, {"Left"}},
  };
  for (const Row& row : rows) {
    ZYNDbsViewsOfComponentFilter filter;
    // All four flags are set in every row, so the defaults of the filter have no influence here.
    // The first row shows that a filter with no flag set rejects nothing.
    filter.ExcludeDetails = row.details;
    filter.ExcludeViewType13 = row.type13;
    filter.ExcludeViewType0 = row.type0;
    filter.ExcludeViewTypes12And14 = row.types12And14;
    // List 3 is left out because it does not follow these rows; the test of a view's own answers
    // expects it to be empty.
    for (int k : {1, 2, 4}) {
      ZYNListValZYNBaseUnknown_var a, b;
      EXPECT_EQ(List(sheet1, k, a, &filter), S_OK);
      EXPECT_EQ(List(sheet2, k, b, &filter), S_OK);
      EXPECT_EQ(Names(a), row.sheet1) << "list " << k;
      EXPECT_EQ(Names(b), row.sheet2) << "list " << k;
    }
  }
}

TEST_F(ViewsOfComponent, ListsAppendAndRemoveDuplicatesOverTheWholeList) {
  // A view already in the caller's list, and a view listed by two sheets.
  Object* front = sheet1->Get<SheetFacet>()->views[0].get();
  auto* views2 = sheet2->Get<SheetViewsFacet>();
  // Index 1 belongs to GetViewList2, as the arrays count from zero. The explicit list gives
  // Sheet.2 the views "Left" and "Front", which is why "Detail A" is absent from the result.
  views2->explicitList[1] = true;
  views2->lists[1] = {sheet2->Get<SheetFacet>()->views[0].get(), front};
  ZYNListValZYNBaseUnknown_var out;
  out.Append(ZYNBaseUnknown_var(front));
  out.Append(ZYNBaseUnknown_var(sheet1));  // an entry of the caller stays
  ASSERT_EQ(List(drawing, 2, out, nullptr), S_OK);
  // "Front" arrives three times, from the caller, Sheet.1 and Sheet.2, and keeps its first place.
  // The caller's sheet is not a view, yet it stays second.
  EXPECT_EQ(Names(out), (std::vector<std::string>{"Front", "Sheet.1", "Section", "Unfolded", "Main", "Cut", "Left"}));
}

TEST_F(ViewsOfComponent, ViewAnswersItselfInListsOneTwoFourAndNeverInThree) {
  Object* front = sheet1->Get<SheetFacet>()->views[0].get();
  for (int k = 1; k <= 4; ++k) {
    ZYNListValZYNBaseUnknown_var out;
    // List 3 also answers S_OK: having nothing to give is a success, not an error.
    EXPECT_EQ(List(front, k, out, nullptr), S_OK);
    EXPECT_EQ(out.Size(), k == 3 ? 0 : 1) << "list " << k;
  }
  // A rejected view is no failure.
  Object* cut = sheet1->Get<SheetFacet>()->views[4].get();
  // The default filter rejects type 14, so "Cut" leaves even its own list empty.
  ZYNDbsViewsOfComponentFilter filter;
  ZYNListValZYNBaseUnknown_var out;
  EXPECT_EQ(List(cut, 2, out, &filter), S_OK);
  EXPECT_EQ(out.Size(), 0);
  ZYNListValZYNBaseUnknown_var list3;
  EXPECT_EQ(List(drawing, 3, list3, nullptr), S_OK);
  EXPECT_EQ(list3.Size(), 0);
}

TEST_F(ViewsOfComponent, EveryImplementationIsAProvider) {
  sim::Ref<Object> layout = NewDrawing("Layout", "Layout2DL");
  Object* sheet = AddSheet(*layout, "S", false, "Sheet2DL");
  Object* view = AddView(*sheet, "V", 1, "View2DL");
  // The spelled-out element type turns each Object pointer into a ZYNBaseUnknown pointer, which is
  // what the handle's constructor is given.
  for (ZYNBaseUnknown* o : std::vector<ZYNBaseUnknown*>{drawing.get(), layout.get(), sheet1, sheet, view, detail}) {
    ZYNIDbsViewsOfComponent_var voc(o);
    ASSERT_TRUE(voc);
    EXPECT_EQ(voc->IsViewsOfComponentProvider(), 1);
  }
}

// The view added here has type 1, which no type flag rejects, so it is the sheet being a detail
// sheet (the true passed to AddSheet) that empties the list. Without a filter the same view is
// listed.
TEST_F(ViewsOfComponent, DetailSheetContributesNothingWhenDetailsAreExcluded) {
  Object* details = AddSheet(*drawing, "Detail.1", true);
  AddView(*details, "Plain view on a detail sheet", 1);
  ZYNDbsViewsOfComponentFilter filter;
  filter.ExcludeDetails = true;
  ZYNListValZYNBaseUnknown_var out;
  EXPECT_EQ(List(details, 2, out, &filter), S_OK);
  EXPECT_EQ(out.Size(), 0);
  EXPECT_EQ(List(details, 2, out, nullptr), S_OK);
  EXPECT_EQ(Names(out), (std::vector<std::string>{"Plain view on a detail sheet"}));
}

TEST_F(ViewsOfComponent, MemberWithoutInterfaceIsReportedAndSkipped) {
  // A member that is not a view (no ZYNIView) under a view late type, and one
  // whose late type has no implementation at all.
  Object* odd = AddForeignMember(*sheet2, "Odd", "View");
  AddForeignMember(*sheet2, "Stranger", "Stranger");
  // The default filter is needed for the first half: it makes the code read each view's type,
  // which "Odd" cannot supply.
  ZYNDbsViewsOfComponentFilter filter;
  ZYNListValZYNBaseUnknown_var out;
  EXPECT_EQ(List(sheet2, 2, out, &filter), S_OK);
  EXPECT_EQ(Names(out), (std::vector<std::string>{"Left", "Detail A"}));
  // "Odd" was asked for ZYNIView (filter on types) and "Stranger" for the
  // views-of-component interface: two null-handler assertions.
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 2);
  out.RemoveAll();
  EXPECT_EQ(List(sheet2, 2, out, nullptr), S_OK);
  // With no filter the type is not read, so "Odd" is listed like a view. "Stranger" is still
  // skipped, as it has no implementation to ask.
  EXPECT_EQ(Names(out), (std::vector<std::string>{"Left", "Detail A", "Odd"}));
  (void)odd;
}

TEST_F(ViewsOfComponent, DrawingSkipsAFailingSheetButASheetStopsAtAFailingView) {
  // A view whose own answer fails: made by a sheet-level member that is a sheet.
  Object* inner = AddSheet(*drawing, "Inner");
  // Makes list 2 of "Inner" fail. Since "Inner" is also a sheet of the drawing, it fails twice in
  // the drawing's run: once as a member of Sheet.2 and once by itself.
  inner->Get<SheetViewsFacet>()->failure[1] = E_FAIL;
  // Sheet.2 lists the failing "view" (a sheet) between two views.
  auto* views2 = sheet2->Get<SheetViewsFacet>();
  views2->explicitList[1] = true;
  views2->lists[1] = {sheet2->Get<SheetFacet>()->views[0].get(), inner, sheet2->Get<SheetFacet>()->views[1].get()};

  ZYNListValZYNBaseUnknown_var fromSheet;
  // The member's E_FAIL does not come through; the sheet answers E_UNEXPECTED. "Detail A" stands
  // after the failing member and is not reached.
  EXPECT_EQ(List(sheet2, 2, fromSheet, nullptr), E_UNEXPECTED);
  EXPECT_EQ(Names(fromSheet), (std::vector<std::string>{"Left"}));  // what came before stays

  sim::Journal::Clear();
  ZYNListValZYNBaseUnknown_var fromDrawing;
  EXPECT_EQ(List(drawing, 2, fromDrawing, nullptr), S_OK);
  // "Left" is missing although the sheet alone returned it above: what a failing sheet gathered
  // does not reach the drawing's list.
  EXPECT_EQ(Names(fromDrawing), (std::vector<std::string>{"Front", "Section", "Unfolded", "Main", "Cut"}));
  // Sheet.2 failed (after its own assertions) and "Inner" failed: reported, skipped.
  EXPECT_GE(zyntest::FalseAssertions(), 2);
}

TEST_F(ViewsOfComponent, DrawingWithoutSheetsFailsAndLeavesTheListUnchanged) {
  sim::Ref<Object> empty = NewDrawing("Empty");
  ZYNListValZYNBaseUnknown_var out;
  out.Append(ZYNBaseUnknown_var(sheet1));
  // A drawing with no sheets is an error, unlike a sheet or view with nothing to list, which
  // answers S_OK. The caller's own entry survives it.
  EXPECT_EQ(List(empty, 2, out, nullptr), E_UNEXPECTED);
  EXPECT_EQ(Names(out), (std::vector<std::string>{"Sheet.1"}));
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
}

TEST_F(ViewsOfComponent, ObjectsWithoutThePlatformInterfacesFail) {
  // Objects of the registered late types that lack ZYNIDrawing, ZYNIDftSheetViews or ZYNISheet.
  sim::Ref<Object> notADrawing = Object::Make("DrwDrawing");
  sim::Ref<Object> notASheet = Object::Make("Sheet");
  ZYNListValZYNBaseUnknown_var out;
  // The late types are registered, so the interface query in List succeeds and the failure comes
  // from inside the implementation. Each of the three calls adds one null-handler assertion.
  EXPECT_EQ(List(notADrawing, 1, out, nullptr), E_UNEXPECTED);
  EXPECT_EQ(List(notASheet, 1, out, nullptr), E_UNEXPECTED);
  ZYNDbsViewsOfComponentFilter filter;
  // Excluding details makes the implementation ask what kind of sheet it has, so this call fails
  // on a different interface from the one before.
  filter.ExcludeDetails = true;
  EXPECT_EQ(List(notASheet, 1, out, &filter), E_UNEXPECTED);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 3);
  EXPECT_EQ(out.Size(), 0);
  // A sheet whose platform list fails.
  sheet1->Get<SheetViewsFacet>()->failure[3] = E_FAIL;
  // Index 3 stands for list 4. The platform's E_FAIL becomes E_UNEXPECTED and is reported as a
  // false assertion, not as a null handler.
  EXPECT_EQ(List(sheet1, 4, out, nullptr), E_UNEXPECTED);
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
}

}  // namespace

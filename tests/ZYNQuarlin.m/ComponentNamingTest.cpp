// Naming contexts of filters, sheets and views: the peers a name is compared
// with, the settings that switch the check off, and the object's name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SimDrafting.h"
#include "SimKnowledge.h"
#include "SimNaming.h"
#include "SimSettings.h"
#include "ZYNDictionary.h"
#include "ZYNIDbsComponentNaming.h"
#include "ZYNIDbsContextSpecific.h"
#include "ZynTest.h"

namespace {

using sim::Object;
using namespace sim::drafting;

// Flattens a peer list into names so that one comparison checks both its content and its order. An
// entry whose handle is null, or whose implementation is no sim::Object, becomes "?" rather than
// being dropped, so the count still shows.
std::vector<std::string> Names(const ZYNListValZYNBaseUnknown_var& list) {
  std::vector<std::string> out;
  for (const ZYNBaseUnknown_var& v : list) {
    auto* o = dynamic_cast<Object*>(v.get() ? v->GetImpl() : nullptr);
    out.push_back(o ? o->name : "?");
  }
  return out;
}

// What the view-context library would answer for a 2D-layout view.
class SheetOnlyContext : public ZYNIDbsContextSpecific {
 public:
  HRESULT SetConverterBaseView(ZYNDrwCoordConverter&) override { return E_NOTIMPL; }
  // The one answer with content: the other getters fail or give null, so a layout view that gets
  // its peers through this context can have them only from its sheet.
  ZYNISheet_var GetSheet() override { return ZYNISheet_var(static_cast<ZYNBaseUnknown*>(sheet)); }
  ZYNIDrawing_var GetDrawing() override { return nullptr; }
  HRESULT ReservedOperation1() override { return E_NOTIMPL; }
  HRESULT GetVisuBounds(std::uint64_t, std::uintptr_t, ZYN2DBoundingBox&) override { return E_NOTIMPL; }
  HRESULT GetSupportPlane(ZYNMathPlane&) override { return E_NOTIMPL; }
  HRESULT ReservedOperation2() override { return E_NOTIMPL; }
  bool IsContextSpecific() override { return true; }
  // Not owned, and null until set, so the fixture fills it in right after adding the context to a
  // view.
  Object* sheet = nullptr;
};

// Drawing: Sheet.1 (Front, Top), Sheet.2 (Left); Layout: Sheet2DL (View2DL
// "Iso") and filters F1, F2.
class ComponentNaming : public ::testing::Test {
 protected:
  ComponentNaming() : drawing(NewDrawing("Drawing1")), layout(NewDrawing("Layout1", "Layout2DL")) {
    sheet1 = AddSheet(*drawing, "Sheet.1");
    front = AddView(*sheet1, "Front", 1);
    AddView(*sheet1, "Top", 4);
    sheet2 = AddSheet(*drawing, "Sheet.2");
    AddView(*sheet2, "Left", 2);
    layoutSheet = AddSheet(*layout, "LSheet", false, "Sheet2DL");
    iso = AddView(*layoutSheet, "Iso", 8, "View2DL");
    // Without a context a 2D-layout view cannot be named; the section in
    // MissingPathOrInterfacesAreAssertedAndUnexpected gets none and fails for that reason.
    iso->Add<SheetOnlyContext>()->sheet = layoutSheet;
    f1 = sim::naming::AddFilter(*layout, "F1");
    sim::naming::AddFilter(*layout, "F2");
    // Switches on all three checks in both repositories, six settings in all, so a test can change
    // one key and see the effect of that key alone.
    for (const char* repo : {"DraftingOptions", "ZYN2DLToolsOptions"})
      for (const char* key : {"SheetNameUnicitySetting", "ViewNameUnicitySetting", "FilterNameUnicitySetting"})
        sim::settings::SetInt(repo, key, 1);
  }
  // The objects are given from the outermost inwards, such as drawing, sheet, view. The naming
  // code looks for the owner of the peers in this path, so leaving it out makes the call fail.
  static ZYNPathElement PathOf(std::initializer_list<ZYNBaseUnknown*> objects) {
    ZYNPathElement path;
    for (ZYNBaseUnknown* o : objects) path.AddChildElement(o);
    return path;
  }
  static ZYNIDbsComponentNaming_var Naming(Object* o) {
    return ZYNIDbsComponentNaming_var(static_cast<ZYNBaseUnknown*>(o));
  }
  sim::Ref<Object> drawing, layout;
  // These have no initialisers, so the constructor body must assign each of them before a test
  // reads it.
  Object *sheet1, *sheet2, *front, *layoutSheet, *iso, *f1;
};

TEST_F(ComponentNaming, RegisteredOnTheLateTypes) {
  struct Row {
    const char* lateType;
    const char* implementation;
  };
  const Row rows[] = {{"Filter2DL", "ZYNEFilter2DLDbsComponentNaming"}, {"Sheet", "ZYNESheetDbsComponentNaming"},
                      {"Sheet2DL", "ZYNESheetDbsComponentNaming"},      {"View", "ZYNEViewDbsComponentNaming"},
                      {"View2DL", "ZYNEViewDbsComponentNaming"},        {"Section2DL", "ZYNEViewDbsComponentNaming"}};
  std::vector<ZYNDictionaryEntry> entries = ZYNListDictionary();
  for (const Row& row : rows) {
    bool found = false;
    // The loop goes on after a match, so a second entry for the same type with another
    // implementation would fail too.
    for (const ZYNDictionaryEntry& e : entries)
      if (e.lateType == row.lateType && e.interfaceName == "ZYNIDbsComponentNaming") {
        EXPECT_EQ(e.implementation, row.implementation) << row.lateType;
        found = true;
      }
    // Needed because the check inside the loop does not run when the entry is missing, and the row
    // would then pass unnoticed.
    EXPECT_TRUE(found) << row.lateType;
  }
  const ZYNMetaClass* meta = ZYNMetaClass::Find("ZYNEViewDbsComponentNaming");
  ASSERT_NE(meta, nullptr);
  EXPECT_EQ(meta->GetKind(), ZYNMetaKind_DataExtension);
  // The dictionary rows above also give this implementation to "View", but the meta-class lists
  // just the two 2D-layout types.
  EXPECT_EQ(meta->GetExtendedLateTypes(), (std::vector<std::string>{"View2DL", "Section2DL"}));
}

TEST_F(ComponentNaming, SheetsAndFiltersAreComparedWithEveryPeerThemselvesIncluded) {
  ZYNListValZYNBaseUnknown_var out;
  ZYNPathElement sheetPath = PathOf({drawing, sheet1});
  EXPECT_EQ(Naming(sheet1)->GetComponentsToCompareWith(&sheetPath, 1, out), S_OK);
  // The object being named is in its own peer list, so code that looks for duplicates has to leave
  // it out by identity, not by name.
  EXPECT_EQ(Names(out), (std::vector<std::string>{"Sheet.1", "Sheet.2"}));
  ZYNPathElement filterPath = PathOf({layout, f1});
  // The list still holds the two sheets here; the exact match below shows that a call replaces the
  // content and does not append to it.
  EXPECT_EQ(Naming(f1)->GetComponentsToCompareWith(&filterPath, 1, out), S_OK);
  EXPECT_EQ(Names(out), (std::vector<std::string>{"F1", "F2"}));
  EXPECT_EQ(Naming(sheet1)->NeedsNameInitialization(), S_FALSE);
  EXPECT_EQ(Naming(f1)->NeedsNameInitialization(), S_FALSE);
}

TEST_F(ComponentNaming, NullFilterEntryIsReportedAndSkipped) {
  // The null goes in between F2 and F3, so finding F3 in the result proves that the walk goes on
  // past it.
  sim::naming::VisuFilters(*layout).filters.emplace_back(nullptr);
  sim::naming::AddFilter(*layout, "F3");
  ZYNListValZYNBaseUnknown_var out;
  ZYNPathElement filterPath = PathOf({layout, f1});
  EXPECT_EQ(Naming(f1)->GetComponentsToCompareWith(&filterPath, 0, out), S_OK);
  EXPECT_EQ(Names(out), (std::vector<std::string>{"F1", "F2", "F3"}));
  // One null entry gives one assertion, while the call itself still returns S_OK.
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
}

TEST_F(ComponentNaming, ViewScopeIsTheOwnSheetOrTheWholeDrawing) {
  ZYNListValZYNBaseUnknown_var out;
  ZYNPathElement path = PathOf({drawing, sheet1, front});
  EXPECT_EQ(Naming(front)->GetComponentsToCompareWith(&path, 1, out), S_OK);
  EXPECT_EQ(Names(out), (std::vector<std::string>{"Front", "Top"}));
  // With 1 the scope widens from the view's sheet to the whole drawing, which adds "Left" from
  // Sheet.2 after the views of Sheet.1.
  sim::settings::SetInt("DraftingOptions", "ViewNameUnicityScopeSetting", 1);
  EXPECT_EQ(Naming(front)->GetComponentsToCompareWith(&path, 1, out), S_OK);
  EXPECT_EQ(Names(out), (std::vector<std::string>{"Front", "Top", "Left"}));
  // Without the flag the scope is not read.
  EXPECT_EQ(Naming(front)->GetComponentsToCompareWith(&path, 0, out), S_OK);
  EXPECT_EQ(Names(out), (std::vector<std::string>{"Front", "Top"}));
}

TEST_F(ComponentNaming, UnicitySettingOffOrUnreadGivesSFalseAndAnEmptyList) {
  struct Row {
    Object* object;
    const char* repository;
    const char* key;
    bool remove;
  };
  // Each row has its own pair of repository and key, so what an earlier row switched off does not
  // affect a later one.
  const Row rows[] = {{sheet1, "DraftingOptions", "SheetNameUnicitySetting", false},
                      {front, "DraftingOptions", "ViewNameUnicitySetting", true},
                      {iso, "ZYN2DLToolsOptions", "ViewNameUnicitySetting", false},
                      {f1, "ZYN2DLToolsOptions", "FilterNameUnicitySetting", true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.object->name);
    ZYNPathElement path = row.object == f1    ? PathOf({layout, f1})
                          : row.object == iso ? PathOf({layout, layoutSheet, iso})
                                              : PathOf({drawing, sheet1, row.object});
    // A removed key counts as a check that is off, just like the value 0. A repository that is
    // missing altogether is an error instead, as LayoutViewReadsTheLayoutRepository shows.
    if (row.remove)
      sim::settings::Remove(row.repository, row.key);
    else
      sim::settings::SetInt(row.repository, row.key, 0);
    ZYNListValZYNBaseUnknown_var out;
    out.Append(ZYNBaseUnknown_var(static_cast<ZYNBaseUnknown*>(sheet2)));  // stale entry
    EXPECT_EQ(Naming(row.object)->GetComponentsToCompareWith(&path, 1, out), S_FALSE);
    // The list is emptied even when the check is off, so a caller that ignores S_FALSE does not
    // compare with old peers.
    EXPECT_EQ(out.Size(), 0);
    // The flag off builds the list whatever the setting says.
    EXPECT_EQ(Naming(row.object)->GetComponentsToCompareWith(&path, 0, out), S_OK);
    EXPECT_GT(out.Size(), 0);
  }
}

TEST_F(ComponentNaming, LayoutViewReadsTheLayoutRepository) {
  // Were the layout view to read this repository, the call below would return S_FALSE; S_OK shows
  // that it reads its own.
  sim::settings::SetInt("DraftingOptions", "ViewNameUnicitySetting", 0);
  ZYNListValZYNBaseUnknown_var out;
  ZYNPathElement path = PathOf({layout, layoutSheet, iso});
  EXPECT_EQ(Naming(iso)->GetComponentsToCompareWith(&path, 1, out), S_OK);
  EXPECT_EQ(Names(out), (std::vector<std::string>{"Iso"}));
  sim::settings::SetMissing("ZYN2DLToolsOptions");
  EXPECT_EQ(Naming(iso)->GetComponentsToCompareWith(&path, 1, out), E_UNEXPECTED);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
}

TEST_F(ComponentNaming, MissingPathOrInterfacesAreAssertedAndUnexpected) {
  ZYNListValZYNBaseUnknown_var out;
  EXPECT_EQ(Naming(sheet1)->GetComponentsToCompareWith(nullptr, 1, out), E_UNEXPECTED);
  EXPECT_EQ(Naming(front)->GetComponentsToCompareWith(nullptr, 1, out), E_UNEXPECTED);
  EXPECT_EQ(Naming(f1)->GetComponentsToCompareWith(nullptr, 0, out), E_UNEXPECTED);
  // One assertion for each of the three null paths, whether the flag is 1 or 0.
  EXPECT_EQ(zyntest::PointerAssertions(), 3);
  // A path without the filters' owner.
  ZYNPathElement bare = PathOf({f1});
  EXPECT_EQ(Naming(f1)->GetComponentsToCompareWith(&bare, 0, out), E_UNEXPECTED);
  // A section of a 2D layout without a view context from elsewhere.
  Object* section = AddView(*layoutSheet, "Section", 1, "Section2DL");
  ZYNPathElement sectionPath = PathOf({layout, layoutSheet, section});
  EXPECT_EQ(Naming(section)->GetComponentsToCompareWith(&sectionPath, 0, out), E_UNEXPECTED);
  EXPECT_EQ(Naming(section)->NeedsNameInitialization(), E_UNEXPECTED);
  // One each for the path without an owner and for the two calls on the section.
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 3);
}

TEST_F(ComponentNaming, ViewNeedsInitialisationForItsTypesOnly) {
  const int types[] = {0, 1, 6, 7, 8, 9, 10, 11, 12, 16, 17};
  for (int type : types) {
    // The type is changed on the same view each time, so the answer has to follow the current
    // value.
    front->Get<ViewFacet>()->viewType = type;
    bool expected = type == 7 || type == 9 || type == 10 || type == 11 || type == 16;
    EXPECT_EQ(Naming(front)->NeedsNameInitialization(), expected ? S_OK : S_FALSE) << type;
  }
}

TEST_F(ComponentNaming, ObjectNameGivesTheLookupsAnswer) {
  sim::knowledge::SetAlias(*front, "Front view");
  ZYNUnicodeString name("kept");
  // The alias wins over the object's own name "Front".
  EXPECT_EQ(Naming(front)->GetObjectName(name), S_OK);
  EXPECT_EQ(name, ZYNUnicodeString("Front view"));
  EXPECT_EQ(Naming(sheet1)->GetObjectName(name), S_OK);  // its display name
  EXPECT_EQ(name, ZYNUnicodeString("Sheet.1"));
  // A filter with neither an alias nor a display name: the failure is passed on.
  f1->Remove(IID_ZYNIAlias);
  name = ZYNUnicodeString("kept");
  // On failure the caller's string keeps its old text, so the result must be checked before the
  // name is used.
  EXPECT_EQ(Naming(f1)->GetObjectName(name), E_FAIL);
  EXPECT_EQ(name, ZYNUnicodeString("kept"));
}

}  // namespace

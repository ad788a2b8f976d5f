// The availability answers of views and sheets, registered on "View" and
// "Sheet" and reached through QueryInterface: the view-text rules over the
// library's own view-text access, the other rows still the adapters'.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContextualMenuInfosFixture.h"
#include "SimViewGeometry.h"
#include "ZYNDictionary.h"
#include "ZYNESheetCtxMnuInfos.h"
#include "ZYNEViewContextualMenuInfos.h"

namespace {

using namespace menuinfos;
using sim::Object;
using namespace sim::drafting;

// The handle's constructor from the base pointer asks the object for the interface, so the handle
// is empty when the object does not answer it. Callers that go on to use it check for that first.
ZYNIDftContextualMenuInfos_var InfosOf(Object* object) {
  return ZYNIDftContextualMenuInfos_var(static_cast<ZYNBaseUnknown*>(object));
}

TEST(ViewSheetCtxMnuInfosRegistration, EachClassIsADataExtensionOfItsLateTypeWithItsFactory) {
  const struct {
    const char* className;
    const char* lateType;
    ZYNFactory factory;
  } classes[] = {
      {"ZYNEViewContextualMenuInfos", "View", &CreateBOAZYNIDftContextualMenuInfosZYNEViewContextualMenuInfos},
      {"ZYNESheetCtxMnuInfos", "Sheet", &CreateBOAZYNIDftContextualMenuInfosZYNESheetCtxMnuInfos},
  };
  const std::vector<ZYNDictionaryEntry> entries = ZYNListDictionary();
  for (const auto& c : classes) {
    SCOPED_TRACE(c.className);
    const ZYNMetaClass* meta = ZYNMetaClass::Find(c.className);
    ASSERT_NE(meta, nullptr);
    EXPECT_EQ(meta->GetKind(), ZYNMetaKind_DataExtension);
    EXPECT_STREQ(meta->GetLateType(), c.lateType);
    EXPECT_STREQ(meta->GetFramework(), "Quarlin");
    ASSERT_NE(meta->GetBase(), nullptr);
    EXPECT_STREQ(meta->GetBase()->GetClassName(), "ZYNIDftContextualMenuInfos");
    EXPECT_TRUE(meta->GetExtendedLateTypes().empty());
    // Counting the matches matters because the checks inside the loop pass silently when there is
    // no entry. A missing registration leaves 0 here and a doubled one gives 2, and both fail the
    // check below.
    int listed = 0;
    for (const ZYNDictionaryEntry& e : entries)
      if (e.implementation == c.className) {
        ++listed;
        EXPECT_EQ(e.lateType, c.lateType);
        EXPECT_EQ(e.interfaceName, "ZYNIDftContextualMenuInfos");
        EXPECT_EQ(e.module, "ZYNQuarlin");
        EXPECT_TRUE(e.condition.empty());
      }
    EXPECT_EQ(listed, 1);
    // The factory hands over one reference, which the test gives back with the Release at the end
    // of the loop body.
    ZYNBaseUnknown* made = c.factory();
    ASSERT_NE(made, nullptr);
    EXPECT_STREQ(made->IsA(), c.className);
    made->Release();
  }
}

// A sheet with a front view as the platform makes them: the view carries
// its lock and may carry a view text.
class ViewSheetCtxMnuInfos : public ::testing::Test {
 protected:
  ViewSheetCtxMnuInfos() : drawing(NewDrawing("Drawing")) {
    sheet = AddSheet(*drawing, "Sheet.1");
    view = AddFrontView("Front");
  }
  // Even with `text` false the view gets its view-text access, only without a text in it. That
  // keeps "has no text" (S_FALSE) apart from "has no access" (E_UNEXPECTED), which the bare view
  // below covers.
  Object* AddFrontView(const std::string& name, ZYNDrwViewType type = ZYNDrwViewFront, bool locked = false,
                       bool text = false) {
    Object* v = AddView(*sheet, name, type);
    v->Add<DrwLockFacet>()->locked = locked;
    AllowViewText(*v, text);
    return v;
  }
  // Only the drawing is held by a counted reference. The sheet and the view are plain pointers
  // into it, so it has to live as long as they are used.
  sim::Ref<Object> drawing;
  Object* sheet;
  Object* view;
};

TEST_F(ViewSheetCtxMnuInfos, AViewMayGetAViewTextWhenItHasNoneAndNothingForbidsIt) {
  struct Case {
    const char* what;
    ZYNDrwViewType type;
    bool locked;
    bool text;
    bool veto;
    HRESULT expected;
  };
  // The rows also fix the order of the rules: the view type comes before lock and text. Type 13 is
  // locked and type 14 has a text, yet both answer E_NOTIMPL and not the S_FALSE that a front view
  // gives in those states.
  const Case cases[] = {
      {"an unlocked view without text", ZYNDrwViewFront, false, false, false, S_OK},
      {"a view with a text", ZYNDrwViewFront, false, true, false, S_FALSE},
      {"a locked view", ZYNDrwViewFront, true, false, false, S_FALSE},
      {"the editor refuses AddViewName", ZYNDrwViewFront, false, false, true, S_FALSE},
      {"view type 0", 0, false, false, false, E_NOTIMPL},
      {"view type 12", 12, false, false, false, E_NOTIMPL},
      {"view type 13", 13, true, false, false, E_NOTIMPL},
      {"view type 14", 14, false, true, false, E_NOTIMPL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Object* v = AddFrontView(c.what, c.type, c.locked, c.text);
    if (c.veto) AddJudge(*v)->refused = {"AddViewName"};
    ZYNIDftContextualMenuInfos_var infos = InfosOf(v);
    ASSERT_TRUE(infos);
    EXPECT_STREQ(infos->IsA(), "ZYNEViewContextualMenuInfos");
    EXPECT_EQ(infos->AllowAddViewText(), c.expected);
    // The lock is answered whatever the view type: the locked view of type 13 gives S_OK here
    // although its view-text row is E_NOTIMPL.
    EXPECT_EQ(infos->IsLocked(), c.locked ? S_OK : S_FALSE);
  }
  EXPECT_TRUE(zyntest::Assertions().empty());

  // A view without the platform's view text has no view-text access.
  Object* bare = AddView(*sheet, "Bare");
  // The lock facet is added as for the other views, so the missing view-text access is the only
  // difference that can cause E_UNEXPECTED.
  bare->Add<DrwLockFacet>();
  EXPECT_EQ(InfosOf(bare)->AllowAddViewText(), E_UNEXPECTED);
  // The list was empty after the loop, so this one assertion comes from the bare view alone.
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
}

TEST_F(ViewSheetCtxMnuInfos, ViewTextsOfAViewMayBeAlignedWhenItHasOneAndIsNotLocked) {
  struct Case {
    const char* what;
    ZYNDrwViewType type;
    bool locked;
    bool text;
    bool detail;
    HRESULT expected;
  };
  const Case cases[] = {
      {"a view with a text", ZYNDrwViewFront, false, true, false, S_OK},
      {"a view without", ZYNDrwViewFront, false, false, false, S_FALSE},
      {"a locked view with a text", ZYNDrwViewFront, true, true, false, S_FALSE},
      {"a detail view", ZYNDrwViewFront, false, true, true, E_NOTIMPL},
      {"view type 12", 12, false, true, false, E_NOTIMPL},
      {"view type 14", 14, false, true, false, E_NOTIMPL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Object* v = AddFrontView(c.what, c.type, c.locked, c.text);
    // The type stays front and the view is unlocked with a text, so without this facet the row
    // would answer S_OK. The facet alone turns it into E_NOTIMPL.
    if (c.detail) v->Add<DetailFacet>()->sheet = sheet;
    EXPECT_EQ(InfosOf(v)->AllowViewTextAlignment(), c.expected);
  }
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(ViewSheetCtxMnuInfos, TheViewsOtherRowsAreTheViewAdaptersOrTheViewsOwn) {
  ZYNIDftContextualMenuInfos_var infos = InfosOf(view);
  EXPECT_EQ(infos->AllowForcePickMode(), S_OK);  // the adapter's: unlocked, no veto
  EXPECT_EQ(infos->AllowDisplayView(), E_NOTIMPL);
  EXPECT_EQ(infos->AllowRefreshOfAttributeDisplay(), S_OK);  // a view always refreshes its attributes
  // Starting at 0 shows that the call itself wrote the 1 checked below.
  unsigned char replaceable = 0;
  EXPECT_EQ(infos->IsReferenceReplaceableByLatestRev(replaceable), S_OK);
  EXPECT_EQ(replaceable, 1);
  EXPECT_EQ(infos->IsExplodable(), E_NOTIMPL);
}

TEST_F(ViewSheetCtxMnuInfos, ASheetAnswersTheAlignmentOfItsViewsTextsAndNoLock) {
  struct ViewSetup {
    bool locked;
    bool text;
  };
  struct Case {
    const char* what;
    std::vector<ViewSetup> views;
    bool detailSheet;
    HRESULT expected;
  };
  // An unlocked view and a view with a text are both needed, but they need not be the same view.
  // In the fourth row the first view is unlocked without text and the second is locked with one,
  // and the sheet still answers S_OK. A single locked view with a text lacks the unlocked one and
  // gives S_FALSE.
  const Case cases[] = {
      {"no views", {}, false, E_NOTIMPL},
      {"views without texts", {{false, false}, {false, false}}, false, S_FALSE},
      {"a locked view, then one with a text", {{true, false}, {false, true}}, false, S_OK},
      {"a view without text, then a locked one with a text", {{false, false}, {true, true}}, false, S_OK},
      {"one locked view with a text", {{true, true}}, false, S_FALSE},
      // A detail sheet contributes no views.
      {"a detail sheet", {{false, true}}, true, E_NOTIMPL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Object* s = AddSheet(*drawing, c.what, c.detailSheet);
    // Raised before use, so the views of each sheet are named from View.1 on.
    int n = 0;
    for (const ViewSetup& setup : c.views) {
      Object* v = AddView(*s, "View." + std::to_string(++n));
      v->Add<DrwLockFacet>()->locked = setup.locked;
      AllowViewText(*v, setup.text);
    }
    ZYNIDftContextualMenuInfos_var infos = InfosOf(s);
    ASSERT_TRUE(infos);
    EXPECT_STREQ(infos->IsA(), "ZYNESheetCtxMnuInfos");
    EXPECT_EQ(infos->AllowViewTextAlignment(), c.expected);
    // The sheet gives no lock answer even in the rows where its views are locked.
    EXPECT_EQ(infos->IsLocked(), E_NOTIMPL);
    EXPECT_EQ(infos->AllowForcePickMode(), S_OK);  // a sheet always allows force pick mode
  }
  EXPECT_TRUE(zyntest::Assertions().empty());
}

}  // namespace

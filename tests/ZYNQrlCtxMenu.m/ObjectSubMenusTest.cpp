// The view and detail sub-menus: selections against the printed chain, the
// answer tallies, the extension interface and the registration.
#include <functional>
#include <vector>

#include "SubMenuFixture.h"
#include "ZYNDrwContextualSubMenuAdapt.h"
#include "ZYNIDftCtxSubMenuExtend.h"

namespace submenutest {
namespace {

// Another library's extension of the view sub-menu: appends one starter
// after the head it is given, unless told to fail.
class ExtendFacet : public ZYNIDftCtxSubMenuExtend {
 public:
  // The call and its arguments are recorded before any early return, so a test can check what was
  // passed even when the extension fails or gets no head. A null head yields S_FALSE, which is not
  // a failure, and adds nothing.
  HRESULT ExtendSubMenu(ZYNCmdAccess* head, ZYNIUIActivate* uiActive) override {
    ++calls;
    givenHead = head;
    givenUIActive = uiActive;
    // A failing answer returns before the chain is touched, so the menu must come out as if no
    // extension existed.
    if (FAILED(answer)) return answer;
    if (!head) return S_FALSE;
    // The head is the first item of the view's chain, so the walk goes to the tail. Linking at the
    // head would cut off the items behind it.
    ZYNCmdAccess* last = head;
    while (last->GetNext()) last = last->GetNext();
    // The header is the same one the multi-view item uses, so the title "ExtensionStr" is what
    // tells this item apart in the printed chain.
    auto* item = new ZYNCmdStarter("ExtensionStr", ZYNCmdAccess::Transient);
    item->SetCommand("MultiViewHdr", 0);
    last->SetNext(item);
    return S_OK;
  }
  int calls = 0;
  // Overwritten on each call, so after an earlier call with a head, a null here proves a later
  // call was made without one.
  ZYNCmdAccess* givenHead = nullptr;
  ZYNIUIActivate* givenUIActive = nullptr;
  // Tests change this between requests to make the same facet fail or succeed.
  HRESULT answer = S_OK;
};

// Builds the printed line of one starter, newline included, so that expectations can be joined
// with +. For example, Starter("ZYNDrwSortStr", "ZYNDrwSortHdr") gives "starter ZYNDrwSortStr ->
// ZYNDrwSortHdr available" and a line end. With false as the last argument the line ends in
// "unavailable".
std::string Starter(const std::string& item, const std::string& header, bool available = true) {
  return "starter " + item + " -> " + header + (available ? " available\n" : " unavailable\n");
}
const std::string kForcePick = Starter("DrwForcePick", "DrwForcePick");
// Force pick has two expected forms because the view menu keeps the item and greys it when no
// selected view says yes, while most other items are dropped.
const std::string kForcePickOff = Starter("DrwForcePick", "DrwForcePick", false);
const std::string kUpgrade = Starter("ZYNDrwViewGeometryUpgradeStr", "ZYNDrwUpgradeHdr");
const std::string kRefresh = Starter("ZYNDrwRefreshAttrDisplayStr", "ZYNDrwRefreshAttrDisplayHdr");
const std::string kAddViewText = Starter("ZYNDrwAddViewTextStr", "ZYNDrwAddViewTextHdr");
const std::string kAlign = Starter("ZYNDrwViewViewTextAlignStdStr", "ZYNDrwViewViewTextAlignStdHdr");
// The separator belongs to this constant because it comes and goes with the reorder item.
const std::string kReorder = "separator ZYNDrwReorderSep\n" + Starter("ZYNDrwReorderViewStr", "ZYNDrwReorderObjectHdr");
const std::string kSort = Starter("ZYNDrwSortStr", "ZYNDrwSortHdr");
// The container line stands for the display-area submenu. It is followed by at least one of the
// three indented items below.
const std::string kAreas = "separator ZYNDrwDisplayAreaSep\ncontainer ZYNQrlDisplayAreaSnu\n";
// The two leading spaces are the printed indent of an item inside the container, so these three
// constants only make sense after kAreas.
const std::string kCapture = "  " + Starter("ZYNDrwCaptureDisplayAreaStr", "ZYNDrwCaptureDisplayAreaHdr");
const std::string kEdit = "  " + Starter("ZYNDrwEditDisplayAreaStr", "ZYNDrwEditDisplayAreaHdr");
const std::string kRemove = "  " + Starter("ZYNDrwRemoveDisplayAreaStr", "ZYNDrwRemoveDisplayAreaHdr");
const std::string kReplaceAll = Starter("ZYNDrwReplaceAllDetailByRevStr", "ZYNDrwReplaceAllDetailByRevHdr");
const std::string kTemplates = Starter("ZYNDrwCreatePLMTemplatesStr", "ZYNDrwCreatePLMTemplatesHdr");

class ObjectSubMenus : public SubMenuTest {
 public:
  // A view of Sheet.1 whose answers are all S_OK, reorderable in the sheet
  // and sortable through two children of one ordered collection, with the
  // standard of the given version.
  Object* NewYesView(const std::string& name, int version = 130) {
    // Every answer is set to yes, so a test that expects an item to be missing must take the
    // reason from the selection, the standard or the context, not from a view that declined.
    Object* view = sim::drafting::AddView(*sheet, name);
    view->Add<Answers>()->AllYes();
    MakeReorderable(*view);
    auto* navigate = view->Add<sim::drafting::NavigateFacet>();
    // Two children with the same context and context id form one collection, which gives the sort
    // item something to order.
    for (int i = 0; i < 2; ++i) {
      Ref<Object> child = Object::Make("DrwChild");
      MakeReorderable(*child);
      navigate->children.emplace_back(child.get());
    }
    // The vector holds a reference to the standard for the length of the test, because SetStandard
    // is handed only a raw pointer.
    kept.push_back(sim::standard::NewStandard(version));
    sim::standard::SetStandard(*view, kept.back().get());
    return view;
  }
  void MakeReorderable(Object& object) {
    auto* reorderable = object.Add<sim::drafting::ReorderableFacet>();
    reorderable->context = sheet;
    // The id is the same for every object prepared here. Together with the shared sheet it makes
    // them members of one collection.
    reorderable->contextId = sim::drafting::ContextId(7);
  }
  std::vector<Ref<Object>> kept;
};

TEST_F(ObjectSubMenus, OneViewAnsweringYesToAllGivesTheWholeMenuInOrder) {
  Object* view = NewYesView("Yes view");
  // The multi-view menu is not part of the Answers facet, so AllYes does not bring it and it has
  // to be attached separately.
  sim::menu::SetMultiViewMenu(view, "MultiViewStr", "MultiViewHdr");
  Select({view});
  // The whole string is compared, so the order of the items and the places of the separators are
  // checked as well as their presence.
  EXPECT_EQ(SubMenu(view), kForcePick + kUpgrade + kRefresh + "separator Separator1\n" + kAddViewText + kAlign +
                               Starter("MultiViewStr", "MultiViewHdr") + kReorder + kSort + kAreas + kCapture + kEdit +
                               kRemove + kReplaceAll + kTemplates);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(ObjectSubMenus, ViewSelectionsAgainstTheirMenus) {
  // Each case selects its own views and returns the one whose sub-menu is requested. The expected
  // text depends on the whole selection, not on that view alone.
  struct Case {
    const char* what;
    std::function<Object*()> arrange;  // selects and answers the picked view
    std::string expected;
  } cases[] = {
      {"two views allow capture and edit, one removes: remove alone",
       [&] {
         Object* a = sim::drafting::AddView(*sheet, "A");
         Object* b = sim::drafting::AddView(*sheet, "B");
         // Capture and edit need exactly one willing view, and here two are willing, so both items
         // drop out. Remove needs one yes, which B gives although the menu is asked of A. The
         // container stays because of that one item.
         a->Add<Answers>()->Set("CaptureArea", S_OK)->Set("EditArea", S_OK);
         b->Add<Answers>()->Set("CaptureArea", S_OK)->Set("EditArea", S_OK)->Set("RemoveArea", S_OK);
         Select({a, b});
         return a;
       },
       kForcePickOff + kAreas + kRemove},
      {"force pick answered S_FALSE",
       [&] {
         Object* a = sim::drafting::AddView(*sheet, "A");
         // S_FALSE has the same effect on force pick as no yes at all: the item stays but is
         // unavailable. Refresh shows that the other answers of the view are still used.
         a->Add<Answers>()->Set("ForcePick", S_FALSE)->Set("Refresh", S_OK);
         Select({a});
         return a;
       },
       kForcePickOff + kRefresh},
      {"two views with multi-view menus: no multi-view item",
       [&] {
         Object* a = sim::drafting::AddView(*sheet, "A");
         Object* b = sim::drafting::AddView(*sheet, "B");
         a->Add<Answers>();
         // The yes to adding view text keeps the separator in the menu, so the only thing the
         // expectation lacks is the multi-view item, which is offered for a single view only.
         b->Add<Answers>()->Set("AddViewText", S_OK);
         sim::menu::SetMultiViewMenu(a, "MultiViewStr", "MultiViewHdr");
         sim::menu::SetMultiViewMenu(b, "MultiViewStr", "MultiViewHdr");
         Select({a, b});
         return a;
       },
       kForcePickOff + "separator Separator1\n" + kAddViewText},
      {"one view with a multi-view menu only",
       [&] {
         Object* a = sim::drafting::AddView(*sheet, "A");
         a->Add<Answers>();
         // The multi-view item alone is enough to bring the separator, even with no view text item
         // beside it.
         sim::menu::SetMultiViewMenu(a, "MultiViewStr", "MultiViewHdr");
         Select({a});
         return a;
       },
       kForcePickOff + "separator Separator1\n" + Starter("MultiViewStr", "MultiViewHdr")},
      {"an old standard's view text: no standard alignment",
       [&] {
         // The view still answers yes to alignment. Version 110 instead of the default 130 is the
         // only difference from a full menu without a multi-view item, and it removes just the
         // alignment line.
         Object* a = NewYesView("Old", 110);
         Select({a});
         return a;
       },
       kForcePick + kUpgrade + kRefresh + "separator Separator1\n" + kAddViewText + kReorder + kSort + kAreas +
           kCapture + kEdit + kRemove + kReplaceAll + kTemplates},
      {"a leaf without answers and a stray element count nowhere",
       [&] {
         Object* a = sim::drafting::AddView(*sheet, "A");
         a->Add<Answers>()->Set("Upgrade", S_OK);
         // This member is selected properly but has no Answers facet, so it neither adds an item
         // nor changes a count.
         Object* plain = sim::drafting::AddForeignMember(*sheet, "Plain", "ZYNTestPlainMember");
         Select({a, plain});
         Ref<Object> stray = Object::Make("Stray");
         // The stray goes straight into the selection set instead of through Select, and it causes
         // the single pointer assertion checked after the loop.
         editor->GetCSO()->AddElement(stray.get());
         return a;
       },
       kForcePickOff + kUpgrade},
  };
  // The cases share one fixture and one sheet, so views pile up from case to case, but only the
  // selected ones influence the menu. Arranging must come first, as it makes the selection and
  // yields the view to ask.
  for (const Case& c : cases) {
    Object* picked = c.arrange();
    EXPECT_EQ(SubMenu(picked), c.expected) << c.what;
  }
  // The stray element, once: the base skips it silently.
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
}

TEST_F(ObjectSubMenus, FlagsStopAtTheFirstYesCountsAskEveryView) {
  Object* a = NewYesView("A");
  Object* b = NewYesView("B");
  Select({a, b});
  // Capture and edit are missing because both views say yes and the count reaches two. The yes/no
  // items remain, since one yes is enough for them.
  EXPECT_EQ(SubMenu(a), kForcePick + kUpgrade + kRefresh + "separator Separator1\n" + kAddViewText + kAlign + kReorder +
                            kSort + kAreas + kRemove + kReplaceAll + kTemplates);
  // The counters are read from the second view, because that is where stopping early shows: the
  // first view is asked in either case.
  Answers* second = b->Get<Answers>();
  // A has already said yes to each of these, so B must not be asked. A count above 0 means the
  // early stop was lost.
  for (const char* flag : {"AddViewText", "ViewTextAlignment", "ForcePick", "Upgrade", "Refresh", "RemoveArea"})
    EXPECT_EQ(second->asked[flag], 0) << flag;
  // A count has to see both views to tell one from two, so B is asked exactly once for each.
  for (const char* count : {"CaptureArea", "EditArea"}) EXPECT_EQ(second->asked[count], 1) << count;
}

TEST_F(ObjectSubMenus, ViewsOutsideTheUIActiveDrawingOrWorkshopAddNothing) {
  Object* a = NewYesView("A");
  Select({a});
  auto* extension = a->Add<ExtendFacet>();
  // In the callout workshop the view adds nothing and asks no extension.
  uiActivate->workshop = "DRWCalloutFRAME";
  // The two remaining items do not depend on the workshop or on the view's own group. They come
  // from the part of the menu that follows the view's items and the extension.
  EXPECT_EQ(SubMenu(a), kReplaceAll + kTemplates);
  EXPECT_EQ(extension->calls, 0);
  // A UI-active sheet: the views' drawing is not the UI-active object.
  uiActivate->workshop = "DRWFRAME";
  // With this facet the sheet itself can be activated, so it becomes the relevant context for its
  // views in place of the drawing.
  sheet->Add<sim::dims::UIActivateFacet>();
  editor->GetUIActiveObject().RemoveAll();
  editor->GetUIActiveObject().AddChildElement(drawing.get());
  // The sheet is added last and is therefore the leaf of the path, which makes it the UI-active
  // object.
  editor->GetUIActiveObject().AddChildElement(sheet);
  // The view's yes answers no longer count, so force pick is greyed and the other view items go.
  // The extension is still asked, unlike in the callout workshop, and appends after force pick.
  EXPECT_EQ(SubMenu(a), kForcePickOff + Starter("ExtensionStr", "MultiViewHdr") + kReplaceAll + kTemplates);
  EXPECT_TRUE(zyntest::Assertions().empty());
  // A UI-active object that cannot be activated: one assertion, nothing.
  drawing->Remove(IID_ZYNIUIActivate);
  // Dropping the sheet leaves the drawing as the leaf, and its activation interface has just been
  // removed.
  editor->GetUIActiveObject().RemoveLeafElement();
  EXPECT_EQ(SubMenu(a), kReplaceAll + kTemplates);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
}

TEST_F(ObjectSubMenus, TheExtensionAppendsAfterTheViewsItemsAndBeforeTheCommonOnes) {
  Object* a = sim::drafting::AddView(*sheet, "A");
  // Only the template answer is given, so the view contributes a greyed force pick and one common
  // item follows. That leaves a clear gap in which the extension's place can be seen.
  a->Add<Answers>()->Set("Template", S_OK);
  auto* extension = a->Add<ExtendFacet>();
  Select({a});
  EXPECT_EQ(SubMenu(a), kForcePickOff + Starter("ExtensionStr", "MultiViewHdr") + kTemplates);
  EXPECT_EQ(extension->calls, 1);
  // The extension receives the UI-active object, here the drawing, and not the view that it
  // extends.
  EXPECT_TRUE(extension->givenUIActive && extension->givenUIActive->IsEqual(drawing.get()));
  EXPECT_TRUE(zyntest::Assertions().empty());

  // A failing extension changes nothing and is reported once per request.
  extension->answer = E_FAIL;
  EXPECT_EQ(SubMenu(a), kForcePickOff + kTemplates);
  // The journal was empty before this request, so a count of 1 means one report for one failing
  // call.
  EXPECT_EQ(zyntest::CountAssertions("BOOL IS FALSE", "could not get gen context sub menu"), 1);

  // No item of the view: the extension gets no head to append to.
  extension->answer = S_OK;
  // Without its header the force pick item cannot be made. It was the view's only item, so the
  // chain is empty when the extension is called.
  sim::menu::UnregisterHeader("DrwForcePick");
  EXPECT_EQ(SubMenu(a), kTemplates);
  // Earlier calls left a real head in this field, so null shows that the extension was called
  // again and got none.
  EXPECT_EQ(extension->givenHead, nullptr);
}

TEST_F(ObjectSubMenus, DetailSelectionsAgainstTheirMenus) {
  // The available form of explode, for dittos that say yes. The case with a zero byte spells out
  // the greyed form itself.
  const std::string dittoGroup = "separator Separator1\n" + Starter("DrwDittoExplode", "DrwDittoExplode");
  struct Case {
    const char* what;
    std::function<void()> arrange;
    std::string expected;
  } cases[] = {
      {"one detail answering yes to all",
       [&] {
         // Two details are selected, but only D allows capture and edit, so their counts stay at
         // one and both items appear. Both details share one context, which is what reorder and
         // sort work on.
         Object* d = sim::drafting::AddDetail(*sheet, "D");
         d->Add<Answers>()->AllYes();
         MakeReorderable(*d);
         Object* e = sim::drafting::AddDetail(*sheet, "E");
         e->Add<Answers>()->Set("Revision", S_OK)->Set("Template", S_OK);
         MakeReorderable(*e);
         Select({d, e});
       },
       "separator Separator1\n" + kForcePick + kUpgrade + kRefresh + kReorder + kSort + kAreas + kCapture + kEdit +
           kRemove + kReplaceAll + kTemplates},
      {"one ditto whose revision byte is set: replace by revision unavailable",
       [&] {
         Object* d = sim::drafting::AddForeignMember(*sheet, "Ditto", "DrwDitto");
         d->Add<sim::drafting::DittoFacet>();
         // AllYes leaves the revision byte set, and a set byte greys the replace-by-revision item
         // even though the answer itself is S_OK.
         d->Add<Answers>()->AllYes();
         Select({d});
       },
       dittoGroup + Starter("ZYNDrwReplaceDetailByRevStr", "ZYNDrwReplaceDetailByRevHdr", false) +
           Starter("ZYNDrwReplaceDetailHdr", "ZYNDrwReplaceDetailHdr") + Starter("DrwDetailExpose", "DrwDetailExpose") +
           kRefresh + kAreas + kCapture + kEdit + kRemove + kReplaceAll + kTemplates},
      {"one ditto whose revision byte stays 0",
       [&] {
         Object* d = sim::drafting::AddForeignMember(*sheet, "Ditto", "DrwDitto");
         d->Add<sim::drafting::DittoFacet>();
         Answers* answers = d->Add<Answers>()->Set("Revision", S_OK);
         // With the byte at 0 and the answer S_OK, replace by revision is available. The other
         // three ditto items are greyed rather than dropped, and no replace-all item appears.
         answers->revisionByte = 0;
         Select({d});
       },
       "separator Separator1\n" + Starter("DrwDittoExplode", "DrwDittoExplode", false) +
           Starter("ZYNDrwReplaceDetailByRevStr", "ZYNDrwReplaceDetailByRevHdr") +
           Starter("ZYNDrwReplaceDetailHdr", "ZYNDrwReplaceDetailHdr", false) +
           Starter("DrwDetailExpose", "DrwDetailExpose", false)},
      {"a detail and a ditto: the detail group",
       [&] {
         Object* d = sim::drafting::AddDetail(*sheet, "D");
         d->Add<Answers>()->Set("Explode", S_OK);
         Object* t = sim::drafting::AddForeignMember(*sheet, "Ditto", "DrwDitto");
         t->Add<sim::drafting::DittoFacet>();
         t->Add<Answers>()->Set("ForcePick", S_OK);
         // The ditto comes first in the selection, yet one detail is enough to choose the detail
         // group. The detail's yes to explode is then unused, while the ditto's yes to force pick
         // counts.
         Select({t, d});
       },
       "separator Separator1\n" + kForcePick},
      {"neither a detail nor a ditto",
       [&] {
         Object* plain = sim::drafting::AddForeignMember(*sheet, "Plain", "ZYNTestPlainMember");
         // The yes to refresh shows that the menu is empty because of the element's type, not
         // because answers are missing.
         plain->Add<Answers>()->Set("Refresh", S_OK);
         Select({plain});
       },
       ""},
  };
  for (const Case& c : cases) {
    c.arrange();
    // The menu is requested from the fixture's detail in every case, whether or not it is
    // selected. Its content comes from the selection.
    EXPECT_EQ(SubMenu(detail), c.expected) << c.what;
  }
}

TEST_F(ObjectSubMenus, DetailsAddNothingInTheCalloutWorkshopOrOutsideTheActivationContext) {
  // One yes is enough for a visible item, so an empty menu below is caused by the workshop or the
  // context.
  detail->Add<Answers>()->Set("ForcePick", S_OK);
  Select({detail});
  uiActivate->workshop = "DRWCalloutFRAME";
  EXPECT_EQ(SubMenu(detail), "");
  uiActivate->workshop = "DRWFRAME";
  // The nearest activation context of the path is the sheet, not the
  // UI-active drawing.
  sheet->Add<sim::dims::UIActivateFacet>();
  // A view in the same situation keeps a greyed force pick. A detail adds nothing, so the whole
  // chain is empty.
  EXPECT_EQ(SubMenu(detail), "");
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(ObjectSubMenus, FamiliesAreCodeExtensionsOfTheirLateTypes) {
  struct Case {
    const char* className;
    // The first entry is the type the class is declared for. The rest must reach the same class
    // through the interface query below.
    std::vector<const char*> lateTypes;
  } cases[] = {
      {"ZYNEViewContextualSubMenu", {"View", "View2DL", "Section2DL", "SectionSubView2DL"}},
      {"ZYNDrwDetailContextualSubMenu", {"DrwDetail"}},
  };
  for (const Case& c : cases) {
    const ZYNMetaClass* meta = ZYNMetaClass::Find(c.className);
    ASSERT_NE(meta, nullptr) << c.className;
    EXPECT_EQ(meta->GetKind(), ZYNMetaKind_CodeExtension);
    EXPECT_STREQ(meta->GetLateType(), c.lateTypes[0]);
    EXPECT_STREQ(meta->GetFramework(), "Quarlin");
    ASSERT_NE(meta->GetBase(), nullptr);
    EXPECT_STREQ(meta->GetBase()->GetClassName(), "ZYNIContextualSubMenu");
    for (const char* lateType : c.lateTypes) {
      Ref<Object> object = Object::Make(lateType);
      // The implementation is found through the object's late type, so this fails if a type was
      // left out of the registration.
      ZYNIContextualSubMenu_var menu(static_cast<ZYNBaseUnknown*>(object.get()));
      ASSERT_TRUE(menu) << lateType;
      EXPECT_STREQ(menu->IsA(), c.className) << lateType;
      // For a code extension the implementation behind the interface is the extended object
      // itself. Both sides are cast to the base type so that the same address is compared.
      EXPECT_EQ(menu->GetImpl(), static_cast<ZYNBaseUnknown*>(object.get())) << lateType;
    }
  }
  // The id is written out instead of taken from the header, so a change of the header's value
  // fails here. Extensions built in other libraries find the interface by this id.
  const IID published = {0x936FA96D, 0xCAF3, 0x4C69, {0x8B, 0x5B, 0xC2, 0x41, 0xF9, 0xD0, 0xB4, 0x78}};
  EXPECT_EQ(IID_ZYNIDftCtxSubMenuExtend, published);
  EXPECT_STREQ(ZYNIDftCtxSubMenuExtend::InterfaceName(), "ZYNIDftCtxSubMenuExtend");
}

}  // namespace
}  // namespace submenutest

// The contextual menu of drafting objects: its registration, the hand-over
// to the current workshop's menu object, the drafting workshops' menu object,
// and what happens without a frame context, a workshop menu or a UI-active
// drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FrameMenuFixture.h"
#include "SimFrameContext.h"
#include "SimJournal.h"
#include "ZYNCmdSeparator.h"
#include "ZYNDictionary.h"
#include "ZYNEDrwWkContextualMenu.h"
#include "ZYNEQrlFeatureCtxMenu.h"
#include "ZYNIDrwText.h"

using namespace frametest;

namespace {

// Never written through: only its address is compared.
int answerSentinel = 0;

// The expected text for the selected front view, shared by the tests below. Children of a
// container are printed two spaces deeper, so the indentation is part of the comparison.
std::string RightClickMenuOfTheFrontView() {
  return "starter ZYNDrwDisplayViewStr -> ZYNDrwDisplayViewHdr available\n"
         "starter ActivateView -> ActivateView available\n"
         "container DrwViewPositioning\n"
         "  starter RelativePosition -> RelativePosition available\n"
         "  starter ZYNDrwSuperposeOnStr -> ZYNDrwSuperposeOnHdr available\n"
         "  starter ZYNDrwAlignViewsEltStr -> ZYNDrwAlignViewsEltHdr available\n";
}

namespace dr = sim::drafting;

// The order matters. The first name is the meta-class's own late type and the rest are its
// extended types, which is why the registration test skips one element for the extended list and
// uses the whole array for the dictionary.
const char* const kFeatureLateTypes[] = {
    "DrwAnnotation", "DrwLeader",     "AnnDimension", "DrwDimSystem", "DrwAreaFill",
    "DrwAxisLine",   "DrwCenterLine", "DrwPicture",   "DrwDrawing",   "Sheet",
    "View",          "DrwDetail",     "DrwCallout",   "ZYNDrwItem",   "ZYNEarlyGenPoint"};
// Ordered like the array above, own late type first. Each name is a workshop name followed by
// _CtxMnu, so the workshop DRWFRAME pairs with DRWFRAME_CtxMnu.
const char* const kWorkshopLateTypes[] = {"DRWFRAME_CtxMnu", "DRWBGFRAME_CtxMnu", "ZYNDrwDetailWks_CtxMnu",
                                          "DRWCalloutFRAME_CtxMnu"};

std::vector<std::string> ExtendedLateTypes(const ZYNMetaClass* meta) {
  return std::vector<std::string>(meta->GetExtendedLateTypes().begin(), meta->GetExtendedLateTypes().end());
}

// The late types the implementation is entered for with that interface.
std::vector<std::string> EntriesOf(const char* implementation, const IID& iid, bool* forwarded = nullptr) {
  // Names are returned in dictionary order, and the callers compare that order too. The forwarded
  // flag comes from the last match and is left alone when nothing matches, so callers start it at
  // the opposite of what they expect.
  std::vector<std::string> lateTypes;
  for (const ZYNDictionaryEntry& e : ZYNListDictionary()) {
    if (e.implementation != implementation || e.iid != iid) continue;
    lateTypes.push_back(e.lateType);
    if (forwarded) *forwarded = e.forwarded;
  }
  return lateTypes;
}

// Counts the journal's own assertion records, which the tests check separately from the list
// behind zyntest::Assertions.
int OmyAssertions() { return sim::Journal::Count("omy.assertion"); }

TEST(FeatureContextualMenuRegistration, FeatureMenuIsACodeExtensionOfTheDraftingTypesAnsweredByAChainedForwarder) {
  const ZYNMetaClass* meta = ZYNMetaClass::Find("ZYNEQrlFeatureCtxMenu");
  ASSERT_NE(meta, nullptr);
  EXPECT_EQ(meta, ZYNEQrlFeatureCtxMenu::MetaObject());
  EXPECT_EQ(meta->GetKind(), ZYNMetaKind_CodeExtension);
  EXPECT_EQ(meta->GetBase(), ZYNBaseUnknown::MetaObject());
  EXPECT_STREQ(meta->GetFramework(), "Quarlin");
  EXPECT_STREQ(meta->GetLateType(), "DrwAnnotation");
  EXPECT_EQ(ExtendedLateTypes(meta),
            std::vector<std::string>(std::begin(kFeatureLateTypes) + 1, std::end(kFeatureLateTypes)));
  bool forwarded = false;
  EXPECT_EQ(EntriesOf("ZYNEQrlFeatureCtxMenu", IID_ZYNIContextualMenu, &forwarded),
            std::vector<std::string>(std::begin(kFeatureLateTypes), std::end(kFeatureLateTypes)));
  EXPECT_TRUE(forwarded);

  const ZYNMetaClass* tie = TIEZYNIContextualMenuZYNEQrlFeatureCtxMenu::MetaObject();
  ASSERT_NE(tie, nullptr);
  EXPECT_EQ(ZYNMetaClass::Find("TIEZYNIContextualMenuZYNEQrlFeatureCtxMenu"), tie);
  EXPECT_EQ(tie->GetKind(), ZYNMetaKind_Tie);
  ASSERT_NE(tie->GetIID(), nullptr);
  EXPECT_EQ(*tie->GetIID(), IID_ZYNIContextualMenu);
  EXPECT_STREQ(tie->GetInterfaceName(), "ZYNIContextualMenu");
  EXPECT_EQ(tie->GetImplementation(), meta);
}

TEST(FeatureContextualMenuRegistration, WorkshopMenuIsADataExtensionOfTheFourDraftingWorkshops) {
  const ZYNMetaClass* meta = ZYNMetaClass::Find("ZYNEDrwWkContextualMenu");
  ASSERT_NE(meta, nullptr);
  EXPECT_EQ(meta->GetKind(), ZYNMetaKind_DataExtension);
  ASSERT_NE(meta->GetBase(), nullptr);
  EXPECT_STREQ(meta->GetBase()->GetClassName(), "ZYNIDftContextualMenu");
  EXPECT_STREQ(meta->GetFramework(), "Quarlin");
  EXPECT_STREQ(meta->GetLateType(), "DRWFRAME_CtxMnu");
  EXPECT_EQ(ExtendedLateTypes(meta),
            std::vector<std::string>(std::begin(kWorkshopLateTypes) + 1, std::end(kWorkshopLateTypes)));
  // Starts at true because false is expected; an empty search result could not pass for a direct
  // entry.
  bool forwarded = true;
  EXPECT_EQ(EntriesOf("ZYNEDrwWkContextualMenu", IID_ZYNIDftContextualMenu, &forwarded),
            std::vector<std::string>(std::begin(kWorkshopLateTypes), std::end(kWorkshopLateTypes)));
  EXPECT_FALSE(forwarded);

  // The factory makes a menu object that answers the interface itself.
  ZYNBaseUnknown* made = CreateBOAZYNIDftContextualMenuZYNEDrwWkContextualMenu();
  ASSERT_NE(made, nullptr);
  // The object names the implementation class itself, unlike the feature menu, whose handle shows
  // a forwarder class.
  EXPECT_STREQ(made->IsA(), "ZYNEDrwWkContextualMenu");
  EXPECT_TRUE(ZYNIDftContextualMenu_var(made));
  // The factory handed out a reference with the raw pointer. The temporary handle above has
  // already gone, so this gives back the one the test holds.
  made->Release();
}

// Another library's workshop menu object: adds one item and answers what the
// test says.
class OtherWorkshopMenu : public ZYNIDftContextualMenu {
  ZYN_DECLARE_CLASS(OtherWorkshopMenu)
 public:
  HRESULT AddContextualMenu(ZYNCmdContainer* menu, ZYNBaseUnknown*) override {
    // The item is added before the answer is given, so a failing call still leaves it in the menu.
    menu->AddChild(new ZYNCmdSeparator("OtherWorkshopItem", ZYNCmdAccess::Transient));
    return answer;
  }
  // Static because the dictionary's factory makes the instances and the test never holds one.
  // SetUp puts it back to S_OK, or a failure set by one test would reach the next.
  static inline HRESULT answer = S_OK;
};
ZYN_IMPLEMENT_CLASS(OtherWorkshopMenu, ZYNMetaKind_DataExtension, nullptr, "OtherWks_CtxMnu", "Test")
ZYNBaseUnknown* MakeOtherWorkshopMenu() { return new OtherWorkshopMenu(); }
// A workshop whose menu object answers another interface only.
ZYNBaseUnknown* MakeForeignWorkshopMenu() { return new dr::Marker<ZYNIDrwText>(); }

class FeatureMenu : public FrameMenuTest {
 protected:
  static void SetUpTestSuite() {
    // The late type is the workshop name plus _CtxMnu, so SetWorkshop("OtherWks") leads to this
    // factory.
    ZYNFillDictionary("OtherWks_CtxMnu", IID_ZYNIDftContextualMenu, &MakeOtherWorkshopMenu,
                      OtherWorkshopMenu::MetaObject());
    // This entry is filled for the text interface only, so a request for a workshop menu finds
    // nothing usable here.
    ZYNFillDictionary("ForeignWks_CtxMnu", IID_ZYNIDrwText, &MakeForeignWorkshopMenu, nullptr);
  }
  void SetUp() override {
    OtherWorkshopMenu::answer = S_OK;
    Select({front});
  }
  static void SetWorkshop(const char* name) { sim::frame::Frame()->SetCurrentWorkshop(name); }

  // The picked object's menu, asked through the platform's interface.
  static HRESULT MenuOf(Object* picked, ZYNCmdContainer*& menu) {
    ZYNIContextualMenu_var contextual(static_cast<ZYNBaseUnknown*>(picked));
    // E_NOINTERFACE comes from this helper when the object has no contextual menu, which keeps
    // that case apart from the answers of the menu itself.
    return contextual ? contextual->GetContextualMenu(menu) : E_NOINTERFACE;
  }
  // The index is not checked here; callers first assert the number of records.
  static std::string OmyFile(int i) { return sim::Journal::Of("omy.assertion")[static_cast<std::size_t>(i)]["file"]; }
};

TEST_F(FeatureMenu, EveryDraftingWorkshopFillsThePickedObjectsMenu) {
  for (const char* workshop : {"DRWFRAME", "DRWBGFRAME", "ZYNDrwDetailWks", "DRWCalloutFRAME"}) {
    SCOPED_TRACE(workshop);
    SetWorkshop(workshop);
    // Starting from a failure shows that the request really wrote S_OK.
    HRESULT answer = E_FAIL;
    EXPECT_EQ(RightClick(front, &answer), RightClickMenuOfTheFrontView());
    EXPECT_EQ(answer, S_OK);
    // The same filler stops in the callout workbench, whatever the workshop.
    sim::frame::Frame()->SetCurrentWorkbench("DrwCalloutWB");
    // The front view was filled a moment ago, so an empty text also means that the earlier items
    // were taken out before the filler stopped.
    EXPECT_EQ(RightClick(front, &answer), "");
    EXPECT_EQ(answer, S_OK);
    // The normal workbench is restored so that the next workshop in the loop starts with a full
    // menu again.
    sim::frame::Frame()->SetCurrentWorkbench("Drw");
  }
  EXPECT_EQ(OmyAssertions(), 0);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(FeatureMenu, AnnotationTypesAnswerThroughTheirBaseType) {
  Object* text = dr::AddText(*front, "Text");
  Select({text});
  std::string menu = RightClick(text);
  // A search anchored at position 0 tests the prefix only; the full menus of annotations are
  // compared in the frame menu tests.
  EXPECT_EQ(menu.rfind("separator ZYNDrwAnnotSep\n", 0), 0u) << menu;
  Ref<Object> untyped = Object::Make("Stray");
  EXPECT_FALSE(ZYNIContextualMenu_var(static_cast<ZYNBaseUnknown*>(untyped.get())));
}

TEST_F(FeatureMenu, TheMenuIsThePickedObjectsOwnContainer) {
  ZYNCmdContainer* first = nullptr;
  ZYNCmdContainer* second = nullptr;
  ASSERT_EQ(MenuOf(front, first), S_OK);
  ASSERT_EQ(MenuOf(front, second), S_OK);
  // The container belongs to the picked object: two requests on the front view share one, and the
  // top view has another. The items still follow the selection, so the top view's container lists
  // the front view's menu.
  EXPECT_EQ(first, second);
  ZYNCmdContainer* ofTop = nullptr;
  ASSERT_EQ(MenuOf(top, ofTop), S_OK);
  EXPECT_NE(ofTop, first);
  EXPECT_EQ(sim::menu::Print(ofTop->GetChild()), RightClickMenuOfTheFrontView());  // the selection's menu
}

TEST_F(FeatureMenu, ThePickedObjectGivesItsLinkedForwarderWhileItLives) {
  ZYNIContextualMenu_var first(static_cast<ZYNBaseUnknown*>(front));
  ZYNIContextualMenu_var second(static_cast<ZYNBaseUnknown*>(front));
  ASSERT_TRUE(first);
  EXPECT_EQ(first.get(), second.get());
  EXPECT_STREQ(first->IsA(), "TIEZYNIContextualMenuZYNEQrlFeatureCtxMenu");
  EXPECT_EQ(first->IsEqual(front), 1);
  auto* tie = static_cast<TIEZYNIContextualMenuZYNEQrlFeatureCtxMenu*>(first.get());
  EXPECT_STREQ(tie->GetImplementation()->IsA(), "ZYNEQrlFeatureCtxMenu");
  // Asking the factory again for the same implementation returns the existing forwarder with one
  // more reference. The release on the next line balances it; otherwise the forwarder would
  // outlive both handles and the count below would be wrong.
  EXPECT_EQ(CreateTIEZYNIContextualMenuZYNEQrlFeatureCtxMenu(tie->GetImplementation()), first.get());
  first->Release();                                                             // the reference the factory handed out
  EXPECT_EQ(CreateTIEZYNIContextualMenuZYNEQrlFeatureCtxMenu(front), nullptr);  // not the implementation
  ZYNIContextualMenu_var ofTop(static_cast<ZYNBaseUnknown*>(top));
  EXPECT_NE(ofTop.get(), first.get());

  // Both handles share one forwarder, so clearing them must destroy exactly two objects. The top
  // view's handle stays alive across both counts and does not disturb the difference.
  long alive = sim::LiveObjects();
  first = nullptr;
  second = nullptr;
  EXPECT_EQ(sim::LiveObjects(), alive - 2);  // the forwarder and its implementation
  // Once the forwarder is gone, a new request has to build another one.
  ZYNIContextualMenu_var again(static_cast<ZYNBaseUnknown*>(front));
  EXPECT_TRUE(again);
}

TEST_F(FeatureMenu, AnotherLibrarysWorkshopMenuFillsTheMenuAndItsFailureIsOnlyReported) {
  SetWorkshop("OtherWks");
  HRESULT answer = E_FAIL;
  EXPECT_EQ(RightClick(front, &answer), "separator OtherWorkshopItem\n");
  EXPECT_EQ(answer, S_OK);
  EXPECT_EQ(OmyAssertions(), 0);
  OtherWorkshopMenu::answer = E_FAIL;
  // This filler removes nothing, so the second request puts its item after the first one. The
  // failure costs one journal record, while the caller still gets S_OK.
  EXPECT_EQ(RightClick(front, &answer), "separator OtherWorkshopItem\nseparator OtherWorkshopItem\n");
  EXPECT_EQ(answer, S_OK);
  ASSERT_EQ(OmyAssertions(), 1);
  EXPECT_EQ(OmyFile(0), "Quarlin/ZYNQrlCtxMenu.m/src/ZYNEQrlFeatureCtxMenu");
}

TEST_F(FeatureMenu, AWorkshopWithoutDraftingMenuGivesNothing) {
  for (const char* workshop : {"PartDesign", "ForeignWks", ""}) {
    SCOPED_TRACE(workshop);
    SetWorkshop(workshop);
    // A recognisable address that is never dereferenced. If it is still there after E_FAIL, the
    // out argument was not written.
    auto* untouched = reinterpret_cast<ZYNCmdContainer*>(&answerSentinel);
    ZYNCmdContainer* menu = untouched;
    EXPECT_EQ(MenuOf(front, menu), E_FAIL);
    EXPECT_EQ(menu, untouched);
  }
  EXPECT_EQ(OmyAssertions(), 0);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(FeatureMenu, NoFrameContextOrNoUIActiveObjectIsReported) {
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas cannot capture and receive the fixture as their
    // argument.
    void (*set)(FeatureMenu&);
  };
  const Case cases[] = {
      {"no frame context", [](FeatureMenu&) { sim::frame::SetContextAvailable(false); }},
      {"no editor", [](FeatureMenu&) { sim::frame::SetCurrentEditor(nullptr); }},
      {"a UI-active object that cannot be UI-active",
       [](FeatureMenu& t) {
         Ref<Object> other = dr::NewDrawing("Other");
         // The fixture keeps the second drawing alive after the lambda's own reference ends.
         t.kept.push_back(other);
         t.SetUIActive(other.get());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case spoils the frame state, so every pass first gets a new editor with the drawing
    // UI-active, a usable context and an empty journal. Only then is the case applied, which makes
    // the count of one belong to it alone.
    ZYNFrmEditor* editor = sim::frame::NewCurrentEditor();
    editor->GetUIActiveObject().AddChildElement(drawing.get());
    this->editor = editor;
    sim::frame::SetContextAvailable(true);
    sim::Journal::Clear();
    c.set(*this);
    ZYNCmdContainer* menu = nullptr;
    // E_UNEXPECTED separates a broken frame state from a workshop that merely has no drafting
    // menu, which answers E_FAIL without a report.
    EXPECT_EQ(MenuOf(front, menu), E_UNEXPECTED);
    EXPECT_EQ(menu, nullptr);
    ASSERT_EQ(OmyAssertions(), 1);
    EXPECT_EQ(OmyFile(0), "Quarlin/ZYNQrlCtxMenu.m/src/ZYNEQrlFeatureCtxMenu");
  }
}

TEST_F(FeatureMenu, AUIActiveObjectThatIsNoDrawingGetsNoItemsYetTheMenuIsShown) {
  RightClick(front);  // a first request fills the view's menu
  // With this facet the sheet can be UI-active, so the request fails only because the sheet is no
  // drawing.
  sheet1->Add<sim::dims::UIActivateFacet>();
  SetUIActive(sheet1);
  HRESULT answer = E_FAIL;
  EXPECT_EQ(RightClick(front, &answer), RightClickMenuOfTheFrontView());  // nothing removed or added
  EXPECT_EQ(answer, S_OK);
  EXPECT_EQ(OmyAssertions(), 1);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
}

TEST_F(FeatureMenu, ThePickedObjectNeedNotBeSelectedNorUnderTheUIActiveObject) {
  Ref<Object> other = dr::NewDrawing("Other");
  // This view lies in a drawing that is neither UI-active nor selected, yet its menu is built from
  // the selected front view.
  Object* otherView = dr::AddView(*dr::AddSheet(*other, "Other sheet"), "Other view");
  EXPECT_EQ(RightClick(otherView), RightClickMenuOfTheFrontView());
}

}  // namespace

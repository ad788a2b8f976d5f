// The sub-menu base: which selections get a sub-menu, the two items every
// family shares, the chain's life and the helpers offered to derived classes.
#include <functional>
#include <vector>

#include "SimComponentState.h"
#include "SubMenuFixture.h"
#include "ZYNDrwContextualSubMenuAdapt.h"

namespace submenutest {
namespace {

// A family as another library derives it: its builder adds one starter and
// records the UI-active object it was given; the helpers are open to tests.
class FamilySubMenu : public ZYNDrwContextualSubMenuAdapt {
 public:
  using ZYNDrwContextualSubMenuAdapt::AddOnZYNCmdAccess;
  using ZYNDrwContextualSubMenuAdapt::AppendContainerToSubMenu;
  using ZYNDrwContextualSubMenuAdapt::AppendSeparatorToSubMenu;
  using ZYNDrwContextualSubMenuAdapt::AppendStarterToSubMenu;
  using ZYNDrwContextualSubMenuAdapt::IsCSOValidForIsolateUseEdge;
  using ZYNDrwContextualSubMenuAdapt::TurnStrAvailOrUnavai;

  // Passing a null root appends to the family's own chain. The starter is added before answer is
  // returned, so a test that sets answer to E_FAIL still finds FamilyStr in the menu.
  HRESULT FillContextualSubMenu(ZYNBaseUnknown_var& uiActive) override {
    ++calls;
    given = uiActive;
    AppendStarterToSubMenu(nullptr, "FamilyStr", "DrwForcePick");
    return answer;
  }
  // Reads the kept chain without building one. Request() frees the old chain first, so a test must
  // use Root() to see what a refused request or a state change left behind.
  ZYNCmdAccess* Root() const { return _root; }
  // Goes through the interface, as the platform does. The returned root is borrowed: a later
  // request releases it, so a test that needs it longer puts it in a Ref.
  ZYNCmdAccess* Request() { return static_cast<ZYNIContextualSubMenu*>(this)->GetContextualSubMenu(); }

  int calls = 0;
  ZYNBaseUnknown_var given;
  HRESULT answer = S_OK;
};

class SubMenuBase : public SubMenuTest {
 public:
  // Adopt takes over the reference that comes with new instead of adding one, so the fixture's Ref
  // is the sole owner at the start.
  SubMenuBase() : family(Ref<FamilySubMenu>::Adopt(new FamilySubMenu())) {}
  std::string Request() { return sim::menu::Print(family->Request()); }
  Ref<FamilySubMenu> family;
};

constexpr const char* kFamily = "starter FamilyStr -> DrwForcePick available\n";

// Each case first builds a valid chain and then spoils one condition. This shows both that the
// request is refused and that the refusal still frees the earlier chain.
TEST_F(SubMenuBase, SelectionsOutsideTheUIActiveObjectOrEmptyGetNoSubMenuAndNoBuilderCall) {
  Ref<Object> otherDrawing = sim::drafting::NewDrawing("Other");
  Object* otherSheet = sim::drafting::AddSheet(*otherDrawing, "Sheet.9");
  Object* otherView = sim::drafting::AddView(*otherSheet, "Foreign view");
  struct Case {
    const char* what;
    std::function<void()> arrange;
  } cases[] = {
      {"empty selection", [&] { Select({}); }},
      {"no UI-active object",
       [&] {
         Select({front});
         editor->GetUIActiveObject().RemoveAll();
       }},
      {"one path of another drawing among good ones",
       [&] {
         // The foreign view stands between two good ones, so a check of only the first or only the
         // last path would let this selection through.
         Select({front, otherView, top});
       }},
      {"no current editor",
       [&] {
         Select({front});
         sim::frame::SetCurrentEditor(nullptr);
       }},
  };
  for (const Case& c : cases) {
    // Undoes what the case before left behind, such as the emptied UI-active object or the missing
    // editor. Without this the next case could fail for the wrong reason.
    sim::frame::SetCurrentEditor(editor);
    editor->GetUIActiveObject().RemoveAll();
    editor->GetUIActiveObject().AddChildElement(drawing.get());
    Select({front});
    // This Ref adds a reference of its own, which keeps the old root readable after the menu has
    // let go of it.
    Ref<ZYNCmdAccess> previous(family->Request());
    ASSERT_TRUE(previous) << c.what;
    // Taken after the valid request, which does call the builder, so an unchanged count below
    // means that the refused request did not.
    int before = family->calls;
    c.arrange();
    EXPECT_EQ(family->Request(), nullptr) << c.what;
    EXPECT_EQ(family->Root(), nullptr) << c.what;
    EXPECT_EQ(family->calls, before) << c.what;
    // The previous chain was freed all the same: only the test holds it.
    EXPECT_EQ(previous->GetRefCount(), 1u) << c.what;
  }
  EXPECT_EQ(zyntest::PointerAssertions(), 1);  // the missing editor only
}

// The cases build on each other: answers set on the two details stay set for the cases after them,
// so their order matters. An item appears only if every selected object allows it, while the
// family's own starter is there in each case.
TEST_F(SubMenuBase, CommonItemsFollowTheFamilyWhenEverySelectedObjectAllowsThem) {
  Object* other = sim::drafting::AddDetail(*sheet, "Detail B");
  // This member gets no Answers, so it has no opinion to give on either common item.
  Object* plain = sim::drafting::AddForeignMember(*sheet, "Plain", "ZYNTestPlainMember");
  Answers* a = detail->Add<Answers>();
  Answers* b = other->Add<Answers>();
  const std::string revision = "starter ZYNDrwReplaceAllDetailByRevStr -> ZYNDrwReplaceAllDetailByRevHdr available\n";
  const std::string templates = "starter ZYNDrwCreatePLMTemplatesStr -> ZYNDrwCreatePLMTemplatesHdr available\n";
  struct Case {
    const char* what;
    std::function<void()> arrange;
    std::string expected;
  } cases[] = {
      {"two details replaceable by revision",
       [&] {
         // The revision byte is 1 by default, so S_OK is enough here. The template question still
         // gives E_NOTIMPL, which keeps the templates item out.
         a->Set("Revision", S_OK);
         b->Set("Revision", S_OK);
         Select({detail, other});
       },
       kFamily + revision},
      {"and a leaf without answers",
       [&] {
         // Both details still allow the revision, yet one object that does not answer removes the
         // item for the whole selection.
         Select({detail, other, plain});
       },
       kFamily},
      {"and an element that is not a path",
       [&] {
         Select({detail, other});
         Ref<Object> stray = Object::Make("Stray");
         // The selection has to hold its own reference to the element, because stray gives up its
         // own when this lambda ends.
         editor->GetCSO()->AddElement(stray.get());
       },
       kFamily},
      {"a zero revision byte and templates allowed",
       [&] {
         a->Set("Template", S_OK);
         // The revision question needs two things: S_OK and a nonzero byte. Here it answers S_OK
         // with 0, so only the templates item follows.
         a->revisionByte = 0;
         Select({detail});
       },
       kFamily + templates},
      {"revision answered S_FALSE with the byte set",
       [&] {
         // With S_FALSE, Answers does not write the output byte at all, so the 1 set on the next
         // line stays unseen by the caller.
         a->Set("Revision", S_FALSE);
         a->revisionByte = 1;
         Select({detail});
       },
       kFamily + templates},
      {"both, after a failing builder",
       [&] {
         // The byte is still 1 and the template answer still S_OK from the earlier cases, so both
         // items are due. The builder's E_FAIL neither removes its starter nor stops the common
         // items.
         a->Set("Revision", S_OK);
         family->answer = E_FAIL;
         Select({detail});
       },
       kFamily + revision + templates},
  };
  for (const Case& c : cases) {
    c.arrange();
    EXPECT_EQ(Request(), c.expected) << c.what;
  }
  // The builder was handed the UI-active drawing, not one of the selected details.
  EXPECT_EQ(family->given.get(), static_cast<ZYNBaseUnknown*>(drawing.get()));
}

TEST_F(SubMenuBase, EachRequestBuildsANewChainAndReleasesThePreviousOnce) {
  // With every question answered S_OK the chain has three items: the family's starter, the
  // revision item and the templates item.
  front->Add<Answers>()->AllYes();
  Select({front});
  std::vector<Ref<ZYNCmdAccess>> first;
  // Takes a reference on each item, not just on the root, so that every item's count can be read
  // after the chain is released.
  for (ZYNCmdAccess* item = family->Request(); item; item = item->GetNext()) first.emplace_back(item);
  ASSERT_EQ(first.size(), 3u);
  // Printed before the second request, since that request releases the items of this chain.
  std::string printed = sim::menu::Print(first[0]);
  ZYNCmdAccess* second = family->Request();
  EXPECT_EQ(sim::menu::Print(second), printed);
  // The first chain's items were released once each: only the test holds
  // them, and none is in the new chain.
  for (const Ref<ZYNCmdAccess>& item : first) {
    EXPECT_EQ(item->GetRefCount(), 1u);
    // The old items are still alive in first, so their addresses cannot have been reused and
    // comparing pointers really tells old from new.
    for (ZYNCmdAccess* now = second; now; now = now->GetNext()) EXPECT_NE(now, item.get());
  }
}

TEST_F(SubMenuBase, LeavingForStateTwoFreesTheChainOtherStatesKeepIt) {
  Select({front});
  const std::string built = sim::menu::Print(family->Request());
  ASSERT_FALSE(built.empty());
  for (auto to : {ZYNBaseUnknown::ComponentStateCreated, ZYNBaseUnknown::ComponentStateActive}) {
    // The helper plays a change from Active to the given state. Neither Created nor Active may
    // touch the chain, so it must print as it did when built.
    EXPECT_EQ(sim::ChangeComponentState(family.get(), ZYNBaseUnknown::ComponentStateActive, to), S_OK);
    EXPECT_EQ(sim::menu::Print(family->Root()), built);
  }
  // Holds the root across the change to Releasing. Without this reference the count could not be
  // read once the chain is freed.
  Ref<ZYNCmdAccess> root(family->Root());
  EXPECT_EQ(sim::ChangeComponentState(family.get(), ZYNBaseUnknown::ComponentStateActive,
                                      ZYNBaseUnknown::ComponentStateReleasing),
            S_OK);
  EXPECT_EQ(family->Root(), nullptr);
  EXPECT_EQ(root->GetRefCount(), 1u);
}

TEST_F(SubMenuBase, TheObjectsStateChangeReachesItsSubMenu) {
  Select({front});
  ZYNIContextualSubMenu_var menu(static_cast<ZYNBaseUnknown*>(front));
  ASSERT_TRUE(menu);
  // The chain belongs to the sub-menu object behind menu, while the state change below is sent to
  // the view. A count of 1 afterwards shows that the view passed it on.
  Ref<ZYNCmdAccess> root(menu->GetContextualSubMenu());
  ASSERT_TRUE(root);
  sim::ChangeComponentState(front, ZYNBaseUnknown::ComponentStateActive, ZYNBaseUnknown::ComponentStateReleasing);
  EXPECT_EQ(root->GetRefCount(), 1u);
}

TEST_F(SubMenuBase, AddOnAttachesAfterTheChainOrIntoAContainerRoot) {
  // No chain yet: the item becomes the root.
  auto* made = new ZYNCmdStarter("Made", ZYNCmdAccess::Transient);
  // AddOnZYNCmdAccess takes over the new item's reference, so the test does not release the items
  // that it hands over here.
  family->AddOnZYNCmdAccess(nullptr, made);
  EXPECT_EQ(family->Root(), made);
  // A starter root: after its last item.
  family->AppendSeparatorToSubMenu(nullptr, "Sep");
  family->AddOnZYNCmdAccess(nullptr, new ZYNCmdStarter("After", ZYNCmdAccess::Transient));
  EXPECT_EQ(sim::menu::Print(family->Root()),
            "starter Made -> (no command)\nseparator Sep\nstarter After -> (no command)\n");
  // A container root always takes the item as its last child.
  ZYNCmdContainer* container = family->AppendContainerToSubMenu(nullptr, "Box");
  ASSERT_NE(container, nullptr);
  family->AppendStarterToSubMenu(container, "Inside", "DrwForcePick");
  family->AddOnZYNCmdAccess(container, new ZYNCmdStarter("Child", ZYNCmdAccess::Transient));
  // Box is the last item of the family's chain, so printing from it shows only the container and
  // its children.
  EXPECT_EQ(sim::menu::Print(container),
            "container Box\n  starter Inside -> DrwForcePick available\n  starter Child -> (no command)\n");
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(SubMenuBase, AddOnRefusesNullItemsAndReleasesItemsItCannotPlace) {
  family->AddOnZYNCmdAccess(nullptr, nullptr);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
  // A plain ZYNCmdAccess is neither a starter nor a container, so there is no rule for attaching
  // an item to it.
  auto* odd = new ZYNCmdAccess("Odd", ZYNCmdAccess::Transient);
  // Counted once odd exists, so only the starter created on the next line could change the number.
  long live = sim::LiveObjects();
  family->AddOnZYNCmdAccess(odd, new ZYNCmdStarter("Lost", ZYNCmdAccess::Transient));
  EXPECT_EQ(zyntest::CountAssertions("", "Case not yet supported!!"), 1);
  EXPECT_EQ(sim::LiveObjects(), live);  // the unplaced item was released
  // The refused call released only the item, not the root it was given, so odd still belongs to
  // the test.
  odd->Release();
}

TEST_F(SubMenuBase, TurnStrAvailOrUnavaiSetsTheHeaderAndReportsMissingOnes) {
  ZYNCmdStarter* starter = family->AppendStarterToSubMenu(nullptr, "S", "DrwForcePick");
  ASSERT_NE(starter, nullptr);
  family->TurnStrAvailOrUnavai(starter, 0);
  EXPECT_EQ(sim::menu::Print(starter), "starter S -> DrwForcePick unavailable\n");
  family->TurnStrAvailOrUnavai(starter, 1);
  EXPECT_EQ(sim::menu::Print(starter), "starter S -> DrwForcePick available\n");
  // A null starter and a starter without a header are separate faults with separate messages, and
  // each must be reported once.
  family->TurnStrAvailOrUnavai(nullptr, 1);
  auto* unbound = new ZYNCmdStarter("Unbound", ZYNCmdAccess::Transient);
  family->TurnStrAvailOrUnavai(unbound, 1);
  // This starter was not put in a chain, so the test has to release it.
  unbound->Release();
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
  EXPECT_EQ(zyntest::CountAssertions("ON POINTER ", "No ZYNCommandHeader on starter"), 1);
}

TEST_F(SubMenuBase, AppendHelpersNeverReplaceTheGivenRoot) {
  ZYNCmdStarter* head = family->AppendStarterToSubMenu(nullptr, "Head", "DrwForcePick");
  ZYNCmdAccess* given = head;
  family->AppendSeparatorToSubMenu(given, "Sep");
  // The separator went in behind the given item, and the head of the chain is still the first
  // starter.
  EXPECT_EQ(family->Root(), head);
  // An unregistered header adds nothing.
  EXPECT_EQ(family->AppendStarterToSubMenu(given, "Missing", "NoSuchHdr"), nullptr);
  EXPECT_EQ(sim::menu::Print(family->Root()), "starter Head -> DrwForcePick available\nseparator Sep\n");
}

// The answer is 1 as soon as one view is both unlocked and of an allowed type. For the types 8 and
// 15, both unlocked, the first is excluded and the second decides, giving 1.
TEST_F(SubMenuBase, IsolateUseEdgeWantsAnUnlockedViewOfAnIsolatableType) {
  struct Case {
    const char* what;
    std::vector<std::pair<ZYNDrwViewType, int>> views;  // type, lock
    unsigned char expected;
  } cases[] = {
      {"locked views only", {{ZYNDrwViewFront, 1}, {ZYNDrwViewTop, 1}}, 0},
      {"excluded types only", {{0, 0}, {8, 0}, {12, 0}, {13, 0}, {14, 0}}, 0},
      {"an unlocked front view after a locked one", {{ZYNDrwViewFront, 1}, {ZYNDrwViewFront, 0}}, 1},
      {"a type above 14", {{8, 0}, {15, 0}}, 1},
      {"type 9", {{9, 0}}, 1},
  };
  for (const Case& c : cases) {
    Ref<Object> doc = sim::drafting::NewDrawing("Doc");
    Object* s = sim::drafting::AddSheet(*doc, "S");
    std::vector<Object*> selected;
    for (auto [type, lock] : c.views) {
      Object* v = sim::drafting::AddView(*s, "V", type);
      v->Add<sim::drafting::UpdateLockFacet>()->status = lock;
      selected.push_back(v);
    }
    // Select() takes a fixed list of objects, so this loop empties the selection and adds the path
    // of each view itself.
    editor->GetCSO()->Empty();
    for (Object* v : selected) AddToSelection(sim::drafting::PathTo(v));
    EXPECT_EQ(family->IsCSOValidForIsolateUseEdge(), c.expected) << c.what;
  }
  // A sheet gives its views.
  Ref<Object> doc = sim::drafting::NewDrawing("Doc");
  Object* s = sim::drafting::AddSheet(*doc, "S");
  sim::drafting::AddView(*s, "Locked", ZYNDrwViewFront)->Add<sim::drafting::UpdateLockFacet>()->status = 1;
  // No lock status is set on this view, and it counts as unlocked. It makes the sheet valid
  // although the other view is locked.
  sim::drafting::AddView(*s, "Free", ZYNDrwViewTop);
  Select({s});
  EXPECT_EQ(family->IsCSOValidForIsolateUseEdge(), 1);
  // Adds each assertion as a failure of its own, so that its text appears in the test output.
  for (const std::string& a : zyntest::Assertions()) ADD_FAILURE() << a;
}

TEST_F(SubMenuBase, IsolateUseEdgeWithoutViewsOrProvidersIsFalse) {
  // A lock query that fails is reported and the view does not count as unlocked, so the only
  // selected view gives 0.
  front->Add<sim::drafting::UpdateLockFacet>()->answer = E_FAIL;
  Select({front});
  EXPECT_EQ(family->IsCSOValidForIsolateUseEdge(), 0);
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
  // A ditto gives no views.
  Select({ditto});
  EXPECT_EQ(family->IsCSOValidForIsolateUseEdge(), 0);
  // The three steps raise different kinds of assertion, so each count of 1 belongs to its own step
  // even though nothing is cleared between them.
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
  sim::frame::SetCurrentEditor(nullptr);
  EXPECT_EQ(family->IsCSOValidForIsolateUseEdge(), 0);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
}

}  // namespace
}  // namespace submenutest

// The platform side of contextual menus: the frame context, the menu
// container that an object keeps between requests, the forwarder of
// ZYNIContextualMenu and the object modeler's assertion routine.
#include <gtest/gtest.h>

#include "SimFrame.h"
#include "SimFrameContext.h"
#include "SimJournal.h"
#include "SimObject.h"
#include "TIE_ZYNIContextualMenu.h"
#include "ZYNCmdContainer.h"
#include "ZYNCmdSeparator.h"
#include "ZYNExtIContextualMenu.h"
#include "ZYNFrmContext.h"
#include "ZYNOmyAssertion.h"

namespace {

// A code extension that hands out its object's container, marking it.
class MarkingMenu : public ZYNExtIContextualMenu {
  ZYN_DECLARE_CLASS(MarkingMenu)
 public:
  virtual HRESULT GetContextualMenu(ZYNCmdContainer*& menu) {
    // Each request adds one separator to whatever container it is given, so the number of children
    // tells how many requests reached the same container.
    menu = GetMenuContainer();
    menu->AddChild(new ZYNCmdSeparator("Mark", ZYNCmdAccess::Transient));
    return S_OK;
  }
};
ZYN_IMPLEMENT_CLASS(MarkingMenu, ZYNMetaKind_CodeExtension, ZYNBaseUnknown::MetaObject(), "MenuTestObject", "Test")

using MarkingMenuTie = ZYNTie<TIEZYNIContextualMenu, MarkingMenu, ZYNTieKind::Chained>;
ZYNBaseUnknown* MakeMarkingMenu() { return new MarkingMenu(); }

// Walks the next links of the direct children and does not descend into sub-containers; a null
// menu counts as 0.
int Children(const ZYNCmdContainer* menu) {
  int n = 0;
  for (const ZYNCmdAccess* c = menu ? menu->GetChild() : nullptr; c; c = c->GetNext()) ++n;
  return n;
}

class ContextualMenuStandIn : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Ties the interface to the object type before the first test of the suite runs. From then on,
    // asking a "MenuTestObject" for ZYNIContextualMenu creates a MarkingMenu behind its forwarder.
    ZYNFillDictionary("MenuTestObject", IID_ZYNIContextualMenu, &MakeMarkingMenu, MarkingMenu::MetaObject(),
                      &MarkingMenuTie::Create);
  }
};

TEST_F(ContextualMenuStandIn, AnObjectKeepsOneContainerAcrossRequestsAndItsImplementations) {
  long base = sim::LiveObjects();
  {
    auto object = sim::Object::Make("MenuTestObject");
    ZYNCmdContainer* first = nullptr;
    {
      // The handle lives in its own block so that the forwarder and the implementation are
      // released before the second request, while first stays valid because the object owns the
      // container.
      ZYNIContextualMenu_var menu(static_cast<ZYNBaseUnknown*>(object.get()));
      ASSERT_TRUE(menu);
      EXPECT_STREQ(menu->IsA(), "TIEZYNIContextualMenuMarkingMenu");
      ASSERT_EQ(menu->GetContextualMenu(first), S_OK);
      ASSERT_NE(first, nullptr);
    }
    // The implementation is gone with its forwarder; a new one finds the
    // container the object kept, with what the first request left in it.
    ZYNIContextualMenu_var again(static_cast<ZYNBaseUnknown*>(object.get()));
    ZYNCmdContainer* second = nullptr;
    ASSERT_EQ(again->GetContextualMenu(second), S_OK);
    EXPECT_EQ(second, first);
    // One mark comes from each of the two requests; a container made anew would hold just one.
    EXPECT_EQ(Children(second), 2);

    auto other = sim::Object::Make("MenuTestObject");
    ZYNIContextualMenu_var otherMenu(static_cast<ZYNBaseUnknown*>(other.get()));
    ZYNCmdContainer* third = nullptr;
    otherMenu->GetContextualMenu(third);
    // The container is kept per object, not per type: another object of the same type starts with
    // its own, holding a single mark.
    EXPECT_NE(third, first);
    EXPECT_EQ(Children(third), 1);
  }
  EXPECT_EQ(sim::LiveObjects(), base);  // the containers die with their objects
}

TEST_F(ContextualMenuStandIn, AnImplementationExtendingNoObjectKeepsItsOwnContainer) {
  long base = sim::LiveObjects();
  {
    // Created directly, without an object or the dictionary, the implementation has to keep the
    // container itself. Two calls on it give the same container with two marks, and both are gone
    // when the Ref ends.
    sim::Ref<MarkingMenu> menu = sim::Ref<MarkingMenu>::Adopt(new MarkingMenu());
    ZYNCmdContainer* first = nullptr;
    ZYNCmdContainer* second = nullptr;
    menu->GetContextualMenu(first);
    menu->GetContextualMenu(second);
    EXPECT_EQ(first, second);
    EXPECT_EQ(Children(first), 2);
  }
  EXPECT_EQ(sim::LiveObjects(), base);
}

TEST_F(ContextualMenuStandIn, FrameContextAnswersTheFrameWorkshopAndTheEditorUIActivePath) {
  ZYNFrmContext* context = ZYNFrmContext::GetContext();
  ASSERT_NE(context, nullptr);
  EXPECT_EQ(context->GetWorkshopName(), "");
  EXPECT_EQ(context->GetUIActivePath().GetSize(), 0);  // no editor

  // The workshop name comes from the frame and the path from the current editor, so each has to be
  // set up separately before the context can answer it.
  sim::frame::Frame()->SetCurrentWorkshop("DRWFRAME");
  auto drawing = sim::Object::Make("DrwDrawing");
  ZYNFrmEditor* editor = sim::frame::NewCurrentEditor();
  editor->GetUIActiveObject().AddChildElement(drawing.get());
  EXPECT_EQ(context->GetWorkshopName(), "DRWFRAME");
  ZYNPathElement path = context->GetUIActivePath();
  ASSERT_EQ(path.GetSize(), 1);
  EXPECT_EQ(path[0], drawing.get());

  // Without a frame the context still exists and answers an empty name; only the next switch makes
  // GetContext itself answer null.
  sim::frame::SetFrameAvailable(false);
  EXPECT_EQ(context->GetWorkshopName(), "");
  sim::frame::SetContextAvailable(false);
  EXPECT_EQ(ZYNFrmContext::GetContext(), nullptr);
}

TEST(ObjectModelerAssertion, GoesToTheJournalAndReturns) {
  __OmyAssertionFailed("Quarlin/Module.m/src/Source", 42);
  // A null file name is accepted and recorded as an empty string.
  __OmyAssertionFailed(nullptr, 7);
  auto entries = sim::Journal::Of("omy.assertion");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0]["file"], "Quarlin/Module.m/src/Source");
  EXPECT_EQ(entries[0]["line"], "42");
  EXPECT_EQ(entries[1]["file"], "");
  // Failed assertions are kept apart from the error lines, so they are looked for in the journal
  // alone.
  EXPECT_TRUE(sim::ErrorLines().empty());
}

}  // namespace

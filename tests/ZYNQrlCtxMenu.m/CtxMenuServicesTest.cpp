// Building and freeing command-access chains: where each new item goes, the
// starters' headers and their availability, and bad input.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SimMenu.h"
#include "SimObject.h"
#include "ZYNDrwCtxMenuServices.h"
#include "ZynTest.h"

namespace {

using S = ZYNDrwCtxMenuServices;

// An item of a kind the services do not build on.
class OtherAccess : public ZYNCmdAccess {
  // Runtime class data for the type test that the services make on the root.
  ZYN_DECLARE_CLASS(OtherAccess)
 public:
  explicit OtherAccess(const ZYNString& name) : ZYNCmdAccess(name, ZYNCmdAccess::Transient) {}
};
// The parent is ZYNCmdAccess itself, so at run time this class is neither a container, a separator
// nor a starter. That makes it fit to stand for a root of an unsupported kind.
ZYN_IMPLEMENT_CLASS(OtherAccess, ZYNMetaKind_Class, ZYNCmdAccess::MetaObject(), "OtherAccess", "Test")

class Chain : public ::testing::Test {
 protected:
  // Starters need registered headers: AddStarterTo makes nothing for a name that is not in the
  // header list.
  Chain() { sim::menu::RegisterHeaders({"HdrA", "HdrB", "HdrC"}); }
  // Frees the chain of a test that ends, or stops at a failed ASSERT, without cleaning up. A test
  // that has already cleaned leaves root null, and nothing is done here.
  ~Chain() override {
    if (root) S::CleanCmdAccess(&root);
  }
  std::string Printed() const { return sim::menu::Print(root); }
  // The header found is used without a null check, so ask about registered names only. It must not
  // be called for "HdrA" once that header has been unregistered.
  static bool Available(const char* header) { return ZYNCommandHeader::GetHeaderFromList(header)->IsAvailable(); }

  // Head of the chain and holder of its reference. The first Add call writes it through &root, and
  // CleanCmdAccess sets it back to null; the pointers that the Add calls return are borrowed.
  ZYNCmdAccess* root = nullptr;
};

// The three ways to add an item, for the tables below; starters use "HdrA".
struct Adder {
  const char* className;
  std::function<ZYNCmdAccess*(ZYNCmdAccess**, const char* name, unsigned char sibling)> add;
};
const std::vector<Adder>& Adders() {
  // The order matters, because a later test picks entries by index: 1 is the separator and 2 the
  // starter. The starter entry passes availability 1, so a successful add through it also turns
  // "HdrA" available.
  static const std::vector<Adder> adders = {
      {"ZYNCmdContainer", [](ZYNCmdAccess** r, const char* n, unsigned char s) { return S::AddContainerTo(r, n, s); }},
      {"ZYNCmdSeparator", [](ZYNCmdAccess** r, const char* n, unsigned char s) { return S::AddSeparatorTo(r, n, s); }},
      {"ZYNCmdStarter",
       [](ZYNCmdAccess** r, const char* n, unsigned char s) { return S::AddStarterTo(r, n, "HdrA", 1, s); }},
  };
  return adders;
}

TEST_F(Chain, TheFirstItemOfAnEmptyChainBecomesItsRootWhateverTheSiblingFlag) {
  for (const Adder& adder : Adders()) {
    // An empty chain has nothing to be a child or a sibling of, so both flags must give the same
    // result.
    for (unsigned char sibling : {0, 1}) {
      SCOPED_TRACE(std::string(adder.className) + " sibling " + std::to_string(sibling));
      ZYNCmdAccess* item = adder.add(&root, "First", sibling);
      ASSERT_NE(item, nullptr);
      EXPECT_EQ(root, item);
      EXPECT_STREQ(item->IsA(), adder.className);
      EXPECT_EQ(item->GetName(), "First");
      EXPECT_EQ(item->GetNext(), nullptr);
      EXPECT_EQ(item->GetPersistence(), ZYNCmdAccess::Transient);
      EXPECT_EQ(item->GetRefCount(), 1u);  // the chain's reference only: the answer is borrowed
      // Cleaning inside the loop gives each of the six rounds (three adders, two flags) an empty
      // chain. Without it the second item would be added to the first one and root would not equal
      // item.
      EXPECT_EQ(S::CleanCmdAccess(&root), S_OK);
    }
  }
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(Chain, AfterAStarterOrSeparatorRootEveryItemIsAppendedAtTheEnd) {
  struct Case {
    // A reference is enough, since the adders live in a static vector that is not changed after it
    // is built.
    const Adder& first;
    const char* rootLine;
  };
  for (const Case& c : {Case{Adders()[1], "separator Root\n"}, Case{Adders()[2], "starter Root -> HdrA available\n"}}) {
    SCOPED_TRACE(c.rootLine);
    c.first.add(&root, "Root", 0);
    ASSERT_NE(S::AddContainerTo(&root, "Box", 0), nullptr);
    ASSERT_NE(S::AddStarterTo(&root, "Item", "HdrB", 1, 0), nullptr);  // not into Box: only the root decides
    ASSERT_NE(S::AddSeparatorTo(&root, "Sep", 1), nullptr);
    EXPECT_EQ(Printed(), std::string(c.rootLine) +
                             "container Box\n"
                             "starter Item -> HdrB available\n"
                             "separator Sep\n");
    // The second case needs a null root again; otherwise its "Root" item would be appended to the
    // first case's chain.
    S::CleanCmdAccess(&root);
  }
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(Chain, UnderAContainerRootFlagZeroAddsChildrenInOrderAndFlagOneAppendsSiblings) {
  // Flag 1 has no effect here, as the chain is still empty and the container becomes its root.
  ZYNCmdContainer* menu = S::AddContainerTo(&root, "Menu", 1);
  ASSERT_NE(menu, nullptr);
  ZYNCmdStarter* one = S::AddStarterTo(&root, "One", "HdrA", 1, 0);
  // Held as the base type because the Add calls take a ZYNCmdAccess**. The address of this local
  // can then serve as the root of a chain that starts at the sub-container.
  ZYNCmdAccess* sub = S::AddContainerTo(&root, "Sub", 0);
  S::AddSeparatorTo(&root, "Two", 0);
  ZYNCmdSeparator* beside = S::AddSeparatorTo(&root, "Beside", 1);
  S::AddStarterTo(&root, "BesideToo", "HdrB", 1, 1);
  // A caller fills a sub-container through the pointer it was given; with
  // flag 1 an item follows the sub-container among its siblings.
  S::AddStarterTo(&sub, "Inner", "HdrC", 1, 0);
  // Appending walks to the end of Sub's siblings. "Two" already follows Sub, so the order becomes
  // Sub, Two, AfterSub and not Sub, AfterSub, Two.
  S::AddSeparatorTo(&sub, "AfterSub", 1);
  EXPECT_EQ(Printed(),
            "container Menu\n"
            "  starter One -> HdrA available\n"
            "  container Sub\n"
            "    starter Inner -> HdrC available\n"
            "  separator Two\n"
            "  separator AfterSub\n"
            "separator Beside\n"
            "starter BesideToo -> HdrB available\n");
  EXPECT_EQ(menu->GetChild(), one);
  EXPECT_EQ(root->GetNext(), beside);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

// Kept as exported: the chain's first item alone decides, so a child goes
// into the root container even after siblings were appended to it.
TEST_F(Chain, AChildAlwaysGoesIntoTheRootContainerEvenAfterAppendedSiblings) {
  S::AddContainerTo(&root, "Menu", 0);
  S::AddContainerTo(&root, "NextMenu", 1);
  S::AddSeparatorTo(&root, "Sep", 1);
  // Root still points at Menu although Sep is now the last item, so flag 0 puts Child into Menu
  // and not into NextMenu.
  S::AddStarterTo(&root, "Child", "HdrA", 1, 0);
  S::AddContainerTo(&root, "ChildBox", 0);
  EXPECT_EQ(Printed(),
            "container Menu\n"
            "  starter Child -> HdrA available\n"
            "  container ChildBox\n"
            "container NextMenu\n"
            "separator Sep\n");
}

TEST_F(Chain, AStarterOfAnUnregisteredHeaderIsSkippedSilently) {
  long before = sim::LiveObjects();
  EXPECT_EQ(S::AddStarterTo(&root, "Item", "NotLoadedHdr", 1, 0), nullptr);
  EXPECT_EQ(root, nullptr);
  S::AddContainerTo(&root, "Menu", 0);
  // The two calls cover the child path and the sibling path under an existing container; the first
  // call above covered the empty chain.
  EXPECT_EQ(S::AddStarterTo(&root, "Item", "NotLoadedHdr", 0, 0), nullptr);
  EXPECT_EQ(S::AddStarterTo(&root, "Item", "NotLoadedHdr", 1, 1), nullptr);
  EXPECT_EQ(Printed(), "container Menu\n");
  EXPECT_EQ(sim::LiveObjects(), before + 1);  // nothing but the container was made
  EXPECT_TRUE(zyntest::Assertions().empty());
}

// Availability is the header's: the value set last shows on every item bound
// to it.
TEST_F(Chain, AvailabilityIsSetOnTheHeaderOfTheStarter) {
  S::AddContainerTo(&root, "Menu", 0);
  ZYNCmdStarter* off = S::AddStarterTo(&root, "Off", "HdrA", 0, 0);
  ASSERT_NE(off, nullptr);
  S::AddStarterTo(&root, "Other", "HdrB", 0, 0);
  EXPECT_EQ(off->GetCommand(), "HdrA");
  EXPECT_EQ(Printed(),
            "container Menu\n"
            "  starter Off -> HdrA unavailable\n"
            "  starter Other -> HdrB unavailable\n");
  // Adding a third starter is enough to change the line of the first: both are bound to "HdrA",
  // whose flag goes from 0 to 1, while "HdrB" keeps its 0.
  S::AddStarterTo(&root, "OnAgain", "HdrA", 1, 0);
  EXPECT_EQ(Printed(),
            "container Menu\n"
            "  starter Off -> HdrA available\n"
            "  starter Other -> HdrB unavailable\n"
            "  starter OnAgain -> HdrA available\n");
}

TEST_F(Chain, TurnStarterAvailableOrUnavailable) {
  S::AddStarterTo(&root, "Item", "HdrA", 1, 0);
  // The cast holds because the chain was empty, which made the starter its root.
  auto* starter = static_cast<ZYNCmdStarter*>(root);
  EXPECT_EQ(S::TurnStrAvailOrUnavai(starter, 0), S_OK);
  EXPECT_FALSE(Available("HdrA"));
  EXPECT_EQ(S::TurnStrAvailOrUnavai(starter, 7), S_OK);  // any non-zero flag
  EXPECT_TRUE(Available("HdrA"));
  EXPECT_TRUE(zyntest::Assertions().empty());

  EXPECT_EQ(S::TurnStrAvailOrUnavai(nullptr, 1), E_UNEXPECTED);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
  // The starter stays in the chain when its header goes. Turning it must then fail with a second
  // pointer assertion, the counter being cumulative.
  sim::menu::UnregisterHeader("HdrA");  // its workbench went away
  EXPECT_EQ(S::TurnStrAvailOrUnavai(starter, 0), E_UNEXPECTED);
  EXPECT_EQ(zyntest::PointerAssertions(), 2);
  EXPECT_EQ(Printed(), "starter Item -> HdrA (not registered)\n");
}

TEST_F(Chain, CleanReleasesEveryTopLevelItemWithItsChildrenAndEmptiesTheChain) {
  long before = sim::LiveObjects();
  EXPECT_EQ(S::CleanCmdAccess(&root), S_OK);  // already empty
  EXPECT_EQ(root, nullptr);
  // Menu is reached through both root and sub, but sub is only borrowed. After the clean below,
  // sub and inner point to freed items and must not be used.
  ZYNCmdAccess* sub = S::AddContainerTo(&root, "Menu", 0);
  S::AddStarterTo(&sub, "Child", "HdrA", 1, 0);
  ZYNCmdAccess* inner = S::AddContainerTo(&sub, "Inner", 0);
  S::AddSeparatorTo(&inner, "Deep", 0);
  S::AddSeparatorTo(&root, "Sep", 1);
  S::AddStarterTo(&root, "Last", "HdrB", 1, 1);
  // The six are Menu, Child, Inner, Deep, Sep and Last. Deep sits two levels down, so getting back
  // to the starting count needs the release to reach nested children.
  EXPECT_EQ(sim::LiveObjects(), before + 6);
  EXPECT_EQ(S::CleanCmdAccess(&root), S_OK);
  EXPECT_EQ(root, nullptr);
  EXPECT_EQ(sim::LiveObjects(), before);
  EXPECT_TRUE(zyntest::Assertions().empty());
  EXPECT_EQ(S::CleanCmdAccess(nullptr), E_UNEXPECTED);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
}

TEST_F(Chain, ANullRootPointerChangesNothingAndAsserts) {
  long before = sim::LiveObjects();
  EXPECT_EQ(S::AddContainerTo(nullptr, "Menu", 0), nullptr);
  EXPECT_EQ(S::AddSeparatorTo(nullptr, "Sep", 1), nullptr);
  // Availability 0 is passed on purpose: "HdrA" must still be available below, which shows that a
  // null root is refused before the header is touched.
  EXPECT_EQ(S::AddStarterTo(nullptr, "Item", "HdrA", 0, 0), nullptr);
  EXPECT_EQ(zyntest::PointerAssertions(), 3);
  // The total equals the number of pointer assertions, so no other kind was raised.
  EXPECT_EQ(zyntest::Assertions().size(), 3u);
  EXPECT_EQ(sim::LiveObjects(), before);
  EXPECT_TRUE(Available("HdrA"));
  // The text searched for stops at the colon before the line number, so edits to the source that
  // move the assertion do not break the test.
  for (const std::string& a : zyntest::Assertions())
    EXPECT_NE(a.find("[File: ZYNQrlCtxMenu.m/src/ZYNDrwCtxMenuServices:"), std::string::npos) << a;
}

// A root of another kind takes no child: the new item is released, the chain
// and the header stay as they were. With the sibling flag the item is
// appended after it like after any item.
TEST_F(Chain, ARootOfAnotherKindTakesNoChildButTakesSiblings) {
  // The services cannot make such a root, so it is assigned directly. The chain takes over the
  // reference from new, and the fixture's destructor releases it.
  root = new OtherAccess("Toolbar");
  // Counted after the root exists, so an equal count later means that each rejected item was
  // freed.
  long before = sim::LiveObjects();
  for (const Adder& adder : Adders()) {
    SCOPED_TRACE(adder.className);
    EXPECT_EQ(adder.add(&root, "Rejected", 0), nullptr);
  }
  // The starter in the table passes availability 1, which would not show a change. Passing 0 for
  // "HdrB" does: the header must still be available after the refusal.
  EXPECT_EQ(S::AddStarterTo(&root, "Rejected", "HdrB", 0, 0), nullptr);
  // Three refusals come from the table and one from the extra starter.
  EXPECT_EQ(zyntest::CountAssertions("", "Case not yet supported!!"), 4);
  EXPECT_EQ(zyntest::Assertions().size(), 4u);
  EXPECT_NE(zyntest::Assertions()[0].find("[File: ZYNQrlCtxMenu.m/src/ZYNDrwCtxMenuServices:"), std::string::npos);
  EXPECT_EQ(sim::LiveObjects(), before);
  EXPECT_TRUE(Available("HdrB"));
  EXPECT_EQ(Printed(), "item Toolbar (OtherAccess)\n");

  for (const Adder& adder : Adders()) adder.add(&root, "Beside", 1);
  EXPECT_EQ(Printed(),
            "item Toolbar (OtherAccess)\n"
            "container Beside\n"
            "separator Beside\n"
            "starter Beside -> HdrA available\n");
  // The count is still four, so adding siblings raised no assertion.
  EXPECT_EQ(zyntest::Assertions().size(), 4u);
}

}  // namespace

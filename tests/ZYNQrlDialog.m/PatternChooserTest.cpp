// The immersive pattern chooser: its panel built from the component file, the
// current pattern's selection, activations and closing as the parent command
// receives them, and the failures of the panel's pieces.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SimCommand.h"
#include "SimImmersivePanels.h"
#include "SimReset.h"
#include "ZYNPatternTable.h"
#include "ZYNQrlPatternActivationNotif.h"
#include "ZYNQrlPatternChooser.h"
#include "ZYNQrlPatternChooserCloseNotif.h"
#include "ZYNQrlPatternVisuProxy.h"
#include "ZynTest.h"

namespace {

using sim::panels::FrameOf;
using sim::panels::InstanceFailure;

// Builds the pattern chooser on simulated panels, clicks its items, closes it, and checks what the
// parent command receives and which items stay selected. The fixture holds the table, the parent
// and the chooser, and its two callbacks turn notifications into a list of received patterns and a
// count of closings. Changes to the table and arranged failures come before Built, because the
// zones are filled from the table while the panel is built. Frames are then looked up by instance
// name, and table entries are turned into item positions that count from 1.
const char* const kZones[] = {"Hatching", "Dotting", "Coloring", "Motif", "Vector"};

// The caller owns the pattern it gets, which is why the result is a unique_ptr. An item that is
// not a pattern proxy gives null.
std::unique_ptr<ZYNPatternVisu> PatternOf(const ZYNBaseUnknown_var& item) {
  const auto* proxy = dynamic_cast<const ZYNQrlPatternVisuProxy*>(item.get());
  return std::unique_ptr<ZYNPatternVisu>(proxy ? proxy->GetPatternVisu() : nullptr);
}

class PatternChooser : public ::testing::Test {
 protected:
  PatternChooser() {
    // Must come before any Build, since the panel is made from a component file looked up in these
    // folders. A test that resets the simulation has to set them again.
    sim::panels::SetComponentFolders({ZYN_RESOURCE_DIR});
    table = new ZYNPatternTable();
    table->InitDynamicPrjRGB();
    parent = new ZYNCommand(nullptr, "Parent");
    parent->AddAnalyseNotificationCB(nullptr, "ZYNQrlPatternActivationNotif",
                                     [this](ZYNCommand*, ZYNNotification* n, void*) {
                                       auto* activation = dynamic_cast<ZYNQrlPatternActivationNotif*>(n);
                                       // A failed assertion leaves only this callback, not the
                                       // test: the failure is recorded and nothing is added to the
                                       // list.
                                       ASSERT_NE(activation, nullptr);
                                       // The list takes over the pattern that the notification
                                       // hands out, so earlier entries stay valid when the same
                                       // notification is sent again with another pattern.
                                       received.emplace_back(activation->GetActivatedPattern());
                                     });
    parent->AddAnalyseNotificationCB(nullptr, "ZYNQrlPatternChooserCloseNotif",
                                     [this](ZYNCommand*, ZYNNotification*, void*) { ++closes; });
  }
  // The chooser goes first, while the parent and the table still exist. Tests that end the chooser
  // or release the table themselves must set the pointer to null, or it would be given up twice
  // here.
  ~PatternChooser() override {
    if (chooser) chooser->RequestDelayedDestruction();
    sim::RunDelayedDestructions();
    parent->Release();
    if (table) table->Release();
  }
  ZYNQrlPatternChooser* Make() {
    chooser = new ZYNQrlPatternChooser(parent, table);
    return chooser;
  }
  // Returns the chooser so that a test can act on it in the same expression. A chooser made
  // earlier must already be gone, because the fixture remembers just one.
  ZYNQrlPatternChooser* Built() {
    Make()->Build();
    return chooser;
  }
  // The position (from 1) of the table entry in its zone's items.
  static int PositionIn(const char* zone, const ZYNPatternVisu* entry) {
    // Compares with IsEqual and not by name, since many patterns have no name. The none pattern
    // comes first in a zone, so its position is 1; the result 0 means that the entry is not shown
    // there.
    const auto& items = FrameOf(zone)->items;
    for (std::size_t i = 0; i < items.size(); ++i)
      if (PatternOf(items[i])->IsEqual(entry)) return static_cast<int>(i) + 1;
    return 0;
  }
  // The last entry becomes a vector pattern (the built-in table has none).
  int PutVector() {
    // Must run before Built, or the zone would not show the new pattern. The entry replaced is the
    // last built-in colouring, so a test that also needs colourings has to take earlier ones.
    const int last = table->count - 1;
    // The pattern gets the number of its slot, as the other entries of the built-in table have.
    auto* vector = new ZYNVectorPattern(last);
    vector->name = ZYNUnicodeString("Mesh");
    vector->text = ZYNUnicodeString("L 0 0 1 1");
    // The table owns its entries: the old one is deleted before its slot is reused, and the new
    // one belongs to the table from then on.
    delete table->entries[last];
    table->entries[last] = vector;
    return last;
  }
  // The first table index of that kind after `after`.
  int IndexOf(PatternType kind, int after = 0) const {
    // The search starts behind the given index, so calls can be nested to step forward: if the
    // first colouring is 72, searching again after 72 gives 73. Empty slots are skipped, and -1
    // means there is no further one.
    for (int i = after + 1; i < table->count; ++i)
      if (table->entries[i] && table->entries[i]->kind == kind) return i;
    return -1;
  }
  ZYNPatternTable* table = nullptr;
  ZYNCommand* parent = nullptr;
  ZYNQrlPatternChooser* chooser = nullptr;
  std::vector<std::unique_ptr<ZYNPatternVisu>> received;
  int closes = 0;
};

TEST_F(PatternChooser, BuildShowsOneZonePerKindWithTheNonePatternFirst) {
  Built();
  const auto* main = FrameOf("ZYNQrlPatternChooserInst");
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->title, "ZYNQrlPatternChooser.Title");
  EXPECT_EQ(main->mode, 1);
  EXPECT_TRUE(main->closeCallback);
  EXPECT_TRUE(main->viewerGiven);
  EXPECT_EQ(main->childFrames, (std::vector<std::string>(std::begin(kZones), std::end(kZones))));
  // In the order of kZones, with the none pattern counted in each zone: 70 is 1 + 69 hatchings, 3
  // is 1 + 2 dottings, 126 is 1 + 125 colourings, and the last two zones hold the none pattern
  // alone.
  const std::size_t counts[] = {70, 3, 126, 1, 1};
  for (int z = 0; z < 5; ++z) {
    SCOPED_TRACE(kZones[z]);
    const auto* zone = FrameOf(kZones[z]);
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->title, std::string("ZYNQrlPatternChooser.") + kZones[z]);
    ASSERT_EQ(zone->items.size(), counts[z]);
    EXPECT_EQ(PatternOf(zone->items[0])->number, 0);
    EXPECT_FALSE(zone->expanded);
    EXPECT_EQ(zone->activationCallbacks, 1);
    EXPECT_TRUE(zone->viewerGiven);
    EXPECT_TRUE(zone->selected.empty());
  }
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(PatternChooser, CurrentPatternSelectsTheOneEqualItemOfItsZone) {
  Built();
  // Three nested searches give the third colouring, so the expected position differs from that of
  // the none pattern and of the first real item.
  const int coloring = IndexOf(PatternTypeColoring, IndexOf(PatternTypeColoring, IndexOf(PatternTypeColoring)));
  const int emptyHatching = 68;  // one of the built-in hatchings without a name
  // Guards the choice of index 68: if the table changed and this entry got a name, the case would
  // no longer show that nameless patterns are found.
  ASSERT_TRUE(table->entries[emptyHatching]->name.IsNull() || table->entries[emptyHatching]->name.ToUTF8().empty());
  struct Case {
    int index;
    const char* zone;
  } cases[] = {{0, "Hatching"},
               {emptyHatching, "Hatching"},
               {coloring, "Coloring"},
               {IndexOf(PatternTypeDotting, IndexOf(PatternTypeDotting)), "Dotting"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    chooser->SetCurrentPattern(table->entries[c.index]);
    const auto* zone = FrameOf(c.zone);
    // Comparing the whole list checks two things at once, that the right item is selected and that
    // it is the only one in its zone.
    EXPECT_EQ(zone->selected, std::vector<int>{PositionIn(c.zone, table->entries[c.index])});
    EXPECT_TRUE(zone->expanded);
  }
  // The chooser keeps its own copy: the caller's pattern may go.
  std::unique_ptr<ZYNPatternVisu> caller(table->entries[coloring]->Clone());
  chooser->SetCurrentPattern(caller.get());
  // With the caller's pattern gone, the next activation can clear the colouring zone only if the
  // chooser still knows its current pattern from its own copy.
  caller.reset();
  ASSERT_TRUE(sim::panels::ActivateItem("Vector", 1));
  ASSERT_EQ(received.size(), 1u);
  EXPECT_TRUE(FrameOf("Coloring")->selected.empty());
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(PatternChooser, ActivationsSendTheNewPatternAndClearTheOlderZone) {
  // Placed before Built so that the vector zone has a second item to click besides the none
  // pattern.
  const int vector = PutVector();
  Built();
  const int coloring = IndexOf(PatternTypeColoring, IndexOf(PatternTypeColoring));
  const int otherColoring = IndexOf(PatternTypeColoring, coloring);
  struct Step {
    const char* zone;
    int index;     // the table entry clicked
    int expected;  // the table entry sent
  } steps[] = {
      {"Coloring", coloring, coloring},            // a first activation, nothing current yet
      {"Coloring", otherColoring, otherColoring},  // another colouring, though both have no name
      {"Vector", vector, vector},                  // another zone: the colouring zone is cleared
      {"Vector", vector, vector},                  // the current one again: sent again, selection cleared
      {"Hatching", 0, 0},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.zone) + " " + std::to_string(s.index));
    // Emptied for each step, so the size check below means exactly one notification per click,
    // also for the click on the pattern that is already current.
    received.clear();
    ASSERT_TRUE(sim::panels::ActivateItem(s.zone, PositionIn(s.zone, table->entries[s.index])));
    ASSERT_EQ(received.size(), 1u);
    ASSERT_NE(received[0], nullptr);
    EXPECT_TRUE(received[0]->IsEqual(table->entries[s.expected]));
    int selections = 0;
    for (const char* zone : kZones) selections += static_cast<int>(FrameOf(zone)->selected.size());
    // At most one and not exactly one, because activating the current pattern again clears its
    // selection and leaves no item selected in any zone.
    EXPECT_LE(selections, 1);
  }
  // After the vector's second activation its selection was cleared; the
  // hatching click leaves only the hatching selected.
  EXPECT_TRUE(FrameOf("Vector")->selected.empty());
  EXPECT_EQ(FrameOf("Hatching")->selected, std::vector<int>{1});
  EXPECT_TRUE(FrameOf("Coloring")->selected.empty());
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(PatternChooser, CloseAndVisibility) {
  Built();
  ASSERT_TRUE(sim::panels::ClosePanel("ZYNQrlPatternChooserInst"));
  // Closing a second time is meant: the panel is still there after the first, and each closing
  // sends its own notification.
  ASSERT_TRUE(sim::panels::ClosePanel("ZYNQrlPatternChooserInst"));
  EXPECT_EQ(closes, 2);
  EXPECT_TRUE(received.empty());
  chooser->SetVisibility(1);
  EXPECT_TRUE(FrameOf("ZYNQrlPatternChooserInst")->visible);
  EXPECT_EQ(FrameOf("ZYNQrlPatternChooserInst")->state, 5);
  chooser->SetVisibility(0);
  EXPECT_FALSE(FrameOf("ZYNQrlPatternChooserInst")->visible);
  EXPECT_EQ(FrameOf("ZYNQrlPatternChooserInst")->state, 4);
  // The notifications are made once and are the ones sent.
  EXPECT_EQ(chooser->GetPatternChooserCloseNotif(), chooser->GetPatternChooserCloseNotif());
  EXPECT_EQ(chooser->GetPatternActivationNotif(), chooser->GetPatternActivationNotif());
}

TEST_F(PatternChooser, DestructionDeletesThePanelSoNoReactionReachesTheChooser) {
  Built();
  chooser->RequestDelayedDestruction();
  // The panel must be gone as soon as destruction is requested, before the delayed part runs;
  // otherwise a click in between could still call a chooser about to be destroyed.
  EXPECT_TRUE(sim::panels::Instances().empty());
  sim::RunDelayedDestructions();
  // The object no longer exists, so the fixture's destructor must not ask for its destruction
  // again.
  chooser = nullptr;
  EXPECT_FALSE(sim::panels::ActivateItem("Hatching", 1));
  EXPECT_FALSE(sim::panels::ClosePanel("ZYNQrlPatternChooserInst"));
  EXPECT_EQ(closes, 0);

  // Released without asking for the delayed destruction: the panel goes too.
  Built()->Release();
  chooser = nullptr;
  EXPECT_TRUE(sim::panels::Instances().empty());
  // Both notifications wait for the end of the transaction.
  Built();
  chooser->GetPatternActivationNotif();
  chooser->GetPatternChooserCloseNotif();
  chooser->RequestDelayedDestruction();
  sim::RunDelayedDestructions();
  chooser = nullptr;
  // The two getters above created these notifications. They outlive their chooser, and the two
  // earlier choosers add nothing to the count because neither was asked for a notification.
  EXPECT_EQ(sim::PendingTransactionObjects(), 2);
}

TEST_F(PatternChooser, TheTableLivesAsLongAsTheChooser) {
  Built();
  // Gives up the test's own reference, so only the chooser's can keep the table alive for the
  // click that follows.
  table->Release();
  table = nullptr;
  // Item 1 is the none pattern, so item 2 is the first real dotting and its kind can be checked.
  ASSERT_TRUE(sim::panels::ActivateItem("Dotting", 2));
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0]->kind, PatternTypeDotting);
}

TEST_F(PatternChooser, FailuresOfThePanelAreReported) {
  // No table: reported, the main panel without zones.
  table->Release();
  table = nullptr;
  Built();
  // The five match the number of zones, each of which would be filled from the table; the one
  // stands for the chooser as a whole.
  EXPECT_EQ(zyntest::PointerAssertions(), 1 + 5);
  ASSERT_NE(FrameOf("ZYNQrlPatternChooserInst"), nullptr);
  EXPECT_TRUE(FrameOf("ZYNQrlPatternChooserInst")->childFrames.empty());
  chooser->RequestDelayedDestruction();
  sim::RunDelayedDestructions();
  chooser = nullptr;
}

TEST_F(PatternChooser, FailuresOfTheComponentsEndTheirStep) {
  // Three rows fail the main panel, one closes the viewer, and two fail a single zone. Only the
  // last two keep a usable panel, with the remaining zones in their usual order.
  struct Case {
    std::string instance;
    InstanceFailure failure;
    bool viewerOpen;
    std::vector<std::string> zonesExpected;
  } cases[] = {
      {"ZYNQrlPatternChooserInst", InstanceFailure::Refused, true, {}},
      {"ZYNQrlPatternChooserInst", InstanceFailure::NoView, true, {}},
      {"ZYNQrlPatternChooserInst", InstanceFailure::NoTreeView, true, {}},
      {"", InstanceFailure::None, false, {}},
      {"Dotting", InstanceFailure::Refused, true, {"Hatching", "Coloring", "Motif", "Vector"}},
      {"Motif", InstanceFailure::NoFrame, true, {"Hatching", "Dotting", "Coloring", "Vector"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.instance + " " + std::to_string(static_cast<int>(c.failure)));
    sim::Reset();
    // The reset has dropped the folders set by the fixture, and without them the main panel would
    // fail in every case and hide the failure being tested.
    sim::panels::SetComponentFolders({ZYN_RESOURCE_DIR});
    sim::panels::SetCurrentViewerOpen(c.viewerOpen);
    sim::panels::SetInstanceFailure(c.instance, c.failure);
    Built();
    EXPECT_FALSE(zyntest::Assertions().empty());
    const auto* main = FrameOf("ZYNQrlPatternChooserInst");
    // A main panel that was never made and one without zones both give an empty list, so the rows
    // need not tell them apart.
    EXPECT_EQ(main ? main->childFrames : std::vector<std::string>{}, c.zonesExpected);
    // A panel that lacks a zone still sends what the others activate.
    if (!c.zonesExpected.empty()) {
      ASSERT_TRUE(sim::panels::ActivateItem("Vector", 1));
      EXPECT_EQ(received.size(), 1u);
      // The fixture lives through all the rows, so the pattern must be removed before the next one
      // counts again.
      received.clear();
    }
    chooser->RequestDelayedDestruction();
    sim::RunDelayedDestructions();
    chooser = nullptr;
  }
}

// Differs from a zone that is missing altogether, where the other zones still send. Here the
// hatching zone exists but lacks its tree view, and a click in another zone then ends before the
// parent is told.
TEST_F(PatternChooser, AZoneWithoutTreeViewEndsTheActivationUnsent) {
  sim::panels::SetInstanceFailure("Hatching", InstanceFailure::NoTreeView);
  Built();
  ASSERT_TRUE(sim::panels::ActivateItem("Vector", 1));
  EXPECT_TRUE(received.empty());
  EXPECT_GE(zyntest::NullHandlerAssertions(), 2);
}

TEST_F(PatternChooser, ASecondBuildIsRefusedAndLeavesTheFirstPanel) {
  Built();
  chooser->Build();
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
  // One main panel and five zones; a second set would make this 12.
  EXPECT_EQ(sim::panels::Instances().size(), 6u);
  EXPECT_EQ(FrameOf("ZYNQrlPatternChooserInst")->childFrames.size(), 5u);
  // A callback registered twice would let one click reach the chooser twice.
  EXPECT_EQ(FrameOf("Hatching")->activationCallbacks, 1);
}

TEST_F(PatternChooser, BadArgumentsChangeNothing) {
  Built();
  chooser->SetCurrentPattern(table->entries[0]);
  chooser->SetCurrentPattern(nullptr);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
  // The none pattern selected before the null call is still selected, so the refusal did not touch
  // the zones.
  EXPECT_EQ(FrameOf("Hatching")->selected, std::vector<int>{1});
  // A kind no zone shows keeps the pattern but selects nothing.
  ZYNPatternVisu* odd = table->entries[0]->Clone();
  // Only the kind is changed, and that alone decides the zone: the number and the rest still equal
  // an entry the hatching zone shows, yet nothing is found.
  odd->kind = PatternTypeAll;
  chooser->SetCurrentPattern(odd);
  delete odd;
  EXPECT_EQ(zyntest::CountAssertions("", "Selection Not Found"), 1);

  ZYNQrlPatternActivationNotif* notification = chooser->GetPatternActivationNotif();
  EXPECT_EQ(notification->GetActivatedPattern(), nullptr);
  notification->SetActivatedPattern(table->entries[3]);
  notification->SetActivatedPattern(nullptr);
  // Setting null kept the earlier pattern. The getter hands out an object the caller must delete,
  // hence the unique_ptr.
  std::unique_ptr<ZYNPatternVisu> held(notification->GetActivatedPattern());
  ASSERT_NE(held, nullptr);
  EXPECT_TRUE(held->IsEqual(table->entries[3]));
  // Counts from the start of the test: the one checked above and two more from the calls since.
  EXPECT_EQ(zyntest::PointerAssertions(), 3);
}

}  // namespace

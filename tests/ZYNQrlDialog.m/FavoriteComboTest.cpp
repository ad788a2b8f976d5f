// The favourite combo: the idle fill, saved and seeded favourites, stars,
// positioned lines, selection, and its idle subscription's life.
#include "FavoriteComboFixture.h"

#include "SimApplication.h"
#include "SimIntrospection.h"
#include "SimPreferences.h"
#include "ZYNQrlVIDFavoriteComboDefaultList.h"
#include "ZYNQrlVIDOptimizedSimpleCombo.h"
#include "ZYNSYPEventHandler.h"
#include "ZynTempTree.h"

namespace {
using favtest::Item;
using favtest::Save;
using Line = ZYNQrlVIDFavoriteComboLine;

// Adds no members and exists to give these tests their own suite name. The combo and helpers such
// as Fill, Star, Lines and IndexOf come from the shared fixture.
class FavoriteCombo : public favtest::Fixture {};

TEST_F(FavoriteCombo, FillsAtTheFirstIdleTimeAfterEnablingWithSavedCopiesInSavedOrder) {
  Save({"A", "B", "C"});
  // The items come in another order than the saved names, and X is not saved at all, so the
  // expected lines can tell saved order from append order and starred from unstarred.
  for (const char* n : {"C", "X", "A", "B"}) combo->Append(Item(n));
  combo->SetNameOfSelectedLine("X");
  EXPECT_EQ(combo->GetLineCount(), 0);
  EXPECT_FALSE(combo->ShouldEventsBeHandled());
  sim::application::RunIdle();  // not enabled yet: nothing asked
  EXPECT_EQ(combo->GetLineCount(), 0);

  combo->SetEnableFlag(1);  // the binding EnableFlag -> InitFlag asks for the fill
  EXPECT_EQ(sim::application::Subscriptions(combo.get()), 1);
  EXPECT_EQ(combo->GetLineCount(), 0);
  // The fill happens inside this idle run. The combo must drop its subscription in the same run,
  // or later idle times would call it again.
  EXPECT_EQ(sim::application::RunIdle(), 1);
  EXPECT_EQ(sim::application::Subscriptions(combo.get()), 0);
  EXPECT_TRUE(combo->GetInitFlag());
  EXPECT_TRUE(combo->ShouldEventsBeHandled());
  // Each string reads style:label:star. Style 5 is the favourites header, 2 a copy, 4 the usual
  // header and 1 a usual line. The copies follow the saved order A, B, C, while the usual lines
  // keep the append order C, X, A, B.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"5:ZYNQrlVIDFavoriteCombo.FavoriteHeader:0", "2:LA:1", "2:LB:1",
                                               "2:LC:1", "4:ZYNQrlVIDFavoriteCombo.UsualHeader:0", "1:LC:1", "1:LX:0",
                                               "1:LA:1", "1:LB:1"}));
  // A copy's widget name is the item name with "Favorite" in front, so it differs from the usual
  // line for the same item.
  EXPECT_EQ(LineAt(1)->GetName(), "FavoriteA");
  EXPECT_EQ(LineAt(0)->GetName(), "FavoriteHeaderLine");
  EXPECT_EQ(LineAt(4)->GetName(), "AllHeaderLine");
  // The selected name given before the fill is applied again.
  EXPECT_EQ(ZYNSysDynamicCast<Line>(combo->GetTopLine())->GetLabel().ToUTF8(), "LX");
  EXPECT_TRUE(zyntest::Assertions().empty()) << sim::Journal::Dump();
  // Items after the fill are lines at once.
  combo->Append(favtest::Section("Views", {"V1", "V2"}));
  // The fill left 9 lines, at indexes 0 to 8. The section adds its header at 9 and its two items
  // at 10 and 11, which makes 12.
  EXPECT_EQ(combo->GetCount(), 12);
  EXPECT_EQ(LineAt(9)->GetStyle(), Line::SectionHeader);
  EXPECT_EQ(LineAt(9)->GetLineName(), "Views");
  EXPECT_EQ(LineAt(11)->GetLineName(), "V2");
}

// Seeding writes the raw list length and numbers the keys by list position from 1. For {"A", "",
// "C", "A"} the count is 4, A goes to key 1 and C to key 3, and the empty second entry gets no
// key. Reading then skips the gap and the repeated A.
TEST_F(FavoriteCombo, SeedsTheRepositoryFromTheDefaultListWithoutSavingIt) {
  auto list = sim::Ref<ZYNQrlVIDFavoriteComboDefaultList>::Adopt(
      new ZYNQrlVIDFavoriteComboDefaultList(ZYNListValZYNString{"A", "", "C", "A"}));
  combo->SetDefaultFavorites(list.get());
  ZYNListValZYNString out;
  ASSERT_EQ(combo->GetListOfSavedFavorites(out), S_OK);
  EXPECT_EQ(out, (ZYNListValZYNString{"A", "C"}));
  EXPECT_EQ(Count(), std::vector<int>{4});
  EXPECT_EQ(Name(1), "A");
  EXPECT_EQ(Name(3), "C");
  EXPECT_EQ(sim::settings::Preferences(favtest::kRepo).IsPresent("Views.Favorites.2", "ZYNString"), 0);
  // The seed stays in the repository's memory. No save is journalled, so reading favourites does
  // not by itself write the user's settings.
  EXPECT_EQ(sim::Journal::Count("preference.save"), 0);
  // Read again: now from the count key.
  ASSERT_EQ(combo->GetListOfSavedFavorites(out), S_OK);
  EXPECT_EQ(out, (ZYNListValZYNString{"A", "C"}));
}

// One row for each odd repository content. They share a rule: reading returns S_OK with whatever
// usable names it finds, in key order, without gaps, empty names or repeats.
TEST_F(FavoriteCombo, ReadsWhatIsPresentAndBoundsTheCountByTheKeysHeld) {
  struct Case {
    const char* name;
    std::vector<int> count;  // empty: a text count key
    std::vector<std::pair<int, std::string>> names;
    ZYNListValZYNString expected;
  } cases[] = {
      {"missing key 2", {3}, {{1, "A"}, {3, "C"}}, {"A", "C"}},
      {"empty name and duplicate", {3}, {{1, "A"}, {2, ""}, {3, "A"}}, {"A"}},
      {"negative count", {-5}, {{1, "A"}}, {}},
      {"absurd count", {2147483647}, {{1, "A"}, {2, "B"}}, {"A", "B"}},
      {"count of another type", {}, {{1, "A"}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row starts from an empty repository, otherwise name keys written by an earlier row
    // would still be found.
    sim::Reset();
    ZYNSysPreferenceRepository& r = sim::settings::Preferences(favtest::kRepo);
    // The count is written as text under the key that normally holds an integer. The row expects
    // this to read as no favourites, although a name key is present.
    if (c.count.empty())
      r.WritePreference("Views.Number", ZYNString("3"));
    else
      r.WritePreference("Views.Number", c.count.data(), 1);
    for (const auto& [i, n] : c.names)
      r.WritePreference(("Views.Favorites." + std::to_string(i)).c_str(), ZYNString(n));
    // The list starts with a leftover entry to show that reading clears its output first, which
    // matters most for the rows that expect an empty list.
    ZYNListValZYNString out{"stale"};
    EXPECT_EQ(combo->GetListOfSavedFavorites(out), S_OK);
    EXPECT_EQ(out, c.expected);
  }
}

// Both refusals return E_UNEXPECTED, but they are reported differently: an empty key as a false
// assertion, an unusable repository name as a pointer assertion. The output list is emptied on
// refusal too.
TEST_F(FavoriteCombo, ReadingRefusesEmptyNamesAndAMissingRepository) {
  ZYNListValZYNString out{"stale"};
  combo->SetPreferenceKey("");
  EXPECT_EQ(combo->GetListOfSavedFavorites(out), E_UNEXPECTED);
  EXPECT_EQ(out.Size(), 0);
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
  // The valid key is put back so that the failures below come from the repository name alone.
  combo->SetPreferenceKey(favtest::kKey);
  // The first name is well formed and is made missing by the simulator. The other two contain path
  // separators and are refused without any such preparation.
  for (const char* name : {"Missing", "../etc", "a/b"}) {
    if (std::string(name) == "Missing") sim::settings::SetPreferencesMissing(name);
    combo->SetPreferenceFile(name);
    EXPECT_EQ(combo->GetListOfSavedFavorites(out), E_UNEXPECTED) << name;
  }
  EXPECT_EQ(zyntest::PointerAssertions(), 3);
}

TEST_F(FavoriteCombo, StarOnAddsACopyAtTheEndMovesTheViewByOneAndSaves) {
  Save({"B"});
  Fill({Item("A"), Item("B"), Item("C")});
  combo->SetFirstElementInList(0);
  // Before the star the lines are header, copy of B, usual header, A, B, C, so index 4 is the
  // usual line of B. The new copy goes in at index 2 and pushes that line to 5, where the
  // preselection must follow it.
  combo->SetPreselectedIndex(4);
  Star(IndexOf("A"));
  EXPECT_EQ(Lines(),
            (std::vector<std::string>{"5:ZYNQrlVIDFavoriteCombo.FavoriteHeader:0", "2:LB:1", "2:LA:1",
                                      "4:ZYNQrlVIDFavoriteCombo.UsualHeader:0", "1:LA:1", "1:LB:1", "1:LC:0"}));
  EXPECT_EQ(combo->GetFirstElementInList(), 1);
  EXPECT_EQ(combo->GetPreselectedIndex(), 5);
  EXPECT_EQ(Count(), std::vector<int>{2});
  EXPECT_EQ(Name(1), "B");
  EXPECT_EQ(Name(2), "A");
  EXPECT_EQ(sim::Journal::Count("preference.save"), 1);
  // The first star of all also makes the header: still by one.
  sim::Reset();
  // The test needs a combo without favourites, so it replaces the first one. SetUp is called by
  // hand because the framework runs it once per test, before this combo exists.
  auto other = sim::Ref<ZYNQrlVIDFavoriteCombo>::Adopt(new ZYNQrlVIDFavoriteCombo());
  combo = other;
  SetUp();
  Fill({Item("A")});
  Star(IndexOf("A"));
  EXPECT_EQ(Lines(), (std::vector<std::string>{"5:ZYNQrlVIDFavoriteCombo.FavoriteHeader:0", "2:LA:1",
                                               "4:ZYNQrlVIDFavoriteCombo.UsualHeader:0", "1:LA:1"}));
  EXPECT_EQ(combo->GetFirstElementInList(), 1);
}

TEST_F(FavoriteCombo, StarOffRemovesTheCopyAndTheLastHeaderAndLeavesStaleKeys) {
  Save({"A", "B", "C"});
  Fill({Item("A"), Item("B"), Item("C")});
  // With three copies the list is header, A, B, C, usual header, A, B, C. Index 3 is the copy of C
  // and index 6 the usual line of B. Taking out the copy of B moves both up by one, to 2 and 5.
  combo->SetFirstElementInList(3);
  combo->SetPreselectedIndex(6);
  Star(IndexOf("B"));  // from the usual line
  EXPECT_EQ(Count(), std::vector<int>{2});
  EXPECT_EQ(Name(1), "A");
  EXPECT_EQ(Name(2), "C");
  EXPECT_EQ(Name(3), "C");  // beyond the count: left as it was
  EXPECT_EQ(combo->GetFirstElementInList(), 2);
  EXPECT_EQ(combo->GetPreselectedIndex(), 5);
  // A star can be switched off from either line of an item. This one acts on the copy itself,
  // which is removed while its click is being handled.
  Star(IndexOf("A", Line::FavoriteCopy));  // from the copy
  Star(IndexOf("C"));
  EXPECT_EQ(Lines(),
            (std::vector<std::string>{"4:ZYNQrlVIDFavoriteCombo.UsualHeader:0", "1:LA:0", "1:LB:0", "1:LC:0"}));
  // The header went with the last copy: still one step up.
  EXPECT_EQ(combo->GetFirstElementInList(), 0);
  EXPECT_EQ(Count(), std::vector<int>{0});
  EXPECT_TRUE(zyntest::Assertions().empty()) << sim::Journal::Dump();
}

TEST_F(FavoriteCombo, SavingRefusesAnEmptyPreferenceKey) {
  Fill({Item("A")});
  combo->SetPreferenceKey("");
  // Drops what the fill and the key change have journalled, so the counts below belong to the star
  // alone.
  sim::Journal::Clear();
  Star(IndexOf("A"));
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
  EXPECT_EQ(sim::Journal::Count("preference.write"), 0);
  EXPECT_EQ(sim::Journal::Count("preference.save"), 0);
}

// An empty key costs the favourites but not the list: the usual header and lines are still built,
// unstarred, and the failed read is reported once rather than once per item.
TEST_F(FavoriteCombo, EmptyPreferenceKeyStillBuildsTheLinesAndReportsOncePerInitialisation) {
  combo->SetPreferenceKey("");
  Fill({Item("A"), Item("B")});
  EXPECT_EQ(Lines(), (std::vector<std::string>{"4:ZYNQrlVIDFavoriteCombo.UsualHeader:0", "1:LA:0", "1:LB:0"}));
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
  combo->Clear();
  EXPECT_EQ(combo->GetTopLine() != nullptr, true);
  combo->Append(Item("C"));
  // Clearing and then appending initialises the list again, which reads the favourites a second
  // time and so brings the second report. The two lines are a new usual header and C.
  EXPECT_EQ(zyntest::FalseAssertions(), 2);
  EXPECT_EQ(combo->GetLineCount(), 2);
}

TEST_F(FavoriteCombo, PositionedLinesCountTheUsualLinesFromZeroWithOrWithoutFavourites) {
  // Before the fill -1 appends, like after it; other positions go to the cache.
  combo->SetLine(Item("B"), -1, 0);
  // The last argument chooses between inserting (0) and replacing (1). B is already cached, so
  // inserting A at 0 puts it in front, and the later fill shows A before B.
  combo->SetLine(Item("A"), 0, 0);
  combo->SetLine(Item("Z"), 5, 1);  // replacing beyond the end: refused
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
  Fill({});
  EXPECT_EQ(Lines(), (std::vector<std::string>{"4:ZYNQrlVIDFavoriteCombo.UsualHeader:0", "1:LA:0", "1:LB:0"}));
  // Positions count usual lines, not list indexes. Position 1 is list index 2 here because the
  // usual header takes index 0.
  combo->SetLine(Item("C"), 1, 0);
  EXPECT_EQ(IndexOf("C"), 2);  // between A and B
  combo->SetLine(Item("D"), 0, 1);
  EXPECT_EQ(IndexOf("D"), 1);  // replaced A
  EXPECT_EQ(IndexOf("A"), -1);
  Star(IndexOf("B"));
  combo->SetLine(Item("E"), 0, 0);
  EXPECT_EQ(IndexOf("E"), 3);  // header, copy, usual header, then usual line 0
  // Neither call adds a line: a null item and a section are both refused, each with its own kind
  // of report. A position is for a single item.
  combo->SetLine(ZYNBaseUnknown_var(), 0, 0);
  combo->SetLine(favtest::Section("S", {}), 0, 0);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
}

TEST_F(FavoriteCombo, BadItemsAreReportedAndSkipped) {
  combo->Append(ZYNBaseUnknown_var());
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
  auto foreign = sim::Object::Make("Foreign");
  auto section = favtest::Section("S", {"A"});
  auto* s = ZYNSysDynamicCast<ZYNQrlVIDFavoriteComboSection>(section.get());
  // The section checks its own items when they are added, so its count stays 1. The combo instead
  // accepts a foreign object before the fill and reports it when the lines are made.
  s->Append(ZYNBaseUnknown_var(foreign.get()));  // not kept
  EXPECT_EQ(s->GetCount(), 1);
  Fill({ZYNBaseUnknown_var(foreign.get()), section});
  EXPECT_EQ(zyntest::FalseAssertions(), 1);  // the foreign item at the fill
  EXPECT_EQ(Lines(), (std::vector<std::string>{"4:ZYNQrlVIDFavoriteCombo.UsualHeader:0", "3:S:0", "1:LA:0"}));
  // Non-line widgets among the lines are reported and skipped.
  auto* stranger = new ZYNVidCtl(nullptr, "Stranger");
  // Calling the base class method goes past the favourite combo's own SetLine, so a widget that is
  // not a line lands at raw index 0, ahead of the usual header.
  combo->ZYNVidCtlCombo::SetLine(stranger, 0, 0);
  stranger->Release();
  sim::Journal::Clear();
  combo->SetNameOfSelectedLine("A");
  combo->SetUsualHeaderName("Usual");
  // Each of the two setters walks the lines and meets the stranger once, hence two reports. The
  // walk goes on after it, so the usual header, now at index 1, still gets its new label.
  EXPECT_EQ(zyntest::PointerAssertions(), 2);
  EXPECT_EQ(LineAt(1)->GetLabel().ToUTF8(), "Usual");
}

TEST_F(FavoriteCombo, SelectionSetsTheTopLineAndTheName) {
  Fill({Item("A"), Item("B")});
  auto* top = ZYNSysDynamicCast<Line>(combo->GetTopLine());
  sim::widgets::SelectLine(combo.get(), IndexOf("B"));
  EXPECT_EQ(top->GetLabel().ToUTF8(), "LB");
  EXPECT_EQ(combo->GetNameOfSelectedLine(), "B");
  EXPECT_EQ(sim::Journal::Count("widget.select"), 1);
  // Headers take up list indexes but cannot be chosen. The refusal is reported and no second
  // selection is journalled.
  sim::widgets::SelectLine(combo.get(), 0);  // the usual header: refused
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
  EXPECT_EQ(sim::Journal::Count("widget.select"), 1);
  sim::Journal::Clear();
  // A name without a line is still stored and announced as a property change, but the top line
  // keeps its last label. An empty name is ignored altogether.
  combo->SetNameOfSelectedLine("Nobody");
  EXPECT_EQ(combo->GetNameOfSelectedLine(), "Nobody");
  EXPECT_EQ(top->GetLabel().ToUTF8(), "LB");
  EXPECT_EQ(sim::Journal::Of("syp.modify").back()["property"], "NameOfSelectedLine");
  combo->SetNameOfSelectedLine("");
  EXPECT_EQ(combo->GetNameOfSelectedLine(), "Nobody");
  EXPECT_FALSE(combo->GetUndefinedFlag());
  combo->SetUndefinedFlag();
  EXPECT_TRUE(combo->GetUndefinedFlag());
  // The undefined state empties the top line to a null text, so nothing of the earlier selection
  // stays visible.
  EXPECT_TRUE(top->GetLabel().IsNull());
}

TEST_F(FavoriteCombo, DisabledAtIdleTimeKeepsTheCacheUntilTheNextEnabling) {
  combo->Append(Item("A"));
  combo->SetEnableFlag(1);
  combo->SetEnableFlag(0);
  // The pending idle call still runs and ends its subscription, but finds the combo disabled and
  // fills nothing. The cached item must survive this, as the next enabling builds the usual header
  // and A from it.
  sim::application::RunIdle();
  EXPECT_FALSE(combo->GetInitFlag());
  EXPECT_EQ(sim::application::Subscriptions(combo.get()), 0);
  combo->SetEnableFlag(1);
  sim::application::RunIdle();
  EXPECT_EQ(combo->GetLineCount(), 2);
}

TEST_F(FavoriteCombo, WithoutApplicationTheFillIsReportedNotRequested) {
  // With no application there is nothing to subscribe to. The combo must not record a request as
  // pending then, or the second enabling would wait for an idle call that never comes.
  sim::application::SetAbsent(true);
  combo->SetEnableFlag(1);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
  sim::application::SetAbsent(false);
  combo->SetEnableFlag(1);  // asks again: nothing was pending
  EXPECT_EQ(sim::application::Subscriptions(combo.get()), 1);
}

TEST_F(FavoriteCombo, ACombosDestroyedBeforeTheIdleTimeAreNeverCalledBack) {
  combo->SetEnableFlag(1);
  auto* simple = new ZYNQrlVIDOptimizedSimpleCombo();
  simple->SetEnableFlag(1);
  EXPECT_EQ(sim::application::PendingSubscriptions(), 2);
  // Dropping the last reference destroys the combo, and its destructor has to unsubscribe. The
  // pending count must reach zero before the idle run, since a subscription left behind would call
  // a dead object.
  combo = sim::Ref<ZYNQrlVIDFavoriteCombo>();
  simple->Release();
  EXPECT_EQ(sim::application::PendingSubscriptions(), 0);
  sim::application::RunIdle();
  EXPECT_EQ(sim::Journal::Count("idle.deadSubscriber"), 0);
}

// Counts the combo's "TopLineBtnPressed" events.
class EventCounter : public ZYNBaseUnknown {
 public:
  // The handler ignores the sender and the arguments, because the test checks only how often the
  // event is raised.
  void Count(ZYNBaseUnknown*, ZYNSYPEventArgs*) { ++count; }
  int count = 0;
};

TEST_F(FavoriteCombo, TheTopLineButtonRaisesTheCombosEventOncePerClick) {
  auto counter = sim::Ref<EventCounter>::Adopt(new EventCounter());
  ZYNSYPEventHandler* h = ZYNSYPMemberEventHandler<EventCounter>::Create(counter.get(), &EventCounter::Count);
  combo->AddHandler(ZYNQrlVIDFavoriteCombo::TopLineBtnPressed(), h, 0);
  // The test gives up its own reference once the combo has the handler; the later click shows that
  // the combo keeps it alive.
  h->Release();
  // Switching the button on, off and on again would show a click handler attached twice: one press
  // would then count 2 instead of 1.
  combo->SetShowTopLineWithButton(1);
  combo->SetShowTopLineWithButton(0);
  combo->SetShowTopLineWithButton(1);
  auto* top = ZYNSysDynamicCast<Line>(combo->GetTopLine());
  EXPECT_EQ(top->GetStyle(), Line::TopLineWithButton);
  EXPECT_EQ(top->GetCustomStyleName(), "TopLineWithBtn");
  sim::widgets::Press(top->FindChild("TopLineButton"));
  EXPECT_EQ(counter->count, 1);
  combo->SetTopLineBtnToolTip("Add");
  EXPECT_EQ(top->GetTopLineBtnTooltip().ToUTF8(), "Add");
}

TEST_F(FavoriteCombo, DefaultFavoritesAreCopiedAlsoWhenGivenBackTheHeldList) {
  auto list = sim::Ref<ZYNQrlVIDFavoriteComboDefaultList>::Adopt(
      new ZYNQrlVIDFavoriteComboDefaultList(ZYNListValZYNString{"A"}));
  combo->SetDefaultFavorites(list.get());
  auto held = sim::Ref<ZYNQrlVIDFavoriteComboDefaultList>::Adopt(combo->GetDefaultFavorites());
  ASSERT_TRUE(held);
  // The combo stores a copy, so later changes to the caller's list cannot reach it. The getter
  // returns a counted reference, which is why the test adopts it.
  EXPECT_NE(held.get(), list.get());
  ZYNQrlVIDFavoriteComboDefaultList* raw = held.get();
  held = sim::Ref<ZYNQrlVIDFavoriteComboDefaultList>();  // the combo's own reference only
  // The argument is now kept alive by the combo alone. The setter must copy it before releasing
  // the held list, otherwise it would read a freed object.
  combo->SetDefaultFavorites(raw);
  auto again = sim::Ref<ZYNQrlVIDFavoriteComboDefaultList>::Adopt(combo->GetDefaultFavorites());
  EXPECT_EQ(again->GetList(), ZYNListValZYNString{"A"});
  // Through the record: a foreign object is ignored, null clears.
  auto foreign = sim::Object::Make("Foreign");
  // The call succeeds because the property exists. That says nothing about the value being taken:
  // the foreign object leaves the held defaults in place.
  EXPECT_TRUE(sim::syp::SetObject(combo.get(), "DefaultFavorites", ZYNBaseUnknown_var(foreign.get())));
  again = sim::Ref<ZYNQrlVIDFavoriteComboDefaultList>::Adopt(combo->GetDefaultFavorites());
  EXPECT_TRUE(again);
  EXPECT_TRUE(sim::syp::SetObject(combo.get(), "DefaultFavorites", ZYNBaseUnknown_var()));
  EXPECT_EQ(combo->GetDefaultFavorites(), nullptr);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
}

TEST_F(FavoriteCombo, CollectionForwardsAndRefusesTheUnsupported) {
  Fill({Item("A")});
  ZYNISYPCollection_var items = combo->GetItems();
  ASSERT_TRUE(items);
  // The collection counts header lines as well: index 0 is the usual header, index 1 is A, and an
  // index past the end gives an empty reference without a report.
  EXPECT_EQ(items->GetCount(), 2);
  EXPECT_EQ(items->GetAt(1).get(), static_cast<ZYNBaseUnknown*>(combo->GetLine(1)));
  EXPECT_FALSE(items->GetAt(2));
  items->Append(Item("B"));
  EXPECT_EQ(combo->GetCount(), 3);
  items->Append(ZYNListValZYNBaseUnknown_var{});
  items->Remove(Item("B"));
  items->RemoveList({});
  // Contains answers 0 although B was appended just above, because the query is unsupported. With
  // the list append and the two removals it makes the four reports counted below.
  EXPECT_EQ(items->Contains(Item("B")), 0);
  EXPECT_EQ(zyntest::CountAssertions("", ""), 4);
  EXPECT_STREQ(combo->GetResourceFilename(0).c_str(), "ZYNQrlVIDFavoriteCombo");
  EXPECT_STREQ(combo->GetResourceFilename(1).c_str(), "ZYNVidCtlCombo");
}

}  // namespace

namespace {
class FavoriteComboRestart : public favtest::Fixture {
 protected:
  zyntest::TempTree tree;
  void SetUp() override {
    // Preferences go to files in a temporary folder, so that they outlive both the combo and the
    // repository in memory.
    sim::settings::SetPreferenceFolder(tree("settings"));
    favtest::Fixture::SetUp();
  }
  // A new combo over the same repository, as after a restart.
  void Restart() {
    combo = sim::Ref<ZYNQrlVIDFavoriteCombo>();
    // The repository in memory is dropped between the two combos. Without this the new combo could
    // read the stars from memory and the test would prove nothing about the file.
    sim::settings::DropPreferences();
    combo = sim::Ref<ZYNQrlVIDFavoriteCombo>::Adopt(new ZYNQrlVIDFavoriteCombo());
    favtest::Fixture::SetUp();
  }
};

TEST_F(FavoriteComboRestart, StarsSurviveARestart) {
  // The name mixes a line feed, a percent sign and a byte that is not valid UTF-8. The length 9
  // also takes in the literal's terminating zero byte, so the file format has to carry all of
  // these unchanged.
  const std::string odd("Vue\n%1 \xFF", 9);
  Fill({Item("A"), Item(odd), Item("C")});
  // C is starred before the odd name, against their order in the list, so the copies after the
  // restart show that the order of starring was saved.
  Star(IndexOf("C"));
  Star(IndexOf(odd));
  Restart();
  Fill({Item("A"), Item(odd), Item("C")});
  EXPECT_EQ(LineAt(1)->GetLineName(), "C");
  EXPECT_EQ(LineAt(2)->GetLineName(), odd);
  EXPECT_EQ(LineAt(IndexOf("A"))->GetFavoriteButtonState(), 0);
}

TEST_F(FavoriteComboRestart, ACorruptFileIsSetAsideAndTheDefaultsSeedAgain) {
  std::filesystem::create_directories(tree("settings"));
  // The stream is a temporary, closed at the end of this statement, so the bad content is on disk
  // before Fill reads the favourites.
  std::ofstream(sim::settings::PreferenceFile(favtest::kRepo)) << "garbage\n";
  auto list = sim::Ref<ZYNQrlVIDFavoriteComboDefaultList>::Adopt(
      new ZYNQrlVIDFavoriteComboDefaultList(ZYNListValZYNString{"B"}));
  combo->SetDefaultFavorites(list.get());
  Fill({Item("A"), Item("B")});
  // The bad file is reported once and renamed rather than deleted. The repository then counts as
  // empty, which lets the default list supply B.
  EXPECT_EQ(sim::Journal::Count("preference.corrupt"), 1);
  EXPECT_EQ(LineAt(1)->GetLineName(), "B");
  EXPECT_TRUE(std::filesystem::exists(sim::settings::PreferenceFile(favtest::kRepo) + ".corrupt"));
}
}  // namespace

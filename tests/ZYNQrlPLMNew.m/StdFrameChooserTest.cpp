// Adding product-data standards to the standard frame through the chooser:
// what the chooser is told, OK and Cancel, the maturity box, standards
// already listed or not openable, and every failure leaving the user on the
// current standard with nothing held.
#include <gtest/gtest.h>

#include "SimCommand.h"
#include "SimJournal.h"
#include "SimMessageBoxes.h"
#include "SimPLMConnection.h"
#include "StdFrameFixture.h"
#include "ZYNEnv.h"

namespace {

using namespace stdframe;
using Strings = std::vector<std::string>;

constexpr const char* kPid1 = "00000000000000000000000000000001";
constexpr const char* kPid2 = "00000000000000000000000000000002";
constexpr const char* kPid3 = "00000000000000000000000000000003";
// Written as Lines() renders it, the text followed by the icon in brackets, so it can stand as the
// last entry of an expected list.
constexpr const char* kAddMore = "ZYNStdAndSheetStyleFrame.AddMore [I_Z3K_Add]";

class StdFrameChooserTest : public StdFrameTest {
 protected:
  // Restart() in the base class calls this virtual method again, so table-driven tests also begin
  // each case with ISO as the current standard.
  void SetUp() override {
    StdFrameTest::SetUp();
    SetCurrent("ISO");
  }
  // Picks "AddMore".
  ZYNIPLMChooser* AddMore() {
    // The entry is always looked up as the last line, because added standards are inserted above
    // it: index 3 with three named standards, 5 once two more are listed.
    EXPECT_TRUE(sim::dialog::SelectLine(frame->Standards(), frame->Standards()->GetLineCount() - 1));
    return sim::plmchooser::Current();
  }
};

TEST_F(StdFrameChooserTest, AddMoreOpensAChooserForStandardRepresentations) {
  // Two filters are given so that the record shows whether all of them reach the chooser.
  Make([](TestFrame& f) { f.filtersToGive = {sim::Object::Make("Filter"), sim::Object::Make("Filter")}; });
  // Building the frame already produces reports; emptying the log here lets the checks below prove
  // that opening and cancelling add none.
  TakeLog();
  ZYNIPLMChooser* chooser = AddMore();
  ASSERT_NE(chooser, nullptr);
  const sim::plmchooser::Record& r = sim::plmchooser::Choosers().back();
  EXPECT_EQ(r.name, "PLMChooser");
  EXPECT_EQ(r.parent, frame);
  EXPECT_EQ(r.types, std::vector<const ZYNBaseUnknown*>{type.get()});
  EXPECT_EQ(r.filters.size(), 2u);
  EXPECT_EQ(r.openMode, 0x2000000u);
  EXPECT_EQ(r.openFlags, 0x400092);
  EXPECT_EQ(r.selectionModes, (std::vector<int>{0, 1}));
  EXPECT_EQ(r.defaultSelectionMode, 0);
  EXPECT_EQ(r.dialog->GetFather(), frame);
  // The combo stays on "AddMore" while the chooser is open.
  EXPECT_EQ(frame->Standards()->GetSelect(), frame->Standards()->GetLineCount() - 1);
  EXPECT_TRUE(TakeLog().empty());

  // Cancel has to undo the selection of the AddMore line, release the chooser and leave the
  // settings unwritten.
  ASSERT_TRUE(sim::plmchooser::PressCancel(chooser));
  EXPECT_EQ(Current(), "ISO");
  EXPECT_EQ(sim::plmchooser::Alive(), 0);
  EXPECT_TRUE(TakeLog().empty());
  EXPECT_EQ(sim::Journal::Count("setting.write"), 0);
}

TEST_F(StdFrameChooserTest, OkListsTheNewStandardsAboveAddMoreAndMakesTheLastOneCurrent) {
  sim::Ref<sim::Object> a = AddRep(kPid1, "Company A");
  sim::Ref<sim::Object> b = AddRep(kPid2, "Company B");
  Make();
  TakeLog();
  // The null in the middle shows that one bad entry costs an assertion but does not stop the
  // entries after it.
  ASSERT_TRUE(sim::plmchooser::PressOk(AddMore(), {a.get(), nullptr, b.get()}));
  EXPECT_EQ(Lines(frame->Standards()),
            (Strings{"ANSI", "ISO", "JIS", "Company A [I_Z3K_Database]", "Company B [I_Z3K_Database]", kAddMore}));
  EXPECT_EQ(Current(), "Company B");
  // No notification to the father from the chooser's confirmation.
  EXPECT_EQ(TakeLog(),
            (Strings{"orientation:1", "notify", "orientation:1", "notify", "style:Company B sheet stored:ISO",
                     "standard:Company B stored:PCCMemDIFStandardRep/" + std::string(kPid2)}));
  EXPECT_EQ(zyntest::PointerAssertions(), 1);  // the null entry
  EXPECT_EQ(sim::settings::GetInt(kRepository, "IsStandardPLM"), std::vector<int>{1});
  EXPECT_EQ(sim::settings::GetInt(kRepository, "NumOfStandardPLM"), std::vector<int>{2});
  EXPECT_EQ(sim::plmchooser::Alive(), 0);

  // Listed once and remembered: the next frame lists them from the settings.
  page = sim::Ref<ZYNDialog>::Adopt(new ZYNDlgFrame(nullptr, "Page"));
  Make();
  EXPECT_EQ(Lines(frame->Standards()),
            (Strings{"ANSI", "ISO", "JIS", "Company A [I_Z3K_Database]", "Company B [I_Z3K_Database]", kAddMore}));
  EXPECT_EQ(Current(), "Company B");
}

TEST_F(StdFrameChooserTest, AStandardAlreadyListedBecomesCurrentWithoutASecondLine) {
  sim::Ref<sim::Object> a = AddRep(kPid1, "Company A");
  // Stored before the frame is made, since the frame fills its list from the settings while it is
  // built.
  StoreAdded({kPid1}, {"Company A"});
  Make();
  const std::size_t lines = Lines(frame->Standards()).size();
  ASSERT_TRUE(sim::plmchooser::PressOk(AddMore(), {a.get()}));
  EXPECT_EQ(Lines(frame->Standards()).size(), lines);
  EXPECT_EQ(Current(), "Company A");
  // Even with no line added, the choice is a change of the current standard and is written, while
  // the count of added standards stays at 1.
  EXPECT_EQ(StoredStandard(), "PCCMemDIFStandardRep/" + std::string(kPid1));
  EXPECT_EQ(sim::settings::GetInt(kRepository, "NumOfStandardPLM"), std::vector<int>{1});
}

TEST_F(StdFrameChooserTest, AnUnreleasedStandardIsRefusedWithTheMaturityBox) {
  sim::Ref<sim::Object> draft = AddRep(kPid1, "Draft", "IN_WORK");
  sim::Ref<sim::Object> good = AddRep(kPid2, "Good");
  // The draft is refused only if the page does not skip the check and the session is either not a
  // test session or has the check forced.
  struct Case {
    const char* label;
    const char* connected;
    bool evenIfTST;
    int skip;
    bool refused;
  } cases[] = {
      {"production session", "PRD", false, 0, true},
      {"test session", "TST", false, 0, false},
      {"test session, check forced", "TST", true, 0, true},
      {"checks skipped by the page", "PRD", false, 1, false},
  };
  for (const Case& c : cases) {
    Restart();
    // Both are registered again because Restart() resets the simulation that held the earlier
    // ones.
    draft = AddRep(kPid1, "Draft", "IN_WORK");
    good = AddRep(kPid2, "Good");
    sim::plm::SetConnectedEnvironment(c.connected);
    // Set on every pass, so that the "1" of the forced case does not last into the case after it.
    ZYNPutEnv("ZYN_CheckMaturityEvenIfTST_LA", c.evenIfTST ? "1" : nullptr);
    page = sim::Ref<ZYNDialog>::Adopt(new ZYNDlgFrame(nullptr, "Page"));
    Make([&](TestFrame& f) { f.skipMaturity = c.skip; });
    ASSERT_TRUE(sim::plmchooser::PressOk(AddMore(), {draft.get(), good.get()})) << c.label;
    const auto boxes = sim::widgets::MessageBoxes();
    Strings lines = Lines(frame->Standards());
    const bool draftListed = std::find(lines.begin(), lines.end(), "Draft [I_Z3K_Database]") != lines.end();
    EXPECT_EQ(draftListed, !c.refused) << c.label;
    // Holds in each case because Good comes last in the selection: refusing the draft does not
    // stop the standards chosen with it.
    EXPECT_EQ(Current(), "Good") << c.label;
    // Asserted rather than expected, since the block below reads boxes[0] and needs it to exist.
    ASSERT_EQ(boxes.size(), c.refused ? 1u : 0u) << c.label;
    if (c.refused) {
      EXPECT_EQ(boxes[0].name, "ZYNQrlFraMessageBox");
      EXPECT_EQ(boxes[0].title, "ZYNStdAndSheetStyleFrame.InvalidMaturityTitle");
      EXPECT_EQ(boxes[0].text, "ZYNStdAndSheetStyleFrame.InvalidMaturityMsg");
      EXPECT_EQ(boxes[0].icon, 4);
      EXPECT_TRUE(boxes[0].modal);
    }
  }
  ZYNPutEnv("ZYN_CheckMaturityEvenIfTST_LA", nullptr);
}

TEST_F(StdFrameChooserTest, AStandardThatCannotBeOpenedIsNotListed) {
  // A component that is no standard and has no identifier to open it by.
  sim::Ref<sim::Object> component = sim::Object::Make("PCCMemDIFStandardRep", {"PCCMemDIFStandardRep"});
  Make();
  const Strings before = Lines(frame->Standards());
  // The confirmation itself succeeds, but with nothing usable in it the frame returns from AddMore
  // to ISO and writes nothing.
  ASSERT_TRUE(sim::plmchooser::PressOk(AddMore(), {component.get()}));
  EXPECT_EQ(Lines(frame->Standards()), before);
  EXPECT_EQ(Current(), "ISO");
  EXPECT_EQ(sim::Journal::Count("setting.write"), 0);
}

TEST_F(StdFrameChooserTest, AChooserThatCannotBeUsedLeavesTheUserOnTheCurrentStandard) {
  using sim::plmchooser::Operation;
  // Each case breaks one step in opening the chooser. `fail` sets a fault in the simulation and
  // `configure` changes a hook of the frame; a case may leave `configure` empty.
  struct Case {
    const char* label;
    std::function<void()> fail;
    std::function<void(TestFrame&)> configure;
  } cases[] = {
      {"no factory", [] { sim::plmchooser::SetFactoryAvailable(false); }, {}},
      {"no chooser", [] { sim::plmchooser::SetCreationFails(true); }, {}},
      {"no type", [] {}, [](TestFrame& f) { f.typeAnswer = E_FAIL; }},
      {"types refused", [] { sim::plmchooser::SetFailure(Operation::SetTypes, E_FAIL); }, {}},
      {"filters refused", [] { sim::plmchooser::SetFailure(Operation::SetFilters, E_FAIL); }, {}},
      {"no window", [] { sim::plmchooser::SetFailure(Operation::GetDialog, E_FAIL); }, {}},
      {"no OK notification", [] { sim::plmchooser::SetFailure(Operation::GetOKNotification, E_FAIL); }, {}},
  };
  for (const Case& c : cases) {
    Restart();
    // Comes after Restart(), whose reset would otherwise clear the fault.
    c.fail();
    page = sim::Ref<ZYNDialog>::Adopt(new ZYNDlgFrame(nullptr, "Page"));
    // Counted with a fresh page but no frame yet. The later count is also taken with a fresh page,
    // so equal numbers mean that the frame, its filters and any chooser are gone.
    const long before = sim::LiveObjects();
    Make([&](TestFrame& f) {
      f.filtersToGive = {sim::Object::Make("Filter")};
      if (c.configure) c.configure(f);
    });
    // Selects the line directly instead of through AddMore(), because no chooser is expected to
    // come back.
    ASSERT_TRUE(sim::dialog::SelectLine(frame->Standards(), frame->Standards()->GetLineCount() - 1)) << c.label;
    EXPECT_EQ(Current(), "ISO") << c.label;
    EXPECT_EQ(sim::plmchooser::Alive(), 0) << c.label;
    page = sim::Ref<ZYNDialog>::Adopt(new ZYNDlgFrame(nullptr, "Page"));
    // The filters went with the failed search; the frame's notification
    // waits for the end of the transaction.
    EXPECT_EQ(sim::PendingTransactionObjects(), 1) << c.label;
    // Releases the one object still waiting for the end of the transaction; comparing the counts
    // before this would find one too many.
    sim::EndTransaction();
    EXPECT_EQ(sim::LiveObjects(), before) << c.label;
  }
}

// The frame holds one chooser at a time. After two searches two are on record but only the second
// is alive, and destroying the page, and the frame with it, releases that one too.
TEST_F(StdFrameChooserTest, ASecondSearchReplacesTheOpenChooserAndTheFrameReleasesIt) {
  Make();
  AddMore();
  AddMore();
  ASSERT_EQ(sim::plmchooser::Choosers().size(), 2u);
  EXPECT_EQ(sim::plmchooser::Alive(), 1);
  EXPECT_FALSE(sim::plmchooser::Choosers().front().chooser);
  page = sim::Ref<ZYNDialog>();
  EXPECT_EQ(sim::plmchooser::Alive(), 0);
}

TEST_F(StdFrameChooserTest, AFailedSelectionReadIsTreatedAsACancel) {
  sim::Ref<sim::Object> a = AddRep(kPid1, "Company A");
  Make();
  // The fault lies in reading the selection after OK, so the chooser opens normally and the frame
  // learns of the problem only in its OK handling.
  sim::plmchooser::SetFailure(sim::plmchooser::Operation::GetSelection, E_FAIL);
  ASSERT_TRUE(sim::plmchooser::PressOk(AddMore(), {a.get()}));
  EXPECT_EQ(Current(), "ISO");
  EXPECT_EQ(sim::plmchooser::Alive(), 0);
}

TEST_F(StdFrameChooserTest, WithoutWriteBackAddedStandardsAreNotStored) {
  sim::Ref<sim::Object> a = AddRep(kPid1, "Company A");
  // The hook answers something other than S_OK. The chosen standard still becomes current in the
  // frame, but neither it nor the list of added standards goes into the settings.
  Make([](TestFrame& f) { f.settingAnswer = 0x00040201; });
  ASSERT_TRUE(sim::plmchooser::PressOk(AddMore(), {a.get()}));
  EXPECT_EQ(Current(), "Company A");
  EXPECT_EQ(sim::Journal::Count("setting.write"), 0);
}

}  // namespace

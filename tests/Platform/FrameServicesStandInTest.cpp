// The stand-in's services behind the standard frame: combo line removal and
// list drops, multi-line editors, title frames, scales as fractions, paper
// sizes, setting locks as characters and the session's connection.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "SimDialogControls.h"
#include "SimObject.h"
#include "SimPLMConnection.h"
#include "SimTitleFrames.h"
#include "ZYNAdpConnectionServices.h"
#include "ZYNDfuFormatToolbox.h"
#include "ZYNDfuFrameToolbox.h"
#include "ZYNDfuScaleAndUnitsToolbox.h"
#include "ZYNDlgCombo.h"
#include "ZYNDlgEditor.h"
#include "ZYNSettingRepository.h"

namespace {

// Exercises small services around a frame: controls that keep lines, title frames, conversions of
// scales and paper sizes to readable forms, and queries for locks and connections. Each test makes
// its own controls or calls static services directly, then compares results at normal and at
// out-of-range input. Where failure is possible, outputs are preset so that a change, or its
// absence, can be seen.
TEST(FrameServicesStandIn, RemovingALineKeepsTheSelectionOnItsLine) {
  auto frame = sim::Ref<ZYNDialog>::Adopt(new ZYNDlgFrame(nullptr, "Frame"));
  auto* combo = new ZYNDlgCombo(frame.get(), "Combo");
  struct Case {
    int selected, removed, expected;
  } cases[] = {{2, 0, 1}, {2, 2, -1}, {0, 2, 0}, {1, 5, 1}, {1, -1, 1}};
  for (const Case& c : cases) {
    // The cases share one combo, so each starts by restoring the same three lines. Otherwise the
    // removals would add up from case to case.
    combo->ClearLine();
    for (const char* text : {"a", "b", "c"}) combo->SetLine(text);
    combo->SetSelect(c.selected);
    combo->RemoveLine(c.removed);
    EXPECT_EQ(combo->GetSelect(), c.expected) << c.selected << "/" << c.removed;
    EXPECT_EQ(combo->GetLineCount(), c.removed >= 0 && c.removed < 3 ? 2 : 3);
  }
  int drops = 0, closes = 0;
  frame->AddAnalyseNotificationCB(combo, "ZYNComboDropNotification",
                                  [&](ZYNCommand*, ZYNNotification*, void*) { ++drops; });
  frame->AddAnalyseNotificationCB(combo, "ZYNComboCloseUpNotification",
                                  [&](ZYNCommand*, ZYNNotification*, void*) { ++closes; });
  EXPECT_TRUE(sim::dialog::DropList(combo));
  EXPECT_TRUE(sim::dialog::CloseUpList(combo));
  // A disabled combo refuses to drop its list and sends no notification, so drops is still 1 at
  // the end.
  combo->SetSensitivity(ZYNDlgDisable);
  EXPECT_FALSE(sim::dialog::DropList(combo));
  EXPECT_EQ(drops, 1);
  EXPECT_EQ(closes, 1);
}

TEST(FrameServicesStandIn, AMultiLineEditorJoinsItsLines) {
  auto frame = sim::Ref<ZYNDialog>::Adopt(new ZYNDlgFrame(nullptr, "Frame"));
  auto* editor = new ZYNDlgEditor(frame.get(), "Editor");
  editor->AddLine("one");
  // An empty line counts as a line. It adds nothing between the two separators, which is why the
  // joined text has two line breaks in a row and the count is 3.
  editor->AddLine("");
  editor->AddLine("three");
  EXPECT_EQ(editor->GetText().ToUTF8(), "one\n\nthree");
  EXPECT_EQ(editor->GetLineCount(), 3);
  EXPECT_EQ(editor->GetLine(2).ToUTF8(), "three");
  // Indexes run from 0 to 2 here, so 3 is past the end and gives a null string.
  EXPECT_TRUE(editor->GetLine(3).IsNull());
  editor->ClearLine();
  EXPECT_TRUE(editor->GetText().IsNull());
  EXPECT_EQ(editor->GetLineCount(), 0);
}

TEST(FrameServicesStandIn, TitleFramesCarryTheParentsTextAndCanFail) {
  auto frame = sim::Ref<ZYNDialog>::Adopt(new ZYNDlgFrame(nullptr, "Frame"));
  ZYNDlgFrame* title = ZYNDfuFrameToolbox::CreateTitleFrame(frame.get(), "Title", 1);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->GetDialogParent(), frame.get());
  EXPECT_EQ(title->FindChild("TitleLabel")->GetTitle().ToUTF8(), "ZYNDialog.Title");
  EXPECT_NE(title->FindChild("TitleSeparator"), nullptr);
  // The third argument decides about the separator: 1 makes one, 0 leaves it out. The label lookup
  // above works by the fixed child name "TitleLabel".
  EXPECT_EQ(ZYNDfuFrameToolbox::CreateTitleFrame(frame.get(), "Plain", 0)->FindChild("TitleSeparator"), nullptr);
  // Scripts a failure for this one name. The same call that succeeded above now gives null, as
  // does a call without a parent.
  sim::frames::SetTitleFrameFails("Title");
  EXPECT_EQ(ZYNDfuFrameToolbox::CreateTitleFrame(frame.get(), "Title", 1), nullptr);
  EXPECT_EQ(ZYNDfuFrameToolbox::CreateTitleFrame(nullptr, "Other", 1), nullptr);
}

// The last case shows the effect of the digit limit. The continued-fraction convergents of
// 3.14159265358979 begin 3/1, 22/7, 333/106, 355/113, 103993/33102; nine digits lead to the last
// of these and two digits to 22/7, which is off by about 0.0013.
TEST(FrameServicesStandIn, ScalesBecomeTheNearestSimpleFraction) {
  struct Case {
    double value;
    double numerator, denominator;
  } cases[] = {{1.0, 1, 1},
               {0.5, 1, 2},
               {2.5, 5, 2},
               {1.0 / 3.0, 1, 3},
               {0.001, 1, 1000},
               {100.0, 100, 1},
               {3.14159265358979, 103993, 33102}};
  for (const Case& c : cases) {
    double n = 0, d = 0;
    ASSERT_EQ(ZYNDfuScaleAndUnitsToolbox::DecimalToFractionConvertor(c.value, n, d, 9), S_OK) << c.value;
    EXPECT_EQ(n, c.numerator) << c.value;
    EXPECT_EQ(d, c.denominator) << c.value;
  }
  // Fewer digits stop at a coarser convergent.
  double n = 0, d = 0;
  ASSERT_EQ(ZYNDfuScaleAndUnitsToolbox::DecimalToFractionConvertor(3.14159265358979, n, d, 2), S_OK);
  EXPECT_EQ(n / d, 22.0 / 7.0);
  // Zero, negative, infinite and not-a-number values have no usable scale fraction. They answer
  // E_FAIL, and the numerator keeps its preset 7.
  for (double bad : {0.0, -1.0, std::numeric_limits<double>::infinity(), std::nan("")}) {
    n = 7, d = 7;
    EXPECT_EQ(ZYNDfuScaleAndUnitsToolbox::DecimalToFractionConvertor(bad, n, d, 9), E_FAIL) << bad;
    EXPECT_EQ(n, 7);
  }
}

TEST(FrameServicesStandIn, PaperSizesAreWrittenWidthFirst) {
  ZYNUnicodeString text;
  // The arguments come in the opposite order to the text: 297 is passed first and written last. A
  // size of zero or not-a-number fails, and the failure also clears the text left by this call.
  ASSERT_EQ(ZYNDfuFormatToolbox::GetPaperSizeOfFormat(297, 210, text), S_OK);
  EXPECT_EQ(text.ToUTF8(), "210 x 297 mm");
  EXPECT_EQ(ZYNDfuFormatToolbox::GetPaperSizeOfFormat(0, 210, text), E_FAIL);
  EXPECT_TRUE(text.IsNull());
  EXPECT_EQ(ZYNDfuFormatToolbox::GetPaperSizeOfFormat(297, std::nan(""), text), E_FAIL);
}

TEST(FrameServicesStandIn, LocksReadAsCharactersAndTheConnectionAsAnEnvironment) {
  ZYNSettingInfo info;
  char lock = 0;
  // An unlocked setting reads as 'w' and a locked one as 'r'. The preset 0 is neither, so the
  // first check can't pass by accident.
  ASSERT_EQ(info.GetLockCharacter(lock), S_OK);
  EXPECT_EQ(lock, 'w');
  info.SetLocked(true);
  info.GetLockCharacter(lock);
  EXPECT_EQ(lock, 'r');
  // Starts at 9 so that the 0 expected for an unconnected environment must have been written by
  // the call. Being unconnected is a normal result, answered with S_OK.
  unsigned char connected = 9;
  ASSERT_EQ(ZYNAdpConnectionServices::IsConnected("TST", connected), S_OK);
  EXPECT_EQ(connected, 0);
  sim::plm::SetConnectedEnvironment("TST");
  ZYNAdpConnectionServices::IsConnected("TST", connected);
  EXPECT_EQ(connected, 1);
}

}  // namespace

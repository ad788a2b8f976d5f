// The page controls of the dialog toolkit: radio groups, tools-options
// frames, fractional editors, combo input callbacks, tabulation lines, grid
// cells, unit setters, the custom-format name rule, the user calls' refusal
// of read-only controls and the printable tree.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "SimDialogControls.h"
#include "SimDialogPage.h"
#include "SimFormats.h"
#include "SimObject.h"
#include "ZYNDfsFormatManagementToolbox.h"
#include "ZYNDfuFrameToolbox.h"
#include "ZYNDlgLabel.h"
#include "ZYNDlgToolsOptionsFrame.h"

namespace {
// Drives dialog controls built under a fresh window, either through their own setters or through
// the sim::dialog calls that act for the user. The fixture owns the root window. Count registers a
// callback on that window, so a test can compare the state a control keeps with the number of
// notifications that got through. Two tests, on custom format names and on sheet formats, use no
// window and prepare their data through sim::drafting.
class PageControlsTest : public ::testing::Test {
 protected:
  void SetUp() override { window = sim::Ref<ZYNDlgDialog>::Adopt(new ZYNDlgDialog(nullptr, "Window")); }
  // Counts the notifications of a control reaching the window.
  int* Count(ZYNDialog* control, const char* notificationClass) {
    // Each counter is a separate heap int, so the pointer held by the callback and by the test
    // stays valid when a later Count makes the vector grow and move its unique_ptrs.
    counts.push_back(std::make_unique<int>(0));
    int* n = counts.back().get();
    window->AddAnalyseNotificationCB(control, notificationClass, [n](ZYNCommand*, ZYNNotification*, void*) { ++*n; });
    return n;
  }
  sim::Ref<ZYNDlgDialog> window;
  std::vector<std::unique_ptr<int>> counts;
};

// Exclusion goes by direct parent: a and b share the frame, while elsewhere hangs on the window
// and so keeps its check when b is clicked.
TEST_F(PageControlsTest, RadioButtonsOfOneParentAreExclusiveAndTheOneTurnedOffNotifiesToo) {
  auto* frame = new ZYNDlgFrame(window.get(), "Pair");
  auto* a = new ZYNDlgRadioButton(frame, "A");
  auto* b = new ZYNDlgRadioButton(frame, "B");
  auto* elsewhere = new ZYNDlgRadioButton(window.get(), "C");
  // Only a is watched, so the single note counted later comes from the button that was turned off,
  // not from the one clicked.
  int* aNotes = Count(a, "ZYNRadioButtonModifyNotification");
  EXPECT_EQ(a->GetState(), ZYNDlgUncheck);
  // The 0 asks for no notification. The count of 1 after the click therefore belongs to the click
  // alone.
  a->SetState(ZYNDlgCheck, 0);
  elsewhere->SetState(ZYNDlgCheck, 0);
  ASSERT_TRUE(sim::dialog::ClickRadio(b));
  EXPECT_EQ(a->GetState(), ZYNDlgUncheck);
  EXPECT_EQ(b->GetState(), ZYNDlgCheck);
  EXPECT_EQ(elsewhere->GetState(), ZYNDlgCheck);  // another group
  EXPECT_EQ(*aNotes, 1);
  b->SetState(ZYNDlgUncheck, 1);  // turning off leaves the others as they are
  EXPECT_EQ(a->GetState(), ZYNDlgUncheck);
  EXPECT_EQ(*aNotes, 1);
}

TEST_F(PageControlsTest, FractionalEditorReadsNumbersAndRatiosOrNothing) {
  // The last argument decides whether ratios are read: with 2, "1:2" gives 0.5, and with 0 the
  // same text is refused and only plain numbers pass.
  auto* scale = new ZYNDfuDlgFractionalEditors(window.get(), "Scale", 2);
  auto* plain = new ZYNDfuDlgFractionalEditors(window.get(), "Plain", 0);
  // Each row names the text, the editor to type it in, and the expected outcome. Blanks around the
  // numbers and the colon or slash are accepted, so " 3 / 4 " gives 0.75, while a zero divisor as
  // in "1:0" makes the reading fail instead of giving infinity.
  struct Row {
    const char* text;
    bool ratioMode, valid;
    double value;
  } rows[] = {{"2.5", true, true, 2.5}, {"1:2", true, true, 0.5}, {" 3 / 4 ", true, true, 0.75},
              {"1:0", true, false, 0},  {"a:2", true, false, 0},  {"", true, false, 0},
              {"1:2", false, false, 0}, {"4", false, true, 4},    {"x", true, false, 0}};
  for (const Row& r : rows) {
    ZYNDfuDlgFractionalEditors* editor = r.ratioMode ? scale : plain;
    editor->TypeText(ZYNUnicodeString(r.text), 0);
    // No row expects -1, so a call that reported success without writing the value would be
    // caught.
    double value = -1;
    HRESULT hr = editor->GetCurrentValue(value);
    EXPECT_EQ(SUCCEEDED(hr), r.valid) << r.text;
    // After a refused text only the HRESULT counts; what the output then holds is not checked.
    if (r.valid) {
      EXPECT_DOUBLE_EQ(value, r.value) << r.text;
    }
  }
  ASSERT_EQ(scale->SetEmpty(), S_OK);
  EXPECT_TRUE(scale->IsEmpty());
  sim::dialog::SetFractionalEmptyingFails(true);
  // The editor needs content again before the failing call, otherwise IsEmpty could not show that
  // the failed emptying left the value in place.
  scale->SetCurrentValue(2.0);
  EXPECT_LT(scale->SetEmpty(), 0);
  EXPECT_FALSE(scale->IsEmpty());
}

TEST_F(PageControlsTest, UserCallsRefuseControlsReadOnlyThemselvesOrThroughAParent) {
  // All seven controls hang on this frame, so one SetSensitivity on it decides for all of them
  // without touching their own states.
  auto* frame = new ZYNDlgFrame(window.get(), "Group");
  auto* editor = new ZYNDlgEditor(frame, "Editor");
  auto* spinner = new ZYNDlgSpinner(frame, "Spinner");
  auto* combo = new ZYNDlgCombo(frame, "Combo");
  combo->SetLine(ZYNUnicodeString("one"));
  auto* check = new ZYNDlgCheckButton(frame, "Check");
  auto* radio = new ZYNDlgRadioButton(frame, "Radio");
  auto* fraction = new ZYNDfuDlgFractionalEditors(frame, "Fraction", 2);
  // A null sender with the base notification class catches what any of the controls sends, so one
  // counter serves all seven.
  int* notes = Count(nullptr, "ZYNNotification");
  // The user actions run while the braced list is built, from left to right, so each call of the
  // lambda replays all seven and returns whether each was accepted.
  auto all = [&] {
    return std::vector<bool>{sim::dialog::TypeText(editor, ZYNUnicodeString("t")),
                             sim::dialog::SpinTo(spinner, 2.0),
                             sim::dialog::SelectLine(combo, 0),
                             sim::dialog::TypeInField(combo, ZYNUnicodeString("typed")),
                             sim::dialog::Click(check),
                             sim::dialog::ClickRadio(radio),
                             sim::dialog::TypeFraction(fraction, ZYNUnicodeString("1:2"))};
  };
  frame->SetSensitivity(ZYNDlgDisable);
  EXPECT_EQ(all(), std::vector<bool>(7, false));
  // A refusal must leave no trace: no notification, no text in the editor and no change of the
  // check button.
  EXPECT_EQ(*notes, 0);
  EXPECT_TRUE(editor->GetText().IsNull());
  EXPECT_EQ(check->GetState(), ZYNDlgUncheck);
  frame->SetSensitivity(ZYNDlgMixed);  // mixed is not read-only
  EXPECT_EQ(all(), std::vector<bool>(7, true));
  // One notification for each accepted action. The radio button is alone in its frame, so its
  // click turns no other button off and adds one, not two.
  EXPECT_EQ(*notes, 7);
  // The frame is still mixed here, so this refusal comes from the button's own state.
  check->SetSensitivity(ZYNDlgDisable);
  EXPECT_FALSE(sim::dialog::Click(check));
  EXPECT_FALSE(sim::dialog::SelectLine(combo, 1));  // no such line
}

TEST_F(PageControlsTest, ComboInputCallbackSeesTheTypedTextAndCanTakeItBack) {
  auto* combo = new ZYNDlgCombo(window.get(), "Combo");
  combo->SetLine(ZYNUnicodeString("A4"));
  combo->SetLine(ZYNUnicodeString("A3"));
  combo->SetLineIcon(1, "I_A3");
  combo->SetLineIcon(7, "I_None");
  EXPECT_EQ(combo->GetLineIcon(1), "I_A3");
  EXPECT_EQ(combo->GetLineIcon(0), "");
  int* modified = Count(combo, "ZYNComboModifyNotification");
  // Reaches the callback as its untyped data pointer. It lives on the test's stack, so it has to
  // outlast the last typing in the combo.
  struct Seen {
    std::string typed;
    bool putBack = false;
    ZYNDlgCombo* combo = nullptr;
  } seen;
  seen.combo = combo;
  combo->SetCallbackOnInput(
      [](const ZYNUnicodeString& typed, void* data) {
        auto* s = static_cast<Seen*>(data);
        s->typed = typed.ToUTF8();
        if (s->putBack) s->combo->SetSelect(0, 0);
        return 1;
      },
      &seen);
  // The input callback runs before the combo decides whether to notify. Here it leaves the text
  // alone, so the modification is counted.
  sim::dialog::TypeInField(combo, ZYNUnicodeString("Mine"));
  EXPECT_EQ(seen.typed, "Mine");
  EXPECT_EQ(*modified, 1);
  seen.putBack = true;
  sim::dialog::TypeInField(combo, ZYNUnicodeString("Other"));
  EXPECT_EQ(seen.typed, "Other");
  EXPECT_EQ(*modified, 1);  // the typed text is gone: nothing to notify
  EXPECT_EQ(combo->GetSelect(), 0);
}

TEST_F(PageControlsTest, ControlsLeaveAndRejoinTheTabulationLinesInTheirPlace) {
  std::vector<ZYNDialog*> g;
  for (const char* n : {"G1", "G2", "G3"}) g.push_back(new ZYNDlgFrame(window.get(), n));
  // The same three frames go on a vertical and a horizontal line, so the loops below check that
  // each change reaches both.
  window->SetVerticalAttachment(0, ZYNDlgAttachStart, g[0], g[1], g[2]);
  window->SetHorizontalAttachment(0, ZYNDlgAttachStart, g[0], g[1], g[2]);
  window->RemoveAttachment(g[1]);
  window->RemoveAttachment(g[0]);
  for (const ZYNDlgAttachment& a : window->GetAttachments()) EXPECT_EQ(a.controls, (std::vector<ZYNDialog*>{g[2]}));
  // A null anchor means the first place: {G3} becomes {G1, G3}, and inserting G2 after G1 then
  // restores {G1, G2, G3}.
  window->InsertAttachmentAfter(nullptr, g[0]);
  window->InsertAttachmentAfter(g[0], g[1]);
  window->InsertAttachmentAfter(g[0], g[1]);  // once only
  for (const ZYNDlgAttachment& a : window->GetAttachments()) EXPECT_EQ(a.controls, g);
}

TEST_F(PageControlsTest, GridCellsUnitsRangesAndResourceFiles) {
  auto* options = new ZYNDlgToolsOptionsFrame(window.get(), "Tools", ZYNUnicodeString("Title"), 1);
  ASSERT_NE(options->GetOptionsFrame(), nullptr);
  EXPECT_EQ(options->GetOptionsFrame()->GetDialogParent(), options);
  EXPECT_EQ(options->GetTitle().ToUTF8(), "Title");
  auto* spinner = new ZYNDlgSpinner(options->GetOptionsFrame(), "Spinner", 0x60000);
  EXPECT_FALSE(spinner->HasGridConstraints());
  // The values read back are the first, third and fifth arguments: row 3, a span of 2 columns and
  // justification 30.
  spinner->SetGridConstraints(3, 1, 2, 1, 30);
  EXPECT_EQ(spinner->GetGridConstraints().row, 3);
  EXPECT_EQ(spinner->GetGridConstraints().columns, 2);
  EXPECT_EQ(spinner->GetGridConstraints().justification, 30);
  ZYNDfuFrameToolbox::SetLengthUnitToDlgControl(spinner, 1.0, true, 3, 1);
  ASSERT_TRUE(spinner->HasUnit());
  EXPECT_EQ(spinner->GetUnit(), ZYNDlgControl::Millimeter);
  EXPECT_EQ(spinner->GetPrecision(), 3);
  EXPECT_EQ(spinner->GetPrecisionKind(), 1);
  ZYNDfuFrameToolbox::SetLengthMinMaxStep(spinner, -500.0, 1000.0, 1.0, 1.0, true, 0);
  ASSERT_TRUE(spinner->HasRange());
  EXPECT_DOUBLE_EQ(spinner->GetMinimum(), -0.5);  // millimetres in, metres kept
  EXPECT_DOUBLE_EQ(spinner->GetMaximum(), 1.0);
  // The step is converted like the limits: 1 millimetre is kept as 0.001.
  EXPECT_DOUBLE_EQ(spinner->GetStep(), 0.001);
  // Index 0 names the control's own class and index 1 the next one in its chain.
  EXPECT_EQ(options->GetResourceFile(0), "ZYNDlgToolsOptionsFrame");
  EXPECT_EQ(options->GetResourceFile(1), "ZYNDlgFrame");
}

TEST(CustomFormatNames, ValidNamesAreNonBlankWithoutForbiddenCharactersNorReserved) {
  // "A0" breaks no other rule, so it is refused only because it is reserved here. The comparison
  // is exact: "A0 " with a trailing blank is another name and passes.
  sim::drafting::ReserveFormatName("A0");
  struct Row {
    const char* name;
    bool valid;
  } rows[] = {{"My format", true}, {"", false},   {"   ", false}, {"a/b", false},   {"x:y", false},
              {"q?", false},       {"A0", false}, {"A0 ", true},  {"Ünïcode", true}};
  for (const Row& r : rows)
    EXPECT_EQ(ZYNDfsFormatManagementToolbox::IsNameValidForCustomFormat(ZYNUnicodeString(r.name), nullptr), r.valid)
        << r.name;
}

TEST(SheetFormats, ACreatedCustomFormatIsOfferedAndSizedLongSideFirst) {
  auto a4 = sim::drafting::MakeFormat("A4", 210, 297, 1);
  auto source = sim::drafting::MakeFormatSource({a4});
  ZYNIDibFormatSource_var formats(static_cast<ZYNBaseUnknown*>(source.get()));
  ASSERT_TRUE(formats);
  ZYNBaseUnknown* made = nullptr;
  ASSERT_EQ(formats->CreateCustomFormat(ZYNUnicodeString("Mine"), made, 0), S_OK);
  ZYNBaseUnknown_var created;
  created.Attach(made);
  ZYNIDibCustomFormat_var custom(created.get());
  ASSERT_TRUE(custom);
  // The size is set through the custom interface before the list is fetched, then read back from
  // the list through the plain format interface.
  custom->SetSize(400, 300);
  ZYNListValZYNBaseUnknown_var offered;
  formats->GetFormats(offered);
  ASSERT_EQ(offered.Size(), 2);
  // The list counts from 1: offered[1] is the A4 it started with and offered[2] the format just
  // created.
  ZYNIDibFormat_var second(offered[2].get());
  double w = 0, h = 0;
  second->GetSize(w, h);
  EXPECT_EQ(w, 400);
  EXPECT_EQ(h, 300);
  // The handle is empty when the object lacks the interface, so this shows that A4 did not become
  // a custom format.
  EXPECT_FALSE(ZYNIDibCustomFormat_var(offered[1].get()));
}

TEST_F(PageControlsTest, PrintedTreeShowsEveryControlWithItsStateAndContent) {
  auto* frame = new ZYNDlgFrame(window.get(), "Group");
  auto* combo = new ZYNDlgCombo(frame, "Combo");
  combo->SetLine(ZYNUnicodeString("A4"));
  combo->SetLine(ZYNUnicodeString("A3"));
  combo->SetSelect(1);
  auto* radio = new ZYNDlgRadioButton(frame, "Radio");
  radio->SetState(ZYNDlgCheck);
  radio->SetSensitivity(ZYNDlgDisable);
  auto* label = new ZYNDlgLabel(frame, "Icon");
  label->SetIconName("I32_Portrait");
  new ZYNDfuDlgFractionalEditors(frame, "Scale", 2);
  frame->SetVisibility(ZYNDlgHide);
  // Children print in creation order, two blanks deeper than their parent, and the star marks the
  // selected line. Each control prints its own state: the hidden frame shows vis=4 while its
  // children keep vis=2, and only the disabled radio button shows sens=16.
  EXPECT_EQ(sim::dialog::PrintTree(window.get()),
            "Window (ZYNDlgDialog) sens=8 vis=2\n"
            "  Group (ZYNDlgFrame) sens=8 vis=4\n"
            "    Combo (ZYNDlgCombo) sens=8 vis=2 lines=[A4|*A3] field=\"A3\"\n"
            "    Radio (ZYNDlgRadioButton) sens=16 vis=2 on\n"
            "    Icon (ZYNDlgLabel) sens=8 vis=2 icon=I32_Portrait\n"
            "    Scale (ZYNDfuDlgFractionalEditors) sens=8 vis=2 empty\n");
}
}  // namespace

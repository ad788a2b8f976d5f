// The generative-configuration frame in its dialog variant: the lines of each
// configuration, icons, choices and what they write and send, the typed
// range with and without a handler, the selected sheets and the warning box.
#include <gtest/gtest.h>

#include "GenerativeConfigFixture.h"
#include "SimDialog.h"
#include "SimDialogControls.h"
#include "SimDrafting.h"
#include "SimFrame.h"
#include "SimResourceCatalogs.h"
#include "SimSupportPlanes.h"
#include "ZYNEnv.h"
#include "ZYNFrmEditor.h"
#include "ZYNPathElement.h"
#include "ZynTest.h"

namespace {
using namespace gencfg;
using GenerativeConfig = Fixture;

// Sets a variable of the environment for the scope.
struct EnvSet {
  const char* name;
  // The destructor clears the variable even when an ASSERT leaves the test early, so the setting
  // does not reach the next test.
  explicit EnvSet(const char* n) : name(n) { ZYNPutEnv(name, "1"); }
  ~EnvSet() { ZYNPutEnv(name, nullptr); }
};

// One row of the table: what the frame must show for a configuration when it is initialised with a
// key that matches no line.
struct LinesCase {
  int config;
  bool genAuto;
  std::vector<std::string> lines;
  bool comboEnabled;
  int editor;  // -1: no range row; else its sensitivity
};

TEST_F(GenerativeConfig, EachConfigurationOffersItsLinesAndControls) {
  const std::string all = RangeText("AllDesignSheets"), current = RangeText("CurrentSheet"),
                    selected = RangeText("SelectedSheets"), custom = RangeText("CustomRange");
  const std::string none = Text("IncompatibleRangeNoGenerativeConfig");
  // Configurations 1 to 5 have a range row and 6 and 7 have none. Configuration 3 lacks the
  // selected sheets, which moves the custom range from index 3 to index 2; configuration 1 puts
  // "Empty" first, which moves it to 4. Tests below that choose by index depend on these
  // positions.
  const LinesCase cases[] = {
      {1, false, {Text("Empty"), all, current, selected, custom}, true, ZYNDlgEnable},
      {2, false, {all, current, selected, custom}, true, ZYNDlgEnable},
      {3, false, {all, current, custom}, true, ZYNDlgEnable},
      {4, false, {none}, false, ZYNDlgDisable},
      {5, false, {all}, true, ZYNDlgDisable},
      {6, false, {Text("Empty"), Text("All"), Text("FDL"), Text("FUR")}, true, -1},
      {6, true, {Text("Empty"), Text("All"), Text("FDL"), Text("FUR"), Text("GENAUTO")}, true, -1},
      {7, false, {none}, false, -1},
  };
  for (const LinesCase& c : cases) {
    SCOPED_TRACE(c.config);
    // Set before Dlg makes the frame of this case, so that the two rows for configuration 6 differ
    // by the GENAUTO line alone.
    ZYNPutEnv("ZYN_GENAUTO_LA", c.genAuto ? "" : nullptr);
    ZYNDrwGenerativeConfigDlgFrame* dlg = Dlg(c.config);
    EXPECT_EQ(Lines(dlg->GetCombo()), c.lines);
    EXPECT_EQ(dlg->GetCombo()->GetSensitivity(), c.comboEnabled ? ZYNDlgEnable : ZYNDlgDisable);
    // An ASSERT, because the sensitivity below is compared with a real value only when the row
    // exists; -1 stands for the absent row.
    ASSERT_EQ(dlg->GetRangeEditor() != nullptr, c.editor != -1);
    if (dlg->GetRangeEditor()) {
      EXPECT_EQ(dlg->GetRangeEditor()->GetSensitivity(), c.editor);
    }
    // The single incompatible line is chosen by the frame itself, whatever the key. In the other
    // configurations the key given here matches nothing and no line is chosen.
    EXPECT_EQ(dlg->GetCombo()->GetSelect(), c.config == 4 || c.config == 7 ? 0 : -1);
    EXPECT_EQ(dlg->FindChild("EditorFrame") != nullptr, c.editor != -1);
  }
  ZYNPutEnv("ZYN_GENAUTO_LA", nullptr);
  EXPECT_EQ(zyntest::Assertions().size(), 0u);
}

TEST_F(GenerativeConfig, AValueOutsideTheTableIsReportedAndLeavesTheComboEmpty) {
  for (int config : {0, 8, -1}) {
    ZYNDrwGenerativeConfigDlgFrame* dlg = Dlg(config, "Empty");
    EXPECT_EQ(dlg->GetCombo()->GetLineCount(), 0);
    EXPECT_EQ(dlg->GetRangeEditor(), nullptr);
    ZYNString key;
    // With no lines at all the key still reads "Empty" and the call succeeds, unlike a filled
    // combo without a choice, where GetConfig returns E_UNEXPECTED.
    EXPECT_EQ(frame->GetConfig(key), S_OK);
    EXPECT_EQ(key, "Empty");
  }
  // One report for each of the three values; reading the key afterwards adds none.
  EXPECT_EQ(zyntest::CountAssertions("", "No"), 3);
}

TEST_F(GenerativeConfig, OnlyTheRangeConfigurationsAreValidLayoutConfigurations) {
  for (int config = -1; config <= 8; ++config) {
    // Having a range row is not enough: configuration 4 has one, though disabled, and is still not
    // valid. The loop also runs one step past both ends of the table.
    bool valid = config == 1 || config == 2 || config == 3 || config == 5;
    EXPECT_EQ(IsValid2DLConfig(ZYNDrwGenerativeConfig{config}), valid ? 1 : 0) << config;
  }
}

TEST_F(GenerativeConfig, TheDialogVariantIsLaidOutOnAGrid) {
  ZYNDrwGenerativeConfigDlgFrame* dlg = Dlg(2);
  EXPECT_EQ(frame->BuildDlgFrame(parent), dlg);  // building twice gives the first build
  EXPECT_EQ(dlg->GetName(), "DlgGenerativeConfigFrame");
  EXPECT_EQ(dlg->GetStyle(), 0xC0001);
  EXPECT_EQ(dlg->GetResourceFilename(0), "ZYNDrwGenerativeConfigFrameForNew");
  auto* separator = dlg->FindChild("Separator");
  ASSERT_NE(separator, nullptr);
  EXPECT_EQ(separator->GetIconName(), "I_Z3K_Separator.png");
  // The separator is created but stays hidden, so looking it up by name succeeds even though the
  // user does not see it.
  EXPECT_EQ(separator->GetVisibility(), ZYNDlgHide);
  EXPECT_EQ(dlg->GetCombo()->GetName(), "DlgGenFrame");
  EXPECT_EQ(dlg->GetCombo()->GetStyle(), 0x1040000);
  EXPECT_EQ(dlg->GetCombo()->GetVisibleTextHeight(), 7);
  EXPECT_EQ(dlg->GetCombo()->GetGridConstraints().column, 2);
  // The combo's own column is the one that stretches, so added width goes to the list.
  EXPECT_EQ(dlg->IsGridColumnResizable(2), 1);
  ZYNDialog* editorFrame = dlg->FindChild("EditorFrame");
  ASSERT_NE(editorFrame, nullptr);
  EXPECT_EQ(editorFrame->GetGridConstraints().row, 1);
  EXPECT_EQ(editorFrame->GetGridConstraints().columns, 3);
  EXPECT_EQ(editorFrame->IsGridColumnResizable(0), 0);
  EXPECT_EQ(editorFrame->IsGridColumnResizable(1), 1);
  // The editor sits in a nested frame with a grid of its own, where column 0 keeps its width and
  // column 1 stretches. The nested frame spans the three columns of the outer grid.
  EXPECT_EQ(dlg->GetRangeEditor()->GetDialogParent(), editorFrame);
  EXPECT_NE(editorFrame->FindChild("RangeLabel"), nullptr);
}

// ---- Icons ----

TEST_F(GenerativeConfig, DrawingIconsFollowTheProjectionMethodAndShowWhileTheListIsDown) {
  // Has to come before Dlg, since the GENAUTO line is among the lines expected below and makes
  // five of them.
  EnvSet genAuto("ZYN_GENAUTO_LA");
  ZYNDrwGenerativeConfigDlgFrame* dlg = Dlg(6, "FDL", ZYNDftFirstAngle);
  ZYNDlgCombo* combo = dlg->GetCombo();
  EXPECT_EQ(Icons(combo), std::vector<std::string>(5, ""));  // lines are added without icons
  // Opening the list is what gives the lines their icons. "Empty" has one icon for both projection
  // methods; the other keys get the method appended, as in "FDL.firstAngle".
  ASSERT_TRUE(sim::dialog::DropDown(combo));
  EXPECT_EQ(Icons(combo), (std::vector<std::string>{Text("Empty"), Text("All.firstAngle"), Text("FDL.firstAngle"),
                                                    Text("FUR.firstAngle"), Text("GENAUTO.firstAngle")}));
  // Five is the number of lines here; the layout test reads 7 on a combo that was never opened.
  EXPECT_EQ(combo->GetVisibleTextHeight(), 5);
  EXPECT_EQ(combo->GetSelect(), 2);
  ASSERT_TRUE(sim::dialog::CloseUp(combo));
  // Closing takes the icons off the lines again and must keep the choice. The icon of the chosen
  // line is then shown by the separate ConfigIcon label.
  EXPECT_EQ(Icons(combo), std::vector<std::string>(5, ""));
  EXPECT_EQ(combo->GetSelect(), 2);
  ZYNDialog* icon = dlg->FindChild("ConfigIcon");
  EXPECT_EQ(icon->GetIconName(), Text("FDL.firstAngle"));
  EXPECT_EQ(icon->GetVisibility(), ZYNDlgShow);

  // Changed while the list is closed: the label follows at once, whereas the lines show the new
  // method at the next opening.
  EXPECT_EQ(frame->ChangeProjMethod(ZYNDftThirdAngle), S_OK);
  EXPECT_EQ(combo->GetSelect(), 2);
  EXPECT_EQ(icon->GetIconName(), Text("FDL.thirdAngle"));
  ASSERT_TRUE(sim::dialog::DropDown(combo));
  EXPECT_EQ(Icons(combo), (std::vector<std::string>{Text("Empty"), Text("All.thirdAngle"), Text("FDL.thirdAngle"),
                                                    Text("FUR.thirdAngle"), Text("GENAUTO.thirdAngle")}));
  EXPECT_EQ(configSent, 0);  // refilling runs no reaction
}

TEST_F(GenerativeConfig, ALineWithoutIconHidesTheIconLabelAndDropsDownWithTheEmptyIcon) {
  // Replaces the catalog answer before the frame exists, so that both the label and the opened
  // list work with the replaced value.
  sim::resources::DefineValue(kCatalog, "CurrentSheet" + RangeSuffix(), "");
  ZYNDrwGenerativeConfigDlgFrame* dlg = Dlg(3, ("CurrentSheet" + RangeSuffix()).c_str());
  ZYNDialog* icon = dlg->FindChild("ConfigIcon");
  EXPECT_EQ(icon->GetVisibility(), ZYNDlgHide);
  ASSERT_TRUE(sim::dialog::DropDown(dlg->GetCombo()));
  // The middle line gets a placeholder icon in the open list, while the label for the same line is
  // hidden instead of showing that placeholder.
  EXPECT_EQ(Icons(dlg->GetCombo()),
            (std::vector<std::string>{RangeText("AllDesignSheets"), "I_Z3K_Nothing.png", RangeText("CustomRange")}));
  // Moving to a line that has an icon must bring the hidden label back, not merely change its icon
  // name.
  ASSERT_TRUE(sim::dialog::SelectLine(dlg->GetCombo(), 2));
  EXPECT_EQ(icon->GetVisibility(), ZYNDlgShow);
  EXPECT_EQ(icon->GetIconName(), RangeText("CustomRange"));
  // The incompatible line takes the icon of "Empty".
  EXPECT_EQ(frame->ChangeGenerativeConfig(ZYNDrwGenerativeConfig{4}), S_OK);
  EXPECT_EQ(icon->GetIconName(), Text("Empty"));
}

// ---- Choices ----

TEST_F(GenerativeConfig, ChoosingADrawingConfigurationWritesItsIndexAndTellsTheParent) {
  ZYNDrwGenerativeConfigDlgFrame* dlg = Dlg(6, "Empty");
  // The lines are Empty, All, FDL and FUR, so index 2 is both the stored number and the position
  // of the key "FDL" read back below.
  ASSERT_TRUE(sim::dialog::SelectLine(dlg->GetCombo(), 2));
  EXPECT_EQ(Preference("DrawingConfiguration"), 2);
  EXPECT_EQ(configSent, 1);
  // A drawing configuration has no sheet range, so its choices send the configuration notification
  // alone.
  EXPECT_TRUE(rangeSent.empty());
  ZYNString key;
  EXPECT_EQ(frame->GetConfig(key), S_OK);
  EXPECT_EQ(key, "FDL");
}

TEST_F(GenerativeConfig, TheEmptyLineOfALayoutIsEmptyAndEveryOtherLineAll2DL) {
  struct Case {
    int line;
    const char* key;
    int written;
  };
  const Case cases[] = {{0, "Empty", 0}, {1, "All2DL", 1}, {4, "All2DL", 1}, {0, "Empty", 0}};
  ZYNDrwGenerativeConfigDlgFrame* dlg = Dlg(1, "Empty");
  int sent = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ASSERT_TRUE(sim::dialog::SelectLine(dlg->GetCombo(), c.line));
    ZYNString key;
    EXPECT_EQ(frame->GetConfig(key), S_OK);
    EXPECT_EQ(key, c.key);
    EXPECT_EQ(Preference("DrawingConfiguration2DL"), c.written);
    EXPECT_EQ(configSent, ++sent);
  }
  RangeType type;
  frame->GetRangeType(type);
  EXPECT_EQ(type, RangeCustomRange);  // "Empty" leaves the last range type
}

TEST_F(GenerativeConfig, TheFirstChoiceClearsTheUnknownRangeFlagsOnce) {
  ZYNDrwGenerativeConfigDlgFrame* dlg = Dlg(2);
  ASSERT_TRUE(sim::dialog::SelectLine(dlg->GetCombo(), 1));
  // The frame starts with flags that count as unknown, so even a 0 is a change and is sent. The
  // second choice gives 0 again and sends nothing, although the configuration notification goes
  // out both times.
  EXPECT_EQ(rangeSent, std::vector<int>{0});
  ASSERT_TRUE(sim::dialog::SelectLine(dlg->GetCombo(), 0));
  EXPECT_EQ(rangeSent, std::vector<int>{0});
  RangeType type;
  frame->GetRangeType(type);
  EXPECT_EQ(type, RangeAllDesignSheets);
  EXPECT_EQ(configSent, 2);
}

TEST_F(GenerativeConfig, TheIncompatibleLineOnlyTellsTheParent) {
  for (int config : {4, 7}) {
    Dlg(config, "whatever");
    // Starts each configuration from zero, because the count lives in the fixture and not in the
    // frame that Dlg replaces.
    configSent = 0;
    // The reaction is called directly because the combo of these configurations is disabled and
    // gives the user nothing else to choose.
    frame->ComboCB(nullptr, nullptr);
    EXPECT_EQ(configSent, 1);
    ZYNString key;
    EXPECT_EQ(frame->GetConfig(key), S_OK);
    EXPECT_EQ(key, "Empty");
  }
  EXPECT_TRUE(rangeSent.empty());
}

TEST_F(GenerativeConfig, WithoutTheSessionPreferencesAChoiceDoesNothing) {
  ZYNDrwGenerativeConfigDlgFrame* dlg = Dlg(6, "Empty");
  // Taken away after the frame is initialised, so the failure happens in the reaction to the
  // choice and not while the combo is filled.
  sim::settings::SetPreferencesMissing("DraftingSession");
  ASSERT_TRUE(sim::dialog::SelectLine(dlg->GetCombo(), 1));
  // The combo accepts the line, but a choice that cannot be stored is not announced to the parent
  // either.
  EXPECT_EQ(configSent, 0);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
}

// ---- Initialising and changing ----

TEST_F(GenerativeConfig, InitialisingChoosesTheLineOfTheKeyOrNone) {
  ZYNDrwGenerativeConfigDlgFrame* dlg = Dlg(6, "FUR");
  EXPECT_EQ(dlg->GetCombo()->GetSelect(), 3);
  EXPECT_EQ(frame->Initialize(ZYNDftThirdAngle, "NoSuchKey"), S_OK);
  EXPECT_EQ(dlg->GetCombo()->GetSelect(), -1);
  EXPECT_EQ(configSent, 0);
  // With no line chosen there is no key to give (and no reading before the
  // first one).
  ZYNString key = "unchanged";
  EXPECT_EQ(frame->GetConfig(key), E_UNEXPECTED);
  // On failure the caller's string is left as it was, so a caller has to look at the result before
  // using the key.
  EXPECT_EQ(key, "unchanged");
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
}

TEST_F(GenerativeConfig, ChangingTheConfigurationRefillsAndChoosesTheFirstLine) {
  ZYNDrwGenerativeConfigDlgFrame* dlg = Dlg(6, "FUR");
  EXPECT_EQ(frame->ChangeGenerativeConfig(ZYNDrwGenerativeConfig{6}), S_FALSE);
  EXPECT_EQ(dlg->GetCombo()->GetSelect(), 3);
  EXPECT_EQ(frame->ChangeGenerativeConfig(ZYNDrwGenerativeConfig{3}), S_OK);
  EXPECT_EQ(Lines(dlg->GetCombo()).size(), 3u);
  EXPECT_EQ(dlg->GetCombo()->GetSelect(), 0);
  EXPECT_EQ(configSent, 0);
  // The range row was not built for a drawing configuration.
  EXPECT_EQ(dlg->GetRangeEditor(), nullptr);
}

TEST_F(GenerativeConfig, All2DLChoosesTheHandlersCustomRangeAndShowsIt) {
  WithHandler();
  // Prepared before Dlg, because "All2DL" names no line: Initialize asks the handler for its range
  // type and turns that into one.
  handler->type = RangeCustomRange;
  handler->range = "2-4";
  ZYNDrwGenerativeConfigDlgFrame* dlg = Dlg(2, "All2DL");
  // InitRange has to come first. SetRangeType is missing from the log because the type came from
  // the handler and need not be handed back to it.
  EXPECT_EQ(handler->calls, (std::vector<std::string>{"InitRange", "CheckCustomRange(2-4)"}));
  EXPECT_EQ(dlg->GetCombo()->GetSelect(), 3);
  EXPECT_EQ(dlg->GetRangeEditor()->GetText().ToUTF8(), "2-4");
  ZYNUnicodeString range;
  frame->GetCustomRange(range);
  EXPECT_EQ(range.ToUTF8(), "2-4");
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(GenerativeConfig, All2DLWithAnUnknownRangeTypeOfTheHandlerChoosesNoLine) {
  WithHandler();
  handler->type = static_cast<RangeType>(9);
  ZYNDrwGenerativeConfigDlgFrame* dlg = Dlg(3, "All2DL");
  EXPECT_EQ(dlg->GetCombo()->GetSelect(), -1);
  // With no matching line the range is neither fetched for the editor nor checked, which is why
  // InitRange is the sole logged call.
  EXPECT_TRUE(dlg->GetRangeEditor()->GetText().IsNull());
  EXPECT_EQ(handler->calls, std::vector<std::string>{"InitRange"});
  EXPECT_EQ(zyntest::Assertions().size(), 0u);
}

TEST_F(GenerativeConfig, All2DLWithoutHandlerChecksTheStoredRangeWithTheReader) {
  ZYNDrwGenerativeConfigDlgFrame* dlg = Dlg(2);
  frame->CheckRangeField(ZYNUnicodeString("1,y"));  // chooses the custom range
  // The frame keeps the type and the text across a second Initialize, so with no handler "All2DL"
  // goes back to the custom range "1,y".
  EXPECT_EQ(frame->Initialize(ZYNDftThirdAngle, "All2DL"), S_OK);
  EXPECT_EQ(dlg->GetCombo()->GetSelect(), 3);
  EXPECT_EQ(dlg->GetRangeEditor()->GetText().ToUTF8(), "1,y");
  // This one box comes from Initialize: checking the field while typing stays silent when there is
  // no handler, even for a text that cannot be read.
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0]["text"], Text("SyntaxError") + Text("Warning"));
}

// ---- The typed range ----

TEST_F(GenerativeConfig, WithoutHandlerTypingSendsNothingAndLeavingTheEditorWarns) {
  ZYNDrwGenerativeConfigDlgFrame* dlg = Dlg(2, ("AllDesignSheets" + RangeSuffix()).c_str());
  ASSERT_TRUE(sim::dialog::TypeText(dlg->GetRangeEditor(), ZYNUnicodeString("1-3,x")));
  EXPECT_EQ(dlg->GetCombo()->GetSelect(), 3);  // the custom range is chosen as the user would
  EXPECT_EQ(configSent, 1);
  // Flags come from a handler's check, so without one the text is stored and the line changed, but
  // no range notification is sent.
  EXPECT_TRUE(rangeSent.empty());
  EXPECT_TRUE(Boxes().empty());
  // Leaving the editor is the moment the built-in reader runs on "1-3,x"; the "x" makes it a
  // syntax error.
  ASSERT_TRUE(sim::dialog::LeaveEditor(dlg->GetRangeEditor()));
  auto boxes = Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]["name"], "InvalidSheetRange");
  EXPECT_EQ(boxes[0]["parent"], "DlgGenerativeConfigFrame");
  EXPECT_EQ(boxes[0]["style"], "0x10100000");
  EXPECT_EQ(boxes[0]["title"], Text("RangeProblem"));
  // A box text is the message of each problem found, followed by the closing warning.
  EXPECT_EQ(boxes[0]["text"], Text("SyntaxError") + Text("Warning"));
  ZYNUnicodeString range;
  frame->GetCustomRange(range);
  // A faulty range is kept as typed, so the user can correct it instead of entering it again.
  EXPECT_EQ(range.ToUTF8(), "1-3,x");
  // A range the reader takes warns of nothing.
  ASSERT_TRUE(sim::dialog::TypeText(dlg->GetRangeEditor(), ZYNUnicodeString("1-3,5")));
  ASSERT_TRUE(sim::dialog::LeaveEditor(dlg->GetRangeEditor()));
  // The journal still holds the first box, so an unchanged count of 1 means the valid range added
  // none.
  EXPECT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(configSent, 1);  // already on the custom range
}

TEST_F(GenerativeConfig, ChoosingAnotherLineEmptiesTheTypedRange) {
  ZYNDrwGenerativeConfigDlgFrame* dlg = Dlg(2);
  ASSERT_TRUE(sim::dialog::TypeText(dlg->GetRangeEditor(), ZYNUnicodeString("4")));
  ASSERT_TRUE(sim::dialog::SelectLine(dlg->GetCombo(), 1));
  EXPECT_EQ(dlg->GetRangeEditor()->GetText().ToUTF8(), "");
  // Starts with a text so that the check below proves the frame overwrote it with a null string,
  // rather than leaving the argument alone.
  ZYNUnicodeString range("x");
  frame->GetCustomRange(range);
  EXPECT_TRUE(range.IsNull());
  RangeType type;
  frame->GetRangeType(type);
  EXPECT_EQ(type, RangeCurrentSheet);
}

TEST_F(GenerativeConfig, WithHandlerTypingSendsTheFlagsWhenTheyChange) {
  WithHandler();
  ZYNDrwGenerativeConfigDlgFrame* dlg = Dlg(2);
  // Can be set after Dlg, since the handler answers with the current value at each check. The two
  // flags together make the 10 expected below.
  handler->checkFlags = ZYNQrvRangeOutOfRange | ZYNQrvRangeIsDetail;
  ASSERT_TRUE(sim::dialog::TypeText(dlg->GetRangeEditor(), ZYNUnicodeString("9")));
  EXPECT_EQ(rangeSent, std::vector<int>{10});
  ASSERT_TRUE(sim::dialog::TypeText(dlg->GetRangeEditor(), ZYNUnicodeString("99")));
  EXPECT_EQ(rangeSent, std::vector<int>{10});  // the same flags
  handler->checkFlags = 0;
  ASSERT_TRUE(sim::dialog::TypeText(dlg->GetRangeEditor(), ZYNUnicodeString("1")));
  // The flags are compared with the last ones sent, not with zero: 10 goes out, 10 again is held
  // back, and the return to 0 is sent so that the parent can drop its warning state.
  EXPECT_EQ(rangeSent, (std::vector<int>{10, 0}));
  EXPECT_EQ(handler->Count("SetRangeType(3)"), 1);  // the custom range was chosen once
  EXPECT_TRUE(Boxes().empty());                     // no box outside a recorded session
}

TEST_F(GenerativeConfig, WhileASessionIsRecordedTypingAlsoShowsTheProblems) {
  WithHandler();
  ZYNDrwGenerativeConfigDlgFrame* dlg = Dlg(2);
  // Capturing and replaying are tried separately, so that either one alone has to bring up the
  // box.
  for (auto [capturing, replaying] : {std::pair{true, false}, std::pair{false, true}}) {
    sim::mbd::SetMainRecord(true, capturing, replaying);
    handler->checkFlags = -1;  // every bit, known or not
    // Empties the journal, as otherwise the second pass would count the box of the first.
    sim::Journal::Clear();
    ASSERT_TRUE(sim::dialog::TypeText(dlg->GetRangeEditor(), ZYNUnicodeString(capturing ? "a" : "b")));
    auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    // All bits are set, yet four messages appear, in this fixed order. Bits without a message add
    // nothing to the text.
    EXPECT_EQ(boxes[0]["text"],
              Text("SyntaxError") + Text("OutOfRange") + Text("InNoShow") + Text("IsDetail") + Text("Warning"));
  }
}

TEST_F(GenerativeConfig, AChoiceTellsTheHandlerANewRangeTypeAndShowsItsProblems) {
  WithHandler();
  handler->setTypeFlags = ZYNQrvRangeInNoShow;
  ZYNDrwGenerativeConfigDlgFrame* dlg = Dlg(3);
  ASSERT_TRUE(sim::dialog::SelectLine(dlg->GetCombo(), 1));
  ASSERT_TRUE(sim::dialog::SelectLine(dlg->GetCombo(), 1));  // the handler holds it now
  // The handler starts on all design sheets, so the first choice is a change to type 1. At the
  // second it already answers 1, so it is not told again and no second box appears.
  EXPECT_EQ(handler->Count("SetRangeType(1)"), 1);
  auto boxes = Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  // Differs from the 0x10100000 of the syntax error box, so the style depends on the kind of
  // problem.
  EXPECT_EQ(boxes[0]["style"], "0x8100000");
  EXPECT_EQ(boxes[0]["text"], Text("InNoShow") + Text("Warning"));
}

TEST_F(GenerativeConfig, TypingInAConfigurationWithoutRangeIsReported) {
  Dlg(6, "Empty");
  // Called directly, since configuration 6 has no editor to type in. Both entry points report the
  // misuse and return without sending anything.
  frame->CheckRangeField(ZYNUnicodeString("1"));
  frame->EditorCB(nullptr, nullptr);
  EXPECT_EQ(zyntest::FalseAssertions(), 2);
  EXPECT_EQ(configSent, 0);
}

// ---- Selected sheets ----

class SelectedSheets : public Fixture {
 protected:
  // The order of these members matters: they are initialised from top to bottom, the sheets need
  // the drawing and the view needs its sheet.
  sim::Ref<sim::Object> drawing = sim::drafting::NewDrawing();
  sim::Object* sheet1 = sim::drafting::AddSheet(*drawing, "Sheet.1");
  sim::Object* sheet2 = sim::drafting::AddSheet(*drawing, "Sheet.2");
  sim::Object* view = sim::drafting::AddView(*sheet1, "Front view");

  void Select(sim::Object* leaf, sim::Object* father = nullptr) {
    // The path runs from the drawing over the optional father to the leaf, as in drawing, Sheet.1,
    // Front view. A current editor has to be set before this is called, because the path is added
    // to its selection.
    sim::Ref<ZYNPathElement> path = sim::Ref<ZYNPathElement>::Adopt(new ZYNPathElement(drawing.get()));
    if (father) path->AddChildElement(father);
    path->AddChildElement(leaf);
    ZYNFrmEditor::GetCurrentEditor()->GetCSO()->AddElement(path.get());
  }
};

TEST_F(SelectedSheets, TheSelectedSheetsAreHandedOverFromTheLastAndTheirRangeShown) {
  sim::frame::NewCurrentEditor();
  Select(sheet1);
  Select(view, sheet1);                                            // a view is no sheet
  ZYNFrmEditor::GetCurrentEditor()->GetCSO()->AddElement(sheet1);  // no path
  Select(sheet2);
  WithHandler();
  // The handler does not compute this from the sheets it receives; the fixed answer shows that the
  // frame asks for the range after handing them over.
  handler->range = "1-2";
  ZYNDrwGenerativeConfigDlgFrame* dlg = Dlg(2);
  ASSERT_TRUE(sim::dialog::SelectLine(dlg->GetCombo(), 2));
  // The last selected sheet comes first. Sheet.1 appears once, although the view's path also
  // passes through it, because the leaf of a path is what counts.
  EXPECT_EQ(handler->sheets, (std::vector<std::string>{"Sheet.2", "Sheet.1"}));
  EXPECT_EQ(handler->Count("SetRangeType(2)"), 2);  // the change, then the reading of the selection
  EXPECT_EQ(dlg->GetRangeEditor()->GetText().ToUTF8(), "1-2");
  // The one report comes from the element added without a path; the view is passed over silently.
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
  EXPECT_EQ(configSent, 1);
}

TEST_F(SelectedSheets, WithoutHandlerOrEditorTheSelectionIsNotRead) {
  ZYNDrwGenerativeConfigDlgFrame* dlg = Dlg(2);
  ASSERT_TRUE(sim::dialog::SelectLine(dlg->GetCombo(), 2));
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
  EXPECT_EQ(configSent, 1);

  // The existing frame was given no handler and cannot receive one later, so Dlg has to make a new
  // frame.
  WithHandler();
  sim::frame::SetCurrentEditor(nullptr);
  dlg = Dlg(2);
  ASSERT_TRUE(sim::dialog::SelectLine(dlg->GetCombo(), 2));
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
  EXPECT_TRUE(handler->sheets.empty());
}

TEST_F(SelectedSheets, All2DLWithSelectedSheetsReadsTheSelection) {
  sim::frame::NewCurrentEditor();
  Select(sheet2);
  WithHandler();
  handler->type = RangeSelectedSheets;
  handler->range = "2";
  // The selection is already read while initialising, without a user's choice. The chosen index is
  // 3 here and not 2, since configuration 1 puts "Empty" before the range lines.
  ZYNDrwGenerativeConfigDlgFrame* dlg = Dlg(1, "All2DL");
  EXPECT_EQ(dlg->GetCombo()->GetSelect(), 3);
  EXPECT_EQ(handler->sheets, std::vector<std::string>{"Sheet.2"});
  EXPECT_EQ(dlg->GetRangeEditor()->GetText().ToUTF8(), "2");
}

// ---- The warning box's parent ----

TEST_F(GenerativeConfig, WithoutDialogVariantTheBoxGoesToTheMainWindowIfThereIsOne) {
  Make(2);
  ZYNDrwGenerativeConfigVidFrame* vid = frame->BuildVidFrame(parent);
  frame->Initialize(ZYNDftThirdAngle, "");
  frame->EditorCB(nullptr, nullptr);  // an empty range is fine
  EXPECT_TRUE(Boxes().empty());
  // Sets the text without a typing event, so the "0" is first seen when EditorCB reads the widget.
  vid->GetRangeEditor()->SetLineEditorText(ZYNUnicodeString("0"));
  frame->EditorCB(nullptr, nullptr);
  auto boxes = Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]["parent"], sim::frame::Frame()->GetMainWindow()->GetName());
  sim::frame::SetFrameAvailable(false);
  frame->EditorCB(nullptr, nullptr);
  // With neither a dialog variant nor a main window to serve as parent, the box is dropped and a
  // report takes its place.
  EXPECT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
}

// ---- Lifetime ----

TEST_F(GenerativeConfig, TheNotificationsOutliveTheFrameUntilTheTransactionEnds) {
  WithHandler();
  ZYNDrwGenerativeConfigDlgFrame* dlg = Dlg(2);
  // Takes a reference of its own before the frame goes, so that the count can still be read
  // afterwards.
  ZYNBaseUnknown_var notification(frame->GetGenerativeRangeNotification());
  frame = nullptr;
  EXPECT_EQ(notification->GetRefCount(), 2u);  // ours and the cleaner's
  // The dialog variant outlives the command and reaches nothing.
  EXPECT_TRUE(sim::dialog::SelectLine(dlg->GetCombo(), 1));
  EXPECT_TRUE(sim::dialog::TypeText(dlg->GetRangeEditor(), ZYNUnicodeString("3")));
  EXPECT_EQ(configSent, 0);
}

}  // namespace

// The generative-configuration frame as a grid of styled widgets: its
// layout, the user's choices and typing through widget events, the weak
// reach of those events, and both variants built at once.
#include <gtest/gtest.h>

#include "GenerativeConfigFixture.h"
#include "SimDialogControls.h"
#include "SimFrame.h"
#include "SimLineEditor.h"
#include "SimStyledWidgets.h"
#include "ZYNVidGPLabel.h"
#include "ZynTest.h"

namespace {
using namespace gencfg;

// Drives the frame through styled widgets in a grid instead of dialog controls. Vid makes the
// frame, builds its grid under a panel and initialises it; simulated widget events then reach the
// frame's reactions, whose results are read from the widgets, the fixture's counters and the
// journal. The panel owns the grid, so the widgets can outlive the frame, and some tests drop the
// frame first for that reason.
class GenerativeConfigGrid : public Fixture {
 protected:
  sim::Ref<ZYNVidLayGrid> panel = sim::Ref<ZYNVidLayGrid>::Adopt(new ZYNVidLayGrid(nullptr, "Panel"));

  ZYNDrwGenerativeConfigVidFrame* Vid(int config, const char* key = "") {
    Make(config);
    ZYNDrwGenerativeConfigVidFrame* vid = frame->BuildVidFrame(panel);
    EXPECT_EQ(frame->Initialize(ZYNDftThirdAngle, key), S_OK);
    return vid;
  }
  static ZYNVidGridConstraints Cell(ZYNVidWidget* grid, ZYNVidWidget* child) {
    // A widget without a slot in the grid gives column and row -1, so a comparison fails with a
    // readable value instead of a null access.
    const ZYNVidWidget::LayoutSlot* slot = grid->FindLayoutSlot(child);
    return slot ? slot->constraints : ZYNVidGridConstraints(-1, -1, 0, 0, 0);
  }
};

TEST_F(GenerativeConfigGrid, TheRangeRowFollowsTheComboThatSpansBothColumns) {
  ZYNDrwGenerativeConfigVidFrame* vid = Vid(2);
  // Building again returns the same grid, so a caller may ask for it repeatedly without doubling
  // the widgets.
  EXPECT_EQ(frame->BuildVidFrame(panel), vid);
  EXPECT_EQ(vid->GetName(), "VidGenerativeConfigFrame");
  EXPECT_EQ(vid->GetOwner(), panel.get());
  ZYNVidCtlSimpleCombo* combo = vid->GetCombo();
  EXPECT_EQ(combo->GetName(), "StandardCombo");
  EXPECT_EQ(combo->GetImageWidth(), 22);
  EXPECT_EQ(combo->GetImageHeight(), 22);
  auto* label = ZYNSysDynamicCast<ZYNVidGPLabel>(vid->FindChild("RangeLabel"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetText().ToUTF8(), Text("RangeLabel.Title"));
  EXPECT_EQ(label->GetCropPolicy(), ZYNVidCropNone);
  ZYNVidCtlLineEditor* editor = vid->GetRangeEditor();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->GetName(), "RangeEditor");
  EXPECT_TRUE(editor->IsFocusable());
  // Exactly combo, label and editor take part in the layout, with the combo first.
  ASSERT_EQ(vid->GetLayoutChildren().size(), 3u);
  EXPECT_EQ(vid->GetLayoutChildren()[0].child, combo);
  EXPECT_EQ(Cell(vid, combo).columnSpan, 2);
  EXPECT_EQ(Cell(vid, label).column, 0);
  EXPECT_EQ(Cell(vid, label).row, 1);
  EXPECT_EQ(Cell(vid, editor).column, 1);
  EXPECT_EQ(Cell(vid, editor).row, 1);
  EXPECT_EQ(vid->GetColumnWeight(0), 0);
  // Column 0 has no weight, so the label keeps its width and added space goes to the editor.
  EXPECT_EQ(vid->GetColumnWeight(1), 1);
  // The lines carry their icons.
  EXPECT_EQ(Lines(combo), (std::vector<std::string>{RangeText("AllDesignSheets"), RangeText("CurrentSheet"),
                                                    RangeText("SelectedSheets"), RangeText("CustomRange")}));
  // The simulated catalog answers the same string for a key's text and its icon, so the two lists
  // are equal. Unlike the dialog combo, this one has its icons without being opened.
  EXPECT_EQ(Icons(combo, 4), Lines(combo));
  EXPECT_EQ(combo->GetEnableState(), 1);
  EXPECT_EQ(editor->GetEnableState(), 1);
}

TEST_F(GenerativeConfigGrid, WithoutRangeTheComboAloneFillsTheGrid) {
  ZYNDrwGenerativeConfigVidFrame* vid = Vid(6, "All");
  EXPECT_EQ(vid->GetRangeEditor(), nullptr);
  EXPECT_EQ(vid->FindChild("RangeLabel"), nullptr);
  ASSERT_EQ(vid->GetLayoutChildren().size(), 1u);
  EXPECT_EQ(Cell(vid, vid->GetCombo()), ZYNVidGridConstraints(0, 0, 1, 1, ZYNVidStickAll));
  // With the range row absent the combo is alone in column 0, so that column has to take the
  // weight which the editor's column has otherwise.
  EXPECT_EQ(vid->GetColumnWeight(0), 1);
  EXPECT_EQ(vid->GetCombo()->GetSelectedIndex(), 1);
  EXPECT_EQ(Icons(vid->GetCombo(), 4), (std::vector<std::string>{Text("Empty"), Text("All.thirdAngle"),
                                                                 Text("FDL.thirdAngle"), Text("FUR.thirdAngle")}));
  EXPECT_EQ(frame->ChangeProjMethod(ZYNDftFirstAngle), S_OK);
  EXPECT_EQ(vid->GetCombo()->GetSelectedIndex(), 1);
  EXPECT_EQ(vid->GetCombo()->GetLineIconName(1), Text("All.firstAngle"));
}

TEST_F(GenerativeConfigGrid, TheUsersChoiceRunsTheChoiceReaction) {
  ZYNDrwGenerativeConfigVidFrame* vid = Vid(6, "Empty");
  sim::widgets::SelectLine(vid->GetCombo(), 3);
  EXPECT_EQ(configSent, 1);
  EXPECT_EQ(Preference("DrawingConfiguration"), 3);
  ZYNString key;
  EXPECT_EQ(frame->GetConfig(key), S_OK);
  EXPECT_EQ(key, "FUR");
}

TEST_F(GenerativeConfigGrid, TypingAndEndingEditingReachTheCommand) {
  WithHandler();
  ZYNDrwGenerativeConfigVidFrame* vid = Vid(3);
  handler->checkFlags = ZYNQrvRangeSyntaxError;
  ASSERT_TRUE(sim::widgets::TypeLine(vid->GetRangeEditor(), ZYNUnicodeString("2-")));
  // Typing moves the combo to the custom range, which is index 2 here because configuration 3 has
  // no line for selected sheets.
  EXPECT_EQ(vid->GetCombo()->GetSelectedIndex(), 2);
  EXPECT_EQ(configSent, 1);
  EXPECT_EQ(rangeSent, std::vector<int>{1});
  EXPECT_TRUE(Boxes().empty());
  // Typing has already sent the flags; ending the edit is what shows the problem to the user.
  ASSERT_TRUE(sim::widgets::FinishEditing(vid->GetRangeEditor()));
  auto boxes = Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  // No dialog variant: the box goes to the main window.
  EXPECT_EQ(boxes[0]["parent"], sim::frame::Frame()->GetMainWindow()->GetName());
  EXPECT_EQ(boxes[0]["text"], Text("SyntaxError") + Text("Warning"));
  // The text is checked once while typing and once more at the end. The second check gives the
  // same flags, so no further range notification goes out.
  EXPECT_EQ(handler->Count("CheckCustomRange(2-)"), 2);
  // Choosing another line clears the editor.
  sim::widgets::SelectLine(vid->GetCombo(), 0);
  EXPECT_TRUE(vid->GetRangeEditor()->GetLineEditorText().IsNull());
  // The new line has no problems, so the flags go from 1 back to 0 and that change is sent.
  EXPECT_EQ(rangeSent, (std::vector<int>{1, 0}));
}

TEST_F(GenerativeConfigGrid, DisabledControlsRefuseTheUser) {
  ZYNDrwGenerativeConfigVidFrame* vid = Vid(5);
  EXPECT_EQ(vid->GetCombo()->GetEnableState(), 1);
  // Configuration 5 leaves the combo usable but disables the editor, so the simulated typing is
  // refused before any reaction can run.
  EXPECT_FALSE(sim::widgets::TypeLine(vid->GetRangeEditor(), ZYNUnicodeString("1")));
  vid = Vid(4);
  EXPECT_EQ(vid->GetCombo()->GetEnableState(), 0);
  EXPECT_EQ(vid->GetRangeEditor()->GetEnableState(), 0);
  EXPECT_EQ(vid->GetCombo()->GetSelectedIndex(), 0);
}

TEST_F(GenerativeConfigGrid, EventsOutlivingTheCommandReachNothing) {
  ZYNDrwGenerativeConfigVidFrame* vid = Vid(2);
  // The panel still owns the grid, so vid stays usable after the frame is gone.
  frame = nullptr;
  sim::widgets::SelectLine(vid->GetCombo(), 1);
  // True means that the widget took the text. The zero counts below show that the event went no
  // further.
  EXPECT_TRUE(sim::widgets::TypeLine(vid->GetRangeEditor(), ZYNUnicodeString("1")));
  EXPECT_TRUE(sim::widgets::FinishEditing(vid->GetRangeEditor()));
  EXPECT_EQ(configSent, 0);
  EXPECT_TRUE(rangeSent.empty());
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(GenerativeConfigGrid, AGridMadeUnderACommandThatIsNoWidgetGoesWithTheFrame) {
  Make(2);
  ZYNDrwGenerativeConfigVidFrame* vid = frame->BuildVidFrame(parent);
  // The parent is a dialog and cannot own a styled widget, so the frame alone keeps this grid.
  // Once the frame is dropped, vid must not be used.
  EXPECT_EQ(vid->GetOwner(), nullptr);
  frame = nullptr;  // the leak check of the suite sees the grid gone
}

TEST_F(GenerativeConfigGrid, WithBothVariantsTheGridsLineIsTheChosenOne) {
  WithHandler();
  Make(2);
  // Both variants are built before Initialize, so that one call fills and sets them together.
  ZYNDrwGenerativeConfigDlgFrame* dlg = frame->BuildDlgFrame(parent);
  ZYNDrwGenerativeConfigVidFrame* vid = frame->BuildVidFrame(panel);
  frame->Initialize(ZYNDftThirdAngle, ("CurrentSheet" + RangeSuffix()).c_str());
  EXPECT_EQ(dlg->GetCombo()->GetSelect(), 1);
  EXPECT_EQ(vid->GetCombo()->GetSelectedIndex(), 1);
  // Typing in the dialog editor puts both variants on the custom range,
  // and the choice is reacted to once.
  ASSERT_TRUE(sim::dialog::TypeText(dlg->GetRangeEditor(), ZYNUnicodeString("7")));
  EXPECT_EQ(dlg->GetCombo()->GetSelect(), 3);
  EXPECT_EQ(vid->GetCombo()->GetSelectedIndex(), 3);
  EXPECT_EQ(configSent, 1);
  RangeType type;
  frame->GetRangeType(type);
  EXPECT_EQ(type, RangeCustomRange);
  // Ending the editing reads the grid's editor last.
  vid->GetRangeEditor()->SetLineEditorText(ZYNUnicodeString("8"));
  frame->EditorCB(nullptr, nullptr);
  ZYNUnicodeString range;
  frame->GetCustomRange(range);
  EXPECT_EQ(range.ToUTF8(), "8");
  // One check in all: setting the text from code triggers none, and EditorCB checks the final text
  // once, not once per variant.
  EXPECT_EQ(handler->Count("CheckCustomRange(8)"), 1);
}

}  // namespace

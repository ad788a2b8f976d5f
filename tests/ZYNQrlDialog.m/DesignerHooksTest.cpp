// The designer's hooks: widgets made in a parent by name, the designed
// properties applied, grid cells from the anchors, and missing arguments.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "SimObject.h"
#include "ZYNQrlDesignerHooks.h"
#include "ZynTest.h"

namespace {

// Properties as a designer would give them; undesigned ones are empty or 0.
class Properties : public ZYNDesignerPropertySource {
 public:
  // Keys are whole slash paths such as GridLayoutConstraint/Row, matched as plain text, so a test
  // must spell a path exactly as the hook asks for it.
  std::map<std::string, std::string> strings;
  std::map<std::string, int> ints;
  std::map<std::string, unsigned char> bools;

  // Lookups go through find rather than operator[], so asking for an undesigned property leaves
  // the map as the test filled it. An absent path gives a default-made string.
  ZYNUnicodeString GetStringProperty(const ZYNString& path) override {
    auto it = strings.find(path);
    return it == strings.end() ? ZYNUnicodeString() : ZYNUnicodeString(it->second);
  }
  int GetIntProperty(const ZYNString& path) override {
    auto it = ints.find(path);
    return it == ints.end() ? 0 : it->second;
  }
  unsigned char GetBoolProperty(const ZYNString& name) override {
    auto it = bools.find(name);
    return it == bools.end() ? 0 : it->second;
  }
};

// Each test gets a fresh parent and property set, so one test's widgets and designed values do not
// reach the next.
class DesignerHooks : public ::testing::Test {
 protected:
  sim::Ref<ZYNDialog> parent = sim::Ref<ZYNDialog>::Adopt(new ZYNDialog(nullptr, "Designed"));
  Properties props;

  // The Inst hooks take the widget's name from this property, which is why tests can expect
  // GetName() to be "Widget".
  void SetUp() override { props.strings["Name"] = "Widget"; }
  // Designs a grid cell. The GridLayoutConstraint string marks the constraint as present, and its
  // text is not significant: "yes" here and "set" in the anchor test both give a cell. The four
  // numbers are read from paths below it.
  void SetGrid(int row, int col, int width, int height) {
    props.strings["GridLayoutConstraint"] = "yes";
    props.ints["GridLayoutConstraint/Row"] = row;
    props.ints["GridLayoutConstraint/Col"] = col;
    props.ints["GridLayoutConstraint/Width"] = width;
    props.ints["GridLayoutConstraint/Height"] = height;
  }
};

// The anchors add up to one justification number: left and right give 6, while top, bottom and
// constant height give 88. Only the exact text "true" counts. In the last case "TRUE" and "1" add
// nothing, so constant width alone leaves 32.
TEST_F(DesignerHooks, GridConstraintsSumTheAnchorsThatAreTrue) {
  struct Case {
    std::map<std::string, std::string> anchors;
    int flags;
  };
  const std::string a = "GridLayoutConstraint/Anchor/";
  const Case cases[] = {
      {{}, 0},
      {{{a + "AttachedToLeft", "true"}, {a + "AttachedToRight", "true"}}, 6},
      {{{a + "AttachedToTop", "true"}, {a + "AttachedToBottom", "true"}, {a + "ConstantHeight", "true"}}, 88},
      {{{a + "ConstantWidth", "true"}, {a + "AttachedToLeft", "TRUE"}, {a + "AttachedToRight", "1"}}, 32},
  };
  for (const Case& c : cases) {
    // Working on a copy keeps the anchors of one case out of the next. Without it, the 6 from left
    // and right would still be included in the later sums.
    Properties source = props;
    for (const auto& [k, v] : c.anchors) source.strings[k] = v;
    source.strings["GridLayoutConstraint"] = "set";
    source.ints["GridLayoutConstraint/Row"] = 3;
    // A negative column and the largest int show that the cell numbers reach the widget as
    // designed, without clamping.
    source.ints["GridLayoutConstraint/Col"] = -2;
    source.ints["GridLayoutConstraint/Width"] = 2147483647;
    source.ints["GridLayoutConstraint/Height"] = 1;
    ZYNComboWeight* combo = ZmxDevSimulateZYNComboWeightInst(&source, parent);
    ASSERT_NE(combo, nullptr);
    ZmxDevSimulateZYNComboWeightBuild(combo, &source);
    ASSERT_TRUE(combo->HasGridConstraints());
    const ZYNDialog::GridConstraints& g = combo->GetGridConstraints();
    // Width arrives as the number of columns and Height as the number of rows, so 2147483647 is
    // expected before 1. Swapping the two would show here.
    EXPECT_EQ((std::vector<int>{g.row, g.column, g.columns, g.rows, g.justification}),
              (std::vector<int>{3, -2, 2147483647, 1, c.flags}));
  }
  // Without the constraint property no cell is given.
  ZYNComboColor* color = ZmxDevSimulateZYNComboColorInst(&props, parent);
  // props holds only the name at this point, because the loop above changed its own copies.
  ZmxDevSimulateZYNComboColorBuild(color, &props);
  EXPECT_FALSE(color->HasGridConstraints());
}

TEST_F(DesignerHooks, ComboHooksMakeTheCombosWithTheirArguments) {
  ZYNComboColor* color = ZmxDevSimulateZYNComboColorInst(&props, parent);
  ASSERT_NE(color, nullptr);
  EXPECT_EQ(color->GetDialogParent(), parent.get());
  EXPECT_EQ(color->GetName(), "Widget");
  EXPECT_EQ(color->GetStyle(), 0);
  // With nothing designed, the colour combo still gets six creation arguments, three of 255
  // followed by three of 0.
  EXPECT_EQ(color->GetCreationArguments(), (std::vector<int>{255, 255, 255, 0, 0, 0}));

  ZYNComboWeight* weight = ZmxDevSimulateZYNComboWeightInst(&props, parent);
  ASSERT_NE(weight, nullptr);
  // The weight combo is made with options 1 and 0, and the dashed combo below is expected to have
  // the same pair.
  EXPECT_EQ((std::vector<int>{weight->GetCreationOption1(), weight->GetCreationOption2()}), (std::vector<int>{1, 0}));

  ZYNComboDashed* plain = ZmxDevSimulateZYNComboDashedInst(&props, parent);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ((std::vector<int>{plain->GetCreationOption1(), plain->GetCreationOption2()}), (std::vector<int>{1, 0}));
  EXPECT_EQ(plain->GetCombo()->GetLineCount(), ZYNComboDashed::LineTypeCount);

  // The property is read when the combo is made, so it must be set before the Inst call. The plain
  // combo above was made without it and has exactly LineTypeCount lines.
  props.strings["WithZigZag"] = "true";
  ZYNComboDashed* zigZag = ZmxDevSimulateZYNComboDashedInst(&props, parent);
  // This has to be an assertion that stops the test, since the GetLine call below asks for an
  // index that exists only when the extra line was added.
  ASSERT_EQ(zigZag->GetCombo()->GetLineCount(), ZYNComboDashed::LineTypeCount + 1);
  ZYNUnicodeString last;
  // Lines count from 0, so index LineTypeCount is the one just past the usual types, where the
  // zigzag line is appended.
  zigZag->GetCombo()->GetLine(ZYNComboDashed::LineTypeCount, last);
  EXPECT_EQ(last.ToUTF8(), "S_DrwBreakLine8");
}

// Inst only makes and names the frame, and Build then fills it according to MultiSelection. With 0
// the list pMListGVS2 exists and the button frame is hidden. With 1 there is no list and the
// button frame is shown.
TEST_F(DesignerHooks, TheViewStyleFrameIsBuiltInTheDesignedSelectionMode) {
  for (unsigned char multi : {0, 1}) {
    props.bools["MultiSelection"] = multi;
    ZYNQrlGVSFrm* frame = ZmxDevSimulateZYNQrlGVSFrmInst(&props, parent);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetName(), "Widget");
    // The list must be missing before Build, otherwise the check after Build could not tell which
    // hook made it.
    EXPECT_EQ(frame->FindChild("pMListGVS2"), nullptr);
    // In the first round the cell is designed after Inst and before Build, so the column of 2
    // checked below can only have been read by Build.
    SetGrid(1, 2, 3, 4);
    ZmxDevSimulateZYNQrlGVSFrmBuild(frame, &props);
    EXPECT_EQ(frame->FindChild("pMListGVS2") != nullptr, multi == 0);
    // Unlike the list, the button frame is found in both modes, and only its visibility changes.
    EXPECT_EQ(frame->FindChild("pFrmButton")->GetVisibility(), multi ? ZYNDlgShow : ZYNDlgHide);
    EXPECT_EQ(frame->GetGridConstraints().column, 2);
  }
  EXPECT_TRUE(zyntest::Assertions().empty());
}

// These options are designed as strings, not through GetBoolProperty. BottomFrame and Collapsable
// add the spacing frame and the collapse button, and InvisibleIcon hides the icon label but does
// not remove it, so its icon name can still be read.
TEST_F(DesignerHooks, TheOptionsFrameTakesItsStyleAndIconButNeverDropsTheHeader) {
  props.strings["NoIcon"] = "false";
  props.strings["InvisibleIcon"] = "true";
  props.strings["BottomFrame"] = "true";
  props.strings["Collapsable"] = "true";
  props.strings["IconName"] = "I_Designed";
  ZYNDlgToolsOptionsFrame1* frame = ZmxDevSimulateZYNDlgToolsOptionsFrame1Inst(&props, parent);
  ASSERT_NE(frame, nullptr);
  ZmxDevSimulateZYNDlgToolsOptionsFrame1Build(frame, &props);
  EXPECT_NE(frame->FindChild("HeaderFrame"), nullptr);
  EXPECT_NE(frame->FindChild("pBtnCollapse"), nullptr);
  EXPECT_NE(frame->FindChild("SpacingFrame"), nullptr);
  ZYNDialog* icon = frame->FindChild("IconLabel");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->GetVisibility(), ZYNDlgHide);
  EXPECT_EQ(icon->GetIconName(), "I_Designed");
  EXPECT_FALSE(frame->HasGridConstraints());

  // A source with only a name shows the defaults: the icon frame is present, while the collapse
  // button and the spacing frame are not made.
  Properties bare;
  bare.strings["Name"] = "Bare";
  ZYNDlgToolsOptionsFrame1* plain = ZmxDevSimulateZYNDlgToolsOptionsFrame1Inst(&bare, parent);
  ZmxDevSimulateZYNDlgToolsOptionsFrame1Build(plain, &bare);
  EXPECT_NE(plain->FindChild("IconFrame"), nullptr);
  EXPECT_EQ(plain->FindChild("pBtnCollapse"), nullptr);
  EXPECT_EQ(plain->FindChild("SpacingFrame"), nullptr);
}

// A missing source is quiet, but a missing parent or widget is reported through a pointer
// assertion. The counts below are running totals and depend on the order of the calls.
TEST_F(DesignerHooks, MissingSourceParentOrWidgetMakesAndChangesNothing) {
  EXPECT_EQ(ZmxDevSimulateZYNQrlGVSFrmInst(nullptr, parent), nullptr);
  EXPECT_EQ(ZmxDevSimulateZYNDlgToolsOptionsFrame1Inst(nullptr, parent), nullptr);
  EXPECT_EQ(ZmxDevSimulateZYNComboColorInst(nullptr, parent), nullptr);
  EXPECT_EQ(ZmxDevSimulateZYNComboDashedInst(nullptr, parent), nullptr);
  EXPECT_EQ(ZmxDevSimulateZYNComboWeightInst(nullptr, parent), nullptr);
  // This must come before the later calls that do make widgets in the parent.
  EXPECT_TRUE(parent->GetChildren().empty());
  EXPECT_TRUE(zyntest::Assertions().empty());

  EXPECT_EQ(ZmxDevSimulateZYNQrlGVSFrmInst(&props, nullptr), nullptr);
  EXPECT_EQ(ZmxDevSimulateZYNComboDashedInst(&props, nullptr), nullptr);
  // One report for each of the two calls without a parent. The five calls without a source added
  // none.
  EXPECT_EQ(zyntest::PointerAssertions(), 2);

  // A Build hook without source leaves the widget unbuilt.
  ZYNQrlGVSFrm* frame = ZmxDevSimulateZYNQrlGVSFrmInst(&props, parent);
  ZmxDevSimulateZYNQrlGVSFrmBuild(frame, nullptr);
  EXPECT_TRUE(frame->GetChildren().empty());
  ZYNDlgToolsOptionsFrame1* options = ZmxDevSimulateZYNDlgToolsOptionsFrame1Inst(&props, parent);
  ZmxDevSimulateZYNDlgToolsOptionsFrame1Build(options, nullptr);
  EXPECT_EQ(options->GetOptionsFrame(), nullptr);

  ZmxDevSimulateZYNQrlGVSFrmBuild(nullptr, &props);
  ZmxDevSimulateZYNDlgToolsOptionsFrame1Build(nullptr, &props);
  ZmxDevSimulateZYNComboColorBuild(nullptr, &props);
  ZmxDevSimulateZYNComboDashedBuild(nullptr, &props);
  ZmxDevSimulateZYNComboWeightBuild(nullptr, &props);
  // The 2 from before plus one for each of the five Build hooks given no widget. The two Build
  // calls without a source added nothing to the total.
  EXPECT_EQ(zyntest::PointerAssertions(), 7);
}

}  // namespace

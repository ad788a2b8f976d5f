// The value-format panel's controls: the full and the reduced page, the
// settings Build gives them, the resource chain, the reference flag read at
// construction and the copy that names the original's controls.
#include <cmath>
#include <numbers>
#include <string>

#include "SimDialog.h"
#include "ValueFormatFixture.h"
#include "ZYNDfuFrameToolbox.h"

namespace {
using valfmt::Probe;
using valfmt::Strings;

class ValueFormatBuild : public valfmt::ValueFormatFixture {};

constexpr double kDegree = std::numbers::pi / 180.0;

TEST_F(ValueFormatBuild, TheReducedPageHoldsOnlyTheValueLayoutWithItsFiveCallbacks) {
  Make(1);
  EXPECT_EQ(sim::dialog::PrintTree(frame),
            "ValueFormat (ZYNDrwDimFrameValueFormat) sens=8 vis=2\n"
            "  FrameBase (ZYNDlgFrame) sens=8 vis=2\n"
            "    FrameLayout (ZYNDlgFrame) sens=8 vis=2\n"
            "      LabelLayoutSpace (ZYNDlgLabel) sens=8 vis=2\n"
            "      LabelOrientation (ZYNDlgLabel) sens=8 vis=2\n"
            "      ComboOrientation (ZYNDlgCombo) sens=8 vis=2 lines=[] field=\"\"\n"
            "      LabelReference (ZYNDlgLabel) sens=8 vis=2\n"
            "      ComboReference (ZYNDlgCombo) sens=8 vis=2 lines=[] field=\"\"\n"
            "      LabelAngle (ZYNDlgLabel) sens=8 vis=2\n"
            "      SpinnerAngle (ZYNDlgSpinner) sens=8 vis=2 value=0.785398\n"
            "      LabelOffset (ZYNDlgLabel) sens=8 vis=2\n"
            "      SpinnerOffset (ZYNDlgSpinner) sens=8 vis=2 value=0\n"
            "      LabelInOutValue (ZYNDlgLabel) sens=8 vis=2\n"
            "      ComboInOutValue (ZYNDlgCombo) sens=8 vis=2 lines=[ZYNDrwDimFrameValueFormat.ComboInOutValueAUTO|"
            "ZYNDrwDimFrameValueFormat.ComboInOutValueIN|ZYNDrwDimFrameValueFormat.ComboInOutValueOUT] field=\"\"\n");
  for (const void* member : Probe::FullPageMembers(*frame)) EXPECT_EQ(member, nullptr);
  // One label-and-control pair a row.
  EXPECT_EQ(Control("ComboInOutValue")->GetGridConstraints().row, 3);
  EXPECT_EQ(Control("SpinnerOffset")->GetGridConstraints().row, 4);

  // The five layout callbacks answer the user.
  ZYNDlgCombo* reference = Combo("ComboReference");
  reference->SetLine("Dimension line");
  reference->SetLine("Extension line");
  ASSERT_TRUE(sim::dialog::SelectLine(reference, 1));
  EXPECT_EQ(Lines(Combo("ComboOrientation")).size(), 3u);
  EXPECT_EQ(Control("SpinnerAngle")->GetSensitivity(), ZYNDlgDisable);
  ASSERT_TRUE(sim::dialog::SelectLine(Combo("ComboOrientation"), 2));
  EXPECT_EQ(Control("SpinnerAngle")->GetSensitivity(), ZYNDlgEnable);
  for (const char* name : {"SpinnerAngle", "SpinnerOffset", "ComboInOutValue"})
    Control(name)->SetSensitivity(ZYNDlgMixed);
  ASSERT_TRUE(sim::dialog::SpinTo(Control<ZYNDlgSpinner>("SpinnerAngle"), 0.5));
  ASSERT_TRUE(sim::dialog::SpinTo(Control<ZYNDlgSpinner>("SpinnerOffset"), 0.002));
  ASSERT_TRUE(sim::dialog::SelectLine(Combo("ComboInOutValue"), 2));
  for (const char* name : {"SpinnerAngle", "SpinnerOffset", "ComboInOutValue"})
    EXPECT_EQ(Control(name)->GetSensitivity(), ZYNDlgEnable) << name;
  EXPECT_EQ(Modified(), 1);
}

TEST_F(ValueFormatBuild, TheFullPageIsBuiltInOrderWithItsSettings) {
  sim::dialog::DefineTitle("LabelReference", "Reference:");
  Make(0);
  const std::string tree = sim::dialog::PrintTree(frame);
  // The order of creation, one control a line.
  Strings names;
  for (std::size_t at = 0; at < tree.size();) {
    std::size_t end = tree.find('\n', at);
    std::string line = tree.substr(at, end - at);
    line = line.substr(line.find_first_not_of(' '));
    names.push_back(line.substr(0, line.find(' ')));
    at = end + 1;
  }
  EXPECT_EQ(names, (Strings{"ValueFormat",
                            "_titleDimType",
                            "spaceSep1",
                            "spaceSep2",
                            "labelTitle",
                            "labelSpace",
                            "separatorTitle",
                            "_frameDimType",
                            "_labelDimTypeSpace",
                            "_labelDimType",
                            "_checkDriving",
                            "_checkTakeBreakIntoAccnt",
                            "FrameBase",
                            "FrameLayoutTitle",
                            "LabelLayoutTitle",
                            "SeparatorLayoutTitle",
                            "FrameLayout",
                            "LabelLayoutSpace",
                            "LabelOrientation",
                            "ComboOrientation",
                            "LabelReference",
                            "ComboReference",
                            "LabelAngle",
                            "SpinnerAngle",
                            "LabelOffset",
                            "SpinnerOffset",
                            "LabelInOutValue",
                            "ComboInOutValue",
                            "FrameDualValueTitle",
                            "LabelDualValueTitleSpace",
                            "LabelDualValueTitle",
                            "SeparatorDualValueTitle",
                            "FrameDualValue",
                            "LabelDualValueSpace",
                            "CheckButtonDualValue",
                            "ComboDualValue",
                            "FrameFormatTitle",
                            "LabelFormatTitleSpace",
                            "LabelFormatTitle",
                            "SeparatorFormatTitle",
                            "FrameFormat",
                            "LabelFormatSpace",
                            "LabelFormatColumn",
                            "LabelValue",
                            "LabelDualValue",
                            "_labelDescription",
                            "_comboDescriptionMain",
                            "_frameMoreInfoMain",
                            "_labelMoreInfoMain",
                            "_pushMoreInfoMain",
                            "_comboDescriptionDual",
                            "_frameMoreInfoDual",
                            "_labelMoreInfoDual",
                            "_pushMoreInfoDual",
                            "LabelValueLinear",
                            "pFrameMoreInfoLinear",
                            "_labelMoreInfoDual",
                            "_pPushMoreInfoLinear",
                            "_pComboDescriptionMainLinear",
                            "_pComboDisplayFactorLinear",
                            "_pComboValueFormatLinear",
                            "_pComboValuePrecisionLinear",
                            "_labelUnitOrder",
                            "_comboUnitOrder",
                            "_comboDualUnitOrder",
                            "LabelPrecision",
                            "LabelDualValueFrac",
                            "LabelDualValueFrac",
                            "ComboValuePrecision",
                            "ComboDualValuePrecision",
                            "LabelFormat",
                            "ComboValueFormat",
                            "ComboDualValueFormat",
                            "_descriptionWnd",
                            "_frameDescription",
                            "_labelDescription",
                            "_comboDescription",
                            "_multiParams",
                            "FrameFakeTitle",
                            "LabelFakeTitleSpace",
                            "CheckButtonFakeTitle",
                            "SeparatorFakeTitle",
                            "FrameFake",
                            "LabelFakeSpace",
                            "LabelFakeColumn",
                            "RadioButtonFakeNum",
                            "RadioButtonFakeAlpha",
                            "LabelFakeMain",
                            "EditorFakeNumMain",
                            "EditorFakeAlphaMain",
                            "LabelFakeDual",
                            "EditorFakeNumDual",
                            "EditorFakeAlphaDual"}));
  // Titles: blanks set by the panel, the rest from the resource texts.
  EXPECT_EQ(Control("_labelDimTypeSpace")->GetTitle().ToUTF8(), "  ");
  EXPECT_EQ(Control("LabelFormatColumn")->GetTitle().ToUTF8(), "   ");
  EXPECT_EQ(Control("LabelFakeColumn")->GetTitle().ToUTF8(), "      ");
  EXPECT_EQ(Control("LabelReference")->GetTitle().ToUTF8(), "Reference:");
  for (const void* member : Probe::FullPageMembers(*frame)) EXPECT_NE(member, nullptr);

  // The two labels named alike are two controls, each in its column.
  EXPECT_NE(Probe::FractionMain(*frame), Probe::FractionDual(*frame));
  EXPECT_EQ(Probe::FractionMain(*frame)->GetGridConstraints().column, 2);
  EXPECT_EQ(Probe::FractionDual(*frame)->GetGridConstraints().column, 4);
  EXPECT_EQ(Probe::LinearMoreInfoLabel(*frame)->GetDialogParent(), Control("_frameMoreInfoDual"));

  // Value layout spinners in base units.
  auto* angle = Control<ZYNDlgSpinner>("SpinnerAngle");
  EXPECT_NEAR(angle->GetValue(), 45 * kDegree, 1e-12);
  EXPECT_NEAR(angle->GetMinimum(), -180 * kDegree, 1e-12);
  EXPECT_NEAR(angle->GetMaximum(), 180 * kDegree, 1e-12);
  EXPECT_NEAR(angle->GetStep(), 5 * kDegree, 1e-12);
  EXPECT_EQ(angle->GetUnit(), ZYNDlgControl::Degree);
  EXPECT_EQ(angle->GetPrecision(), 3);
  auto* offset = Control<ZYNDlgSpinner>("SpinnerOffset");
  EXPECT_EQ(offset->GetValue(), 0.0);
  EXPECT_NEAR(offset->GetMinimum(), -1.0, 1e-12);
  EXPECT_NEAR(offset->GetMaximum(), 1.0, 1e-12);
  EXPECT_EQ(offset->GetUnit(), ZYNDlgControl::Millimeter);
  EXPECT_EQ(offset->GetVisibleTextWidth(), 8);
  EXPECT_EQ(Combo("ComboReference")->GetDropDownTextWidth(), 14);
  EXPECT_EQ(Combo("ComboOrientation")->GetDropDownTextWidth(), 13);

  EXPECT_EQ(Lines(Combo("ComboDualValue")),
            (Strings{"*ZYNDrwDimFrameValueFormat.ComboDualValueLine0", "ZYNDrwDimFrameValueFormat.ComboDualValueLine1",
                     "ZYNDrwDimFrameValueFormat.ComboDualValueLine2"}));
  EXPECT_EQ(Lines(Combo("_pComboValueFormatLinear")), (Strings{"ZYNDrwDimFrameValueFormat.ComboValueFormatLine0"}));
  EXPECT_EQ(Control("_pComboValueFormatLinear")->GetSensitivity(), ZYNDlgDisable);
  EXPECT_EQ(Lines(Combo("_pComboValuePrecisionLinear")), (Strings{"1", "0.1", "0.01", "0.001", "0.0001"}));
  EXPECT_EQ(Combo("_pComboValuePrecisionLinear")->GetLine(4), 0.0001);
  EXPECT_EQ(Combo("_pComboValuePrecisionLinear")->GetStyle(), 0x160000);
  EXPECT_EQ(Lines(Combo("ComboDualValueFormat")), (Strings{"ZYNDrwDimFrameValueFormat.ComboDualValueFormatLine0",
                                                           "ZYNDrwDimFrameValueFormat.ComboDualValueFormatLine1"}));
  for (const char* name : {"_comboDescriptionMain", "_comboUnitOrder", "ComboValuePrecision", "ComboDualValueFormat"})
    EXPECT_EQ(Control(name)->GetVisibleTextWidth(), 6) << name;
  auto* text = Control<ZYNDlgEditor>("EditorFakeAlphaDual");
  EXPECT_EQ(text->GetMaxLength(), 132);
  EXPECT_EQ(Control<ZYNDlgSpinner>("EditorFakeNumMain")->GetPrecision(), 12);
  for (const char* name : {"_pushMoreInfoMain", "_pushMoreInfoDual", "_pPushMoreInfoLinear"}) {
    auto* button = Control<ZYNDlgPushButton>(name);
    ASSERT_NE(button, nullptr) << name;
    EXPECT_EQ(button->GetIconName(), "S_DrwMoreInfo");
    EXPECT_EQ(button->GetSelectedIconName(), "SP_DrwMoreInfo");
    EXPECT_EQ(button->GetFocusedIconName(), "SF_DrwMoreInfo");
    EXPECT_EQ(button->GetDisabledIconName(), "");
    EXPECT_EQ(button->GetIconFlag(), 0);
  }
  EXPECT_EQ(Probe::Window(*frame)->GetVisibility(), ZYNDlgHide);
  EXPECT_EQ(Modified(), 0);
}

TEST_F(ValueFormatBuild, TheResourceChainAndTheMetaClass) {
  Make(0);
  EXPECT_EQ(frame->GetResourceFilename(0), "ZYNDrwDimFrameValueFormat");
  EXPECT_EQ(frame->GetResourceFilename(-3), "ZYNDrwDimFrameValueFormat");
  EXPECT_EQ(frame->GetResourceFilename(1), "ZYNDialog");
  EXPECT_EQ(frame->GetResourceFilename(2), "");
  EXPECT_STREQ(frame->IsA(), "ZYNDrwDimFrameValueFormat");
  EXPECT_STREQ(ZYNDrwDimFrameValueFormat::MetaObject()->GetLateType(), "ZYNNull");
  EXPECT_EQ(ZYNDrwDimFrameValueFormat::MetaObject()->GetBase(), ZYNDlgFrame::MetaObject());
  EXPECT_TRUE(frame->IsAKindOf("ZYNDlgFrame"));
  // A text the resource file defines, even an empty one, wins.
  sim::dialog::DefineResourceText("ZYNDrwDimFrameValueFormat", "SeeChamfer", "");
  EXPECT_TRUE(frame->GetResourceValueFromKey("SeeChamfer").IsNull());
  sim::dialog::DefineResourceText("ZYNDialog", "OK", "Fine");
  EXPECT_EQ(frame->GetResourceValueFromKey("OK").ToUTF8(), "Fine");
}

TEST_F(ValueFormatBuild, TheCumulatedReferenceFlagFollowsTheStandard) {
  auto& integers = sim::standard::StandardOf(*standard).integers;
  struct Case {
    const char* what;
    int line;  // -1: not in the standard
    bool activeView;
    int flag;
  } cases[] = {{"line 2", 2, true, 0},
               {"line 1", 1, true, 1},
               {"line 0", 0, true, 1},
               {"not in the standard", -1, true, 1},
               {"no active view", 2, false, 1}};
  auto* context = drawing->Get<sim::drafting::ContextManagerFacet>();
  for (const Case& c : cases) {
    integers.erase("Dimension.CUMLTxtReference");
    if (c.line >= 0) integers["Dimension.CUMLTxtReference"] = c.line;
    context->view = c.activeView ? view : nullptr;
    auto* panel = new ZYNDrwDimFrameValueFormat(page.get(), "ValueFormat", 0);
    EXPECT_EQ(Probe::CumulReferenceFlag(*panel), c.flag) << c.what;
    EXPECT_EQ(Probe::ReducedPage(*panel), 0);
  }
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(ValueFormatBuild, ACopyNamesTheOriginalsControlsAndOwnsNone) {
  Make(0);
  Probe::FactorCounts(*frame).Append(2);
  Probe::DescriptionNames(*frame).Append(ZYNUnicodeString("LEN1"));
  sim::dialog::FocusIn(Control<ZYNDlgEditor>("EditorFakeAlphaMain"));
  {
    sim::Ref<ZYNDrwDimFrameValueFormat> copy =
        sim::Ref<ZYNDrwDimFrameValueFormat>::Adopt(new ZYNDrwDimFrameValueFormat(*frame));
    EXPECT_EQ(copy->GetDialogParent(), nullptr);
    EXPECT_TRUE(copy->GetChildren().empty());
    EXPECT_EQ(Probe::Reference(*copy), Combo("ComboReference"));
    EXPECT_EQ(Probe::Window(*copy), Probe::Window(*frame));
    EXPECT_EQ(Probe::Modified(*copy), 1);
    EXPECT_EQ(Probe::FactorCounts(*copy).Size(), 1);
    // The lists are the copy's own.
    Probe::FactorCounts(*copy).Append(3);
    EXPECT_EQ(Probe::FactorCounts(*frame).Size(), 1);

    auto* other = new ZYNDrwDimFrameValueFormat(page.get(), "Other", 1);
    *other = *frame;
    EXPECT_EQ(Probe::PrecisionMain(*other), Combo("ComboValuePrecision"));
    EXPECT_EQ(Probe::ReducedPage(*other), 0);
    EXPECT_EQ(Probe::DescriptionNames(*other)[1].ToUTF8(), "LEN1");
  }
  // Dropping the copy left the controls alive.
  EXPECT_EQ(Combo("ComboReference")->GetLineCount(), 0);
  EXPECT_TRUE(sim::dialog::SelectLine(Combo("ComboInOutValue"), 1));
}
}  // namespace

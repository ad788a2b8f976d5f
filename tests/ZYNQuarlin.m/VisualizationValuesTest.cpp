// The visualisation values record and its two copies with the frame: what a
// record shows, what the frame reads back, groups not offered, disagreeing
// views, and records whose lists or indexes do not fit.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "VisualizationFrameFixture.h"
#include "ZYNDfuFrameToolbox.h"

namespace {

// Every TEST_F here starts from a frame that is already built, so SetValues and the read find
// their controls; a test that needs an unbuilt or untouched frame makes its own under the same
// page. The base set-up has to run before Build, which works on the frame the base class holds.
class VisualizationValuesTest : public VisualizationFrameTest {
 protected:
  void SetUp() override {
    VisualizationFrameTest::SetUp();
    frame->Build();
  }
  // Shows a record, then returns what the frame reads back, so a test can compare the two. A
  // failed SetValues is recorded with EXPECT, because ASSERT cannot be used in a function that
  // returns a value; the read still happens, and its results then come from a half-shown frame.
  ZYN2DLVisualizationValues RoundTrip(const ZYN2DLVisualizationValues& shown) {
    EXPECT_EQ(frame->SetValues(shown), S_OK);
    return Read();
  }
};

// (name, value read back, value expected)
using Field = std::tuple<const char*, double, double>;
// States, flags, indexes and lengths all go through double so that one table can hold them; small
// integers are exact there, and the tolerance matters only for values such as 12.5. A failure
// names its field, since the line number would be the same for the whole table.
void ExpectFields(const std::vector<Field>& fields) {
  for (const auto& [name, got, expected] : fields) EXPECT_NEAR(got, expected, 1e-9) << name;
}

// Needs no frame, hence a plain TEST. The suite name has to differ from the fixture's, because
// googletest rejects TEST and TEST_F under one suite name.
TEST(VisualizationValues, DefaultsOfAFreshRecord) {
  ZYN2DLVisualizationValues v;
  // The states do not start alike: 4 is "not offered", 8 "editable" and 32 "views disagree". Later
  // tests lean on these defaults to tell a field that was not read, for example a red of 255 for
  // the boundaries or a filter index of 0.
  ExpectFields({{"hideIn3DState", v._hideIn3DState, 4},
                {"clipColorState", v._clipColorState, 8},
                {"gridDisplayState", v._gridDisplayState, 32},
                {"renderingStyleState", v._renderingStyleState, 32},
                {"boundColorRed", v._boundColorRed, 255},
                {"boundLineType", v._boundLineType, 1},
                {"displaySubViews", v._displaySubViews, 1},
                {"replaceRenderingMode", v._replaceRenderingMode, 1},
                {"filterIndex", v._filterIndex, 0},
                {"gridVisibility", v._gridVisibility, 4},
                {"allViewsLocked", v._allViewsLocked, 0}});
  // One sum is enough: sizes are not negative, so 0 means that all three lists are empty.
  EXPECT_EQ(v._filterNames.Size() + v._renderingStyles.Size() + v._fontSizes.Size(), 0);
}

// A record with nothing filled in is valid input: it hides the groups and returns S_OK, even
// though some of its states, such as the clip colour's 8, do not say "not offered".
TEST_F(VisualizationValuesTest, AFreshRecordShowsNoGroupAndReadsBackNothingOffered) {
  ZYN2DLVisualizationValues fresh;
  ASSERT_EQ(frame->SetValues(fresh), S_OK);
  for (const ZYNDialog* group : frame->GetChildren()) EXPECT_EQ(group->GetVisibility(), ZYNDlgHide) << group->GetName();
  // The page touched later still offers none of them.
  ASSERT_TRUE(sim::dialog::Click(Check("pHideIn3D")));
  // The click went through although its group is hidden. The states must therefore follow what is
  // offered, not what a button holds: the clip colour went in as 8 and comes back as 4.
  ZYN2DLVisualizationValues v = Read();
  ExpectFields({{"hideIn3DState", v._hideIn3DState, 4},
                {"forceAnnotationState", v._forceAnnotationState, 4},
                {"backgroundModeState", v._backgroundModeState, 4},
                {"background2DModeState", v._background2DModeState, 4},
                {"filterState", v._filterState, 4},
                {"clippingFrameState", v._clippingFrameState, 4},
                {"clipDisplayState", v._clipDisplayState, 4},
                {"backClippingState", v._backClippingState, 4},
                {"clipColorState", v._clipColorState, 4},
                {"gridVisibility", v._gridVisibility, 4},
                {"renderingAvailable", v._renderingAvailable, 0},
                {"subViewsAvailable", v._subViewsAvailable, 0},
                {"boundPropertiesAvailable", v._boundPropertiesAvailable, 0},
                {"boundDisplayAvailable", v._boundDisplayAvailable, 0}});
}

// Covers the plain path, where what goes in comes out. Most expected values differ from a fresh
// record's, so a field left out of either copy shows up: the filter index is 2 and not 0, the
// boundary line type 3 and not 1, the sub-view flag 0 and not 1.
TEST_F(VisualizationValuesTest, EveryGroupRoundTrips) {
  const ZYN2DLVisualizationValues shown = Offered();
  ZYN2DLVisualizationValues v = RoundTrip(shown);
  ExpectFields({
      {"hideIn3DState", v._hideIn3DState, 8},
      {"hideIn3D", v._hideIn3D, 1},
      {"forceAnnotationState", v._forceAnnotationState, 8},
      {"forceAnnotation", v._forceAnnotation, 1},
      {"backgroundModeState", v._backgroundModeState, 8},
      {"backgroundModeIndex", v._backgroundModeIndex, 3},
      {"background2DModeState", v._background2DModeState, 8},
      {"background2DMode", v._background2DMode, 1},
      {"filterState", v._filterState, 8},
      {"filterIndex", v._filterIndex, 2},
      {"clippingFrameState", v._clippingFrameState, 8},
      {"clippingFrame", v._clippingFrame, 1},
      {"clipDisplayState", v._clipDisplayState, 8},
      {"clipDisplay", v._clipDisplay, 1},
      {"clipColorState", v._clipColorState, 8},
      {"clipColorRed", v._clipColorRed, 10},
      {"clipColorGreen", v._clipColorGreen, 20},
      {"clipColorBlue", v._clipColorBlue, 30},
      {"clipLineTypeState", v._clipLineTypeState, 8},
      {"clipLineType", v._clipLineType, 2},
      {"clipThicknessState", v._clipThicknessState, 8},
      {"clipThickness", v._clipThickness, 4},
      {"backClippingState", v._backClippingState, 8},
      {"backClipping", v._backClipping, 1},
      {"gridVisibility", v._gridVisibility, 2},
      {"gridDisplayState", v._gridDisplayState, 8},
      {"gridDisplay", v._gridDisplay, 1},
      {"gridSupportState", v._gridSupportState, 8},
      {"gridLabelTop", v._gridLabelTop, 1},
      {"gridLabelBottom", v._gridLabelBottom, 0},
      {"gridLabelLeft", v._gridLabelLeft, 0},
      {"gridLabelRight", v._gridLabelRight, 1},
      {"gridLabelRightState", v._gridLabelRightState, 8},
      {"gridFontNameState", v._gridFontNameState, 8},
      {"gridFontSize", v._gridFontSize, 3.5},
      {"gridLabelReference", v._gridLabelReference, 1},
      {"gridOverrun", v._gridOverrun, 12.5},
      {"gridAutoSize", v._gridAutoSize, 1},
      {"renderingAvailable", v._renderingAvailable, 1},
      {"renderingStyleState", v._renderingStyleState, 8},
      {"renderingMode", v._renderingMode, 2},
      {"replaceRenderingMode", v._replaceRenderingMode, 1},
      {"subViewsAvailable", v._subViewsAvailable, 1},
      {"subViewsState", v._subViewsState, 8},
      {"displaySubViews", v._displaySubViews, 0},
      {"boundPropertiesAvailable", v._boundPropertiesAvailable, 1},
      {"boundDisplayAvailable", v._boundDisplayAvailable, 0},
      {"boundDisplayAll", v._boundDisplayAll, 0},
      {"boundColorRed", v._boundColorRed, 1},
      {"boundColorBlue", v._boundColorBlue, 3},
      {"boundLineType", v._boundLineType, 3},
      {"boundThickness", v._boundThickness, 2},
      {"allViewsLocked", v._allViewsLocked, 0},
  });
  // Texts are compared apart, as the table above holds numbers only.
  EXPECT_EQ(v._gridSupportName.ToUTF8(), "Grid.2");
  EXPECT_EQ(v._gridFontName.ToUTF8(), "Sans");
  // The groups are stacked in the page's order.
  ASSERT_FALSE(frame->GetAttachments().empty());
  // Calling back() on an empty vector is undefined, which is why the check before this is an
  // ASSERT. The last attachment is the one that stacks the groups, and its controls are compared
  // by name and by position.
  std::vector<std::string> order;
  for (const ZYNDialog* g : frame->GetAttachments().back().controls) order.push_back(g->GetName());
  EXPECT_EQ(order,
            (std::vector<std::string>{"pFrameVisu", "pForceAnnotationFrame", "pLayoutView", "pLayoutViewFilter",
                                      "pLayoutViewClipping", "p3DGrid", "pLayoutClippingView",
                                      "pLayoutViewBackClipping", "LayoutRenderingStyle", "MPSV", "toolBoundaries"}));
  // The filter lines and their icons come from the record.
  ZYNDlgCombo* filters = Combo("pComboName");
  // An ASSERT, because the lines below are fetched by index. The filter index 2 of this record is
  // thus the last valid one.
  ASSERT_EQ(filters->GetLineCount(), 3);
  EXPECT_EQ(filters->GetLineIcon(0), "I_NoFilter");
  EXPECT_EQ(filters->GetLineIcon(1), "I_Z3K_DisplayFilter");
  EXPECT_EQ(filters->GetLineIcon(2), "I_Z3K_MaskFilter");
  // Showing it twice adds no line.
  ASSERT_EQ(frame->SetValues(shown), S_OK);
  // The lists are rebuilt on each showing. Appending to the old lines would give 6 filters here
  // and 10 rendering styles below.
  EXPECT_EQ(filters->GetLineCount(), 3);
  EXPECT_EQ(Combo("pComboRenderingStyle")->GetLineCount(), 5);
}

// The modified flag belongs to the user's edits. Filling the controls from code must neither raise
// it, or an untouched page would look edited, nor clear it, or an edit already made would be lost.
// Both starting values are tried for that reason.
TEST_F(VisualizationValuesTest, ShowingARecordIsNoChangeOfTheUsers) {
  ZYN2DLVisualizationValues shown = Offered();
  ASSERT_EQ(frame->SetValues(shown), S_OK);
  EXPECT_EQ(frame->_modified, 0);
  frame->_modified = 1;
  ASSERT_EQ(frame->SetValues(shown), S_OK);
  EXPECT_EQ(frame->_modified, 1);
}

// Only the states are changed to 32; the values beside them stay as offered. What comes back shows
// that a mixed state wins over its value: the background index goes in as 3 but no line is
// selected, and the read gives 0.
TEST_F(VisualizationValuesTest, DisagreeingViewsReadBackAsMixed) {
  ZYN2DLVisualizationValues shown = Offered();
  shown._backgroundModeState = 32;
  shown._gridDisplayState = shown._gridSupportState = shown._gridLabelTopState = shown._gridFontNameState = 32;
  shown._gridFontSizeState = shown._gridLabelReferenceState = shown._gridOverrunState = 32;
  shown._gridAutoSizeState = shown._renderingStyleState = shown._subViewsState = 32;
  shown._clipColorState = 32;
  ZYN2DLVisualizationValues v = RoundTrip(shown);
  // A selection of -1 means no line. Leaving the combo blank is how the page shows that the views
  // differ, and the read turns that blank back into state 32.
  EXPECT_EQ(Combo("pComboVisu")->GetSelect(), -1);
  EXPECT_EQ(Combo("pComboRenderingStyle")->GetSelect(), -1);
  ExpectFields({{"backgroundModeState", v._backgroundModeState, 32},
                {"backgroundModeIndex", v._backgroundModeIndex, 0},
                {"gridDisplayState", v._gridDisplayState, 32},
                {"gridSupportState", v._gridSupportState, 32},
                {"gridLabelTopState", v._gridLabelTopState, 32},
                {"gridFontNameState", v._gridFontNameState, 32},
                {"gridFontSizeState", v._gridFontSizeState, 32},
                {"gridLabelReferenceState", v._gridLabelReferenceState, 32},
                {"gridOverrunState", v._gridOverrunState, 32},
                {"gridAutoSizeState", v._gridAutoSizeState, 32},
                {"renderingStyleState", v._renderingStyleState, 32},
                {"subViewsState", v._subViewsState, 32},
                {"clipColorState", v._clipColorState, 32},
                // A mixed colour is not read: the record's own stays.
                {"clipColorRed", v._clipColorRed, 0}});
  // With no support line selected there is no name to return, so the offered "Grid.2" does not
  // come back.
  EXPECT_TRUE(v._gridSupportName.IsNull());
}

// The lock is one flag that overrides the states of the single groups, which are still 8 in this
// record. The sections listed are the stacked groups apart from pFrameVisu and
// pForceAnnotationFrame.
TEST_F(VisualizationValuesTest, AllViewsLockedMakesEverySectionReadOnly) {
  ZYN2DLVisualizationValues shown = Offered();
  shown._allViewsLocked = true;
  ZYN2DLVisualizationValues v = RoundTrip(shown);
  for (const char* section :
       {"pLayoutView", "pLayoutViewFilter", "p3DGrid", "pLayoutViewClipping", "pLayoutClippingView",
        "pLayoutViewBackClipping", "LayoutRenderingStyle", "MPSV", "toolBoundaries"})
    EXPECT_EQ(Control(section)->GetSensitivity(), ZYNDlgDisable) << section;
  EXPECT_TRUE(v._allViewsLocked);
  // Disabling a section reaches the controls inside it: the check button itself was not disabled
  // by name, yet the click is refused.
  EXPECT_FALSE(sim::dialog::Click(Check("pClippingFrame")));
  // The lock does not stick. Showing an unlocked record afterwards lifts it, and the flag reads
  // back as false.
  EXPECT_FALSE(RoundTrip(Offered())._allViewsLocked);
}

TEST_F(VisualizationValuesTest, RenderingStylesReadBackWithTheirModes) {
  // One row gives the mode and the per-representation mode put into the record, the message key of
  // the line that should be selected, and the mode and replace flag expected back.
  struct Case {
    int mode;
    int repViewMode;
    const char* shown;
    int readBack;
    bool replace;
  };
  // The row with 77 and 55 traces the fallback: no offered style has mode 77, so the custom line
  // is chosen, and the read answers 55 rather than 77. In the last row the same fallback gives 0,
  // because that row's per-representation mode is 0.
  const std::vector<Case> cases = {
      {0, 0, "NoRenderStyle", 0, true},
      {2, 0, "RenderStyleOnViewEdges", 2, true},
      // A mode no standard key matches shows the custom line and reads back
      // as the per-representation mode the record gave.
      {77, 55, "RenderStyleOnViewCustom", 55, true},
      {1, 0, "RenderStyleOnViewShading", 1, true},
      // Shading with edges is not offered here: the custom line stands for it.
      {3, 0, "RenderStyleOnViewCustom", 0, true},
  };
  // The rows share one frame, so each record also has to overwrite what the row before it left
  // selected.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    ZYN2DLVisualizationValues shown = Offered();
    shown._renderingMode = c.mode;
    shown._repViewMode = c.repViewMode;
    shown._layoutViewMode = 9;
    ZYN2DLVisualizationValues v = RoundTrip(shown);
    // The text is compared instead of the line number, so the check holds whatever the order of
    // the styles; both sides go through the same message lookup.
    EXPECT_EQ(SelectedText(Combo("pComboRenderingStyle")), Text(c.shown).ToUTF8());
    EXPECT_EQ(v._renderingMode, c.readBack);
    EXPECT_EQ(v._replaceRenderingMode, c.replace);
    // The panel receives both modes on each showing, whichever line ends up selected; the custom
    // style depends on them.
    EXPECT_EQ(Panel()->GetRepViewMode(), c.repViewMode);
    EXPECT_EQ(Panel()->GetViewMode(), 9);
    EXPECT_EQ(v._repViewMode, 0);  // never read back
  }
  // The hidden-line style adds its bits rather than replacing the mode.
  ASSERT_EQ(frame->SetValues(Offered()), S_OK);
  // The choice is made as a user would make it, after a plain record has replaced the last row's.
  ASSERT_TRUE(sim::dialog::SelectLine(Combo("pComboRenderingStyle"), 3));
  ZYN2DLVisualizationValues v = Read();
  // This 32 is a rendering mode, not the mixed state. The record shown had mode 2, and the read
  // gives 32 alone, not 34: combining is left to whoever receives the record, and the false
  // replace flag tells them to do so.
  EXPECT_EQ(v._renderingMode, 32);
  EXPECT_FALSE(v._replaceRenderingMode);
}

// The custom line can stand in for an unknown mode only if the list offers it. Here the list holds
// just NoRenderStyle, so mode 4135 leaves the combo blank and the showing still succeeds.
TEST_F(VisualizationValuesTest, AStyleListWithoutTheCustomStyleOrTheModeSelectsNothing) {
  ZYN2DLVisualizationValues shown = Offered();
  shown._renderingStyles.RemoveAll();
  shown._renderingStyles.Append("NoRenderStyle");
  shown._renderingMode = 4135;
  ASSERT_EQ(frame->SetValues(shown), S_OK);
  EXPECT_EQ(Combo("pComboRenderingStyle")->GetSelect(), -1);
}

// The read looks at the group's visibility at that moment, not at the record shown earlier: the
// group is hidden after SetValues, and its states turn from 8 to 4. Back clipping follows this
// group too, although it has a section of its own. The hide-in-3D state is the control value that
// must stay 8.
TEST_F(VisualizationValuesTest, HiddenClippingGroupHidesAllSixClippingStates) {
  ASSERT_EQ(frame->SetValues(Offered()), S_OK);
  Control("pLayoutViewClipping")->SetVisibility(ZYNDlgHide);
  ZYN2DLVisualizationValues v = Read();
  ExpectFields({{"clippingFrameState", v._clippingFrameState, 4},
                {"backClippingState", v._backClippingState, 4},
                {"clipDisplayState", v._clipDisplayState, 4},
                {"clipColorState", v._clipColorState, 4},
                {"clipLineTypeState", v._clipLineTypeState, 4},
                {"clipThicknessState", v._clipThicknessState, 4},
                {"hideIn3DState", v._hideIn3DState, 8}});
}

// A click in one group must not make the others look offered. The clicked group keeps its 8, the
// two withheld ones keep their 4, and the click, unlike a showing, sets the modified flag.
TEST_F(VisualizationValuesTest, GroupsNotOfferedReadBackAsNotOfferedAfterAnyChange) {
  ZYN2DLVisualizationValues shown = Offered();
  shown._hideIn3DState = shown._forceAnnotationState = 4;
  ASSERT_EQ(frame->SetValues(shown), S_OK);
  ASSERT_TRUE(sim::dialog::Click(Check("pClippingFrame")));
  ZYN2DLVisualizationValues v = Read();
  EXPECT_EQ(v._hideIn3DState, 4);
  EXPECT_EQ(v._forceAnnotationState, 4);
  EXPECT_EQ(v._clippingFrameState, 8);
  EXPECT_EQ(frame->_modified, 1);
}

TEST_F(VisualizationValuesTest, GridSupportsAndOptions) {
  // Unchecked display in a defined state: no support to choose.
  ZYN2DLVisualizationValues shown = Offered();
  shown._gridDisplay = false;
  ASSERT_EQ(frame->SetValues(shown), S_OK);
  EXPECT_EQ(Combo("p3DGridCombo")->GetSensitivity(), ZYNDlgDisable);
  // A disabled combo reads back as 16, read-only, although the record went in with an editable
  // support state.
  EXPECT_EQ(RoundTrip(shown)._gridSupportState, 16);

  // Supports not offered: the combo is hidden and the title loses its colon.
  shown = Offered();
  shown._gridSupportState = 4;
  ZYN2DLVisualizationValues v = RoundTrip(shown);
  EXPECT_EQ(v._gridSupportState, 4);
  // The colon leads to the combo beside the title, so the title without it is used once the combo
  // is hidden.
  EXPECT_EQ(Check("p3DGridDisplay")->GetTitle(), Text("3DGridDisplayTitleWithoutColon"));

  // Without editable options every grid option but the reference is read-only.
  shown = Offered();
  shown._gridOptionsEnabled = false;
  v = RoundTrip(shown);
  for (const char* name :
       {"p3DGridLabelTop", "p3DGridFontNameCombo", "3DGridFontSizeCombo", "p3DGridOverrun", "p3DGridAutoGridSize"})
    EXPECT_EQ(Control(name)->GetSensitivity(), ZYNDlgDisable) << name;
  // The label reference has its own state and does not follow the options flag, unlike the
  // controls in the loop above.
  EXPECT_EQ(Combo("3DGridLabelPosReferenceCombo")->GetSensitivity(), ZYNDlgEnable);
  // The record said 8; the disabled control turns it into 16.
  EXPECT_EQ(v._gridLabelTopState, 16);

  // A read-only reference stays read-only; no sizes or fonts make them mixed.
  shown = Offered();
  shown._gridLabelReferenceState = 16;
  shown._fontSizes.RemoveAll();
  shown._fontNames.RemoveAll();
  // The reference must keep both its read-only state and its value 1, while the two emptied combos
  // have no line to select and so read back as 32, just as for views that differ.
  v = RoundTrip(shown);
  EXPECT_EQ(v._gridLabelReferenceState, 16);
  EXPECT_EQ(v._gridLabelReference, 1);
  EXPECT_EQ(v._gridFontSizeState, 32);
  EXPECT_EQ(v._gridFontNameState, 32);
}

// The boundary tool holds two inner groups, one for properties and one for display, and each is
// shown by its own flag. Only a shown group is read.
TEST_F(VisualizationValuesTest, BoundaryGroupsAreStackedAsOffered) {
  ZYN2DLVisualizationValues shown = Offered();
  shown._boundPropertiesAvailable = false;
  shown._boundDisplayAvailable = true;
  shown._boundDisplayFirst = false;
  shown._boundDisplaySecondState = 16;
  ZYN2DLVisualizationValues v = RoundTrip(shown);
  EXPECT_EQ(Control("frmVisProp")->GetVisibility(), ZYNDlgHide);
  EXPECT_EQ(Control("frmBoundDisplay")->GetVisibility(), ZYNDlgShow);
  EXPECT_FALSE(v._boundPropertiesAvailable);
  EXPECT_TRUE(v._boundDisplayAvailable);
  EXPECT_FALSE(v._boundDisplayFirst);
  // Read-only does not mean unread: the second box is disabled, and its value still comes back
  // next to the state 16.
  EXPECT_TRUE(v._boundDisplaySecond);
  EXPECT_EQ(v._boundDisplaySecondState, 16);
  EXPECT_EQ(v._boundColorRed, 255);  // not read: its group is not shown

  // Neither: the boundary tool is not offered.
  shown._boundDisplayAvailable = false;
  EXPECT_EQ(RoundTrip(shown)._boundDisplayAvailable, false);
  // With both flags false the whole tool is hidden, not left as an empty box.
  EXPECT_EQ(Control("toolBoundaries")->GetVisibility(), ZYNDlgHide);
}

// Lists that belong together must have equal counts, but a mismatch has different results: for
// filters the showing goes on and returns S_OK, for grid supports and rendering styles it stops
// with E_UNEXPECTED. What was set before the stop stays.
TEST_F(VisualizationValuesTest, ListsOfDifferentCounts) {
  // Filters: reported, the combo stays empty and the rest is shown.
  ZYN2DLVisualizationValues shown = Offered();
  // One kind more than there are names. The combo is left empty instead of being filled up to the
  // shorter list.
  shown._filterKinds.Append(1);
  EXPECT_EQ(frame->SetValues(shown), S_OK);
  EXPECT_EQ(zyntest::CountAssertions("BOOL IS FALSE", "Different lists size"), 1);
  EXPECT_EQ(Combo("pComboName")->GetLineCount(), 0);
  EXPECT_EQ(Read()._filterIndex, 0);
  EXPECT_EQ(Control("MPSV")->GetVisibility(), ZYNDlgShow);

  // Grid supports: the later groups are left as they were.
  auto* other = new ZYN2DLVisualizationFrame(page, "Other", 0);
  other->Build();
  shown = Offered();
  shown._gridSupportIcons.Append("I_Extra");
  // The clipping and style groups come after the grid, so they still look as Build made them: the
  // box unchecked and the style combo without lines.
  EXPECT_EQ(other->SetValues(shown), E_UNEXPECTED);
  EXPECT_EQ(dynamic_cast<ZYNDlgCheckButton*>(other->FindChild("pClippingFrame"))->GetState(), ZYNDlgUncheck);
  EXPECT_EQ(dynamic_cast<ZYNDlgCombo*>(other->FindChild("pComboRenderingStyle"))->GetLineCount(), 0);

  // Rendering styles with a key that has no icon.
  shown = Offered();
  shown._renderingStyles.Append("NoSuchStyle");
  // Set to the opposite of what the frame shows now, so that the unchecked box below proves that
  // the sub-views were not reached.
  shown._displaySubViews = true;
  EXPECT_EQ(frame->SetValues(shown), E_UNEXPECTED);
  EXPECT_EQ(Check("pChkDisplaySubViews")->GetState(), ZYNDlgUncheck);  // sub-views left as shown before
  EXPECT_EQ(zyntest::FalseAssertions(), 2);
}

// An index outside its list is not an error: nothing is selected, S_OK is returned and no
// assertion is raised. Filter index 40 against three lines is one case.
TEST_F(VisualizationValuesTest, IndexesAndColoursOutOfRange) {
  ZYN2DLVisualizationValues shown = Offered();
  shown._backgroundModeIndex = 9;
  shown._filterIndex = 40;
  shown._gridLabelReference = 5;
  shown._clipLineType = -3;
  shown._clipColorRed = -1;
  shown._clipColorGreen = 300;
  ZYN2DLVisualizationValues v = RoundTrip(shown);
  // No selection reads back in two ways: the background mode and the filter give 0, the label
  // reference and the line type give -1. Code that uses the record has to allow for both.
  EXPECT_EQ(v._backgroundModeIndex, 0);
  EXPECT_EQ(v._filterIndex, 0);
  EXPECT_EQ(v._gridLabelReference, -1);
  EXPECT_EQ(v._clipLineType, -1);
  // The picker keeps the colour it was given.
  EXPECT_EQ(v._clipColorRed, -1);
  EXPECT_EQ(v._clipColorGreen, 300);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

// Build is skipped, so there are no controls to read or fill. Both copies must report this and
// return E_UNEXPECTED instead of using null pointers.
TEST_F(VisualizationValuesTest, AFrameWithoutControlsReportsAndLeavesTheRecord) {
  auto* empty = new ZYN2DLVisualizationFrame(page, "Empty", 0);
  ZYN2DLVisualizationValues v;
  // Any value but the default 0 will do: if the failing read reset the record, the 7 would be
  // gone.
  v._filterIndex = 7;
  EXPECT_EQ(empty->GetValues(v), E_UNEXPECTED);
  EXPECT_EQ(v._filterIndex, 7);
  EXPECT_EQ(empty->SetValues(Offered()), E_UNEXPECTED);
  EXPECT_EQ(zyntest::PointerAssertions(), 2);
}

}  // namespace

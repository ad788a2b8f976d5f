// The standard's description window: its controls, the names it offers with
// their icons, the parameter rows of the chosen description, and the choice
// handed back to the caller's combo.
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "DescriptionFixture.h"
#include "SimDialogControls.h"
#include "SimDialogWindows.h"
#include "ZYNDlgCombo.h"
#include "ZYNDlgMultiList.h"
#include "ZYNDrwDescriptionWnd.h"
#include "ZYNIDibStandardContent.h"

namespace {
using desctest::Lines;
using desctest::Rows;
using Strings = std::vector<std::string>;

// Each test fills the annotation standard through the inherited helpers, calls Open, and reads the
// result back from the window's combo and list. The second combo, outside the window, plays the
// caller that receives the choice.
class DescriptionWndTest : public desctest::DescriptionFixture {
 protected:
  DescriptionWndTest() {
    window = new ZYNDrwDescriptionWnd(page.get(), "_descriptionWnd");
    caller = new ZYNDlgCombo(page.get(), "CallerCombo", 0x40000);
    // Counts the selections reported by the caller's combo, so a test can tell a choice that was
    // handed back from an OK that changed nothing. The callback holds this fixture's pointer and
    // must not outlive it.
    page->AddAnalyseNotificationCB(caller, "ZYNComboSelectNotification",
                                   [this](ZYNCommand*, ZYNNotification*, void*) { ++callerReactions; });
  }
  // Found by name on each use; the result is null if the control is missing or of another class.
  ZYNDlgCombo* Combo() const { return dynamic_cast<ZYNDlgCombo*>(window->FindChild("_comboDescription")); }
  ZYNDlgMultiList* List() const { return dynamic_cast<ZYNDlgMultiList*>(window->FindChild("_multiParams")); }
  // The value shown for a key (rows are labelled by their key here).
  std::string ValueOf(const std::string& key) const {
    // The bar must come right after the key, so a key that merely begins another one does not
    // match. For "FNBFAC|2|" the key has 6 characters and the last bar is at 8, so one character
    // is taken from position 7: "2".
    for (const std::string& row : Rows(List()))
      if (row.size() > key.size() && row.compare(0, key.size(), key) == 0 && row[key.size()] == '|')
        return row.substr(key.size() + 1, row.rfind('|') - key.size() - 1);
    // Differs from the empty string, which means that the row is there but its value could not be
    // read or worded.
    return "<no row>";
  }
  void Open(const char* type, const char* current) {
    // Section, current name and receiving combo have to be set before showing; SetVisibility alone
    // reopens the window with what it was last given.
    window->Initialize(type, current, caller);
    window->SetVisibility(ZYNDlgShow);
  }

  sim::Ref<ZYNDlgFrame> page = sim::Ref<ZYNDlgFrame>::Adopt(new ZYNDlgFrame(nullptr, "Page", 0x80000));
  ZYNDrwDescriptionWnd* window = nullptr;
  ZYNDlgCombo* caller = nullptr;
  int callerReactions = 0;
};

TEST_F(DescriptionWndTest, IsBuiltHiddenWithItsListOfThreeColumns) {
  EXPECT_EQ(window->GetStyle(), 0x1600E00);
  EXPECT_EQ(window->GetVisibility(), ZYNDlgHide);
  EXPECT_STREQ(window->IsA(), "ZYNDrwDescriptionWnd");
  // Both meta-classes rest on the frame dialog's, late type "0".
  EXPECT_EQ(ZYNDrwDescriptionWnd::MetaObject()->GetBase(), ZYNFrmDialog::MetaObject());
  EXPECT_EQ(ZYNDrwDescriptionBaseWnd::MetaObject()->GetBase(), ZYNFrmDialog::MetaObject());
  EXPECT_STREQ(ZYNDrwDescriptionWnd::MetaObject()->GetLateType(), "0");
  EXPECT_STREQ(ZYNDrwDescriptionBaseWnd::ClassId(), "ZYNDrwDescriptionBaseWnd");
  EXPECT_TRUE(window->IsAKindOf("ZYNFrmDialog"));
  EXPECT_EQ(window->GetResourceFilename(0), "ZYNDrwDescriptionWnd");
  EXPECT_EQ(window->GetResourceFilename(1), "ZYNDialog");
  // The empty name ends the list of resource files, after the window's own and the general dialog
  // one.
  EXPECT_EQ(window->GetResourceFilename(2), "");

  ASSERT_NE(Combo(), nullptr);
  EXPECT_EQ(Combo()->GetStyle(), 0x1040000);
  EXPECT_EQ(Combo()->GetVisibleTextWidth(), 10);
  EXPECT_EQ(Combo()->GetDialogParent(), window->FindChild("_frameDescription"));
  ASSERT_NE(List(), nullptr);
  EXPECT_EQ(List()->GetColumnCount(), 3);
  // No text is defined for this key, so the title shows as file name and key. The same form
  // appears in the expected values of the other tests.
  EXPECT_EQ(List()->GetColumnTitle(0).ToUTF8(), "ZYNDrwDescriptionWnd.PARAMETER_NAME");
  EXPECT_EQ(List()->GetColumnTitle(2).ToUTF8(), "ZYNDrwDescriptionWnd.PARAMETER_COMMENT");
  // This is the height as built; opening the window for tolerances changes it to 20 and the second
  // column to 15.
  EXPECT_EQ(List()->GetVisibleTextHeight(), 35);
  EXPECT_EQ(
      (std::vector<int>{List()->GetColumnTextWidth(0), List()->GetColumnTextWidth(1), List()->GetColumnTextWidth(2)}),
      (std::vector<int>{8, 8, 40}));
}

TEST_F(DescriptionWndTest, ANumericalDisplayShowsItsParametersInTableOrderByKind) {
  AddNumericalDisplay("LEN1");
  // Unit 2 is worded as INCH under the type LENGTH, and the two factors give the rows FFACTR_1 and
  // FFACTR_2 and the count 2 in FNBFAC.
  auto& d = AddNumericalDisplay("LEN2", 2, {1.0, 12.0});
  // The name is cut after 16 characters, to "A name longer th", while the separators below are cut
  // after 8.
  d["FNMVAL"] = std::string("A name longer than sixteen");
  d["FSEPAR_1"] = std::string("abcdefghijk");
  d["FSEPAR_2"] = std::string("ab");
  d["FSEMIL"] = 18;
  // A value of the wrong kind keeps its row and leaves the value empty, unlike a key that is
  // absent, which gives no row.
  d["FEXISE"] = std::string("2");  // an integer whose read fails
  d["FAMUAS"] = 1e300;
  d["FECSEP_1"] = std::numeric_limits<double>::quiet_NaN();
  d["FECSEP_2"] = -std::numeric_limits<double>::infinity();
  d["FDENUM"] = 1;  // a double whose read fails
  Open("NUMERICAL_DISPLAY", "LEN2");

  EXPECT_EQ(Lines(Combo()), (Strings{"LEN1", "*LEN2"}));
  EXPECT_EQ(Combo()->GetLineIcon(0), "");
  EXPECT_EQ(Combo()->GetVisibleTextHeight(), 2);
  // With %f, 1e300 takes 301 digits, a point and 6 decimals, 308 characters in all, so 400 is
  // enough. The window must show them uncut.
  char huge[400];
  std::snprintf(huge, sizeof huge, "%f", 1e300);
  std::string hugeRow = "FAMUAS|";
  hugeRow.append(huge);
  hugeRow.push_back('|');
  // The order is the window's own: FSEMIL was set after FSEPAR_1 yet comes before it, and FAMUAS
  // is not first as it would be by alphabet.
  EXPECT_EQ(Rows(List()), (Strings{
                              "FNMVAL|A name longer th|",
                              "FTYFOR|ZYNDrwDescriptionWnd.LENGTH|",
                              "FUNITE|ZYNDrwDescriptionWnd.INCH|",
                              hugeRow,
                              "FEXISE||",
                              "FSEMIL| |",
                              "FFACTR_1|1.000000|",
                              "FFACTR_2|12.000000|",
                              "FSEPAR_1|abcdefgh|",
                              "FSEPAR_2|ab|",
                              "FECSEP_1|nan|",
                              "FECSEP_2|-inf|",
                              "FDENUM||",
                              "FNBFAC|2|",
                          }));
  // Every description the window obtained from the standard has been released again by now.
  EXPECT_EQ(sim::standard::LiveDescriptions(), 0);
}

TEST_F(DescriptionWndTest, IntegerValuesAreWordedByTheirKey) {
  AddNumericalDisplay("LEN1");
  AddTolerance("TOL1", 1);
  // The same number means different things under different keys: 2 is YES for FZERFI but SEPARATE
  // for TolMergeSame. A number without a word gives an empty value, as 3 does for FTYFOR, while
  // FNBFAC shows the number itself.
  struct Case {
    const char* section;
    const char* key;
    int value;
    std::string shown;
  } cases[] = {
      {"NUMERICAL_DISPLAY", "FACNUL_1", 1, "ZYNDrwDescriptionWnd.NO"},
      {"NUMERICAL_DISPLAY", "FZERFI", 2, "ZYNDrwDescriptionWnd.YES"},
      {"NUMERICAL_DISPLAY", "FRESNV", 0, ""},
      {"NUMERICAL_DISPLAY", "FSENUM", 0, ""},
      {"NUMERICAL_DISPLAY", "FSENUM", 5, "\""},
      {"NUMERICAL_DISPLAY", "FSENUM", 17, "_"},
      {"NUMERICAL_DISPLAY", "FSENUM", 19, ""},
      {"NUMERICAL_DISPLAY", "FTYFOR", 2, "ZYNDrwDescriptionWnd.ANGLE"},
      {"NUMERICAL_DISPLAY", "FTYFOR", 3, ""},
      {"NUMERICAL_DISPLAY", "FUNITE", 5, "ZYNDrwDescriptionWnd.GRADE"},
      {"NUMERICAL_DISPLAY", "FTYFRA", 2, "ZYNDrwDescriptionWnd.FRAC"},
      {"NUMERICAL_DISPLAY", "FEPDEN", 1, "ZYNDrwDescriptionWnd.BEFORE"},
      {"NUMERICAL_DISPLAY", "FNBFAC", 3, "3"},
      {"NUMERICAL_DISPLAY", "FNBFAC", -7, "-7"},
      {"NUMERICAL_DISPLAY", "FPORES", 4, ""},  // a double key read as such fails
      {"TOLERANCE", "TolType", 7, "ZYNDrwDescriptionWnd.ALP_FRACT"},
      {"TOLERANCE", "TolSepTo_3", 9, "X"},
      {"TOLERANCE", "TolTrailing", 0, "ZYNDrwDescriptionWnd.YES"},
      {"TOLERANCE", "TolTrailing", 2, "ZYNDrwDescriptionWnd.SAME_AS_VAL"},
      {"TOLERANCE", "TolPtOnValue", 8, "ZYNDrwDescriptionWnd.MIDDLE"},
      {"TOLERANCE", "TolPtOnValue", 1, ""},
      {"TOLERANCE", "TolAnchorPt", 1, "ZYNDrwDescriptionWnd.TOP"},
      {"TOLERANCE", "TolShowNull", 2, "ZYNDrwDescriptionWnd.YES_NO_SIGN"},
      {"TOLERANCE", "TolMergeSame", 2, "ZYNDrwDescriptionWnd.SEPARATE"},
      {"TOLERANCE", "TolFractLine", 1, "ZYNDrwDescriptionWnd.NO"},
  };
  for (const Case& c : cases) {
    std::string name = std::string(c.section) == "TOLERANCE" ? "TOL1" : "LEN1";
    // The values pile up in the same two descriptions from case to case; this does no harm because
    // only the row of the current key is checked.
    Older().descriptions[c.section][name][c.key] = c.value;
    Open(c.section, name.c_str());
    EXPECT_EQ(ValueOf(c.key), c.shown) << c.key << " " << c.value;
  }
  // A word's text comes from the window's resource file.
  sim::dialog::DefineResourceText("ZYNDrwDescriptionWnd", "YES", "Yes");
  // The cases above left this key at 2, which is worded SAME_AS_VAL, so it is set back to 0 to get
  // YES.
  Older().descriptions["TOLERANCE"]["TOL1"]["TolTrailing"] = 0;
  Open("TOLERANCE", "TOL1");
  EXPECT_EQ(ValueOf("TolTrailing"), "Yes");
}

TEST_F(DescriptionWndTest, ToleranceLinesGetTheIconOfTheirType) {
  AddTolerance("T0", 0);
  AddTolerance("T1", 1);
  AddTolerance("T2", 2);
  AddTolerance("T3", 3);
  AddTolerance("T4", 4);
  AddTolerance("T5", 5);
  AddTolerance("T6", 6);
  AddTolerance("T7", 7);
  AddTolerance("T8", 8);
  // Types outside 0 to 7 are not offered, so T8 and this one are missing from the lines below. A
  // type that cannot be read is no reason to leave a name out: TTEXT and TNONE stay, with the icon
  // of type 0.
  AddTolerance("TNEG", -1);
  AddTolerance("TTEXT", std::string("3"));  // a type that cannot be read
  AddTolerance("TNONE", 0, false);          // no description
  Open("TOLERANCE", "T3");
  EXPECT_EQ(Lines(Combo()), (Strings{"T0", "T1", "T2", "*T3", "T4", "T5", "T6", "T7", "TTEXT", "TNONE"}));
  Strings icons;
  // Read line by line, so a name left out must not shift the icons of the names after it.
  for (int i = 0; i < Combo()->GetLineCount(); ++i) icons.push_back(Combo()->GetLineIcon(i));
  EXPECT_EQ(icons, (Strings{"I_Z3K_TolMultiTol", "I_Z3K_TolNum", "I_Z3K_TolNumUpDown", "I_Z3K_TolResSbyS",
                            "I_Z3K_TolResUpDown", "I_Z3K_TolAlpha", "I_Z3K_TolAlphaSbyS", "I_Z3K_TolAlphaUpDown",
                            "I_Z3K_TolMultiTol", "I_Z3K_TolMultiTol"}));
  // The drop-down counts every name offered by the standard.
  EXPECT_EQ(Combo()->GetVisibleTextHeight(), 12);
  // Tolerances get a shorter list and a wider value column than the window is built with.
  EXPECT_EQ(List()->GetVisibleTextHeight(), 20);
  EXPECT_EQ(List()->GetColumnTextWidth(1), 15);
  // The description holds no key but TolType, so there is one row.
  EXPECT_EQ(Rows(List()), (Strings{"TolType|ZYNDrwDescriptionWnd.RES_SIDE|"}));
  EXPECT_EQ(sim::standard::LiveDescriptions(), 0);
}

TEST_F(DescriptionWndTest, TheNewerContentGivesNamesAndIconsButNoRows) {
  // With the older interface gone, the window has to take its names from the newer content added
  // below.
  annotation->Remove(IID_ZYNIAnnotationStandard);
  auto* content = annotation->Add<sim::standard::StandardContentFacet>();
  content->AddTolerance("NT1", 1);
  content->AddTolerance("NT9", 9);
  content->AddTolerance("NT6", 6);
  content->AddNumericalDisplay("NLEN", 1);
  Open("TOLERANCE", "NT6");
  EXPECT_EQ(Lines(Combo()), (Strings{"NT1", "*NT6"}));
  EXPECT_EQ(Combo()->GetLineIcon(1), "I_Z3K_TolAlphaSbyS");
  // A line is selected, so the empty list comes from the kind of content and not from a missing
  // choice.
  EXPECT_TRUE(Rows(List()).empty());
  Open("NUMERICAL_DISPLAY", "NLEN");
  EXPECT_EQ(Lines(Combo()), (Strings{"*NLEN"}));
  EXPECT_TRUE(Rows(List()).empty());
}

TEST_F(DescriptionWndTest, AnOpeningWithoutItsLineSelectedLeavesNoRowsOfTheLastOne) {
  AddNumericalDisplay("LEN1");
  AddNumericalDisplay("LEN2");
  Open("NUMERICAL_DISPLAY", "LEN1");
  ASSERT_FALSE(Rows(List()).empty());
  struct Case {
    const char* what;
    const char* type;
    const char* current;
    bool standard;
    Strings lines;
  } cases[] = {
      {"name not offered", "NUMERICAL_DISPLAY", "OTHER", true, {"LEN1", "LEN2"}},
      {"empty current line", "NUMERICAL_DISPLAY", "", true, {"LEN1", "LEN2"}},
      {"type of neither kind", "DIMENSION", "LEN1", true, {}},
      {"no standard", "NUMERICAL_DISPLAY", "LEN1", false, {}},
  };
  for (const Case& c : cases) {
    // Fills the list afresh before each case; otherwise it would already be empty from the case
    // before, and the check after the second opening would prove nothing.
    Open("NUMERICAL_DISPLAY", "LEN2");
    ASSERT_FALSE(Rows(List()).empty()) << c.what;
    if (!c.standard) sim::standard::StandardOf(*standard).annotationStandard = nullptr;
    Open(c.type, c.current);
    // When the current name does not match, the names are still offered but none carries the "*".
    // Without a usable type or standard, the lines of the opening before are removed as well.
    EXPECT_EQ(Lines(Combo()), c.lines) << c.what;
    EXPECT_TRUE(Rows(List()).empty()) << c.what;
    // Put back for the next case, whose first opening needs the standard to fill the list.
    sim::standard::StandardOf(*standard).annotationStandard = annotation.get();
  }
  // A standard answering neither interface offers nothing.
  annotation->Remove(IID_ZYNIAnnotationStandard);
  Open("NUMERICAL_DISPLAY", "LEN1");
  EXPECT_TRUE(Lines(Combo()).empty());
  // None of these openings counts as an error; the window just stays empty.
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(DescriptionWndTest, OkHandsTheChosenNameToTheCallerComboOnce) {
  AddNumericalDisplay("LEN1");
  AddNumericalDisplay("LEN2");
  auto& lacking = AddNumericalDisplay("BARE");
  // The name stays in the section, so the line is still offered as the third one.
  lacking.clear();  // a description without any key
  caller->SetLine("LEN1");
  caller->SetLine("LEN2");
  caller->SetSelect(0);
  Open("NUMERICAL_DISPLAY", "LEN1");
  ASSERT_TRUE(sim::dialog::SelectLine(Combo(), 2));
  EXPECT_TRUE(Rows(List()).empty());  // no key, no row
  ASSERT_TRUE(sim::dialog::SelectLine(Combo(), 1));
  // One factor by default, hence the count 1; the rows are back after the empty choice.
  EXPECT_EQ(ValueOf("FNBFAC"), "1");

  ASSERT_TRUE(sim::dialog::PressOk(window));
  EXPECT_EQ(Lines(caller), (Strings{"LEN1", "*LEN2"}));
  // Just the hand-over is counted: neither the caller's first selection nor the choices made in
  // the window add to it.
  EXPECT_EQ(callerReactions, 1);
  EXPECT_EQ(window->GetVisibility(), ZYNDlgHide);
  EXPECT_FALSE(sim::dialog::PressOk(window));  // hidden: no button to press

  // The caller is forgotten once served.
  window->SetVisibility(ZYNDlgShow);
  ASSERT_TRUE(sim::dialog::SelectLine(Combo(), 0));
  ASSERT_TRUE(sim::dialog::PressOk(window));
  EXPECT_EQ(Lines(caller), (Strings{"LEN1", "*LEN2"}));
  EXPECT_EQ(callerReactions, 1);

  // A name the caller does not hold selects nothing there.
  Open("NUMERICAL_DISPLAY", "BARE");
  // BARE was added to the standard but not to the caller, so the caller keeps LEN2 and no line is
  // added for the new name.
  ASSERT_TRUE(sim::dialog::PressOk(window));
  EXPECT_EQ(Lines(caller), (Strings{"LEN1", "*LEN2"}));
  EXPECT_EQ(callerReactions, 1);
  EXPECT_EQ(sim::standard::LiveDescriptions(), 0);
}

TEST_F(DescriptionWndTest, CancelCloseAndAnEmptyChoiceHandNothingBack) {
  AddNumericalDisplay("LEN1");
  caller->SetLine("LEN1");
  Open("NUMERICAL_DISPLAY", "LEN1");
  ASSERT_TRUE(sim::dialog::PressCancel(window));
  EXPECT_EQ(window->GetVisibility(), ZYNDlgHide);
  // Reopened without Initialize, so the window still works with the combo from Open.
  window->SetVisibility(ZYNDlgShow);
  ASSERT_TRUE(sim::dialog::CloseWindow(window));
  EXPECT_EQ(window->GetVisibility(), ZYNDlgHide);
  // Still the state before any selection: neither Cancel nor closing passed LEN1 on, although it
  // was the current line.
  EXPECT_EQ(caller->GetSelect(), -1);

  // The caller stays remembered after Cancel, but OK with nothing selected
  // in the window hands nothing.
  window->SetVisibility(ZYNDlgShow);
  // Leaves the window without a choice while the caller is still known, so the empty choice alone
  // must stop the hand-over.
  Combo()->ClearSelect();
  ASSERT_TRUE(sim::dialog::PressOk(window));
  EXPECT_EQ(caller->GetSelect(), -1);
  EXPECT_EQ(callerReactions, 0);
  EXPECT_EQ(window->GetVisibility(), ZYNDlgHide);

  // No caller combo at all.
  window->Initialize("NUMERICAL_DISPLAY", "LEN1", nullptr);
  window->SetVisibility(ZYNDlgShow);
  // With no combo to serve, OK still has to work and hide the window.
  EXPECT_TRUE(sim::dialog::PressOk(window));
  EXPECT_EQ(window->GetVisibility(), ZYNDlgHide);
}
}  // namespace

// The 2D-layout visualisation frame: its control tree, the callbacks as a
// user fires them, the custom rendering style with its panel or dialog, and
// what a frame that could not be completed does.
#include <cmath>
#include <string>
#include <vector>

#include "SimCommand.h"
#include "SimDialogOptionsFrames.h"
#include "SimReset.h"
#include "SimTolerances.h"
#include "SimVisuModes.h"
#include "VisualizationFrameFixture.h"
#include "ZYNDfuFrameToolbox.h"
#include "ZYNDibTolerances.h"
#include "ZYNDlgSeparator.h"

namespace {

// Lists direct children only. A null dialog gives an empty list, so a group that was not built
// shows up as a failed comparison instead of a crash.
std::vector<std::string> ChildNames(const ZYNDialog* dialog) {
  std::vector<std::string> names;
  if (dialog)
    for (const ZYNDialog* c : dialog->GetChildren()) names.push_back(c->GetName());
  return names;
}
// The children of a group: those of its options frame for a section.
const ZYNDialog* Holder(const ZYNDialog* group) {
  // A section keeps its controls one level down, in its options frame. Null passes through
  // unchanged, because the cast of null is null and the group itself is returned, which ChildNames
  // accepts.
  auto* section = dynamic_cast<const ZYNDlgToolsOptionsFrame*>(group);
  return section ? section->GetOptionsFrame() : group;
}
// Converts to metres, the unit the font size combo stores: 3.5 becomes 0.0035.
double MKS(double millimetres) { return ZYNDfuFrameToolbox::ConvertUnitToMKS(ZYNDfuMillimetre, millimetres); }

TEST_F(VisualizationFrameTest, ClassAndResourceFile) {
  const ZYNMetaClass* meta = ZYN2DLVisualizationFrame::MetaObject();
  EXPECT_STREQ(meta->GetClassName(), "ZYN2DLVisualizationFrame");
  EXPECT_EQ(meta->GetKind(), 1);
  EXPECT_EQ(meta->GetBase(), ZYNDlgFrame::MetaObject());
  EXPECT_STREQ(meta->GetLateType(), "ZYNNull");
  EXPECT_STREQ(meta->GetFramework(), "Quarlin");
  EXPECT_STREQ(frame->IsA(), "ZYN2DLVisualizationFrame");
  EXPECT_TRUE(frame->IsAKindOf("ZYNDlgFrame"));
  EXPECT_EQ(frame->GetStyle(), 0x80000);
  EXPECT_EQ(frame->_modified, 0);
  // The argument counts levels up the class chain. 0 and a negative value both give the frame's
  // own resource name, and 1 gives that of its base class.
  EXPECT_EQ(frame->GetResourceFilename(0), "ZYN2DLVisualizationFrame");
  EXPECT_EQ(frame->GetResourceFilename(-3), "ZYN2DLVisualizationFrame");
  EXPECT_EQ(frame->GetResourceFilename(1), "ZYNDlgFrame");
  EXPECT_EQ(frame->GetResourceFile(0), "ZYN2DLVisualizationFrame");
}

TEST_F(VisualizationFrameTest, BuildMakesTheGroupsAndTheirControlsInOrder) {
  frame->Build();
  // Both content and order are compared, so moving the creation of a group inside Build fails here
  // even if the page would look the same.
  EXPECT_EQ(ChildNames(frame),
            (std::vector<std::string>{"pFrameVisu", "pForceAnnotationFrame", "pLayoutView", "pLayoutViewFilter",
                                      "p3DGrid", "pLayoutViewClipping", "pLayoutClippingView",
                                      "pLayoutViewBackClipping", "LayoutRenderingStyle", "MPSV", "toolBoundaries"}));
  struct Group {
    const char* name;
    std::vector<std::string> children;
  };
  // Nested groups appear twice, once as a child and once with their own children:
  // pFrmClippingProperties is listed under pLayoutClippingView and then has its own row. The row
  // works because FindChild searches below the direct children.
  const std::vector<Group> groups = {
      {"pFrameVisu", {"pHideIn3D"}},
      {"pForceAnnotationFrame", {"pForceAnnotation"}},
      {"pLayoutView", {"pLabel1", "pBackground", "pComboVisu", "p2DVisualizationMode"}},
      {"pLayoutViewFilter", {"pLabel2", "pFilterName", "pComboName"}},
      {"p3DGrid",
       {"p3DGridDisplay", "p3DGridCombo", "p3DGridLabelPos", "pLabel1", "p3DGridLabelTop", "p3DGridLabelLeft",
        "pFontNameLabel", "p3DGridFontNameCombo", "p3DGridLabelBottom", "p3DGridLabelRight", "pFontSizeLabel",
        "3DGridFontSizeCombo", "p3DGridLabelPosReferenceLabel", "3DGridLabelPosReferenceCombo", "pSepSpacer",
        "p3DGridOverrunLbl", "p3DGridOverrun", "p3DGridAutoGridSize"}},
      {"pLayoutViewClipping", {"pLabel3", "pClippingFrame"}},
      {"pLayoutClippingView", {"pLabel4", "pClippingViewDisplay", "pFrmClippingProperties"}},
      {"pFrmClippingProperties",
       {"pLabelColor", "pLabelLType", "pLabelLThickness", "pComboColor", "_comboLineType", "pComboThickness"}},
      {"pLayoutViewBackClipping", {"pLabel5", "pBackClippingPlane"}},
      {"LayoutRenderingStyle", {"pEmptyLabelRenderingStyle", "pComboRenderingStyle"}},
      {"MPSV", {"pChkDisplaySubViews"}},
      {"toolBoundaries", {"frmBoundaries"}},
      {"frmBoundaries", {"frmVisProp", "frmBoundDisplay"}},
      {"frmVisProp",
       {"invLbl", "chkBoundDisplayAll", "boundColor", "boundLineType", "boundThickness", "cmbBoundColor",
        "cmbBoundLineType", "cmbBoundThickness"}},
      {"frmBoundDisplay", {"invLbl", "chkBoundDisplayFst", "chkBoundDisplaySnd"}},
  };
  // Control gives null for an unknown group, which compares as an empty list, and the group name
  // is printed so that the failing row can be found.
  for (const Group& g : groups) EXPECT_EQ(ChildNames(Holder(Control(g.name))), g.children) << g.name;

  struct Section {
    const char* name;
    long style;
    const char* icon;
  };
  for (const Section& s : std::vector<Section>{{"pLayoutView", 4, "I_Skt2DMode"},
                                               {"p3DGrid", 4, "I_3DWSupport"},
                                               {"MPSV", 6, ""},
                                               {"toolBoundaries", 4, "I_2DLSectionBoundaries"}}) {
    // The cast also proves the type: a plain frame under the same name would give null and end the
    // test before it is dereferenced.
    auto* section = Control<ZYNDlgToolsOptionsFrame>(s.name);
    ASSERT_NE(section, nullptr) << s.name;
    EXPECT_EQ(section->GetStyle(), s.style);
    EXPECT_EQ(section->GetIconName(), s.icon);
    // The top-level groups take no cell: SetValues stacks the shown ones.
    EXPECT_FALSE(section->HasGridConstraints());
  }
  EXPECT_EQ(Control("pFrameVisu")->GetStyle(), 0x80001);
  // The vector follows the order row, column, columns, rows, justification, so the size combo sits
  // in row 3, column 6 and spans one cell each way.
  const auto& cell = Combo("3DGridFontSizeCombo")->GetGridConstraints();
  EXPECT_EQ((std::vector<int>{cell.row, cell.column, cell.columns, cell.rows, cell.justification}),
            (std::vector<int>{3, 6, 1, 1, 6}));
  // pLayoutView has a pLabel1 too, so the lookup has to go through the grid group.
  auto* gridIcon = Control<ZYNDlgLabel>("p3DGrid", "pLabel1");
  EXPECT_EQ(gridIcon->GetIconName(), "I_Empty");
  EXPECT_EQ(gridIcon->GetGridConstraints().row, 2);
  EXPECT_EQ(Check("p3DGridDisplay")->GetTitle(), Text("3DGridDisplayTitle"));
  // The separator takes part in the layout but is not shown.
  EXPECT_EQ(Control<ZYNDlgSeparator>("pSepSpacer")->GetVisibility(), ZYNDlgHide);
  EXPECT_EQ(Combo("3DGridFontSizeCombo")->GetPrecision(), 3);
  EXPECT_EQ(Control<ZYNDlgEditor>("p3DGridOverrun")->GetPrecision(), 2);
  EXPECT_EQ(Combo("3DGridFontSizeCombo")->GetStyle(), 0x160000);
}

TEST_F(VisualizationFrameTest, FixedLinesOfTheBackgroundAndLineTypeCombos) {
  frame->Build();
  ZYNDlgCombo* visu = Combo("pComboVisu");
  // Each pair holds a message key and an icon name. The combo shows the catalogue text of the key,
  // so the loop translates the key before comparing.
  const std::vector<std::pair<const char*, const char*>> lines = {{"Standard", "I_Skt2DMode"},
                                                                  {"Invisible", "I_Skt2DMode-NV"},
                                                                  {"Unpickable", "I_Skt2DMode-NP"},
                                                                  {"Low_Intensified", "I_Skt2DMode-LI"},
                                                                  {"Unpickable_Low_Intensified", "I_Skt2DMode-LINP"}};
  // Stops here on a wrong count, since the loop reads five lines by position.
  ASSERT_EQ(visu->GetLineCount(), 5);
  for (int i = 0; i < 5; ++i) {
    ZYNUnicodeString text;
    visu->GetLine(i, text);
    EXPECT_EQ(text, Text(lines[i].first));
    EXPECT_EQ(visu->GetLineIcon(i), lines[i].second);
  }
  ZYNDlgCombo* lineTypes = InnerCombo("_comboLineType");
  // The clipping combo has one line more than the standard line types, placed last, while the
  // boundary combo further down has just the standard ones. Code that turns a line number into a
  // line type has to allow for that difference.
  ASSERT_EQ(lineTypes->GetLineCount(), ZYNComboDashed::LineTypeCount + 1);
  ZYNUnicodeString last;
  lineTypes->GetLine(lineTypes->GetLineCount() - 1, last);
  EXPECT_EQ(last.ToUTF8(), "S_DrwBreakLine8");
  EXPECT_EQ(InnerCombo("cmbBoundLineType")->GetLineCount(), ZYNComboDashed::LineTypeCount);
  unsigned int r = 0, g = 0, b = 0;
  ASSERT_TRUE(Control<ZYNComboColor>("pComboColor")->GetSelectedColor(r, g, b));
  // With components of at most 255, a sum of 765 is reached only by 255, 255, 255, so the initial
  // colour is white.
  EXPECT_EQ(r + g + b, 765u);
}

TEST_F(VisualizationFrameTest, CustomStyleEditorDependsOnTheAppearanceViewModes) {
  frame->Build();
  // With the setting at its default, Build makes the filter panel, hidden and with the frame as
  // father, and no per-representation dialog.
  ASSERT_NE(Panel(), nullptr);
  EXPECT_EQ(Panel()->GetFather(), frame);
  EXPECT_EQ(Panel()->GetVisibility(), ZYNDlgHide);
  EXPECT_EQ(sim::visu::LastViewModeDialog(), nullptr);

  sim::visu::SetAppearanceViewMode(true);
  // The choice between panel and dialog is made while building, so a second frame is needed to see
  // the effect of the changed setting; the first one keeps its panel.
  auto* other = new ZYN2DLVisualizationFrame(page, "Other", 0);
  other->Build();
  VisViewModePerRepDlg* dialog = sim::visu::LastViewModeDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->GetFather(), other);
  EXPECT_FALSE(dialog->IsVisible());
  EXPECT_EQ(dialog->GetOption1(), 0);
  EXPECT_TRUE(dialog->GetOption3());

  // No dialog: the custom style opens nothing, and nothing fails.
  sim::visu::SetViewModeDialogCreationFails(true);
  // A third frame is built with dialog creation failing, so its custom style has no editor behind
  // it.
  auto* bare = new ZYN2DLVisualizationFrame(page, "Bare", 0);
  bare->Build();
  auto* rendering = dynamic_cast<ZYNDlgCombo*>(bare->FindChild("pComboRenderingStyle"));
  ZYN2DLVisualizationValues v = Offered();
  ASSERT_EQ(bare->SetValues(v), S_OK);
  ASSERT_TRUE(sim::dialog::SelectLine(rendering, 4));
  EXPECT_EQ(bare->_modified, 1);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(VisualizationFrameTest, DestroyedFrameDisposesOfItsPanelAndDialog) {
  frame->Build();
  // The pointer is taken now because it is used after the frame is gone. The panel and the dialog
  // outlive their frame until the delayed destruction runs.
  ZYN2DLRepViewModeFilterPanel* panel = Panel();
  panel->SetVisibility(ZYNDlgShow);
  sim::visu::SetAppearanceViewMode(true);
  auto* other = new ZYN2DLVisualizationFrame(page, "Other", 0);
  other->Build();
  VisViewModePerRepDlg* dialog = sim::visu::LastViewModeDialog();
  dialog->SetVisible(true);
  // Clears what building has logged, so the count below covers the destruction alone.
  sim::Journal::Clear();

  window = nullptr;  // the page and both frames go with the window
  // One request is for the panel of the first frame and one for the dialog of the second. Both are
  // hidden at once, although their memory is released later.
  EXPECT_EQ(sim::Journal::Count("command.delayedDestruction"), 2);
  EXPECT_EQ(panel->GetVisibility(), ZYNDlgHide);
  EXPECT_FALSE(dialog->IsVisible());
  // Until the platform destroys it, a click on the dialog reaches nothing.
  dialog->SetVisible(true);
  // The editor's callbacks would lead into a destroyed frame if they were still connected. The
  // click is delivered, and the empty assertion list shows that nothing was reported.
  EXPECT_TRUE(sim::visu::AcceptViewModeDialog(dialog));
  panel->SetVisibility(ZYNDlgShow);
  EXPECT_TRUE(sim::visu::PressPanelOK(panel));
  EXPECT_TRUE(zyntest::Assertions().empty());
  // From here on panel and dialog dangle too, so the last checks look them up again instead of
  // using the pointers.
  EXPECT_EQ(sim::RunDelayedDestructions(), 2);
  EXPECT_EQ(sim::visu::LastViewModeDialog(), nullptr);
  EXPECT_EQ(sim::frame::Frame()->GetApplicationDocument()->FindChild("ZYN2DLRepViewModeFilterPanel"), nullptr);
}

TEST_F(VisualizationFrameTest, EveryControlMarksTheFrameModifiedAndDefinesItself) {
  // The control is passed by reference so that an action can replace it. The widget action swaps
  // the composite for its inner combo, and the sensitivity check after the action then looks at
  // the combo that received the selection.
  frame->Build();
  using Action = bool (*)(VisualizationFrameTest&, ZYNDialog*&);
  struct Case {
    const char* name;
    Action act;
  };
  const Action click = [](VisualizationFrameTest& t, ZYNDialog*& c) {
    auto* check = dynamic_cast<ZYNDlgCheckButton*>(c);
    (void)t;
    return sim::dialog::Click(check);
  };
  const Action pick = [](VisualizationFrameTest&, ZYNDialog*& c) {
    auto* combo = dynamic_cast<ZYNDlgCombo*>(c);
    return sim::dialog::SelectLine(combo, combo->GetLineCount() - 1);
  };
  // The selection has to be made on the inner combo, as the composite is not a ZYNDlgCombo itself.
  const Action widget = [](VisualizationFrameTest&, ZYNDialog*& c) {
    c = dynamic_cast<ZYNDlgComboWidget*>(c)->GetCombo();
    return sim::dialog::SelectLine(dynamic_cast<ZYNDlgCombo*>(c), 1);
  };
  const Action type = [](VisualizationFrameTest&, ZYNDialog*& c) {
    return sim::dialog::TypeText(dynamic_cast<ZYNDlgEditor*>(c), ZYNUnicodeString("0.004"));
  };
  // Controls are grouped by the gesture that drives them. A new control with a callback belongs in
  // the row whose action fits its type.
  const std::vector<std::pair<std::vector<const char*>, Action>> cases = {
      {{"pHideIn3D", "pForceAnnotation", "p3DGridLabelTop", "p3DGridLabelBottom", "p3DGridLabelLeft",
        "p3DGridLabelRight", "p3DGridAutoGridSize", "pClippingFrame", "pClippingViewDisplay", "pBackClippingPlane",
        "p2DVisualizationMode", "pChkDisplaySubViews", "chkBoundDisplayAll", "chkBoundDisplayFst", "chkBoundDisplaySnd",
        "p3DGridDisplay"},
       click},
      {{"pComboVisu"}, pick},
      {{"pComboColor", "_comboLineType", "pComboThickness", "cmbBoundColor", "cmbBoundLineType", "cmbBoundThickness"},
       widget},
      {{"p3DGridOverrun"}, type},
  };
  for (const auto& [names, act] : cases)
    for (const char* name : names) {
      SCOPED_TRACE(name);
      // Reset for each control; otherwise the first one would leave the flag at 1 and hide a later
      // control without a callback.
      frame->_modified = 0;
      ZYNDialog* control = Control(name);
      ASSERT_NE(control, nullptr);
      // Starting from mixed makes the check on enabled meaningful: only a callback that defines
      // the value changes it.
      control->SetSensitivity(ZYNDlgMixed);
      // The inner combo is put in the mixed state as well, because the widget action makes it the
      // control that is checked afterwards.
      if (auto* w = dynamic_cast<ZYNDlgComboWidget*>(control)) w->GetCombo()->SetSensitivity(ZYNDlgMixed);
      ASSERT_TRUE(act(*this, control));
      EXPECT_EQ(frame->_modified, 1);
      EXPECT_EQ(control->GetSensitivity(), ZYNDlgEnable);
    }
  // Combos whose lines the record gives.
  for (const char* name :
       {"pComboName", "p3DGridCombo", "p3DGridFontNameCombo", "3DGridFontSizeCombo", "3DGridLabelPosReferenceCombo"}) {
    SCOPED_TRACE(name);
    frame->_modified = 0;
    ZYNDlgCombo* combo = Combo(name);
    // No record has been set on the frame here, so a line is added by hand to have something to
    // select.
    combo->SetLine(ZYNUnicodeString("1"));
    combo->SetSensitivity(ZYNDlgMixed);
    ASSERT_TRUE(sim::dialog::SelectLine(combo, 0));
    EXPECT_EQ(frame->_modified, 1);
    EXPECT_EQ(combo->GetSensitivity(), ZYNDlgEnable);
  }
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(VisualizationFrameTest, AWidgetNotificationFromAnotherSenderIsReported) {
  frame->Build();
  // The command has no father and is not part of the page, so the frame cannot find a combo widget
  // behind it.
  auto stranger = sim::Ref<ZYNCommand>::Adopt(new ZYNCommand(nullptr, "Stranger"));
  // Sends the notification of the colour combo from the wrong sender. The frame still marks itself
  // modified, and reports the sender with one pointer assertion instead of using it.
  stranger->SendNotification(frame, InnerCombo("pComboColor")->GetComboSelectNotification());
  EXPECT_EQ(frame->_modified, 1);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
}

// The check button drives the sensitivity of the support combo in both directions, and a third
// click shows that disabling it is not final.
TEST_F(VisualizationFrameTest, GridDisplayDecidesWhetherASupportMayBeChosen) {
  frame->Build();
  ZYNDlgCheckButton* display = Check("p3DGridDisplay");
  ZYNDlgCombo* supports = Combo("p3DGridCombo");
  display->SetSensitivity(ZYNDlgMixed);
  ASSERT_TRUE(sim::dialog::Click(display));  // checked
  EXPECT_EQ(supports->GetSensitivity(), ZYNDlgEnable);
  EXPECT_EQ(display->GetSensitivity(), ZYNDlgEnable);
  ASSERT_TRUE(sim::dialog::Click(display));  // unchecked
  EXPECT_EQ(supports->GetSensitivity(), ZYNDlgDisable);
  ASSERT_TRUE(sim::dialog::Click(display));
  EXPECT_EQ(supports->GetSensitivity(), ZYNDlgEnable);
  // The field is a flag and not a counter: three clicks leave it at 1.
  EXPECT_EQ(frame->_modified, 1);
}

TEST_F(VisualizationFrameTest, TypedFontSizeIsRaisedToTheMinimumAndKeptInOrder) {
  // 0.00350000001 differs from the stored 0.0035 by 1e-11, well within this tolerance, so that
  // entry selects the existing line instead of adding a near duplicate.
  sim::drafting::SetTolerance(DibLengthTolerance, 1e-7);
  frame->Build();
  ZYNDlgCombo* sizes = Combo("3DGridFontSizeCombo");
  // The typed text is in metres, while the expected selection and lines are in millimetres and go
  // through MKS before they are compared.
  struct Case {
    const char* typed;
    double selected;  // millimetres
    std::vector<double> lines;
  };
  // The minimum is 0.2 mm. 0.0001 is 0.1 mm and is raised to it, and the same happens to -5 and to
  // text that is no number. A new size goes in at its sorted place: 3.0 lands between 2.5 and 3.5.
  // There is no upper limit, so 1e6 metres becomes 1e9 mm and goes last.
  const std::vector<Case> cases = {
      {"0.0001", 0.2, {0.2, 2.5, 3.5}},    // 0.1 mm
      {"0.00350000001", 3.5, {2.5, 3.5}},  // the line within the tolerance
      {"0.003", 3.0, {2.5, 3.0, 3.5}},    {"abc", 0.2, {0.2, 2.5, 3.5}},
      {"-5", 0.2, {0.2, 2.5, 3.5}},       {"1e6", 1e9, {2.5, 3.5, 1e9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // A case may insert a line, so the two starting sizes are put back before the next one.
    sizes->ClearLine();
    sizes->SetLine(MKS(2.5));
    sizes->SetLine(MKS(3.5));
    sizes->SetSensitivity(ZYNDlgMixed);
    frame->_modified = 0;
    ASSERT_TRUE(sim::dialog::TypeInField(sizes, ZYNUnicodeString(c.typed)));
    EXPECT_EQ(frame->_modified, 1);
    EXPECT_EQ(sizes->GetSensitivity(), ZYNDlgEnable);
    ASSERT_GE(sizes->GetSelect(), 0);
    // The margin is absolute below one metre and relative above it: 1e-9 for ordinary sizes, but
    // 1e-3 for the case of 1e6 metres, where rounding errors are larger.
    EXPECT_NEAR(sizes->GetLine(sizes->GetSelect()), MKS(c.selected), 1e-9 * std::fmax(1.0, MKS(c.selected)));
    // The count also shows whether a size was added: the entry within the tolerance must leave two
    // lines.
    ASSERT_EQ(sizes->GetLineCount(), static_cast<int>(c.lines.size()));
    for (int i = 0; i < sizes->GetLineCount(); ++i)
      EXPECT_NEAR(sizes->GetLine(i), MKS(c.lines[i]), 1e-9 * std::fmax(1.0, MKS(c.lines[i])));
  }
}

TEST_F(VisualizationFrameTest, RenderingStyleKeysIconsAndThePlatformsMapping) {
  frame->Build();
  struct Case {
    int mode;
    const char* key;
  };
  // A mode without a standard style falls back to the custom key: 77 does so, and so do 32 and
  // 32800.
  for (const Case& c : std::vector<Case>{{0, "NoRenderStyle"},
                                         {1, "RenderStyleOnViewShading"},
                                         {3, "RenderStyleOnViewShadingEdges"},
                                         {2, "RenderStyleOnViewEdges"},
                                         {4099, "ShadingWithSharpEdgesWithHalfVisibleSmoothEdges"},
                                         {4135, "HRDWithSharpEdgesWithHalfVisibleSmoothEdges"},
                                         {32, "RenderStyleOnViewCustom"},
                                         {32800, "RenderStyleOnViewCustom"},
                                         {77, "RenderStyleOnViewCustom"}})
    EXPECT_EQ(frame->GetRenderingStyleKey(c.mode), ZYNString(c.key)) << c.mode;
  // The platform makes 4099 valid as 3 and 4135 as 39: the shading with
  // edges is tested first, and a mode the platform no longer gives is custom.
  sim::visu::SetViewModeRule({~0x1000, ~0, 0});
  // The new rule clears bit 0x1000, so 0x1003 becomes 3 and 0x1027 becomes 39. The key is found by
  // comparing the given mode with the valid form of the known modes, which is why 3 still matches
  // and 4099 no longer does.
  EXPECT_EQ(frame->GetRenderingStyleKey(3), "RenderStyleOnViewShadingEdges");
  EXPECT_EQ(frame->GetRenderingStyleKey(4099), "RenderStyleOnViewCustom");
  EXPECT_EQ(frame->GetRenderingStyleKey(39), "HRDWithSharpEdgesWithHalfVisibleSmoothEdges");
  EXPECT_EQ(frame->GetRenderingStyleKey(4135), "RenderStyleOnViewCustom");

  ZYNListValZYNString keys, icons;
  for (const char* key : {"RenderStyleOnViewHRD", "Unknown", "RenderStyleOnViewCustom", "NoRenderStyle"})
    keys.Append(key);
  // An entry already in the list shows that the icons are appended and the list is not cleared
  // first.
  icons.Append("kept");
  frame->GetRenderingStyleIcons(keys, icons);
  // One kept entry plus three icons: the unknown key adds nothing. A list with unknown keys
  // therefore ends up with fewer icons than keys, and positions in the two no longer correspond.
  ASSERT_EQ(icons.Size(), 4);
  // The list counts from 1, so index 2 is the first icon appended after the kept entry.
  EXPECT_EQ(icons[2], ZYNString("I_HiddenLineDynamic"));
  EXPECT_EQ(icons[3], ZYNString("I_CustomizeViewMode"));
  EXPECT_EQ(icons[4], ZYNString("I_Empty"));
}

// The rendering combo on the record's styles, showing edges, and its panel.
class RenderingStyleTest : public VisualizationFrameTest {
 protected:
  // The order is fixed: the base class creates the frame, Build makes the combo, and SetValues
  // fills in the style lines that the tests select. A failed assertion here keeps the test body
  // from running.
  void SetUp() override {
    VisualizationFrameTest::SetUp();
    frame->Build();
    ASSERT_EQ(frame->SetValues(Offered()), S_OK);
    combo = Combo("pComboRenderingStyle");
    ASSERT_EQ(SelectedText(combo), Text("RenderStyleOnViewEdges").ToUTF8());
  }
  // Finds a line by its translated text, as the combo does not show the key. Gives -1 when the
  // style is not offered.
  int Line(const char* key) const {
    for (int i = 0; i < combo->GetLineCount(); ++i) {
      ZYNUnicodeString text;
      combo->GetLine(i, text);
      if (text == Text(key)) return i;
    }
    return -1;
  }
  ZYNDlgCombo* combo = nullptr;
};

TEST_F(RenderingStyleTest, AStandardStyleGivesThePanelItsMode) {
  struct Case {
    const char* key;
    int panelMode;
  };
  // Edges comes last because SetUp already leaves the combo on that line; in first place it would
  // not change the selection.
  for (const Case& c : std::vector<Case>{{"RenderStyleOnViewShading", 1},
                                         {"RenderStyleOnViewHRD", 32800},
                                         {"NoRenderStyle", 0},
                                         {"RenderStyleOnViewEdges", 2}}) {
    ASSERT_TRUE(sim::dialog::SelectLine(combo, Line(c.key)));
    // The hidden panel follows the chosen style, so opening it later through the custom line
    // starts from that mode.
    EXPECT_EQ(Panel()->GetRepViewMode(), c.panelMode) << c.key;
    EXPECT_EQ(Panel()->GetVisibility(), ZYNDlgHide);
  }
}

TEST_F(RenderingStyleTest, CancellingTheCustomStyleKeepsTheUsersOtherChanges) {
  // The combo starts as mixed, and the next selection defines it. The cancel further down has to
  // return to that defined choice and not to the mixed state.
  combo->SetSensitivity(ZYNDlgMixed);
  ASSERT_TRUE(sim::dialog::SelectLine(combo, Line("RenderStyleOnViewShading")));
  ASSERT_TRUE(sim::dialog::Click(Check("pHideIn3D")));

  // Choosing the custom line shows the panel at once, before any mode is accepted.
  ASSERT_TRUE(sim::dialog::SelectLine(combo, Line("RenderStyleOnViewCustom")));
  EXPECT_EQ(Panel()->GetVisibility(), ZYNDlgShow);
  EXPECT_EQ(combo->GetSensitivity(), ZYNDlgEnable);
  ASSERT_TRUE(sim::visu::PressPanelCancel(Panel()));

  EXPECT_EQ(Panel()->GetVisibility(), ZYNDlgHide);
  EXPECT_EQ(SelectedText(combo), Text("RenderStyleOnViewShading").ToUTF8());
  EXPECT_EQ(combo->GetSensitivity(), ZYNDlgEnable);
  // The shading choice and the click on pHideIn3D came before the custom style, so undoing the
  // custom style must not clear the flag.
  EXPECT_EQ(frame->_modified, 1);
  ZYN2DLVisualizationValues v = Read();
  EXPECT_EQ(v._renderingMode, 1);
  // The record had the value true and one click has toggled it, so the change survives the cancel.
  EXPECT_TRUE(v._hideIn3D != Offered()._hideIn3D);
}

TEST_F(RenderingStyleTest, CancellingTheOnlyChangeLeavesThePageUnmodified) {
  combo->SetSensitivity(ZYNDlgMixed);
  ASSERT_TRUE(sim::dialog::SelectLine(combo, Line("RenderStyleOnViewCustom")));
  // The flag is raised as soon as the custom line is chosen, which means that a cancel has to take
  // it back.
  EXPECT_EQ(frame->_modified, 1);
  // Closing the panel's window has the effect of its cancel button. Selection, sensitivity and
  // modified flag return to what they were before the custom line was chosen, unlike in the
  // previous test, where earlier changes keep the flag up.
  ASSERT_TRUE(sim::visu::ClosePanelWindow(Panel()));
  EXPECT_EQ(frame->_modified, 0);
  EXPECT_EQ(combo->GetSelect(), -1);  // it was mixed
  EXPECT_EQ(combo->GetSensitivity(), ZYNDlgMixed);
}

TEST_F(RenderingStyleTest, AcceptedCustomModeShowsTheStandardStyleItEquals) {
  struct Case {
    int mode;
    const char* shown;
    int readBack;
  };
  // Mode 1 is what the shading style stands for, so the combo moves to that line after OK. Mode 77
  // matches no standard style: the custom line stays selected, and the exact number is still read
  // back.
  for (const Case& c : std::vector<Case>{
           {1, "RenderStyleOnViewShading", 1}, {77, "RenderStyleOnViewCustom", 77}, {0, "NoRenderStyle", 0}}) {
    frame->_modified = 0;
    ASSERT_TRUE(sim::dialog::SelectLine(combo, Line("RenderStyleOnViewCustom")));
    // Stands in for the choices a user would make in the panel; the frame fetches the mode when OK
    // is pressed.
    Panel()->SetRepViewMode(c.mode);
    ASSERT_TRUE(sim::visu::PressPanelOK(Panel()));
    EXPECT_EQ(Panel()->GetVisibility(), ZYNDlgHide);
    EXPECT_EQ(SelectedText(combo), Text(c.shown).ToUTF8()) << c.mode;
    EXPECT_EQ(frame->_modified, 1);
    ZYN2DLVisualizationValues v = Read();
    EXPECT_EQ(v._renderingMode, c.readBack);
    EXPECT_EQ(v._renderingStyleState, ZYNDlgEnable);
  }
  // Cancelling after an accepted custom mode goes back to the custom line.
  ASSERT_TRUE(sim::dialog::SelectLine(combo, Line("RenderStyleOnViewCustom")));
  ASSERT_TRUE(sim::visu::PressPanelCancel(Panel()));
  EXPECT_EQ(SelectedText(combo), Text("RenderStyleOnViewCustom").ToUTF8());
  EXPECT_EQ(frame->_modified, 1);
}

TEST_F(VisualizationFrameTest, PerRepresentationDialogAcceptsOrCancels) {
  // Must come before Build, which then makes the dialog instead of the panel.
  sim::visu::SetAppearanceViewMode(true);
  frame->Build();
  ASSERT_EQ(frame->SetValues(Offered()), S_OK);
  VisViewModePerRepDlg* dialog = sim::visu::LastViewModeDialog();
  ZYNDlgCombo* combo = Combo("pComboRenderingStyle");
  const int custom = 4;  // the record's fifth style
  const int shading = 1;

  ASSERT_TRUE(sim::dialog::SelectLine(combo, shading));
  // The dialog is kept in step with the standard styles in the same way as the panel.
  EXPECT_EQ(dialog->GetRepViewMode(), 1);
  frame->_modified = 0;
  ASSERT_TRUE(sim::dialog::SelectLine(combo, custom));
  EXPECT_TRUE(dialog->IsVisible());
  // No standard style has mode 99, so the number has to reach the record through the custom line.
  ASSERT_TRUE(sim::visu::ChooseDialogRepViewMode(dialog, 99));
  ASSERT_TRUE(sim::visu::AcceptViewModeDialog(dialog));
  EXPECT_FALSE(dialog->IsVisible());
  EXPECT_EQ(Read()._renderingMode, 99);
  EXPECT_EQ(frame->_modified, 1);

  // Cancelling and closing the window must behave alike, so both go through the same steps.
  for (bool (*leave)(VisViewModePerRepDlg*) : {&sim::visu::CancelViewModeDialog, &sim::visu::CloseViewModeDialog}) {
    // Going back to shading first gives the cancel a known line to return to. Mode 5, chosen in
    // the dialog, is dropped, and the record reads 1 again.
    ASSERT_TRUE(sim::dialog::SelectLine(combo, shading));
    ASSERT_TRUE(sim::dialog::SelectLine(combo, custom));
    ASSERT_TRUE(sim::visu::ChooseDialogRepViewMode(dialog, 5));
    ASSERT_TRUE(leave(dialog));
    EXPECT_FALSE(dialog->IsVisible());
    EXPECT_EQ(combo->GetSelect(), shading);
    EXPECT_EQ(Read()._renderingMode, 1);
  }
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(VisualizationFrameTest, DisableGridOptionsLeavesTheLabelReference) {
  frame->Build();
  // Disables the grid controls one by one rather than the whole group, which leaves the label
  // reference combo and its label usable.
  frame->DisableGridOptions();
  for (const char* name :
       {"p3DGridCombo", "p3DGridLabelPos", "p3DGridLabelTop", "p3DGridLabelBottom", "p3DGridLabelLeft",
        "pFontNameLabel", "p3DGridLabelRight", "pFontSizeLabel", "p3DGridFontNameCombo", "3DGridFontSizeCombo",
        "p3DGridOverrunLbl", "p3DGridOverrun", "p3DGridAutoGridSize"})
    EXPECT_EQ(Control(name)->GetSensitivity(), ZYNDlgDisable) << name;
  // The name exists in two groups. The grid's label is disabled, while the one in pLayoutView must
  // stay enabled.
  EXPECT_EQ(Control("p3DGrid", "pLabel1")->GetSensitivity(), ZYNDlgDisable);
  EXPECT_EQ(Control("pLayoutView", "pLabel1")->GetSensitivity(), ZYNDlgEnable);
  EXPECT_EQ(Combo("3DGridLabelPosReferenceCombo")->GetSensitivity(), ZYNDlgEnable);
  EXPECT_EQ(Control("p3DGridLabelPosReferenceLabel")->GetSensitivity(), ZYNDlgEnable);
}

TEST_F(VisualizationFrameTest, StackGroupsSkipsMissingGroupsAndShowsTheOthers) {
  auto* box = new ZYNDlgFrame(frame, "box", 0);
  auto* a = new ZYNDlgFrame(box, "a", 0);
  auto* b = new ZYNDlgFrame(box, "b", 0);
  auto* c = new ZYNDlgFrame(box, "c", 0);
  for (ZYNDialog* g : {a, b, c}) g->SetVisibility(ZYNDlgHide);
  // The array has an entry but the count passed is 0, so nothing is attached and the group stays
  // hidden.
  ZYNDialog* const none[] = {a};
  frame->StackGroups(box, 0, none);
  EXPECT_TRUE(box->GetAttachments().empty());
  EXPECT_EQ(a->GetVisibility(), ZYNDlgHide);

  ZYNDialog* const groups[] = {nullptr, c, nullptr, a};
  // The count of 4 covers the null entries too. They are skipped, and the rest keep the order of
  // the array: c comes before a although a was created first.
  frame->StackGroups(box, 4, groups);
  // Two attachments are made for the whole stack, both vertical and holding the same controls;
  // they differ in their kind, 1 and 3.
  ASSERT_EQ(box->GetAttachments().size(), 2u);
  for (const ZYNDlgAttachment& line : box->GetAttachments()) {
    EXPECT_TRUE(line.vertical);
    EXPECT_EQ(line.controls, (std::vector<ZYNDialog*>{c, a}));
  }
  EXPECT_EQ(box->GetAttachments()[0].kind, 1);
  EXPECT_EQ(box->GetAttachments()[1].kind, 3);
  EXPECT_EQ(c->GetVisibility(), ZYNDlgShow);
  EXPECT_EQ(a->GetVisibility(), ZYNDlgShow);
  // A group that is not in the array keeps its visibility.
  EXPECT_EQ(b->GetVisibility(), ZYNDlgHide);
}

TEST_F(VisualizationFrameTest, BuildStoppedInTheGridGroupLeavesAnUnusablePage) {
  // The setting makes the options frame of this section unavailable, so Build has nowhere to put
  // the grid controls.
  sim::dialog::SetOptionsFrameMissing("p3DGrid");
  frame->Build();
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
  // The section itself exists, but Build stops inside it: the later groups, the panel and the
  // callbacks are not made.
  EXPECT_EQ(ChildNames(frame), (std::vector<std::string>{"pFrameVisu", "pForceAnnotationFrame", "pLayoutView",
                                                         "pLayoutViewFilter", "p3DGrid"}));
  EXPECT_EQ(Panel(), nullptr);
  // No callback was registered.
  ASSERT_TRUE(sim::dialog::Click(Check("pHideIn3D")));
  EXPECT_EQ(frame->_modified, 0);

  ZYN2DLVisualizationValues v;
  // 16 serves as a marker: finding it unchanged after the failed call shows that GetValues gives
  // up before writing to this field.
  v._hideIn3DState = 16;
  EXPECT_EQ(frame->GetValues(v), E_UNEXPECTED);
  EXPECT_EQ(v._hideIn3DState, 16);
  EXPECT_EQ(frame->SetValues(Offered()), E_UNEXPECTED);
  EXPECT_EQ(Control("pFrameVisu")->GetVisibility(), ZYNDlgShow);  // nothing shown or hidden
  // One assertion comes from Build, one from GetValues and one from SetValues: an incomplete frame
  // reports each attempt to use it.
  EXPECT_EQ(zyntest::PointerAssertions(), 3);
}

TEST_F(VisualizationFrameTest, PageWithoutTheRenderingGroupStillWorks) {
  // Unlike the grid group, the rendering group is optional: Build goes on without an assertion,
  // and just the combo and its panel are absent.
  sim::dialog::SetOptionsFrameMissing("LayoutRenderingStyle");
  frame->Build();
  EXPECT_EQ(Combo("pComboRenderingStyle"), nullptr);
  EXPECT_EQ(Panel(), nullptr);
  EXPECT_EQ(frame->SetValues(Offered()), S_OK);
  ZYN2DLVisualizationValues v = Read();
  // The record offered the styles, but reading back reports them as not available, so a caller can
  // tell that no mode was read.
  EXPECT_FALSE(v._renderingAvailable);
  EXPECT_EQ(v._renderingStyleState, 32);
  // The sub-views group is created after the rendering group, so finding it available shows that
  // Build did not stop there.
  EXPECT_TRUE(v._subViewsAvailable);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

}  // namespace

// A 2D-layout visualisation frame built under an editor page, and a record
// that offers every group with values that differ from the defaults.
#pragma once

#include <gtest/gtest.h>

#include "SimDialogControls.h"
#include "SimFrame.h"
#include "SimObject.h"
#include "SimVisuPanels.h"
#include "VisViewModePerRepDlg.h"
#include "ZYN2DLRepViewModeFilterPanel.h"
#include "ZYN2DLVisualizationFrame.h"
#include "ZYNComboColor.h"
#include "ZYNComboDashed.h"
#include "ZYNComboWeight.h"
#include "ZYNDlgCheckButton.h"
#include "ZYNDlgCombo.h"
#include "ZYNDlgEditor.h"
#include "ZYNDlgLabel.h"
#include "ZYNDlgToolsOptionsFrame.h"
#include "ZYNEditorPage.h"
#include "ZYNFrmEditor.h"
#include "ZynTest.h"

// A fresh window, page and frame are constructed for a test, but Build is left to the test body.
// Settings such as a missing options frame or the appearance view mode have to be in place before
// Build runs, so calling it in SetUp would be too early for them.
class VisualizationFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = sim::Ref<ZYNDlgDialog>::Adopt(new ZYNDlgDialog(nullptr, "EditPropertiesDialog"));
    page = new ZYNEditorPage(window.get(), "ZYN2DLVisualizationEditor");
    frame = new ZYN2DLVisualizationFrame(page, "ZYN2DLVisualizationFrame", 0);
  }

  template <class T = ZYNDialog>
  T* Control(const char* name) const {
    // Null means either that no control has this name or that the control found is of another type
    // than T. The search reaches nested controls, so a name used by two groups needs the overload
    // below.
    return dynamic_cast<T*>(frame->FindChild(name));
  }
  // A control under a group (for the names that two groups use).
  template <class T = ZYNDialog>
  T* Control(const char* group, const char* name) const {
    ZYNDialog* g = frame->FindChild(group);
    return g ? dynamic_cast<T*>(g->FindChild(name)) : nullptr;
  }
  ZYNDlgCheckButton* Check(const char* name) const { return Control<ZYNDlgCheckButton>(name); }
  ZYNDlgCombo* Combo(const char* name) const { return Control<ZYNDlgCombo>(name); }
  // Composite widgets wrap a real combo, and lines and selections live on that inner combo. A
  // widget that is not found gives null.
  ZYNDlgCombo* InnerCombo(const char* widget) const {
    auto* w = Control<ZYNDlgComboWidget>(widget);
    return w ? w->GetCombo() : nullptr;
  }
  // The panel is looked up under the application document, not under the frame's own children.
  // Null is the normal answer before Build, and also when the rendering group could not be made.
  ZYN2DLRepViewModeFilterPanel* Panel() const {
    ZYNDialog* document = sim::frame::Frame()->GetApplicationDocument();
    return dynamic_cast<ZYN2DLRepViewModeFilterPanel*>(document->FindChild("ZYN2DLRepViewModeFilterPanel"));
  }
  static ZYNUnicodeString Text(const char* key) { return ZYNMsgCatalog::BuildMessage("ZYN2DLVisualizationFrame", key); }
  // Meant for a combo with a line selected: GetSelect is -1 when nothing is.
  static std::string SelectedText(const ZYNDlgCombo* combo) {
    ZYNUnicodeString text;
    combo->GetLine(combo->GetSelect(), text);
    return text.ToUTF8();
  }

  // The check does not stop the test, so after a failed GetValues the caller goes on with the
  // record as it then stands.
  ZYN2DLVisualizationValues Read() {
    ZYN2DLVisualizationValues v;
    EXPECT_EQ(frame->GetValues(v), S_OK);
    return v;
  }

  // Every group offered and defined, with values other than the defaults.
  static ZYN2DLVisualizationValues Offered() {
    ZYN2DLVisualizationValues v;
    v._hideIn3DState = v._forceAnnotationState = v._backgroundModeState = v._background2DModeState = 8;
    v._hideIn3D = v._forceAnnotation = v._background2DMode = true;
    v._backgroundModeIndex = 3;
    v._filterState = 8;
    // Names and kinds are parallel lists: a name added here needs a kind below.
    for (const char* name : {"No filter", "Shown", "Masked"}) v._filterNames.Append(ZYNUnicodeString(name));
    for (int kind : {-1, 1, 0}) v._filterKinds.Append(kind);
    v._filterIndex = 2;
    v._clippingFrameState = v._clipDisplayState = v._backClippingState = 8;
    v._clippingFrame = v._clipDisplay = v._backClipping = true;
    v._clipColorRed = 10;
    v._clipColorGreen = 20;
    v._clipColorBlue = 30;
    v._clipLineType = 2;
    v._clipThickness = 4;
    v._gridVisibility = 2;
    v._gridOptionsEnabled = true;
    v._gridDisplayState = v._gridSupportState = v._gridLabelTopState = v._gridLabelBottomState = 8;
    v._gridLabelLeftState = v._gridLabelRightState = v._gridAutoSizeState = v._gridLabelReferenceState = 8;
    v._gridOverrunState = v._gridFontNameState = v._gridFontSizeState = 8;
    v._gridDisplay = true;
    v._gridSupportNames.Append(ZYNUnicodeString("Grid.1"));
    v._gridSupportNames.Append(ZYNUnicodeString("Grid.2"));
    v._gridSupportIcons.Append("I_Grid");
    v._gridSupportIcons.Append("I_Grid");
    v._gridSupportName = ZYNUnicodeString("Grid.2");
    v._gridLabelTop = v._gridLabelRight = true;
    v._gridAutoSize = true;
    v._gridLabelReference = 1;
    v._gridOverrun = 12.5;
    v._fontNames.Append(ZYNUnicodeString("Mono"));
    v._fontNames.Append(ZYNUnicodeString("Sans"));
    v._gridFontName = ZYNUnicodeString("Sans");
    v._fontSizes.Append(2.5);
    v._fontSizes.Append(3.5);
    v._gridFontSize = 3.5;
    v._renderingAvailable = true;
    v._renderingStyleState = 8;
    for (const char* key : {"NoRenderStyle", "RenderStyleOnViewShading", "RenderStyleOnViewEdges",
                            "RenderStyleOnViewHRD", "RenderStyleOnViewCustom"})
      v._renderingStyles.Append(key);
    // Mode 2 is the edges style, the line RenderingStyleTest expects to start on.
    v._renderingMode = 2;
    v._subViewsAvailable = true;
    v._subViewsState = 8;
    v._displaySubViews = false;
    v._boundPropertiesAvailable = true;
    v._boundDisplayAll = false;
    v._boundColorRed = 1;
    v._boundColorGreen = 2;
    v._boundColorBlue = 3;
    v._boundLineType = 3;
    v._boundThickness = 2;
    return v;
  }

  // Holds the whole tree: setting it to null destroys the page and the frame, after which the two
  // raw pointers below dangle.
  sim::Ref<ZYNDlgDialog> window;
  ZYNEditorPage* page = nullptr;
  ZYN2DLVisualizationFrame* frame = nullptr;
};

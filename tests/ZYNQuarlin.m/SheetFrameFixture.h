// A sheet page frame built under an editor page, and formats to show on it:
// a standard A4 (both orientations, portrait proposed), a portrait-only and
// a landscape-only format, and a custom one, offered by one source.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "SimDialogControls.h"
#include "SimDialogPage.h"
#include "SimFormats.h"
#include "ZYNDfuDlgFractionalEditors.h"
#include "ZYNDlgCheckButton.h"
#include "ZYNDlgCombo.h"
#include "ZYNDlgEditor.h"
#include "ZYNDlgLabel.h"
#include "ZYNDlgRadioButton.h"
#include "ZYNDlgSpinner.h"
#include "ZYNDrwFrameSheet.h"
#include "ZYNEditorPage.h"
#include "ZynTest.h"

// Sets up the sheet frame alone, without editor or manager, so that a test hands it records
// directly and reads the controls or a second record back. The usual order is Build, then
// SetValues with a Record the test has adjusted, then simulated input, then GetValues. Lengths in
// a record are millimetres, while the controls hold metres.
class SheetFrameTest : public ::testing::Test {
 protected:
  // Leaves the frame unbuilt, so a test can still define messages or plant a failure that Build
  // has to meet.
  void SetUp() override {
    window = sim::Ref<ZYNDlgDialog>::Adopt(new ZYNDlgDialog(nullptr, "EditPropertiesDialog"));
    page = new ZYNEditorPage(window.get(), "ZYNDrwEditorSheet");
    frame = new ZYNDrwFrameSheet(page, "ZYNDrwFrameSheet");
    a4 = sim::drafting::MakeFormat("A4", 210, 297, 1);
    tall = sim::drafting::MakeFormat("Tall", 100, 300, 2);
    wide = sim::drafting::MakeFormat("Wide", 500, 200, 3);
    custom = sim::drafting::MakeFormat("Mine", 400, 300, 0, true);
    source = sim::drafting::MakeFormatSource({a4, tall, wide, custom});
  }
  void Build() { frame->Build(); }

  template <class T = ZYNDialog>
  T* Control(const char* name) {
    // Searches below the frame at any depth, so controls nested in option frames are found by name
    // alone. Null if the name is absent or the class differs.
    return dynamic_cast<T*>(frame->FindChild(name));
  }
  // A record as the sheet editor hands it over for sheets on A4, portrait.
  ZYNDrwSheetEditorValues Record() {
    // States and visibilities not set here keep the defaults of the record; a test changes just
    // the fields it is about.
    ZYNDrwSheetEditorValues v;
    v._name = ZYNUnicodeString("Sheet.1");
    v._nameLabel = ZYNUnicodeString("Name:");
    v._scale = 0.5;
    v._projectionMethod = 1;
    v._generativePositioning = 1;
    v._printAreaActive = true;
    v._printAreaX = 10;
    v._printAreaY = 20;
    v._printAreaWidth = 150;
    v._printAreaHeight = 100;
    for (auto* f : {a4.get(), tall.get(), wide.get(), custom.get()}) v._formats.Append(ZYNBaseUnknown_var(f));
    v._formatSource = source.get();
    v._customFormatAllowed = true;
    v._format = a4.get();
    v._orientation = 0;
    v._formatDisplay = true;
    v._formatWidth = 210;
    v._formatHeight = 297;
    // Goes with A4 being a standard format, whose size is read-only; a test that selects the
    // custom format sets these to 8.
    v._formatWidthState = 16;
    v._formatHeightState = 16;
    return v;
  }
  std::string Lines(const char* comboName) {
    auto* combo = Control<ZYNDlgCombo>(comboName);
    std::string out;
    for (int i = 0; i < combo->GetLineCount(); ++i) {
      ZYNUnicodeString line;
      combo->GetLine(i, line);
      if (i) out += "|";
      out += line.ToUTF8();
    }
    return out;
  }
  std::string Selected(const char* comboName) {
    ZYNUnicodeString field;
    Control<ZYNDlgCombo>(comboName)->GetField(field);
    return field.ToUTF8();
  }
  bool On(const char* radioOrCheck) {
    // Tries a radio button first and a check button second; the name must belong to one of them. A
    // mixed check button counts as not on.
    if (auto* r = Control<ZYNDlgRadioButton>(radioOrCheck)) return r->GetState() == ZYNDlgCheck;
    return Control<ZYNDlgCheckButton>(radioOrCheck)->GetState() == ZYNDlgCheck;
  }
  int Sensitivity(const char* name) { return Control(name)->GetSensitivity(); }

  // Must outlive any use of page and frame, which are plain pointers into its tree of controls.
  sim::Ref<ZYNDlgDialog> window;
  ZYNEditorPage* page = nullptr;
  ZYNDrwFrameSheet* frame = nullptr;
  sim::Ref<sim::Object> a4, tall, wide, custom, source;
};

// A standard and sheet-style frame whose hooks a test sets, recording the
// change reports and the father's notifications in one log, over named and
// product-data standards of the stand-in.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SimDialogControls.h"
#include "SimKnowledgeTypes.h"
#include "SimNamedStandards.h"
#include "SimPLMChooser.h"
#include "SimReset.h"
#include "SimSettings.h"
#include "SimStandardProductData.h"
#include "ZYNStdAndSheetStyleFrame.h"
#include "ZynTest.h"

namespace stdframe {

inline constexpr const char* kRepository = "DrwNewStd";
inline constexpr const char* kKey = "standard";
inline constexpr const char* kPreferences = "DrwStylePref";
inline constexpr const char* kPreferenceKey = "style";

// What the user's settings hold now, as the hooks see it when they run.
inline std::string StoredStandard() {
  ZYNUnicodeString text;
  sim::settings::Repository(kRepository).ReadAttr(kKey, &text, 1);
  return text.ToUTF8();
}

// Each hook returns a public field, so a test shapes the frame by setting fields instead of
// deriving another class. The change hooks only write to the log and always succeed.
class TestFrame : public ZYNStdAndSheetStyleFrame {
 public:
  TestFrame(ZYNDialog* parent, std::vector<std::string>& log)
      : ZYNStdAndSheetStyleFrame(parent, "StdFrame", new ZYNDrwStdAndSheetStyleUtility()), _log(log) {}

  // Both names are filled in even when the answer is a failure, so a test can check that the frame
  // goes by the result and not by the strings.
  HRESULT GetStandardSettingLocation(ZYNString& repository, ZYNString& key) override {
    repository = settingRepository;
    key = kKey;
    return settingAnswer;
  }
  HRESULT GetSheetStylePreferenceLocation(ZYNString& repository, ZYNString& key) override {
    repository = kPreferences;
    key = kPreferenceKey;
    return preferenceAnswer;
  }
  HRESULT StandardChanged(ZYNDrwStdItem& item) override {
    // Adds what the settings hold at this moment, which lets a test tell whether the frame stored
    // the standard before or after reporting it.
    _log.push_back("standard:" + item.GetName().ToUTF8() + " stored:" + StoredStandard());
    return S_OK;
  }
  HRESULT SheetSyleChanged(ZYNDrwStdSheetStyle& style) override {
    _log.push_back("style:" + style.name.ToUTF8() + " stored:" + StoredStandard());
    return S_OK;
  }
  HRESULT OrientationChanged(ZYNSheetOrientation& orientation) override {
    _log.push_back("orientation:" + std::to_string(orientation));
    return S_OK;
  }
  // Leaves `standard` untouched when the answer is 0, so nothing is handed over unless a test asks
  // for it.
  int GetImposedStandard(ZYNBaseUnknown_var& standard) override {
    if (imposedAnswer) standard = imposed.get();
    return imposedAnswer;
  }
  int IsStandardRepresentationExcluded() override { return excluded; }
  int HideNamedStandards(unsigned char& allNamed) override {
    allNamed = allNamedAnswer;
    return hideNamed;
  }
  int IsSheetStyleHidden() override { return sheetHidden; }
  HRESULT GetStandardRepresentationType(ZYNIType_var& type, ZYNRawCollPV& filters) override {
    type = representationType.get();
    for (sim::Ref<sim::Object>& filter : filtersToGive) {
      // The list holds plain pointers, so each filter gets a reference of its own that the frame
      // has to release. This happens before typeAnswer is returned, so a failing answer still
      // hands over filters to be released.
      filter->AddRef();
      filters.Append(static_cast<ZYNBaseUnknown*>(filter.get()));
    }
    return typeAnswer;
  }
  int IsMaturityCheckSkipped() override { return skipMaturity; }

  // The controls, found by name.
  ZYNDlgCombo* Combo(const char* name) { return dynamic_cast<ZYNDlgCombo*>(FindChild(name)); }
  ZYNDlgCombo* Standards() { return Combo("standardCombo"); }
  ZYNDlgCombo* Styles() { return Combo("sheetStyleCombo"); }
  ZYNDlgCombo* Orientations() { return Combo("orientCombo"); }
  ZYNDlgLabel* Icon() { return dynamic_cast<ZYNDlgLabel*>(FindChild("orientIcon")); }
  ZYNDlgEditor* Description() { return dynamic_cast<ZYNDlgEditor*>(FindChild("styleDescriptionField")); }

  // These defaults describe an unrestricted frame: settings found, nothing imposed or hidden,
  // maturity checked. Change them in the function passed to Make(), because the frame consults its
  // hooks while it is built.
  std::string settingRepository = kRepository;
  HRESULT settingAnswer = S_OK;
  HRESULT preferenceAnswer = S_OK;
  int imposedAnswer = 0;
  sim::Ref<ZYNBaseUnknown> imposed;
  int excluded = 0;
  int hideNamed = 0;
  unsigned char allNamedAnswer = 1;
  int sheetHidden = 0;
  sim::Ref<ZYNBaseUnknown> representationType;
  std::vector<sim::Ref<sim::Object>> filtersToGive;
  HRESULT typeAnswer = S_OK;
  int skipMaturity = 0;

 private:
  // Refers to the fixture's own vector, which also receives the "notify" entries, so hook calls
  // and notifications keep their true order.
  std::vector<std::string>& _log;
};

// The lines of a combo, each with its icon when it has one.
inline std::vector<std::string> Lines(ZYNDlgCombo* combo) {
  std::vector<std::string> out;
  // A null combo gives an empty list, so a missing control shows up as a failed comparison and not
  // as a crash.
  for (int i = 0; combo && i < combo->GetLineCount(); ++i) {
    ZYNUnicodeString text;
    combo->GetLine(i, text);
    std::string icon = combo->GetLineIcon(i);
    // A line with an icon reads "Company A [I_Z3K_Database]", while a named standard is just
    // "ISO".
    out.push_back(text.ToUTF8() + (icon.empty() ? "" : " [" + icon + "]"));
  }
  return out;
}
inline std::vector<std::string> Lines(ZYNDlgEditor* editor) {
  std::vector<std::string> out;
  for (int i = 0; editor && i < editor->GetLineCount(); ++i) out.push_back(editor->GetLine(i).ToUTF8());
  return out;
}

// Owns the page, the log and the type, while the frame under test belongs to the page. The usual
// order is to seed settings and standards, call Make(), then act on the frame.
class StdFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    using sim::standards::SheetStyle;
    // ISO gets two styles that differ in scale, orientation and format, registered out of name
    // order; the other two standards have one each.
    sim::standards::AddNamedStandard({"ISO",
                                      true,
                                      "ISO",
                                      {SheetStyle{"ISO A4", 1.0, 0, true, "A4", 210, 297, 1, 0},
                                       SheetStyle{"ISO A0", 0.5, 1, true, "A0", 1189, 841, 0, 1}},
                                      0});
    sim::standards::AddNamedStandard({"ANSI", false, "ANSI", {SheetStyle{"ANSI B", 2.0, 1, true, "B", 432, 279}}, 0});
    sim::standards::AddNamedStandard({"JIS", true, "JIS", {SheetStyle{"JIS A3", 1.0, 1, true, "A3", 420, 297, 3}}, 0});
    sim::settings::Repository(kRepository);
    sim::settings::Preferences(kPreferences);
    type = sim::knowledge::NewType({}, {});
  }
  // A released standard representation of the product data.
  sim::Ref<sim::Object> AddRep(const std::string& pid, const std::string& alias,
                               const std::string& maturity = "RELEASED",
                               sim::stdplm::OpenResult open = sim::stdplm::OpenResult::One) {
    sim::stdplm::StandardComponent c;
    c.physicalId = pid;
    // Built from the identifier, so that the stored text of a chosen standard can be predicted:
    // "PCCMemDIFStandardRep/" followed by `pid`.
    c.keyText = "PCCMemDIFStandardRep/" + pid;
    c.alias = alias;
    c.maturity = maturity;
    c.open = open;
    sim::Ref<sim::Object> rep = sim::stdplm::AddStandard(c);
    // One style named after the alias, with orientation 1, so choosing Company B is logged as
    // "Company B sheet" and "orientation:1".
    sim::standards::SheetStylesOf(*rep).styles =
        std::vector<sim::standards::SheetStyle>{{alias + " sheet", 1.0, 1, true, "C", 559, 432}};
    return rep;
  }
  // Stores the product-data standards as added before.
  void StoreAdded(std::vector<std::string> ids, std::vector<std::string> names) {
    // The count is taken from `ids` alone. Pass as many names as identifiers, or the stored arrays
    // no longer pair up.
    sim::settings::SetInt(kRepository, "NumOfStandardPLM", static_cast<int>(ids.size()));
    sim::settings::SetText(kRepository, "StandardPLMID", ids);
    sim::settings::SetText(kRepository, "StandardPLM", names);
  }
  void SetCurrent(const std::string& standard, int productData = 0) {
    // Text and flag are written together, since the flag decides whether the text is read as a
    // name or as a product-data standard.
    sim::settings::SetText(kRepository, kKey, standard);
    sim::settings::SetInt(kRepository, "IsStandardPLM", productData);
  }
  // Makes the frame; `configure` sets its hooks before it is built.
  TestFrame* Make(const std::function<void(TestFrame&)>& configure = {}) {
    // Not deleted here: the page is the parent and destroys the frame, so replacing `page` is how
    // a test ends a frame's life.
    frame = new TestFrame(page.get(), log);
    frame->representationType = type.get();
    if (configure) configure(*frame);
    // Registered before BuildFrame(), so notifications sent during the build are logged as well.
    // Tests interested only in later ones call TakeLog() after Make().
    page->AddAnalyseNotificationCB(frame, "ZYNStdAndSheetStyleNotification",
                                   [this](ZYNCommand*, ZYNNotification*, void*) { log.push_back("notify"); });
    built = frame->BuildFrame();
    return frame;
  }
  std::string Current() {
    ZYNDrwStdItem item;
    return SUCCEEDED(frame->GetStandard(item)) ? item.GetName().ToUTF8() : "<none>";
  }
  // Returns the entries and leaves the same vector empty, so the frame's reference to it stays
  // valid.
  std::vector<std::string> TakeLog() { return std::exchange(log, {}); }
  // A clean stand-in and a new page, for one case of a table.
  void Restart() {
    // The page goes first, and the frame with it, so that the frame is destroyed while the
    // simulation it uses is still intact.
    page = sim::Ref<ZYNDialog>();
    frame = nullptr;
    type = sim::Ref<sim::Object>();
    log.clear();
    sim::Reset();
    page = sim::Ref<ZYNDialog>::Adopt(new ZYNDlgFrame(nullptr, "Page"));
    // A virtual call: a derived fixture's own set-up runs again here, not just the one in this
    // class.
    SetUp();
  }

  sim::Ref<ZYNDialog> page = sim::Ref<ZYNDialog>::Adopt(new ZYNDlgFrame(nullptr, "Page"));
  sim::Ref<sim::Object> type;
  // Dangles once `page` is replaced or released, until the next Make(). Restart() therefore clears
  // it.
  TestFrame* frame = nullptr;
  // Keeps the result of the last BuildFrame(), which Make() does not check itself.
  HRESULT built = E_FAIL;
  std::vector<std::string> log;
};

}  // namespace stdframe

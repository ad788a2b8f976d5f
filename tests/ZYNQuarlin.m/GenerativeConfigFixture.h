// A parent command with the generative-configuration frame, a sheet-range
// handler that records its calls, and readers of what the user sees.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "SimJournal.h"
#include "SimObject.h"
#include "SimSettings.h"
#include "ZYNDrwGenerativeConfigDlgFrame.h"
#include "ZYNDrwGenerativeConfigFrameForNew.h"
#include "ZYNDrwGenerativeConfigVidFrame.h"
#include "ZYNGenerativeConfigNotification.h"
#include "ZYNGenerativeRangeNotification.h"
#include "ZYNSysPreferenceRepository.h"

namespace gencfg {

// Gives the configuration tests a parent command, a frame created under it and a sheet-range
// handler whose answers a test prepares. The frame calls the handler, which logs the calls and
// returns the prepared flags, while callbacks on the parent count what the frame sends back. The
// free functions turn catalog keys and combo contents into plain strings, so that a test compares
// what the user sees with the key it came from. A handler has to exist before Make, because the
// frame receives its pointer at construction.
class RecordingRange : public ZYNIQrvExtractableSheetRange {
 public:
  // Holds InitRange, SetRangeType and CheckCustomRange in call order. The getters leave no entry
  // and AddSheet writes to sheets, so an exact comparison of this list says nothing about those
  // three.
  std::vector<std::string> calls;
  // SetRangeType overwrites this and GetRangeType reads it back, so a repeated choice meets a
  // handler that already holds the type.
  RangeType type = RangeAllDesignSheets;
  std::string range;
  int setTypeFlags = 0;
  int checkFlags = 0;
  std::vector<std::string> sheets;

  HRESULT InitRange() override {
    calls.push_back("InitRange");
    return S_OK;
  }
  int SetRangeType(RangeType t) override {
    calls.push_back("SetRangeType(" + std::to_string(t) + ")");
    type = t;
    return setTypeFlags;
  }
  int CheckCustomRange(const ZYNUnicodeString& text) override {
    calls.push_back("CheckCustomRange(" + text.ToUTF8() + ")");
    return checkFlags;
  }
  HRESULT AddSheet(const ZYNISheet_var& sheet) override {
    // A null sheet, or one not backed by a sim::Object, is recorded as "?", so the list still has
    // one entry per call.
    auto* object = sheet ? dynamic_cast<sim::Object*>(sheet->GetImpl()) : nullptr;
    sheets.push_back(object ? object->name : std::string("?"));
    return S_OK;
  }
  HRESULT GetRangeType(RangeType& out) override {
    out = type;
    return S_OK;
  }
  HRESULT GetCustomRange(ZYNUnicodeString& out) override {
    out = ZYNUnicodeString(range);
    return S_OK;
  }
  int Count(const std::string& call) const {
    int n = 0;
    for (const std::string& c : calls) n += c == call ? 1 : 0;
    return n;
  }
};

inline const std::string kCatalog = "ZYNDrwGenerativeConfigFrameForNew";
// The text and the resource answered for a key of the frame's catalogs.
inline std::string Text(const std::string& key) { return kCatalog + "." + key; }

// The range keys are the former ones ("_Old") unless the main record, as the
// process started, gave the library a non-zero level.
inline std::string RangeSuffix() {
  const char* record = std::getenv("ZYN_SIM_MAIN_RECORD");
  std::string r = record ? record : "";
  // For a replay the text after "=" decides: "replay:ZYN_Z3K_UXRef=3" gives "3" and no suffix,
  // while "=0" gives "_Old". A plain "replay" has no colon, fails the prefix test and also gives
  // "_Old".
  bool level = r == "idle" || r == "capture" || (r.rfind("replay:", 0) == 0 && r.substr(r.find('=') + 1) != "0");
  return level ? "" : "_Old";
}
inline std::string RangeText(const std::string& key) { return Text(key + RangeSuffix()); }

inline std::vector<std::string> Lines(const ZYNDlgCombo* combo) {
  std::vector<std::string> out;
  for (int i = 0; i < combo->GetLineCount(); ++i) {
    ZYNUnicodeString text;
    combo->GetLine(i, text);
    out.push_back(text.ToUTF8());
  }
  return out;
}
inline std::vector<std::string> Icons(const ZYNDlgCombo* combo) {
  std::vector<std::string> out;
  for (int i = 0; i < combo->GetLineCount(); ++i) out.push_back(combo->GetLineIcon(i));
  return out;
}
inline std::vector<std::string> Lines(ZYNVidCtlSimpleCombo* combo) {
  std::vector<std::string> out;
  for (int i = 0; i < combo->GetLineCount(); ++i) {
    ZYNUnicodeString label;
    ZYNPixelImage* image = nullptr;
    combo->GetLine(i, label, image);
    out.push_back(label.ToUTF8());
  }
  return out;
}
inline std::vector<std::string> Icons(const ZYNVidCtlSimpleCombo* combo, int count) {
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) out.push_back(combo->GetLineIconName(i));
  return out;
}

inline int Preference(const char* key) {
  int value = -100;
  sim::settings::Preferences("DraftingSession").ReadPreference(key, &value, 1);
  return value;
}

class Fixture : public ::testing::Test {
 protected:
  // Declared before handler and frame because members are destroyed in reverse order: the fixture
  // lets go of the frame first and of its parent last.
  sim::Ref<ZYNDialog> parent = sim::Ref<ZYNDialog>::Adopt(new ZYNDialog(nullptr, "Parent"));
  sim::Ref<RecordingRange> handler;
  sim::Ref<ZYNDrwGenerativeConfigFrameForNew> frame;
  int configSent = 0;
  std::vector<int> rangeSent;  // the flags of each range notification received

  void SetUp() override {
    parent->AddAnalyseNotificationCB(nullptr, "ZYNGenerativeConfigNotification",
                                     [this](ZYNCommand*, ZYNNotification* n, void*) {
                                       // The member frame is read when the notification arrives,
                                       // not when the callback is registered. It must be set by
                                       // then, so a test that drops the frame relies on nothing
                                       // being sent afterwards.
                                       EXPECT_EQ(n, frame->GetGenerativeConfigNotification());
                                       ++configSent;
                                     });
    parent->AddAnalyseNotificationCB(nullptr, "ZYNGenerativeRangeNotification",
                                     [this](ZYNCommand*, ZYNNotification* n, void*) {
                                       EXPECT_EQ(n, frame->GetGenerativeRangeNotification());
                                       rangeSent.push_back(static_cast<ZYNGenerativeRangeNotification*>(n)->_flags);
                                     });
  }

  void WithHandler() { handler = sim::Ref<RecordingRange>::Adopt(new RecordingRange()); }

  void Make(int config) {
    // Without WithHandler the frame is given a null handler. The number is passed on unchecked,
    // which lets tests use values outside the table. A second call replaces the frame of the
    // first.
    frame = sim::Ref<ZYNDrwGenerativeConfigFrameForNew>::Adopt(new ZYNDrwGenerativeConfigFrameForNew(
        parent, ZYNDrwGenerativeConfig{config}, ZYNIQrvExtractableSheetRange_var(handler.get())));
  }
  // The dialog variant, initialised.
  ZYNDrwGenerativeConfigDlgFrame* Dlg(int config, const char* key = "",
                                      ZYNDftProjectionMethod method = ZYNDftThirdAngle) {
    Make(config);
    ZYNDrwGenerativeConfigDlgFrame* dlg = frame->BuildDlgFrame(parent);
    EXPECT_EQ(frame->Initialize(method, key), S_OK);
    return dlg;
  }
  std::vector<sim::Entry> Boxes() const { return sim::Journal::Of("notify"); }
};

}  // namespace gencfg

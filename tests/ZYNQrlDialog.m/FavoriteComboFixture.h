// A favourite combo on a stand-in preference repository, with the user's
// gestures: enabling, the idle time, star presses and choices.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SimApplication.h"
#include "SimJournal.h"
#include "SimObject.h"
#include "SimReset.h"
#include "SimSettings.h"
#include "SimStyledWidgets.h"
#include "ZYNQrlVIDFavoriteCombo.h"
#include "ZYNQrlVIDFavoriteComboData.h"
#include "ZYNQrlVIDFavoriteComboLine.h"
#include "ZYNQrlVIDFavoriteComboSection.h"
#include "ZynTest.h"

namespace favtest {

// The repository and key shared by the combo, Save, Count and Name. They must agree, or the combo
// would read and write somewhere the tests do not look.
inline const char* const kRepo = "FavPrefs";
inline const char* const kKey = "Views";

// Makes the data for one line. Without a label the name is used with an L in front, so Item("A")
// shows "LA" and a test can tell a name from a label.
inline ZYNBaseUnknown_var Item(const std::string& name, const std::string& label = "") {
  auto* data = new ZYNQrlVIDFavoriteComboData();
  data->SetLineName(name);
  data->SetLabel(ZYNUnicodeString(label.empty() ? "L" + name : label));
  ZYNBaseUnknown_var handle(static_cast<ZYNBaseUnknown*>(data));
  // Gives up the reference from new, but only after the handle holds the object. Releasing first
  // could destroy it before it is returned.
  data->Release();
  return handle;
}

// The names become items with their default labels, and the section is then appended to a combo as
// a single entry.
inline ZYNBaseUnknown_var Section(const std::string& label, const std::vector<std::string>& names) {
  auto* section = new ZYNQrlVIDFavoriteComboSection();
  section->SetLabel(ZYNUnicodeString(label));
  for (const std::string& n : names) section->Append(Item(n));
  ZYNBaseUnknown_var handle(static_cast<ZYNBaseUnknown*>(section));
  section->Release();
  return handle;
}

// Saved favourites in the repository, as SavePreferences writes them.
inline void Save(const std::vector<std::string>& names, const std::string& repo = kRepo,
                 const std::string& key = kKey) {
  ZYNSysPreferenceRepository& r = sim::settings::Preferences(repo);
  int n = static_cast<int>(names.size());
  r.WritePreference((key + ".Number").c_str(), &n, 1);
  // Slots count from 1 while the vector counts from 0, so names[0] goes to Views.Favorites.1. Name
  // below uses the same numbering.
  for (int i = 0; i < n; ++i)
    r.WritePreference((key + ".Favorites." + std::to_string(i + 1)).c_str(), ZYNString(names[i]));
}

class Fixture : public ::testing::Test {
 protected:
  sim::Ref<ZYNQrlVIDFavoriteCombo> combo = sim::Ref<ZYNQrlVIDFavoriteCombo>::Adopt(new ZYNQrlVIDFavoriteCombo());

  // The file and key are set before any test enables the combo, so they are in place when it first
  // works with its preferences.
  void SetUp() override {
    combo->SetPreferenceFile(kRepo);
    combo->SetPreferenceKey(kKey);
  }
  // Appending comes first, then enabling, and the idle run lets postponed work happen. Tests can
  // look at the lines as soon as this returns.
  void Fill(const std::vector<ZYNBaseUnknown_var>& items) {
    for (const ZYNBaseUnknown_var& i : items) combo->Append(i);
    combo->SetEnableFlag(1);
    sim::application::RunIdle();
  }
  ZYNQrlVIDFavoriteComboLine* LineAt(int i) const {
    return ZYNSysDynamicCast<ZYNQrlVIDFavoriteComboLine>(combo->GetLine(i));
  }
  // Each line as "style:label:star".
  std::vector<std::string> Lines() const {
    // A usual line labelled LA without a star reads "1:LA:0", so one comparison covers order,
    // kind, text and star.
    std::vector<std::string> out;
    for (int i = 0; i < combo->GetLineCount(); ++i) {
      ZYNQrlVIDFavoriteComboLine* l = LineAt(i);
      out.push_back(std::to_string(l->GetStyle()) + ":" + l->GetLabel().ToUTF8() + ":" +
                    std::to_string(l->GetFavoriteButtonState()));
    }
    return out;
  }
  // The style is part of the match because a name can stand in the list more than once, as a
  // favourite and as a usual line. Gives -1 when no line fits.
  int IndexOf(const std::string& name, int style = ZYNQrlVIDFavoriteComboLine::UsualLine) const {
    for (int i = 0; i < combo->GetLineCount(); ++i)
      if (LineAt(i)->GetLineName() == name && LineAt(i)->GetStyle() == style) return i;
    return -1;
  }
  // The user clicks the star of the line.
  void Star(int index) const { sim::widgets::Press(LineAt(index)->FindChild("FavoriteButton")); }
  // The saved number as a list, so that nothing saved (an empty list) differs from a saved count
  // of zero (a list holding 0). A value that is not stored as integers also gives an empty list.
  std::vector<int> Count(const std::string& key = kKey) const {
    std::vector<int> out;
    auto& values = sim::settings::Preferences(kRepo).Values();
    auto it = values.find(key + ".Number");
    if (it != values.end())
      if (auto* n = std::get_if<std::vector<long long>>(&it->second)) out.assign(n->begin(), n->end());
    return out;
  }
  // Reads one saved favourite, with i counted from 1 as in Save.
  std::string Name(int i, const std::string& key = kKey) const {
    ZYNString v;
    sim::settings::Preferences(kRepo).ReadPreference((key + ".Favorites." + std::to_string(i)).c_str(), v);
    return v;
  }
};

}  // namespace favtest

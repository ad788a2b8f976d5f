// Preference repositories kept in files: what survives a restart, an
// unreadable file, and a save that fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "SimJournal.h"
#include "SimPreferences.h"
#include "SimSettings.h"
#include "ZYNSysPreferenceRepository.h"
#include "ZynTempTree.h"

namespace {

// Binary, so that line ends arrive as they are in the file. A file that cannot be opened gives an
// empty text, the same as an empty file.
std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The index keeps the keys apart. A zero byte in the name is kept here, but callers pass c_str(),
// so the key made from "nul\0byte" ends at "K nul"; no other name gives that key.
std::string Key(const std::string& name, std::size_t i) {
  std::string key = "K ";
  key.append(name).append(std::to_string(i));
  return key;
}

// Each test works in a folder of its own below a temporary tree. The folder is only named in SetUp
// and not created, so a test can also check that nothing was written.
class PreferenceFiles : public ::testing::Test {
 protected:
  zyntest::TempTree tree;
  void SetUp() override { sim::settings::SetPreferenceFolder(tree("settings")); }
  // Asks anew for the repository of that name. After DropPreferences, which plays the restart, a
  // test has to call this again instead of using its old pointer.
  ZYNSysPreferenceRepository* Repo(const char* name = "Favs") {
    return ZYNSysPreferenceRepository::GetPreferenceRepository(name);
  }
  // With the error code a folder that does not exist lists nothing instead of throwing. The names
  // are sorted because a directory gives them in no fixed order.
  std::vector<std::string> Files() const {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(tree("settings"), ec))
      out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }
};

TEST_F(PreferenceFiles, EveryByteOfKeysAndTextsSurvivesARestart) {
  // Bytes that a text file of one entry a line could trip over: line breaks, tabs, the percent
  // sign, a leading colon, bytes that are not UTF-8. The length of 8 is given because the literal
  // would otherwise end at its zero byte.
  const std::string names[] = {
      "plain",  "",         "with space", "line\nbreak", "100%", std::string("nul\0byte", 8), "\xFF\xFE not UTF-8",
      ":colon", "tab\there"};
  ZYNSysPreferenceRepository* r = Repo();
  ASSERT_NE(r, nullptr);
  for (std::size_t i = 0; i < std::size(names); ++i) r->WritePreference(Key(names[i], i).c_str(), ZYNString(names[i]));
  const int numbers[] = {-3, 0, 2147483647};
  r->WritePreference("count", numbers, 3);
  EXPECT_TRUE(Files().empty());  // written, not yet saved
  ASSERT_EQ(r->SaveRepository(nullptr), S_OK);
  EXPECT_EQ(Files(), std::vector<std::string>{"Favs.zynprefs"});

  // Forgets what is in memory, so the reads below can only be answered from the file.
  sim::settings::DropPreferences();
  r = Repo();
  for (std::size_t i = 0; i < std::size(names); ++i) {
    ZYNString read;
    ASSERT_EQ(r->ReadPreference(Key(names[i], i).c_str(), read), S_OK) << i;
    EXPECT_EQ(static_cast<const std::string&>(read), names[i]) << i;
  }
  int back[3] = {};
  EXPECT_EQ(r->ReadPreference("count", back, 3), S_OK);
  EXPECT_EQ(back[2], 2147483647);
  // A key is present only under the type it was written with.
  EXPECT_EQ(r->IsPresent("count", "int"), 1);
  EXPECT_EQ(r->IsPresent("count", "ZYNString"), 0);
  // Nine texts and "count", which is one key although it holds three numbers: 10.
  EXPECT_EQ(r->GetKeyCount(), static_cast<int>(std::size(names)) + 1);
}

TEST_F(PreferenceFiles, AnUnreadableFileIsNamedMovedAsideAndTheRepositoryStartsEmpty) {
  const struct {
    const char* text;
    int line;
  } cases[] = {
      {"not a header\n", 1},
      {"# ZYNQuarlin preferences 1\nint :a 1\nZYNString :b %ZZ\n", 3},
      {"# ZYNQuarlin preferences 1\nfloat :a 1\n", 2},
      {"# ZYNQuarlin preferences 1\nint :a 99999999999\n", 2},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Memory and journal are emptied for each case, so the file is read anew and exactly one
    // report is found.
    sim::settings::DropPreferences();
    sim::Journal::Clear();
    std::filesystem::create_directories(tree("settings"));
    // The stream is a temporary and closes at the end of the statement, so the text is on disk
    // before the repository reads it.
    std::ofstream(tree("settings/Favs.zynprefs")) << c.text;
    ZYNSysPreferenceRepository* r = Repo();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->GetKeyCount(), 0);
    auto reports = sim::Journal::Of("preference.corrupt");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["line"], std::to_string(c.line));
    std::string where = tree("settings/Favs.zynprefs");
    where.append(":").append(std::to_string(c.line));
    EXPECT_NE(reports[0]["text"].find(where), std::string::npos);
    std::string aside = tree("settings/Favs.zynprefs.corrupt");
    // The first file moved aside ends in .corrupt, the following ones in .corrupt.2, .corrupt.3
    // and so on, because those of the earlier cases are still there.
    if (++n > 1) aside.append(".").append(std::to_string(n));
    EXPECT_EQ(reports[0]["movedTo"], aside);
    EXPECT_EQ(Read(aside), c.text);  // kept whole, never written over
    // The repository can be used and saved after the bad file. The next case writes its text over
    // the file saved here.
    EXPECT_EQ(r->SaveRepository(nullptr), S_OK);
  }
}

TEST_F(PreferenceFiles, AFailedSaveAnswersFailLeavingThePreviousFileWhole) {
  ZYNSysPreferenceRepository* r = Repo();
  r->WritePreference("a", ZYNString("first"));
  ASSERT_EQ(r->SaveRepository(nullptr), S_OK);
  std::string before = Read(tree("settings/Favs.zynprefs"));
  // Changes the memory only; the file still holds "first", which before keeps for the comparison.
  r->WritePreference("a", ZYNString("second"));
  // Each stage of a save fails in turn. Even at the last one, the rename, the old file must be
  // untouched.
  for (const char* step : {"create", "write", "flush", "rename"}) {
    SCOPED_TRACE(step);
    sim::settings::FailPreferenceSave(step);
    EXPECT_EQ(r->SaveRepository(nullptr), E_FAIL);
    EXPECT_EQ(Read(tree("settings/Favs.zynprefs")), before);
    EXPECT_EQ(Files(), std::vector<std::string>{"Favs.zynprefs"});  // no temporary file left
    EXPECT_EQ(sim::Journal::Of("preference.saveFailed").back()["step"], step);
  }
  sim::settings::FailPreferenceSave("");
  // The failed saves did not lose the change: it is still in memory and is written now. The value
  // is then read from the file, after the memory has been dropped.
  EXPECT_EQ(r->SaveRepository(nullptr), S_OK);
  sim::settings::DropPreferences();
  ZYNString read;
  Repo()->ReadPreference("a", read);
  EXPECT_EQ(read, "second");
}

TEST_F(PreferenceFiles, NamesThatAreNoFileNamesGiveNoRepository) {
  // The name becomes part of a file name, so separators of both kinds are refused, and two dots in
  // a row even in the middle of a name.
  for (const char* name : {"", "a/b", "..", "x..y", "a\\b"})
    EXPECT_EQ(ZYNSysPreferenceRepository::GetPreferenceRepository(name), nullptr) << name;
  sim::settings::SetPreferenceFolder("");
  // The name is checked even when no file would be written.
  EXPECT_EQ(ZYNSysPreferenceRepository::GetPreferenceRepository("a/b"), nullptr);
  ASSERT_NE(Repo(), nullptr);
  EXPECT_EQ(Repo()->SaveRepository(nullptr), S_OK);  // in memory: journalled only
  EXPECT_FALSE(std::filesystem::exists(tree("settings")));
}

}  // namespace

// The stand-in's system runtime: path joins, variable expansion, real paths,
// directory reading and official variables.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "SimFiles.h"
#include "SimReset.h"
#include "ZYNEnv.h"
#include "ZYNSysDirectory.h"
#include "ZYNSysOfficialVariable.h"
#include "ZYNSysPath.h"
#include "ZynTempTree.h"

namespace {

// Checks path and directory services, partly on a real temporary tree and partly with simulated
// failures. Functions that fill a caller's variable are tested for what they leave there on
// failure: a refused join keeps the old path, while a failed real path or directory opening clears
// the result. Environment variables and official variables set here are removed again by the
// tests.
TEST(SysPath, MakePathPutsOneSeparatorAndRefusesWhatTheSystemCannotTake) {
  struct Case {
    const char *path, *name, *joined;
  } cases[] = {
      {"a", "b", "a/b"}, {"a/", "b", "a/b"}, {"a", "/b", "a/b"}, {"a/", "/b", "a/b"},
      {"", "b", "b"},    {"a", "", "a"},     {"", "", ""},       {"/", "b", "/b"},
  };
  for (const Case& c : cases) {
    ZYNUnicodeString path(c.path);
    EXPECT_EQ(ZYNMakePath(path, c.name), 0) << c.path << " + " << c.name;
    EXPECT_EQ(path.ToUTF8(), c.joined) << c.path << " + " << c.name;
  }
  ZYNUnicodeString base("dir");
  // The name alone already has the maximum length, so joining it to dir must be refused.
  EXPECT_LT(ZYNMakePath(base, ZYNUnicodeString(std::string(ZYNMaxPathLength, 'n'))), 0);
  // The explicit count of 3 keeps the embedded null in the string. A system call would stop
  // reading there and take another path.
  EXPECT_LT(ZYNMakePath(base, ZYNUnicodeString(std::u16string(u"a\0b", 3))), 0);
  EXPECT_EQ(base.ToUTF8(), "dir");
}

TEST(SysPath, ExpandStringReplacesSetVariablesOnly) {
  ZYNPutEnv("ZYNTEST_A", "alpha");
  ZYNPutEnv("ZYNTEST_REF", "$ZYNTEST_A");
  // Set but empty differs from unset: this one is replaced by nothing, so a${ZYNTEST_EMPTY}b gives
  // ab, while an unset name stays in the text as written.
  ZYNPutEnv("ZYNTEST_EMPTY", "");
  struct Case {
    const char *text, *expanded;
  } cases[] = {
      {"$ZYNTEST_A/x", "alpha/x"},
      {"${ZYNTEST_A}x", "alphax"},
      {"$ZYNTEST_REF", "$ZYNTEST_A"},  // values are not expanded again
      {"a${ZYNTEST_EMPTY}b", "ab"},
      {"$ZYNTEST_UNSET/x", "$ZYNTEST_UNSET/x"},
      {"${ZYNTEST_UNSET}", "${ZYNTEST_UNSET}"},
      {"${ZYNTEST_A", "${ZYNTEST_A"},
      {"$", "$"},
      {"${}", "${}"},
      {"cost $5", "cost $5"},
  };
  for (const Case& c : cases) EXPECT_EQ(ZYNExpandString(c.text).ToUTF8(), c.expanded) << c.text;
  // A null value unsets the variable, so later tests do not see it.
  ZYNPutEnv("ZYNTEST_A", nullptr);
  ZYNPutEnv("ZYNTEST_REF", nullptr);
  ZYNPutEnv("ZYNTEST_EMPTY", nullptr);
}

TEST(SysPath, RealPathResolvesExistingPathsOnly) {
  zyntest::TempTree tree;
  std::string a = tree.Dir("a");
  std::optional<ZYNUnicodeString> real;
  EXPECT_EQ(ZYNGetRealPath(ZYNUnicodeString(a + "/../a/."), real), 0);
  ASSERT_TRUE(real);
  EXPECT_EQ(real->ToUTF8(), a);
  // An empty path, a missing one and one with a 5000-character name all fail. The first also shows
  // that the value left by the earlier success is cleared.
  for (const std::string& bad : {std::string(), tree("missing"), a + "/" + std::string(5000, 'x')}) {
    EXPECT_LT(ZYNGetRealPath(ZYNUnicodeString(bad), real), 0);
    EXPECT_FALSE(real);
  }
}

TEST(SysDirectory, ReadsEveryEntryThenTheEnd) {
  zyntest::TempTree tree;
  std::string d = tree.Dir("d");
  tree.File("d/f.txt");
  tree.Dir("d/sub");
  ZYNDirectoryStream* dir = nullptr;
  ASSERT_EQ(ZYNOpenDirectory(ZYNUnicodeString(d), &dir), S_OK);
  // A set, because directory entries come in no fixed order.
  std::set<std::string> names;
  ZYNUnicodeString name;
  HRESULT hr;
  while ((hr = ZYNReadDirectory(dir, name)) == S_OK) names.insert(name.ToUTF8());
  // S_FALSE marks the normal end, and E_FAIL a read error. The loop stops on both, so the last
  // result has to be checked.
  EXPECT_EQ(hr, S_FALSE);
  EXPECT_EQ(names, (std::set<std::string>{".", "..", "f.txt", "sub"}));
  EXPECT_EQ(ZYNCloseDirectory(dir), S_OK);

  EXPECT_EQ(ZYNOpenDirectory(ZYNUnicodeString(tree("d/f.txt")), &dir), E_FAIL);
  EXPECT_EQ(dir, nullptr);
  EXPECT_EQ(ZYNOpenDirectory(ZYNUnicodeString(tree("missing")), &dir), E_FAIL);

  // Opening still works and one entry can be read; the second read fails. This shows an error
  // partway through is not taken for the end.
  sim::files::FailReadAfter(d, 1);
  ASSERT_EQ(ZYNOpenDirectory(ZYNUnicodeString(d), &dir), S_OK);
  EXPECT_EQ(ZYNReadDirectory(dir, name), S_OK);
  EXPECT_EQ(ZYNReadDirectory(dir, name), E_FAIL);
  ZYNCloseDirectory(dir);
}

TEST(SysOfficialVariable, DefinedUntilReset) {
  EXPECT_TRUE(ZYNGetOfficialVariable("ZYNInstallPath").IsNull());
  // The list comes back as one text, separator included, and is not split.
  sim::files::SetOfficialVariable("ZYNInstallPath", "/opt/one;/opt/two");
  EXPECT_EQ(ZYNGetOfficialVariable("ZYNInstallPath").ToUTF8(), "/opt/one;/opt/two");
  EXPECT_TRUE(ZYNGetOfficialVariable(nullptr).IsNull());
  sim::Reset();
  EXPECT_TRUE(ZYNGetOfficialVariable("ZYNInstallPath").IsNull());
}

}  // namespace

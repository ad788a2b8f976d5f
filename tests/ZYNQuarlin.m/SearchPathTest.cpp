// Search paths, directory and file values over a temporary folder tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SimFiles.h"
#include "SimReset.h"
#include "ZYNDrwConcatenationPath.h"
#include "ZYNDrwDirectory.h"
#include "ZYNDrwFile.h"
#include "ZYNEnv.h"
#include "ZYNListValZYNDrwDirectory.h"
#include "ZYNListValZYNDrwFile.h"
#include "ZynTempTree.h"
#include "ZynTest.h"

namespace {

using Strings = std::vector<std::string>;

// Turns a platform string into UTF-8 text, which the test macros can compare with literals and
// print when a check fails.
std::string Text(const ZYNUnicodeString& s) { return s.ToUTF8(); }

// Keeps the order of the list, unlike SortedFilePaths: the order of a search path's entries is
// part of what is tested. A directory with an empty path comes out as "".
Strings DirectoryPaths(const ZYNListValZYNDrwDirectory& list) {
  Strings out;
  for (const ZYNDrwDirectory& d : list) out.push_back(Text(d.GetPath()));
  return out;
}

// Full paths, sorted: the system lists entries in an order of its own.
Strings SortedFilePaths(const ZYNListValZYNDrwFile& list) {
  Strings out;
  for (const ZYNDrwFile& f : list) out.push_back(Text(f.GetPath()));
  std::sort(out.begin(), out.end());
  return out;
}

class SearchPath : public ::testing::Test {
 protected:
  // The environment belongs to the whole process, so variables set by one test are cleared here
  // before the next test runs.
  void TearDown() override {
    ZYNPutEnv("ZYNTEST_ROOT", nullptr);
    ZYNPutEnv("ZYNTEST_SUB", nullptr);
  }
  zyntest::TempTree tree;
};

TEST_F(SearchPath, EveryEntryGivesOneDirectoryAndEmptyEntriesNameNone) {
  std::string a = tree.Dir("a"), b = tree.Dir("b");
  // A text gives one entry more than it has separators, so ";" stands for two empty entries and a
  // + ";" for a and an empty one. The empty text is the exception: it gives no entry at all, not
  // one empty entry. An entry made of blanks counts as empty.
  struct Case {
    std::string text;
    Strings paths;
  } cases[] = {
      {a + ";;" + b, {a, "", b}}, {a + ";", {a, ""}}, {";", {"", ""}}, {"  ;" + b, {"", b}}, {a, {a}}, {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ZYNListValZYNDrwDirectory dirs;
    // If the list were appended to instead of emptied, this element would stand in front of the
    // expected ones and the comparison below would fail in each case.
    dirs.Append(ZYNDrwDirectory());  // emptied first
    ZYNDrwConcatenationPath(ZYNUnicodeString(c.text)).GetDirectories("", &dirs);
    EXPECT_EQ(DirectoryPaths(dirs), c.paths);
    for (const ZYNDrwDirectory& d : dirs)
      if (d.GetPath().IsNull()) {
        EXPECT_FALSE(d.Exist());
      }
  }
  // An empty entry is ordinary input, not a failed resolution.
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(SearchPath, EntriesLoseBlanksHaveVariablesExpandedAndAreResolved) {
  std::string a = tree.Dir("a");
  tree.Dir("a/sub");
  // The link leads to a, so the case that names it expects the path of a: links are replaced by
  // their target. The comparisons hold because tree.Dir gives a path that is already in resolved
  // form.
  std::filesystem::create_directory_symlink(a, tree("link"));
  ZYNPutEnv("ZYNTEST_ROOT", tree().c_str());
  ZYNPutEnv("ZYNTEST_SUB", "sub");
  struct Case {
    // The rows cover blanks around the text, both spellings of a variable, "." and ".." parts and
    // a link. The last row does the same to the sub-path: " ${ZYNTEST_SUB} " is trimmed and
    // expanded to "sub" before it is joined to the directory.
    std::string path, subPath, expected;
  } cases[] = {
      {"  " + a + "  ", "", a},
      {"${ZYNTEST_ROOT}/a", "", a},
      {"$ZYNTEST_ROOT/./a/../a", "", a},
      {tree("link"), "", a},
      {" $ZYNTEST_ROOT/a ", " ${ZYNTEST_SUB} ", a + "/sub"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path + " | " + c.subPath);
    ZYNDrwDirectory d(ZYNUnicodeString(c.path), ZYNUnicodeString(c.subPath));
    EXPECT_EQ(Text(d.GetPath()), c.expected);
    EXPECT_TRUE(d.Exist());
  }
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(SearchPath, UnresolvablePathsKeepTheirExpandedFormAfterAnAssertion) {
  std::string missing = tree("missing");
  // A variable without a value is left in the text as it is written, which is why the loop expects
  // the very string it passed in.
  std::string undefined = "$ZYNTEST_UNDEFINED_VARIABLE/a";
  for (const std::string& path : {missing, undefined}) {
    SCOPED_TRACE(path.substr(0, 80));
    // Cleared in each turn so that the count of one belongs to the constructor below: the path is
    // resolved there, before anything is asked of the object.
    sim::Journal::Clear();
    ZYNDrwDirectory d(ZYNUnicodeString(path), "");
    EXPECT_EQ(zyntest::FalseAssertions(), 1);
    EXPECT_EQ(Text(d.GetPath()), path);
    EXPECT_FALSE(d.Exist());
    ZYNListValZYNDrwFile files;
    // An entry put in beforehand shows that GetFiles empties the list even when it has no
    // directory to read. S_FALSE tells the caller of this case without being an error code.
    files.Append(ZYNDrwFile("x", "", "stale"));
    EXPECT_EQ(d.GetFiles(&files, ""), S_FALSE);
    EXPECT_EQ(files.Size(), 0);
  }

  // Too long for the system: no directory, and no crash.
  ZYNDrwDirectory tooLong(ZYNUnicodeString(tree() + "/" + std::string(5000, 'x')), "sub");
  EXPECT_FALSE(tooLong.Exist());
  ZYNListValZYNDrwFile files;
  EXPECT_EQ(tooLong.GetFiles(&files, ""), S_FALSE);
  EXPECT_EQ(files.Size(), 0);

  // A resolution that succeeds without giving a path.
  std::string a = tree.Dir("a");
  sim::files::RealPathGivesNothing(a);
  // Earlier parts of the test have left assertions in the journal. Clearing it ties the next count
  // to the constructor below.
  sim::Journal::Clear();
  ZYNDrwDirectory d(ZYNUnicodeString(a + "/."), "");
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
  // The final "/." shows which text was kept: a path that had been resolved would read just a, as
  // in the test of resolved entries.
  EXPECT_EQ(Text(d.GetPath()), a + "/.");
}

TEST_F(SearchPath, AJoinBeyondTheLongestPathGivesAnEmptyPath) {
  // The sub-path alone has 4100 characters, so the join fails before there is a path to resolve.
  // The result is empty rather than cut off, since a shortened path could name some other
  // directory.
  ZYNDrwDirectory d(ZYNUnicodeString(tree.Dir("a")), ZYNUnicodeString(std::string(4100, 's')));
  EXPECT_TRUE(d.GetPath().IsNull());
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
  EXPECT_FALSE(d.Exist());
  ZYNDrwFile f(ZYNUnicodeString(tree()), ZYNUnicodeString(std::string(4080, 's')), ZYNUnicodeString("name.txt"));
  // Clearing after the construction shows that a file joins its parts when GetPath is called,
  // whereas a directory settles its path in the constructor.
  sim::Journal::Clear();
  EXPECT_TRUE(f.GetPath().IsNull());
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
  // The relative path leaves out the root: 4080 characters of sub-path and 9 of "/name.txt" make
  // 4089, which still fits. Adding the root is what takes the full path over the limit.
  EXPECT_FALSE(f.GetRelativePath().IsNull());
}

// An empty entry must never stand for the process's current directory, which
// here holds everything the lookups ask for.
TEST_F(SearchPath, EmptyEntriesNeverLookInTheCurrentDirectory) {
  std::string a = tree.Dir("a");
  tree.File("a/sub/kept.txt");
  // This file lies where the bare relative path "sub" leads from the current directory. A lookup
  // that joined an empty entry with "sub" and searched the result would list foreign.txt.
  tree.File("cwd/sub/foreign.txt");
  tree.Dir("cwd/VBScript/FrameTitleBlock");
  tree.ChangeTo("cwd");

  // The empty entry stands in the middle, at the end, at the start and, in the last text, as a
  // lone blank. The first text also names a twice, and kept.txt is still expected once.
  for (const std::string& text : {a + ";;" + a, a + ";", ";" + a, " ;" + a}) {
    SCOPED_TRACE(text);
    ZYNListValZYNDrwFile files;
    EXPECT_EQ(ZYNDrwConcatenationPath(ZYNUnicodeString(text)).GetFiles("sub", &files, ".txt"), S_OK);
    EXPECT_EQ(SortedFilePaths(files), Strings{a + "/sub/kept.txt"});

    ZYNListValZYNDrwDirectory dirs;
    ZYNDrwConcatenationPath(ZYNUnicodeString(text)).GetDirectories("sub", &dirs);
    // An empty entry stays empty although a sub-path is given with it. It keeps its place in the
    // list but has no path, does not exist and yields no files.
    for (const ZYNDrwDirectory& d : dirs)
      if (Text(d.GetPath()) != a + "/sub") {
        EXPECT_TRUE(d.GetPath().IsNull());
        EXPECT_FALSE(d.Exist());
        ZYNListValZYNDrwFile none;
        EXPECT_EQ(d.GetFiles(&none, ""), S_FALSE);
      }
  }

  // Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on ";" + s + ";".
  std::string invalidOnly = ";";
  invalidOnly.append(tree("nowhere")).append(";");
  ZYNDrwConcatenationPath scripts{ZYNUnicodeString(invalidOnly)};
  // Text put behind an empty entry would give "VBScript/FrameTitleBlock", which does exist under
  // the current directory. The entry would then survive the removal below, so the empty result
  // proves that it was left empty.
  scripts.AppendToPaths("VBScript/FrameTitleBlock");
  scripts.RemoveInvalidDirectories();
  EXPECT_EQ(Text(scripts.GetConcatenationPath()), "");
}

TEST_F(SearchPath, AppendingAndRemovingInvalidDirectoriesRebuildTheText) {
  std::string i1 = tree.Dir("i1"), i2 = tree.Dir("i2"), i3 = tree.Dir("i3");
  tree.Dir("i1/VBScript/FrameTitleBlock");
  tree.Dir("i3/VBScript/FrameTitleBlock");
  ZYNUnicodeString sub("VBScript/FrameTitleBlock");

  ZYNDrwConcatenationPath path(ZYNUnicodeString(" " + i1 + " ;" + i2 + ";;" + i3));
  // Appending works on the text alone: the entry of i2 gets the sub-path although no such folder
  // exists there, and the empty entry between ";;" stays as it is.
  path.AppendToPaths(sub);
  EXPECT_EQ(Text(path.GetConcatenationPath()),
            i1 + "/" + Text(sub) + ";" + i2 + "/" + Text(sub) + ";;" + i3 + "/" + Text(sub));
  // Of the four entries, i2 goes because it lacks the folder and the empty one because it names no
  // directory. The separators are rebuilt with them, so no ";;" is left behind.
  path.RemoveInvalidDirectories();
  EXPECT_EQ(Text(path.GetConcatenationPath()), i1 + "/" + Text(sub) + ";" + i3 + "/" + Text(sub));

  ZYNDrwConcatenationPath none(ZYNUnicodeString(i2 + ";" + tree("missing")));
  none.AppendToPaths(sub);
  none.RemoveInvalidDirectories();
  EXPECT_EQ(Text(none.GetConcatenationPath()), "");

  ZYNListValZYNDrwDirectory dirs;
  dirs.Append(ZYNDrwDirectory(ZYNUnicodeString(i3), ""));
  // No folder x was created in i1, and yet the entry is taken over: SetDirectories writes the
  // paths in list order without asking whether they exist. Dropping them is left to
  // RemoveInvalidDirectories.
  dirs.Append(ZYNDrwDirectory(ZYNUnicodeString(i1), "x"));
  path.SetDirectories(dirs);
  EXPECT_EQ(Text(path.GetConcatenationPath()), i3 + ";" + i1 + "/x");
  path.SetDirectories(ZYNListValZYNDrwDirectory());
  EXPECT_EQ(Text(path.GetConcatenationPath()), "");
}

TEST_F(SearchPath, EachRelativeFileOnceAndTheFirstDirectoryWins) {
  std::string d1 = tree.Dir("d1"), d2 = tree.Dir("d2"), d3 = tree.Dir("d3");
  tree.File("d1/std/same.txt");
  tree.File("d2/std/same.txt");
  tree.File("d2/std/only2.txt");
  tree.File("d1/std/Case.txt");
  tree.File("d2/std/case.txt");  // another file on this file system
  tree.File("d3/std/same.txt");
  // The extension starts at the last dot, so this name has ".bak" and is left out when ".txt" is
  // asked for. The next one is left out because extensions are compared with their case.
  tree.File("d1/std/drop.txt.bak");
  tree.File("d1/std/upper.TXT");
  tree.Dir("d2/std/folder.txt");  // entries are files and sub-directories alike
  tree.File("d2/top.txt");        // not in the sub-path

  ZYNDrwConcatenationPath path(ZYNUnicodeString(d1 + ";" + tree("missing") + ";" + d2 + ";" + d3));
  ZYNListValZYNDrwFile files;
  files.Append(ZYNDrwFile("x", "", "stale"));
  EXPECT_EQ(path.GetFiles("std", &files, ".txt"), S_OK);
  // The missing directory is no failure: only its real path is reported.
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
  // The file same.txt lies in three directories and is taken from d1, the first of them. Case.txt
  // and case.txt are two relative paths, so both stay.
  EXPECT_EQ(SortedFilePaths(files), (Strings{d1 + "/std/Case.txt", d1 + "/std/same.txt", d2 + "/std/case.txt",
                                             d2 + "/std/folder.txt", d2 + "/std/only2.txt"}));
  // The sub-path stays a part of the relative path. It is this path, without the directory of the
  // search path, by which duplicates are recognised.
  for (const ZYNDrwFile& f : files) EXPECT_EQ(Text(f.GetRelativePath()), "std/" + Text(f.GetFileName()));

  // Without an extension every entry is taken.
  EXPECT_EQ(path.GetFiles("std", &files, ""), S_OK);
  // The five entries from before are joined by drop.txt.bak and upper.TXT. A list that was not
  // emptied between the calls would hold twelve.
  EXPECT_EQ(files.Size(), 7);

  sim::Journal::Clear();
  EXPECT_EQ(path.GetFiles("std", nullptr, ".txt"), E_UNEXPECTED);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
}

TEST_F(SearchPath, NamesWithoutExtensionHaveTheExtensionDot) {
  std::string d = tree.Dir("d");
  tree.File("d/README");
  tree.File("d/notes.txt");
  tree.File("d/trailing.");
  ZYNListValZYNDrwFile files;
  // A lone dot asks for names without an extension and takes both README and "trailing.". The
  // empty string is a different request, which turns the filter off.
  EXPECT_EQ(ZYNDrwDirectory(ZYNUnicodeString(d), "").GetFiles(&files, "."), S_OK);
  EXPECT_EQ(SortedFilePaths(files), (Strings{d + "/README", d + "/trailing."}));
}

TEST_F(SearchPath, ADirectoryThatCannotBeOpenedOrReadGivesNoPartialList) {
  std::string d1 = tree.Dir("d1"), d2 = tree.Dir("d2");
  for (int i = 0; i < 5; ++i) tree.File("d1/f" + std::to_string(i) + ".txt");
  tree.File("d2/g.txt");
  // Built before a fault is set, so its path is resolved. The faults below then act on the calls
  // of Exist and GetFiles, which go to the system anew.
  ZYNDrwDirectory dir(ZYNUnicodeString(d1), "");
  ZYNListValZYNDrwFile files;

  // Three of the five entries can be read before the failure. They are dropped again, so a caller
  // never takes part of a directory for the whole of it.
  sim::files::FailReadAfter(d1, 3);
  EXPECT_EQ(dir.GetFiles(&files, ""), E_FAIL);
  EXPECT_EQ(files.Size(), 0);

  // Exists (the first open) but cannot be opened for the listing.
  sim::Reset();
  sim::files::FailOpen(d1, 1);
  EXPECT_EQ(dir.GetFiles(&files, ""), E_FAIL);
  EXPECT_EQ(files.Size(), 0);

  // Along a search path the failing directory is skipped after an assertion.
  sim::Reset();
  sim::files::FailReadAfter(d1, 3);
  // One unreadable directory does not spoil the search: the result is S_OK with the files of d2,
  // and the assertion is the sole trace of d1.
  EXPECT_EQ(ZYNDrwConcatenationPath(ZYNUnicodeString(d1 + ";" + d2)).GetFiles("", &files, ".txt"), S_OK);
  EXPECT_EQ(SortedFilePaths(files), Strings{d2 + "/g.txt"});
  EXPECT_EQ(zyntest::FalseAssertions(), 1);

  // A directory that cannot be opened at all does not exist for the lookups.
  sim::Reset();
  sim::files::FailOpen(d1);
  EXPECT_FALSE(dir.Exist());
  EXPECT_EQ(dir.GetFiles(&files, ""), S_FALSE);

  // The directory still cannot be opened, which gave S_FALSE just above. The other result here
  // shows that the list pointer is checked before the directory is looked at.
  EXPECT_EQ(dir.GetFiles(nullptr, ""), E_UNEXPECTED);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
}

TEST(DrwFile, NamesAndJoins) {
  struct Case {
    // The name is split at its last dot, and the dot goes to the extension. Base name and
    // extension together give the name again, except for README, where a lone "." marks that there
    // is no dot to split at.
    const char *name, *extension, *base;
  } cases[] = {
      {"a.txt", ".txt", "a"}, {"a.txt.bak", ".bak", "a.txt"}, {"README", ".", "README"}, {".hidden", ".hidden", ""},
      {"a.", ".", "a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZYNDrwFile f("/root", "sub", c.name);
    EXPECT_EQ(Text(f.GetExtension()), c.extension);
    EXPECT_EQ(Text(f.GetBaseName()), c.base);
    EXPECT_EQ(Text(f.GetFileName()), c.name);
    EXPECT_EQ(Text(f.GetPath()), std::string("/root/sub/") + c.name);
    EXPECT_EQ(Text(f.GetDirectory()), "/root/sub");
    EXPECT_EQ(Text(f.GetRelativePath()), std::string("sub/") + c.name);
  }
  // With an empty sub-path no separator is added for it, so there is neither "/root//x.txt" nor a
  // relative path that starts with a slash.
  ZYNDrwFile top("/root", "", "x.txt");
  EXPECT_EQ(Text(top.GetPath()), "/root/x.txt");
  EXPECT_EQ(Text(top.GetRelativePath()), "x.txt");
  EXPECT_TRUE(ZYNDrwFile().IsNull());
  EXPECT_TRUE(ZYNDrwFile("/root", "sub", "").IsNull());
  EXPECT_FALSE(top.IsNull());
  EXPECT_TRUE(ZYNDrwDirectory().IsNull());
  EXPECT_FALSE(ZYNDrwDirectory().Exist());
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST(DrwFile, EqualityIsByExactRelativePathAndTheOrderIsCaseBlindButTotal) {
  // The two differ in their directory alone and count as the same file. This equality is what lets
  // a search path hide a file behind one of an earlier directory.
  ZYNDrwFile first("/one", "s", "a.txt"), second("/two", "s", "a.txt");
  EXPECT_TRUE(first == second);
  EXPECT_FALSE(first != second);
  EXPECT_EQ(first.SortCompare(second), 0);
  EXPECT_FALSE(first < second || first > second);

  // Names differing only in case: distinct files, and ordered one way.
  ZYNDrwFile upper("/d", "s", "A.txt"), lower("/d", "s", "a.txt");
  EXPECT_FALSE(upper == lower);
  EXPECT_TRUE(upper != lower);
  // The order must not call two files equal that == tells apart, so a difference in case alone
  // still has to decide it, and in opposite ways for the two directions.
  EXPECT_NE(upper.SortCompare(lower), 0);
  EXPECT_EQ(upper.SortCompare(lower), -lower.SortCompare(upper));
  EXPECT_NE(upper < lower, lower < upper);
  EXPECT_EQ(upper<lower, lower> upper);

  // Sorting follows the lower-case names, whatever the case of each.
  ZYNListValZYNDrwFile list;
  for (const char* name : {"beta.txt", "Gamma.txt", "alpha.txt", "Beta2.txt", "Alpha0.txt"})
    list.Append(ZYNDrwFile("/d", "", name));
  std::sort(list.begin(), list.end());
  Strings names;
  for (const ZYNDrwFile& f : list) names.push_back(Text(f.GetFileName()));
  // In lower case the dot sorts before "0", so alpha.txt precedes Alpha0.txt. A plain byte order
  // would put the three names with capitals first.
  EXPECT_EQ(names, (Strings{"alpha.txt", "Alpha0.txt", "beta.txt", "Beta2.txt", "Gamma.txt"}));

  // The list's search and duplicate removal use the same equality.
  list.Append(ZYNDrwFile("/other", "", "beta.txt"));
  list.Append(ZYNDrwFile("/other", "", "BETA.txt"));
  // Positions count from 1, and the search gives the first match: the beta.txt of the sorted part,
  // not the one appended in sixth place.
  EXPECT_EQ(list.Locate(ZYNDrwFile("/x", "", "beta.txt")), 3);
  // Of the seven entries the second beta.txt goes, although its directory differs. BETA.txt stays,
  // because equality regards case.
  EXPECT_EQ(list.RemoveDuplicates(), 1);
  EXPECT_EQ(list.Size(), 6);
}

TEST(DrwDirectory, EqualityAndOrderOnTheSubPath) {
  // The first argument is empty in all four, so the comparisons rest on the sub-path. They follow
  // the rules of files: exact equality, and an order in which case decides between otherwise equal
  // names.
  ZYNDrwDirectory a("", "Sub"), b("", "Sub"), c("", "sub"), d("", "tail");
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a == c);
  EXPECT_TRUE(a != c);
  EXPECT_NE(a < c, c < a);
  EXPECT_EQ(a<c, c> a);
  EXPECT_TRUE(c < d && a < d && d > a);
  EXPECT_FALSE(a < b || a > b);
}

}  // namespace

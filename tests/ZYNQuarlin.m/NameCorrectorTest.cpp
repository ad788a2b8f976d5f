// A row of name corrections (the sheets of one commit) against one index:
// each sheet must end with the name it would get from correcting the sheets
// one by one, after the previous ones were renamed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SimDrafting.h"
#include "SimJournal.h"
#include "SimKnowledge.h"
#include "SimSettings.h"
#include "ZYNIAlias.h"
#include "ZYNISheet.h"
#include "ZYNQrlNameCorrector.h"
#include "ZYNQrlNamingToolbox.h"
#include "ZynTest.h"

namespace {

using sim::Object;
using namespace sim::drafting;

struct Row {
  const char* name;
  int code;
  int caseOn;
  std::vector<std::string> sheets;
  std::vector<int> renamed;  // positions in `sheets`, in commit order
  std::vector<std::string> expected;
};

struct Outcome {
  std::vector<std::string> names;
  std::vector<HRESULT> answers;
  std::size_t boxes = 0;
};

ZYNPathElement* PathOf(Object& drawing, Object* sheet) {
  auto* path = new ZYNPathElement(&drawing);
  path->AddChildElement(sheet);
  return path;
}

Object* Sheet(Object& drawing, const std::string& name) {
  Object* sheet = AddSheet(drawing, name);
  sim::knowledge::SetAlias(*sheet, name);
  return sheet;
}

std::string Alias(Object* sheet) { return ZYNIAlias_var(static_cast<ZYNBaseUnknown*>(sheet))->GetAlias().ToUTF8(); }

// Renames the row's sheets of a fresh drawing, through one corrector or
// through the toolbox one sheet at a time.
Outcome Commit(const Row& row, bool oneCorrector) {
  sim::Journal::Clear();
  sim::Ref<Object> drawing = NewDrawing("Drawing1");
  std::vector<Object*> sheets;
  for (const std::string& name : row.sheets) sheets.push_back(Sheet(*drawing, name));
  ZYNQrlNameCorrector corrector;
  Outcome out;
  for (int position : row.renamed) {
    Object* sheet = sheets[static_cast<std::size_t>(position)];
    ZYNPathElement* path = PathOf(*drawing, sheet);
    ZYNUnicodeString name(row.name);
    out.answers.push_back(oneCorrector ? corrector.Correct(path, name)
                                       : ZYNQrlNamingToolbox::RetrieveCorrectedName(path, name));
    path->Release();
    ZYNIAlias_var(static_cast<ZYNBaseUnknown*>(sheet))->SetAlias(name);
  }
  for (Object* sheet : sheets) out.names.push_back(Alias(sheet));
  out.boxes = sim::Journal::Of("notify").size();
  return out;
}

class NameCorrector : public ::testing::Test {
 protected:
  NameCorrector() { sim::settings::SetInt("DraftingOptions", "SheetNameUnicitySetting", 1); }
};

TEST_F(NameCorrector, RowEndsAsOneByOneCorrections) {
  const std::string fullWidthOne = "A\xEF\xBC\x8E\xEF\xBC\x91";  // "A", full-width stop and one
  const Row rows[] = {
      // Every sheet of the drawing takes the common name in turn.
      {"Main", 0, 0, {"Sheet.1", "Sheet.2", "Sheet.3", "Sheet.4"}, {0, 1, 2, 3},
       {"Main", "Main.1", "Main.2", "Main.3"}},
      // A numbered name given up by a later sheet is taken again.
      {"A", 0, 0, {"A", "P", "A.1", "Q"}, {1, 3, 2}, {"A", "A.2", "A.1", "A.3"}},
      {"A", 1, 1, {"A", "P", "A.1", "Q"}, {1, 3, 2}, {"A", "A.2", "A.1", "A.3"}},
      // Own names are free for the sheet itself.
      {"X", 0, 0, {"X.1", "X.2", "X"}, {0, 1}, {"X.1", "X.2", "X"}},
      // The collating order reads full-width digits as digits; the exact rule does not.
      {"A", 0, 0, {"A", "P", fullWidthOne, "Q"}, {1, 3, 2}, {"A", "A.2", "A.1", "A.3"}},
      {"A", 1, 1, {"A", "P", fullWidthOne, "Q"}, {1, 3, 2}, {"A", "A.1", "A.3", "A.2"}},
      // Case counts only when asked.
      {"Name", 0, 0, {"NAME", "a", "b"}, {1, 2}, {"NAME", "Name.1", "Name.2"}},
      {"Name", 1, 1, {"NAME", "a", "b"}, {1, 2}, {"NAME", "Name", "Name.1"}},
      // Another base starts from 1 again.
      {"B.7", 0, 0, {"B", "B.1", "c", "d"}, {2, 3}, {"B", "B.1", "B.7", "B.2"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.name) + " code " + std::to_string(row.code) + " over " + row.sheets[2]);
    sim::settings::SetInt("DraftingOptions", "DistinguishCodeInUnicitySetting", row.code);
    sim::settings::SetInt("DraftingOptions", "DistinguishCaseInUnicitySetting", row.caseOn);
    const Outcome alone = Commit(row, false);
    const Outcome shared = Commit(row, true);
    EXPECT_EQ(alone.names, row.expected);
    EXPECT_EQ(shared.names, alone.names);
    EXPECT_EQ(shared.answers, alone.answers);
    EXPECT_EQ(shared.boxes, alone.boxes);
  }
}

TEST_F(NameCorrector, SheetsOfTwoDrawingsAreCorrectedApart) {
  sim::Ref<Object> first = NewDrawing("Drawing1");
  sim::Ref<Object> second = NewDrawing("Drawing2");
  std::vector<Object*> sheets = {Sheet(*first, "S1"), Sheet(*second, "S1"), Sheet(*first, "S2"),
                                 Sheet(*second, "S2")};
  std::vector<Object*> drawings = {first.get(), second.get(), first.get(), second.get()};
  ZYNQrlNameCorrector corrector;
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    ZYNPathElement* path = PathOf(*drawings[i], sheets[i]);
    ZYNUnicodeString name("Main");
    corrector.Correct(path, name);
    path->Release();
    ZYNIAlias_var(static_cast<ZYNBaseUnknown*>(sheets[i]))->SetAlias(name);
  }
  std::vector<std::string> names;
  for (Object* sheet : sheets) names.push_back(Alias(sheet));
  EXPECT_EQ(names, (std::vector<std::string>{"Main", "Main", "Main.1", "Main.1"}));
}

TEST_F(NameCorrector, NoPathAndUnicityOff) {
  ZYNQrlNameCorrector corrector;
  ZYNUnicodeString name("Main");
  EXPECT_EQ(corrector.Correct(nullptr, name), E_UNEXPECTED);
  sim::Ref<Object> drawing = NewDrawing("Drawing1");
  Sheet(*drawing, "Main");
  Object* other = Sheet(*drawing, "Other");
  sim::settings::SetInt("DraftingOptions", "SheetNameUnicitySetting", 0);
  ZYNPathElement* path = PathOf(*drawing, other);
  EXPECT_EQ(corrector.Correct(path, name), S_OK);
  EXPECT_EQ(name.ToUTF8(), "Main");
  path->Release();
}

}  // namespace

// Generative view styles of a drawing: embedded, unused and XML styles by
// name, deletion, clean-up and update of embedded styles, and display names
// sorted for a list.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "SimDialog.h"
#include "SimDrafting.h"
#include "SimFrame.h"
#include "SimGenerativeStyles.h"
#include "SimJournal.h"
#include "SimReset.h"
#include "SimWorkingContext.h"
#include "ZYNDbsGVSToolbox.h"
#include "ZynTempTree.h"
#include "ZynTest.h"

namespace {

using sim::Object;
using sim::Ref;

std::vector<std::string> Texts(const ZYNListValZYNUnicodeString& list) {
  std::vector<std::string> out;
  for (const auto& s : list) out.push_back(s.ToUTF8());
  return out;
}

ZYNListValZYNUnicodeString Names(const std::vector<std::string>& texts) {
  ZYNListValZYNUnicodeString list;
  for (const auto& t : texts) list.Append(ZYNUnicodeString(t));
  return list;
}

std::vector<std::string> Journalled(const std::string& channel, const std::string& field) {
  std::vector<std::string> out;
  for (const auto& e : sim::Journal::Of(channel)) out.push_back(e[field]);
  return out;
}

// A drawing with two views on a sheet and three embedded styles: "Sty1" used
// by the front view, "Sty2" by the top view's generated result, "Spare" by
// nothing. The drawing is the current editor's.
class GVSToolboxTest : public ::testing::Test {
 public:
  GVSToolboxTest() : drawing(sim::drafting::NewDrawing()) {
    Object* sheet = sim::drafting::AddSheet(*drawing, "Sheet.1");
    front = sim::drafting::AddView(*sheet, "Front");
    top = sim::drafting::AddView(*sheet, "Top", ZYNDrwViewTop);
    sim::gvs::MakeOverloadOwner(*front);
    sim::gvs::MakeOverloadOwner(*top);
    hlr = sim::gvs::NewHlrViewOf(*top);
    sty1 = sim::gvs::AddEmbeddedStyle(*drawing, "Sty1");
    sty2 = sim::gvs::AddEmbeddedStyle(*drawing, "Sty2");
    spare = sim::gvs::AddEmbeddedStyle(*drawing, "Spare");
    sim::gvs::UseStyle(*sty1, *front);
    sim::gvs::UseStyle(*sty2, *hlr);
    manager = sim::gvs::ManagerOf(*drawing);
    ZYNFrmEditor* editor = sim::frame::NewCurrentEditor();
    editor->GetUIActiveObject() = sim::drafting::PathOf({drawing.get()});
  }

  ZYNIDrawing_var Drawing() const { return ZYNIDrawing_var(drawing.get()); }
  std::vector<std::string> Embedded() {
    std::vector<std::string> out;
    for (const auto& s : manager->embedded) out.push_back(s->name);
    return out;
  }

  Ref<Object> drawing;
  Object* front = nullptr;
  Object* top = nullptr;
  Ref<Object> hlr;
  Object* sty1 = nullptr;
  Object* sty2 = nullptr;
  Object* spare = nullptr;
  sim::gvs::ManagerFacet* manager = nullptr;
};

TEST_F(GVSToolboxTest, ListsEmbeddedAndUnusedStylesIntoEmptiedLists) {
  ZYNListValZYNUnicodeString names = Names({"stale"});
  EXPECT_EQ(ZYNDbsGVSToolbox::GetEmbeddedGVS(Drawing(), names), S_OK);
  EXPECT_EQ(Texts(names), (std::vector<std::string>{"Sty1", "Sty2", "Spare"}));
  EXPECT_EQ(ZYNDbsGVSToolbox::GetUnusedEmbeddedGVS(Drawing(), names), S_OK);
  EXPECT_EQ(Texts(names), (std::vector<std::string>{"Spare"}));
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(GVSToolboxTest, AStyleWithoutPropertiesIsReportedAndSkipped) {
  Ref<Object> foreign = Object::Make("DftGVS");
  manager->embedded.insert(manager->embedded.begin() + 1, foreign);
  ZYNListValZYNUnicodeString names;
  EXPECT_EQ(ZYNDbsGVSToolbox::GetEmbeddedGVS(Drawing(), names), S_OK);
  EXPECT_EQ(Texts(names), (std::vector<std::string>{"Sty1", "Sty2", "Spare"}));
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
}

// Operations on a given drawing never fall back to the current one, and a
// drawing without a style manager answers E_UNEXPECTED.
TEST_F(GVSToolboxTest, MissingDrawingOrManagerAnswersUnexpected) {
  using Call = HRESULT (*)(const ZYNIDrawing_var&, ZYNListValZYNUnicodeString&);
  const struct {
    const char* name;
    Call call;
  } calls[] = {
      {"embedded",
       [](const ZYNIDrawing_var& d, ZYNListValZYNUnicodeString& n) { return ZYNDbsGVSToolbox::GetEmbeddedGVS(d, n); }},
      {"unused", [](const ZYNIDrawing_var& d,
                    ZYNListValZYNUnicodeString& n) { return ZYNDbsGVSToolbox::GetUnusedEmbeddedGVS(d, n); }},
      {"delete",
       [](const ZYNIDrawing_var& d, ZYNListValZYNUnicodeString&) {
         return ZYNDbsGVSToolbox::DeleteGVS(d, Names({"Sty1", "Spare"}));
       }},
      {"clean-up",
       [](const ZYNIDrawing_var& d, ZYNListValZYNUnicodeString&) { return ZYNDbsGVSToolbox::CleanUpGVS(d); }},
      {"update", [](const ZYNIDrawing_var& d,
                    ZYNListValZYNUnicodeString&) { return ZYNDbsGVSToolbox::UpdateGVS(d, Names({"Sty1"})); }},
  };
  Ref<Object> bare = sim::drafting::NewDrawing("Bare");
  for (const auto& c : calls) {
    SCOPED_TRACE(c.name);
    sim::Reset();
    ZYNListValZYNUnicodeString names = Names({"stale"});
    EXPECT_EQ(c.call(ZYNIDrawing_var(), names), E_UNEXPECTED);
    EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
    if (std::string(c.name) == "embedded" || std::string(c.name) == "unused") {
      EXPECT_EQ(names.Size(), 0);
    }

    sim::Reset();
    EXPECT_EQ(c.call(ZYNIDrawing_var(bare.get()), names), E_UNEXPECTED);
    EXPECT_EQ(zyntest::FalseAssertions(), 1);
    EXPECT_EQ(Embedded(), (std::vector<std::string>{"Sty1", "Sty2", "Spare"}));
    EXPECT_EQ(sim::Journal::Count("gvs.update"), 0);
  }
}

TEST_F(GVSToolboxTest, DeleteRemovesOnlyTheNamedStyles) {
  EXPECT_EQ(ZYNDbsGVSToolbox::DeleteGVS(Drawing(), Names({"Spare", "Sty1", "Nowhere"})), S_OK);
  EXPECT_EQ(Embedded(), (std::vector<std::string>{"Sty2"}));
  EXPECT_EQ(ZYNDbsGVSToolbox::DeleteGVS(Drawing(), Names({"Nowhere"})), S_OK);
  EXPECT_EQ(Embedded(), (std::vector<std::string>{"Sty2"}));
  EXPECT_TRUE(zyntest::Assertions().empty());
}

// A refused removal is reported and answered, after every other style has
// been tried.
TEST_F(GVSToolboxTest, AFailedRemovalIsAnsweredAfterTheWalk) {
  sty1->Get<sim::gvs::StyleFacet>()->removeAnswer = E_FAIL;
  EXPECT_EQ(ZYNDbsGVSToolbox::DeleteGVS(Drawing(), Names({"Sty1", "Sty2", "Spare"})), E_FAIL);
  EXPECT_EQ(Embedded(), (std::vector<std::string>{"Sty1"}));
  EXPECT_EQ(zyntest::FalseAssertions(), 1);

  sim::Reset();
  Object* other = sim::gvs::AddEmbeddedStyle(*drawing, "Other");
  Object* last = sim::gvs::AddEmbeddedStyle(*drawing, "Last");
  other->Get<sim::gvs::StyleFacet>()->removeAnswer = E_UNEXPECTED;
  last->Get<sim::gvs::StyleFacet>()->removeAnswer = E_FAIL;
  sim::gvs::AddEmbeddedStyle(*drawing, "Gone");
  // Every unused style is tried; the first failure is the answer.
  EXPECT_EQ(ZYNDbsGVSToolbox::CleanUpGVS(Drawing()), E_UNEXPECTED);
  EXPECT_EQ(Embedded(), (std::vector<std::string>{"Sty1", "Other", "Last"}));
  EXPECT_EQ(zyntest::FalseAssertions(), 2);
}

TEST_F(GVSToolboxTest, CleanUpRemovesEveryUnusedStyle) {
  sim::gvs::AddEmbeddedStyle(*drawing, "Spare2");
  EXPECT_EQ(ZYNDbsGVSToolbox::CleanUpGVS(Drawing()), S_OK);
  EXPECT_EQ(Embedded(), (std::vector<std::string>{"Sty1", "Sty2"}));
  EXPECT_EQ(Journalled("gvs.remove", "name"), (std::vector<std::string>{"Spare", "Spare2"}));
}

// Views update from their style; a generated result's view updates for it;
// users that are neither, or views without local changes, are left alone.
TEST_F(GVSToolboxTest, UpdateReachesTheViewsOfEachNamedStyle) {
  Object* sheet = drawing->Get<sim::drafting::DrawingFacet>()->sheets[0].get();
  Object* plain = sim::drafting::AddView(*sheet, "Plain");  // no overload owner
  Ref<Object> stranger = Object::Make("Stranger");
  sim::gvs::MakeOverloadOwner(*stranger);
  sim::gvs::UseStyle(*sty1, *plain);
  sim::gvs::UseStyle(*sty1, *stranger);
  sim::gvs::UseStyle(*sty1, *top);

  EXPECT_EQ(ZYNDbsGVSToolbox::UpdateGVS(Drawing(), Names({"Sty2", "Missing", "Sty1"})), S_OK);
  EXPECT_EQ(Journalled("gvs.update", "view"), (std::vector<std::string>{"Top", "Front", "Top"}));
  EXPECT_EQ(stranger->Get<sim::gvs::OverloadOwnerFacet>()->updates, 0);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);  // "Missing"
}

TEST_F(GVSToolboxTest, XmlStylesComeFromTheCurrentDrawingAndSkipBadFiles) {
  zyntest::TempTree tree;
  const std::string dir = tree.Dir("styles");
  auto write = [&](const std::string& name, const std::string& text) { std::ofstream(dir + "/" + name) << text; };
  write("a.xml", R"(<GenerativeViewStyle Name="Alpha"><Views/></GenerativeViewStyle>)");
  write("b.xml", R"(<GenerativeViewStyle Name="Broken"><Views></GenerativeViewStyle>)");
  write("c.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<GenerativeViewStyle Name=\"Vue \xC3\xA9t\xC3\xA9\"/>");
  write("d.txt", R"(<GenerativeViewStyle Name="NotAStyleFile"/>)");
  write("e.xml", R"(<Other Name="Nameless"/>)");
  write("f.xml", "");
  tree.Dir("styles/g.xml");  // cannot be read as a file
  manager->xmlDirectory = dir;

  // A drawing other than the current one is never asked.
  Ref<Object> other = sim::drafting::NewDrawing("Other");
  sim::gvs::AttachStyleManager(*other)->xmlDirectory = tree.Dir("empty");

  ZYNListValZYNUnicodeString names = Names({"stale"});
  EXPECT_EQ(ZYNDbsGVSToolbox::GetXMLGVS(names), S_OK);
  EXPECT_EQ(Texts(names), (std::vector<std::string>{"Alpha", "Vue \xC3\xA9t\xC3\xA9"}));
  const auto errors = sim::Journal::Of("gvs.xmlError");
  ASSERT_EQ(errors.size(), 4u);
  EXPECT_EQ(errors[0]["file"], dir + "/b.xml");
  EXPECT_FALSE(errors[0]["message"].empty());
  EXPECT_GT(std::stoi(errors[0]["offset"]), 0);
  EXPECT_EQ(errors[1]["file"], dir + "/e.xml");
  EXPECT_EQ(errors[2]["file"], dir + "/f.xml");
  EXPECT_EQ(errors[3]["file"], dir + "/g.xml");
  EXPECT_FALSE(errors[3]["message"].empty());

  sim::frame::SetCurrentEditor(nullptr);
  EXPECT_EQ(ZYNDbsGVSToolbox::GetXMLGVS(names), E_UNEXPECTED);
  EXPECT_EQ(names.Size(), 0);
}

struct SortCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> messages;  // key, text
  std::vector<std::string> names;
  std::vector<std::string> sortedNames;
  std::vector<std::string> displayNames;
  friend void PrintTo(const SortCase& c, std::ostream* os) { *os << c.name; }
};

class GVSSortTest : public ::testing::TestWithParam<SortCase> {};

TEST_P(GVSSortTest, SortsNamesByDisplayNameAndKeepsThePairsAligned) {
  const SortCase& c = GetParam();
  for (const auto& [key, text] : c.messages) sim::dialog::DefineMessage("ZYNQrlGVS", key, text);
  ZYNListValZYNUnicodeString names = Names(c.names);
  ZYNListValZYNUnicodeString display = Names({"stale"});
  EXPECT_EQ(ZYNDbsGVSToolbox::TranslateAndSortGVS(names, display), S_OK);
  EXPECT_EQ(Texts(names), c.sortedNames);
  EXPECT_EQ(Texts(display), c.displayNames);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GVSSortTest,
    ::testing::Values(SortCase{"messages order unlike names",
                               {{"A", "Zulu"}, {"B", "Mike"}, {"C", "Alpha"}},
                               {"A", "B", "C"},
                               {"C", "B", "A"},
                               {"Alpha", "Mike", "Zulu"}},
                      SortCase{"a name without message sorts by itself",
                               {{"Kilo", ""}, {"X", "Bravo"}, {"Y", "Yankee"}},
                               {"Y", "Kilo", "X"},
                               {"X", "Kilo", "Y"},
                               {"Bravo", "Kilo", "Yankee"}},
                      SortCase{"the empty name sorts by the no-style text",
                               {{"__NO_GENERATIVE_VIEW_STYLE__", "Nothing"}, {"P", "Plain"}, {"D", "Dense"}},
                               {"P", "", "D"},
                               {"D", "", "P"},
                               {"Dense", "Nothing", "Plain"}},
                      SortCase{"an empty no-style text gives an empty display name",
                               {{"__NO_GENERATIVE_VIEW_STYLE__", ""}, {"P", "Plain"}},
                               {"P", ""},
                               {"", "P"},
                               {"", "Plain"}},
                      SortCase{"non-ASCII names are exact keys",
                               {{"Vue \xC3\xA9t\xC3\xA9", "Summer"}, {"Vue ete", "Autumn"}},
                               {"Vue \xC3\xA9t\xC3\xA9", "Vue ete"},
                               {"Vue ete", "Vue \xC3\xA9t\xC3\xA9"},
                               {"Autumn", "Summer"}},
                      SortCase{"an empty list", {}, {}, {}, {}}),
    [](const auto& info) {
      std::string n = info.param.name;
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

}  // namespace

// Linked text templates of annotations: templates themselves, the cells of
// tables and the texts and tables of 2D symbols.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SimAnnotationSets.h"
#include "SimDraftingAvailability.h"
#include "ZYNQrlTextTemplateToolbox.h"
#include "ZynTest.h"

namespace {

using sim::Object;
using sim::Ref;
using Toolbox = ZYNQrlTextTemplateToolbox;

// Helpers are public: the cell set-ups of a table call them.
class TextTemplates : public ::testing::Test {
 public:
  // The fixture keeps a counted reference, so the raw pointer stays valid until the test ends,
  // even when the vector grows.
  Object* Make(const std::string& lateType) {
    objects.push_back(Object::Make(lateType));
    return objects.back().get();
  }
  // `linked` is what the link test hands out and `answer` is its result code; a test can therefore
  // give a positive flag together with a failure.
  Object* Template(unsigned char linked, HRESULT answer = S_OK) {
    Object* text = Make("DrwText");
    auto* facet = text->Add<sim::drafting::TextTemplateFacet>();
    facet->linked = linked;
    facet->answer = answer;
    return text;
  }
  // Gives the object through the parameter and the facet as result, since callers need both. Rows
  // and columns count from 1, and a cell that is not set stays empty.
  sim::drafting::TableFacet* Table(Object*& table, int rows, int columns) {
    table = Make("DrwTable");
    auto* facet = table->Add<sim::drafting::TableFacet>();
    facet->rows = rows;
    facet->columns = columns;
    return facet;
  }
  // A symbol whose annotation set holds the members.
  sim::drafting::AnnotationSetFacet* Symbol(Object*& symbol, const std::vector<Object*>& members) {
    // Both facets are needed: the symbol facet lets the toolbox recognise the object, and the
    // annotation set supplies the members to search.
    symbol = Make("Drw2DSymbol");
    symbol->Add<sim::drafting::Symbol2DFacet>();
    auto* set = symbol->Add<sim::drafting::AnnotationSetFacet>();
    for (Object* m : members) set->annotations.emplace_back(m);
    return set;
  }
  static unsigned char Has(ZYNBaseUnknown* object) { return Toolbox::HasLinkTemplate(ZYNBaseUnknown_var(object)); }

  std::vector<Ref<Object>> objects;
};

TEST_F(TextTemplates, NullAndUnrelatedObjects) {
  EXPECT_EQ(Toolbox::HasLinkTemplate(ZYNBaseUnknown_var()), 0);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
  // Drops the null-handle assertion just counted, so that the final check covers only the objects
  // below.
  sim::Journal::Clear();
  // An annotation set that is not a symbol is not searched.
  Object* set = Make("AnnotationSet");
  // The set holds a linked text, so the answer 0 shows that it was not searched, not that there
  // was nothing to find.
  set->Add<sim::drafting::AnnotationSetFacet>()->annotations.emplace_back(Template(1));
  EXPECT_EQ(Has(Make("DrwText")), 0);
  EXPECT_EQ(Has(set), 0);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(TextTemplates, ATemplateAnswersItsOwnLinkTest) {
  EXPECT_EQ(Has(Template(1)), 1);
  EXPECT_EQ(Has(Template(0)), 0);
  EXPECT_EQ(Has(Template(1, E_FAIL)), 0);  // a link test that fails gives no link
  // A template that is also a table is judged as a template.
  Object* both = Template(0);
  auto* table = both->Add<sim::drafting::TableFacet>();
  table->rows = table->columns = 1;
  table->SetCell(1, 1, Template(1));
  EXPECT_EQ(Has(both), 0);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(TextTemplates, TablesAreSearchedCellByCell) {
  struct Case {
    const char* name;
    int rows;
    int columns;
    // A plain function pointer takes only lambdas without captures, so the fixture and the table
    // are passed in as arguments.
    void (*setUp)(TextTemplates&, sim::drafting::TableFacet&);
    unsigned char expected;
    int falseAssertions;
    int nullHandlerAssertions;
  } cases[] = {
      {"one linked cell among many", 3, 4,
       [](TextTemplates& t, sim::drafting::TableFacet& table) {
         // Only cell (3, 2) is linked, the tenth of twelve in row order, so the search has to pass
         // row ends and plain templates.
         for (int r = 1; r <= 3; ++r)
           for (int c = 1; c <= 4; ++c) table.SetCell(r, c, t.Template(r == 3 && c == 2 ? 1 : 0));
       },
       1, 0, 0},
      {"the last cell linked", 2, 2,
       [](TextTemplates& t, sim::drafting::TableFacet& table) {
         // Cell (2, 2) is reached only if both loops include the count itself.
         for (int r = 1; r <= 2; ++r)
           for (int c = 1; c <= 2; ++c) table.SetCell(r, c, t.Template(r == 2 && c == 2 ? 1 : 0));
       },
       1, 0, 0},
      {"no linked cell", 2, 3,
       [](TextTemplates& t, sim::drafting::TableFacet& table) {
         for (int r = 1; r <= 2; ++r)
           for (int c = 1; c <= 3; ++c) table.SetCell(r, c, t.Template(0));
       },
       0, 0, 0},
      // Unreadable, empty and non-template cells are reported and skipped.
      {"bad cells before a linked one", 1, 4,
       [](TextTemplates& t, sim::drafting::TableFacet& table) {
         // Cell (1, 1) fails to read and gives the one false assertion. Cell (1, 2) is empty and
         // (1, 3) is no template, which gives the two null-handler assertions. The linked cell (1,
         // 4) is still found.
         table.failingCells.insert({1, 1});
         table.SetCell(1, 3, t.Make("DrwPicture"));
         table.SetCell(1, 4, t.Template(1));
       },
       1, 1, 2},
      {"no rows", 0, 3, [](TextTemplates&, sim::drafting::TableFacet&) {}, 0, 1, 0},
      {"no columns", 3, 0, [](TextTemplates&, sim::drafting::TableFacet&) {}, 0, 1, 0},
      {"negative count", -1, 2, [](TextTemplates&, sim::drafting::TableFacet&) {}, 0, 1, 0},
      {"rows cannot be read", 1, 1,
       [](TextTemplates& t, sim::drafting::TableFacet& table) {
         // The table does hold a linked cell; without a readable count it is not searched, and the
         // answer is 0.
         table.rowsAnswer = E_FAIL;
         table.SetCell(1, 1, t.Template(1));
       },
       0, 1, 0},
      {"columns cannot be read", 1, 1,
       [](TextTemplates& t, sim::drafting::TableFacet& table) {
         table.columnsAnswer = E_FAIL;
         table.SetCell(1, 1, t.Template(1));
       },
       0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::Journal::Clear();
    Object* table = nullptr;
    c.setUp(*this, *Table(table, c.rows, c.columns));
    EXPECT_EQ(Has(table), c.expected);
    EXPECT_EQ(zyntest::FalseAssertions(), c.falseAssertions);
    EXPECT_EQ(zyntest::NullHandlerAssertions(), c.nullHandlerAssertions);
    // The total equals the two counts together, so no assertion of another kind was raised.
    EXPECT_EQ(zyntest::Assertions().size(), static_cast<std::size_t>(c.falseAssertions + c.nullHandlerAssertions));
  }
}

TEST_F(TextTemplates, SymbolsAreSearchedThroughTheirTextsAndTables) {
  // The linked cell comes second, so the table has to be searched beyond its first cell.
  Object* linkedTable = nullptr;
  auto* cells = Table(linkedTable, 1, 2);
  cells->SetCell(1, 1, Template(0));
  cells->SetCell(1, 2, Template(1));
  Object* plainTable = nullptr;
  Table(plainTable, 1, 1)->SetCell(1, 1, Template(0));
  // The inner symbol would answer 1 if asked itself; as a member it must not count.
  Object* inner = nullptr;
  Symbol(inner, {Template(1)});

  struct Case {
    const char* name;
    std::vector<Object*> members;
    unsigned char expected;
  } cases[] = {
      {"a table with a linked cell", {Template(0), linkedTable}, 1},
      {"a linked text after others", {Make("DrwLine"), Template(0), Template(1)}, 1},
      {"only plain texts and tables", {Template(0), plainTable, Template(0)}, 0},
      {"no members", {}, 0},
      // Only texts and tables are searched, not a symbol inside the symbol.
      {"a nested symbol with a linked text", {inner}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Object* symbol = nullptr;
    Symbol(symbol, c.members);
    EXPECT_EQ(Has(symbol), c.expected);
  }
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(TextTemplates, SymbolsWithoutReadableAnnotations) {
  // A symbol without an annotation set is reported through the null handler, unlike a set with no
  // members, which is an ordinary 0.
  Object* noSet = Make("Drw2DSymbol");
  noSet->Add<sim::drafting::Symbol2DFacet>();
  EXPECT_EQ(Has(noSet), 0);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);

  sim::Journal::Clear();
  Object* failing = nullptr;
  // The member is linked, but the list cannot be read: the answer is 0 with one false assertion.
  Symbol(failing, {Template(1)})->answer = E_FAIL;
  EXPECT_EQ(Has(failing), 0);
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
  EXPECT_EQ(zyntest::Assertions().size(), 1u);
}

}  // namespace

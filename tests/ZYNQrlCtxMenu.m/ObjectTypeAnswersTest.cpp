// The availability answers of the library's drafting object types: their
// registration, the answer of every operation by class over one document,
// and the rules of each class (2D-layout refusal, table and text refresh,
// view-text lock and alignment, representation templates, dittos).
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "ObjectTypeAnswersFixture.h"
#include "SimSheetContents.h"
#include "ZYNDftViewLinkPositioningInfos.h"
#include "ZYNDictionary.h"
#include "ZYNDrwLabelContextualMenuInfos.h"
#include "ZYNDrwTableContextualMenuInfos.h"
#include "ZYNDrwTextContextualMenuInfos.h"
#include "ZYNEDrawingCtxMnuInfos.h"
#include "ZYNEDrwDetailContextualMenuInfos.h"
#include "ZYNESheetCtxMnuInfos.h"
#include "ZYNEViewContextualMenuInfos.h"
#include "ZYNEnv.h"

namespace {

using namespace answers;
using namespace sim::drafting;

// Three sources have to agree for each class: its metaclass, the dictionary entries and the
// exported factory. The last loop then checks the outcome, that a query on an object of each late
// type reaches the class.
TEST(ObjectTypeAnswersRegistration, EachClassExtendsItsLateTypesWithItsFactory) {
  const struct {
    const char* className;
    // The order matters: the first entry is the primary late type, and the rest are compared as a
    // sequence with the metaclass and the dictionary.
    std::vector<std::string> lateTypes;
    ZYNFactory factory;
  } classes[] = {
      {"ZYNDrwLabelContextualMenuInfos",
       {"DrwAnnLabel", "ZYNTPSLabel"},
       &CreateBOAZYNIDftContextualMenuInfosZYNDrwLabelContextualMenuInfos},
      {"ZYNDrwTableContextualMenuInfos",
       {"DrwTable", "ZYNTPSTable"},
       &CreateBOAZYNIDftContextualMenuInfosZYNDrwTableContextualMenuInfos},
      {"ZYNDrwTextContextualMenuInfos",
       {"DrwText", "ZYNTPSFlagNote", "ZYNTPSText"},
       &CreateBOAZYNIDftContextualMenuInfosZYNDrwTextContextualMenuInfos},
      {"ZYNEDrawingCtxMnuInfos", {"DrwDrawing"}, &CreateBOAZYNIDftContextualMenuInfosZYNEDrawingCtxMnuInfos},
      {"ZYNESheetCtxMnuInfos", {"Sheet"}, &CreateBOAZYNIDftContextualMenuInfosZYNESheetCtxMnuInfos},
      {"ZYNEDrwDetailContextualMenuInfos",
       {"DrwDetail"},
       &CreateBOAZYNIDftContextualMenuInfosZYNEDrwDetailContextualMenuInfos},
      {"ZYNEViewContextualMenuInfos", {"View"}, &CreateBOAZYNIDftContextualMenuInfosZYNEViewContextualMenuInfos},
  };
  // Listed once, before the loop, so every class is checked against the same snapshot.
  const std::vector<ZYNDictionaryEntry> entries = ZYNListDictionary();
  for (const auto& c : classes) {
    SCOPED_TRACE(c.className);
    const ZYNMetaClass* meta = ZYNMetaClass::Find(c.className);
    ASSERT_NE(meta, nullptr);
    // These are data extensions, unlike the sub-menu classes, which are code extensions. Each
    // therefore has an implementation object of its own.
    EXPECT_EQ(meta->GetKind(), ZYNMetaKind_DataExtension);
    EXPECT_EQ(meta->GetLateType(), c.lateTypes[0]);
    EXPECT_STREQ(meta->GetFramework(), "Quarlin");
    ASSERT_NE(meta->GetBase(), nullptr);
    EXPECT_STREQ(meta->GetBase()->GetClassName(), "ZYNIDftContextualMenuInfos");
    // The extended types are the list without its first entry. For the text class that is
    // ZYNTPSFlagNote and ZYNTPSText, and for the drawing it is an empty list.
    EXPECT_EQ(meta->GetExtendedLateTypes(), std::vector<std::string>(c.lateTypes.begin() + 1, c.lateTypes.end()));
    std::vector<std::string> listed;
    for (const ZYNDictionaryEntry& e : entries)
      if (e.implementation == c.className) {
        // Entries are gathered in dictionary order, so the comparison after the loop fails on a
        // missing, surplus, repeated or misplaced type.
        listed.push_back(e.lateType);
        EXPECT_EQ(e.interfaceName, "ZYNIDftContextualMenuInfos");
        EXPECT_EQ(e.module, "ZYNQuarlin");
      }
    EXPECT_EQ(listed, c.lateTypes);
    // The factory hands over a reference that the caller must release, which is done right after
    // the class name is checked.
    ZYNBaseUnknown* made = c.factory();
    ASSERT_NE(made, nullptr);
    EXPECT_STREQ(made->IsA(), c.className);
    made->Release();
    // Every late type is answered by the class.
    for (const std::string& lateType : c.lateTypes) {
      sim::Ref<sim::Object> object = sim::Object::Make(lateType);
      // Goes through the interface query instead of the factory, so it tests the registration as a
      // client would meet it.
      ZYNIDftContextualMenuInfos_var infos = InfosOf(object.get());
      ASSERT_TRUE(infos) << lateType;
      EXPECT_STREQ(infos->IsA(), c.className) << lateType;
    }
  }
}

using ObjectTypeAnswers = ObjectTypeAnswersFixture;

// One-letter names keep the answer table readable. E means the class has no opinion, which is
// different from F, a definite no.
constexpr HRESULT E = E_NOTIMPL;
constexpr HRESULT T = S_OK;
constexpr HRESULT F = S_FALSE;

// The table pins down which questions a class answers at all as well as what it answers. Turning a
// no opinion into a no, or the reverse, fails here.
TEST_F(ObjectTypeAnswers, EveryOperationByClass) {
  struct Column {
    const char* what;
    // A plain pointer, since the fixture's document owns the objects for the length of the test.
    Object* object;
    const char* className;
  };
  // The order must match the expected array of each row, because the position in this list is used
  // as the index into it.
  const Column columns[] = {
      {"label", label, "ZYNDrwLabelContextualMenuInfos"},
      {"table", table, "ZYNDrwTableContextualMenuInfos"},
      {"view text", text, "ZYNDrwTextContextualMenuInfos"},
      {"drawing", drawing.get(), "ZYNEDrawingCtxMnuInfos"},
      {"sheet", sheet, "ZYNESheetCtxMnuInfos"},
      {"2D detail in a 2D layout", detail, "ZYNEDrwDetailContextualMenuInfos"},
      {"view", view, "ZYNEViewContextualMenuInfos"},
      {"ditto", ditto, "ZYNEDrwDetailContextualMenuInfos"},
  };
  using Ask = std::function<HRESULT(ZYNIDftContextualMenuInfos&)>;
  struct Row {
    const char* operation;
    // Wraps one call behind a common signature, so that operations with output arguments or a
    // context fit the same table.
    Ask ask;
    // A row with fewer than eight values would still compile. The missing ones become 0, which
    // equals S_OK, so a forgotten entry would read as an expected yes.
    std::array<HRESULT, 8> expected;  // label, table, text, drawing, sheet, detail, view, ditto
  };
  // The values follow from the fixture: the views are unlocked but inherit a lock, the detail
  // alone sits in a 2D layout, and the sheet is not a detail sheet. The detail's F for refresh and
  // the sheet's F for templates come from the last two.
  const Row rows[] = {
      {"IsLocked", [](auto& i) { return i.IsLocked(); }, {E, E, F, E, E, F, F, E}},
      {"IsLockedWithInheritance", [](auto& i) { return i.IsLockedWithInheritance(); }, {T, T, F, E, E, T, T, E}},
      {"AllowActivateView", [](auto& i) { return i.AllowActivateView(); }, {E, E, E, E, E, T, T, E}},
      {"AllowForcePickMode", [](auto& i) { return i.AllowForcePickMode(); }, {E, E, E, T, T, T, T, E}},
      {"AllowAddViewText", [](auto& i) { return i.AllowAddViewText(); }, {E, E, E, E, E, E, F, E}},
      {"AllowViewTextAlignment", [](auto& i) { return i.AllowViewTextAlignment(); }, {E, E, T, T, T, E, T, E}},
      {"AllowUpgrade", [](auto& i) { return i.AllowUpgrade(); }, {T, T, E, T, T, T, T, E}},
      {"AllowViewPositioning", [](auto& i) { return i.AllowViewPositioning(); }, {E, E, E, E, E, T, T, E}},
      {"AllowViewLinkPositioning",
       [](auto& i) {
         // A returned link carries a reference that has to be released here. The null start makes
         // it possible to tell whether one was returned.
         ZYNDftViewLinkPositioningInfos* link = nullptr;
         HRESULT answer = i.AllowViewLinkPositioning(link);
         if (link) link->Release();
         return answer;
       },
       {E, E, E, E, E, T, T, T}},
      {"IsExplodable", [](auto& i) { return i.IsExplodable(); }, {E, E, E, E, E, E, E, T}},
      {"IsExposable", [](auto& i) { return i.IsExposable(); }, {E, E, E, E, E, E, E, T}},
      {"IsReferenceReplaceable", [](auto& i) { return i.IsReferenceReplaceable(); }, {E, E, E, E, E, E, E, T}},
      {"IsReferenceReplaceableByLatestRev",
       [](auto& i) {
         // Only the returned answer is compared in this table. What happens to the byte is checked
         // in the next test.
         unsigned char replaceable = 7;
         return i.IsReferenceReplaceableByLatestRev(replaceable);
       },
       {E, E, E, T, T, T, T, T}},
      {"AllowDisplayView", [](auto& i) { return i.AllowDisplayView(); }, {E, E, E, E, E, T, E, E}},
      {"AllowDisplayViewIn2D", [](auto& i) { return i.AllowDisplayViewIn2D(); }, {E, E, E, E, E, E, E, E}},
      {"AllowDisplayViewIn3D", [](auto& i) { return i.AllowDisplayViewIn3D(); }, {E, E, E, E, E, E, E, E}},
      {"AllowCaptureDisplayArea", [](auto& i) { return i.AllowCaptureDisplayArea(); }, {E, E, T, E, E, T, E, E}},
      {"AllowEditDisplayArea", [](auto& i) { return i.AllowEditDisplayArea(); }, {E, E, T, E, E, T, E, E}},
      {"AllowRemoveDisplayArea", [](auto& i) { return i.AllowRemoveDisplayArea(); }, {E, E, T, E, E, T, E, E}},
      {"AllowChangeProfileSupport", [](auto& i) { return i.AllowChangeProfileSupport(); }, {E, E, E, E, E, E, E, E}},
      {"AllowHideShowIn3D",
       [](auto& i) {
         unsigned char hideShow = 0;
         return i.AllowHideShowIn3D(hideShow);
       },
       {E, E, E, E, E, E, E, E}},
      {"AllowDeleteDisplayViewHistory",
       [](auto& i) { return i.AllowDeleteDisplayViewHistory(); },
       {E, E, E, E, E, E, E, E}},
      {"AllowCalloutResetSizeAndPos",
       [](auto& i) { return i.AllowCalloutResetSizeAndPos(); },
       {E, E, E, E, E, E, E, E}},
      {"AllowViewLayout",
       [](auto& i) { return i.AllowViewLayout(ZYNIDftContextualMenuInfos::Context{}); },
       {E, E, E, E, E, E, E, E}},
      {"Allow2DLViewFromReference",
       [](auto& i) { return i.Allow2DLViewFromReference(ZYNIDftContextualMenuInfos::Context{}, nullptr); },
       {E, E, E, E, E, E, E, E}},
      {"AllowGenerateRepTemplate", [](auto& i) { return i.AllowGenerateRepTemplate(); }, {T, T, T, F, F, T, T, T}},
      {"AllowRefreshOfAttributeDisplay",
       [](auto& i) { return i.AllowRefreshOfAttributeDisplay(); },
       {T, T, T, T, T, F, T, T}},
  };
  for (std::size_t c = 0; c < std::size(columns); ++c) {
    SCOPED_TRACE(columns[c].what);
    // One answer object serves all rows of a column, so the answers must not depend on which
    // questions came before.
    ZYNIDftContextualMenuInfos_var infos = InfosOf(columns[c].object);
    // Asserted rather than expected, because the pointer is dereferenced right below.
    ASSERT_TRUE(infos);
    EXPECT_STREQ(infos->IsA(), columns[c].className);
    for (const Row& row : rows) EXPECT_EQ(row.ask(*infos), row.expected[c]) << row.operation;
  }
}

TEST_F(ObjectTypeAnswers, ReplacementByTheLatestRevisionSetsItsByteOnlyWhenAnswered) {
  const struct {
    Object* object;
    HRESULT expected;
    // The byte after the call. Classes without an opinion must leave it at its start value of 7,
    // while the others write 0 or 1.
    unsigned char byte;
  } cases[] =
      {
          {label, E_NOTIMPL, 7},    {table, E_NOTIMPL, 7}, {text, E_NOTIMPL, 7},
          {drawing.get(), S_OK, 1}, {sheet, S_OK, 1},      {detail, S_OK, 1},
          {view, S_OK, 1},          {ditto, S_OK, 0},  // a ditto follows its detail, whatever IsExposable answers
      };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.object->GetLateType());
    // Set to 7 anew for each case, because neither 0 nor 1 could show that the byte was left
    // alone.
    unsigned char replaceable = 7;
    EXPECT_EQ(InfosOf(c.object)->IsReferenceReplaceableByLatestRev(replaceable), c.expected);
    EXPECT_EQ(replaceable, c.byte);
  }
}

// --- The 2D-layout container test and the refusal of labels and details.

TEST_F(ObjectTypeAnswers, InsideA2DLayoutContainerTheRefreshIsRefused) {
  // Either variable turns the refusal off, so with one of them set the three S_FALSE cases could
  // not hold. The assertion stops the test with a clear message instead.
  ASSERT_EQ(ZYNGetEnv("ZYN_APT_LA"), nullptr) << "run the suite without ZYN_APT_LA";
  ASSERT_EQ(ZYNGetEnv("ZYN_EA_LA"), nullptr) << "run the suite without ZYN_EA_LA";
  struct Case {
    const char* lateType;
    // Chooses the container the element is put in, which is the only difference between the two
    // cases of a type.
    bool in2DLayout;
    HRESULT expected;
  };
  const Case cases[] = {
      {"DrwAnnLabel", true, S_FALSE}, {"DrwAnnLabel", false, S_OK},
      {"ZYNTPSLabel", true, S_FALSE}, {"ZYNTPSLabel", false, S_OK},  // labels have no kind step
      {"DrwDetail", true, S_FALSE},   {"DrwDetail", false, S_OK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lateType) + (c.in2DLayout ? " in a 2D layout" : " outside"));
    // No kind is added to the element. Labels and details are still allowed outside a layout,
    // whereas tables and texts need their kind, as a later test shows.
    Object* o = AddElement(*view, "Element", c.lateType);
    PutIn(*o, c.in2DLayout ? layoutContainer.get() : plainContainer.get());
    EXPECT_EQ(InfosOf(o)->AllowRefreshOfAttributeDisplay(), c.expected);
  }
  // A refusal is an ordinary answer, so none of the six cases may leave an assertion.
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(ObjectTypeAnswers, ABrokenObjectNeverTriggersThe2DLayoutRefusal) {
  // This label has no feature data, so its container cannot even be asked for. The failure is
  // reported, but the object then counts as outside a layout and the refresh is allowed.
  Ref<Object> noSpec = Object::Make("DrwAnnLabel");
  EXPECT_EQ(InfosOf(noSpec.get())->AllowRefreshOfAttributeDisplay(), S_OK);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
  // This detail has feature data but no container was set, which is the second way the lookup can
  // break. The outcome is the same: one more assertion and a yes.
  Object* noContainer = AddElement(*view, "Orphan", "DrwDetail");
  EXPECT_EQ(InfosOf(noContainer)->AllowRefreshOfAttributeDisplay(), S_OK);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 2);
  // The counts add up over the test. A total of two means that nothing but the two null handlers
  // was reported.
  EXPECT_EQ(zyntest::Assertions().size(), 2u);
}

// Tables and texts check their kind before looking at the container. If the kind is missing they
// count as inside a layout, so the refresh is refused even though the container here is a plain
// one.
TEST_F(ObjectTypeAnswers, ObjectsNotOfTheirClassesOwnKindCountAsInside2DLayouts) {
  struct Case {
    const char* lateType;
    const char* kind;  // null: not a kind of its class's first type
    HRESULT expected;
  };
  const Case cases[] = {
      {"ZYNTPSTable", nullptr, S_FALSE}, {"ZYNTPSText", nullptr, S_FALSE}, {"ZYNTPSFlagNote", nullptr, S_FALSE},
      {"DrwTable", "DrwTable", S_OK},    {"DrwText", "DrwText", S_OK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lateType);
    Object* o = AddElement(*view, "Element", c.lateType);
    // The two cases that name a kind get it here. It is the only thing that separates DrwTable's
    // yes from ZYNTPSTable's no.
    if (c.kind) o->AddKind(c.kind);
    PutIn(*o, plainContainer.get());
    // Every object gets both a table with one refreshable cell and linked strings, whatever its
    // type. A refusal can then come only from the kind check, not from a lack of content.
    auto* cells = o->Add<TableFacet>();
    cells->rows = cells->columns = 1;
    // The fixture's own cell is reused, as it already has linked strings and a plain container.
    cells->SetCell(1, 1, CellOf(*table));
    o->Add<ApplicativeTextFacet>()->strings = {"linked"};
    EXPECT_EQ(InfosOf(o)->AllowRefreshOfAttributeDisplay(), c.expected);
  }
  EXPECT_TRUE(zyntest::Assertions().empty());
}

// --- Tables.

TEST_F(ObjectTypeAnswers, ATableAllowsTheRefreshWhenOneOfItsCellsDoes) {
  // The table asks its cells and says yes at the first one that agrees. An empty range is a no, a
  // failing cell is reported and passed over, and a failing count ends the question with
  // E_UNEXPECTED.
  struct Case {
    const char* what;
    int rows, columns;
    // Positions are pairs of row and column and start at 1.
    std::vector<std::pair<int, int>> refreshable;  // cells whose text allows the refresh
    std::vector<std::pair<int, int>> failing;
    HRESULT rowsAnswer, columnsAnswer;
    HRESULT expected;
    int falseAssertions;
  };
  // In the failing-cell case (1,1) and (1,2) each cost one assertion, then (1,3) says yes, giving
  // S_OK with 2. In the two count cases cell (1,1) would allow the refresh, but the failed count
  // wins, giving E_UNEXPECTED with 1.
  const Case cases[] = {
      {"the last cell of three rows and columns", 3, 3, {{3, 3}}, {}, S_OK, S_OK, S_OK, 0},
      {"no row", 0, 2, {}, {}, S_OK, S_OK, S_FALSE, 0},
      {"rows without columns", 2, 0, {}, {}, S_OK, S_OK, S_FALSE, 0},
      {"negative counts", -1, -4, {}, {}, S_OK, S_OK, S_FALSE, 0},
      {"no cell allows it", 2, 2, {}, {}, S_OK, S_OK, S_FALSE, 0},
      {"a failing cell before an allowing one", 1, 3, {{1, 3}}, {{1, 1}, {1, 2}}, S_OK, S_OK, S_OK, 2},
      {"the row count fails", 2, 2, {{1, 1}}, {}, E_FAIL, S_OK, E_UNEXPECTED, 1},
      {"the column count fails", 2, 2, {{1, 1}}, {}, S_OK, E_FAIL, E_UNEXPECTED, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the earlier assertions so that the expected number applies to this case alone.
    sim::Journal::Clear();
    Object* t = AddElement(*view, c.what, "DrwTable");
    // Without the kind the table would be refused before its cells are asked.
    t->AddKind("DrwTable");
    PutIn(*t, plainContainer.get());
    auto* cells = t->Add<TableFacet>();
    cells->rows = c.rows;
    cells->columns = c.columns;
    cells->rowsAnswer = c.rowsAnswer;
    cells->columnsAnswer = c.columnsAnswer;
    for (auto [row, column] : c.failing) cells->failingCells.insert({row, column});
    // Every cell holds a text; only the listed ones have linked strings.
    for (int row = 1; row <= c.rows; ++row)
      for (int column = 1; column <= c.columns; ++column) {
        Object* cell = AddText(*t, "cell");
        // A container outside any layout keeps the layout rule out of the cell's answer, which
        // then depends on its strings.
        PutIn(*cell, plainContainer.get());
        auto* strings = cell->Add<ApplicativeTextFacet>();
        for (auto [r, col] : c.refreshable)
          if (r == row && col == column) strings->strings = {"linked"};
        // With zero or negative counts the loops do not run and the table has no cells at all.
        cells->SetCell(row, column, cell);
      }
    EXPECT_EQ(InfosOf(t)->AllowRefreshOfAttributeDisplay(), c.expected);
    EXPECT_EQ(zyntest::FalseAssertions(), c.falseAssertions);
    // The total equals the number of failed results, so no null handler or other report slipped
    // in.
    EXPECT_EQ(zyntest::Assertions().size(), static_cast<std::size_t>(c.falseAssertions));
  }
}

TEST_F(ObjectTypeAnswers, TableCountsBeyondItsCellsAndCellsWithoutAnswers) {
  // The counts promise more cells than the table holds: the missing cells
  // are empty; a cell without answers is skipped.
  Object* t = AddElement(*view, "Sparse", "DrwTable");
  t->AddKind("DrwTable");
  PutIn(*t, plainContainer.get());
  auto* cells = t->Add<TableFacet>();
  // The counts promise four cells but only (1,1) is filled, and its object has no answers. The
  // other three come back empty. None of them is an error, so the table says no without an
  // assertion.
  cells->rows = 2;
  cells->columns = 2;
  Ref<Object> foreign = Object::Make("Foreign");
  cells->SetCell(1, 1, foreign.get());
  EXPECT_EQ(InfosOf(t)->AllowRefreshOfAttributeDisplay(), S_FALSE);
  EXPECT_TRUE(zyntest::Assertions().empty());

  // This table has no table interface, so there are no counts to read. That is an error, unlike a
  // table without cells.
  Object* bare = AddElement(*view, "Bare", "DrwTable");
  bare->AddKind("DrwTable");
  PutIn(*bare, plainContainer.get());
  EXPECT_EQ(InfosOf(bare)->AllowRefreshOfAttributeDisplay(), E_UNEXPECTED);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
}

// --- Texts.

TEST_F(ObjectTypeAnswers, ATextThatIsNoViewTextHasNoLockAndNoAlignment) {
  Object* plain = AddText(*view, "Note");
  PutIn(*plain, plainContainer.get());
  ZYNIDftContextualMenuInfos_var infos = InfosOf(plain);
  EXPECT_EQ(infos->IsLocked(), E_UNEXPECTED);
  // One question leaves two reports here. The three questions after it bring the total to four.
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 2);
  EXPECT_EQ(infos->IsLockedWithInheritance(), E_UNEXPECTED);
  EXPECT_EQ(infos->AllowViewTextAlignment(), E_NOTIMPL);
  EXPECT_EQ(infos->AllowUpgrade(), E_NOTIMPL);
  EXPECT_EQ(zyntest::Assertions().size(), 4u);
}

TEST_F(ObjectTypeAnswers, AViewTextIsLockedWithItsViewAndAlignedUnlessItsMasterViewIsLocked) {
  struct Case {
    const char* what;
    bool locked;
    // What the view's own lock query returns. With E_FAIL the locked value must not be used.
    HRESULT lockAnswer;
    HRESULT expectedLock;
    HRESULT expectedAlignment;
    int falseAssertions;
  };
  // For an unlocked view the text answers no to the lock and yes to alignment, and a locked view
  // turns both around. With a failing query the two lock questions report once each and alignment
  // reports twice, which makes 4.
  const Case cases[] = {
      {"an unlocked view", false, S_OK, S_FALSE, S_OK, 0},
      {"a locked view", true, S_OK, S_OK, S_FALSE, 0},
      // The view's lock query fails: the view reports it at each question,
      // and the alignment reports it again.
      {"a view whose lock fails", false, E_FAIL, E_UNEXPECTED, E_UNEXPECTED, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sim::Journal::Clear();
    auto* lock = view->Get<DrwLockFacet>();
    // The same view and text serve every case, so both fields are set each time. Otherwise a lock
    // or failure would carry over from the case before.
    lock->locked = c.locked;
    lock->answer = c.lockAnswer;
    ZYNIDftContextualMenuInfos_var infos = InfosOf(text);
    EXPECT_EQ(infos->IsLocked(), c.expectedLock);
    // The fixture gives both the text and the view an inherited lock, yet the answer equals the
    // plain one. A view text follows its view's own lock and does not look at inheritance.
    EXPECT_EQ(infos->IsLockedWithInheritance(), c.expectedLock);
    EXPECT_EQ(infos->AllowViewTextAlignment(), c.expectedAlignment);
    EXPECT_EQ(zyntest::FalseAssertions(), c.falseAssertions);
  }
}

TEST_F(ObjectTypeAnswers, AViewTextOfAViewWithoutAnswersOrMasterView) {
  // Its view is of a type without availability answers or master view.
  Ref<Object> foreign = Object::Make("ForeignView");
  // The facet does not own its view, so the local reference must stay alive while the text is
  // asked.
  text->Get<ViewTextOfFacet>()->view = foreign.get();
  ZYNIDftContextualMenuInfos_var infos = InfosOf(text);
  EXPECT_EQ(infos->IsLocked(), E_UNEXPECTED);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
  // Alignment needs the master view and the lock needs the view's answers. The foreign view offers
  // neither, so each question fails on its own and adds one report.
  EXPECT_EQ(infos->AllowViewTextAlignment(), E_UNEXPECTED);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 2);
  // No view at all.
  text->Get<ViewTextOfFacet>()->view = nullptr;
  EXPECT_EQ(infos->IsLocked(), E_UNEXPECTED);
  EXPECT_EQ(infos->AllowViewTextAlignment(), E_UNEXPECTED);
  // Two more questions bring two more reports, so a missing view is reported once per question,
  // like an unsuitable one.
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 4);
  EXPECT_EQ(zyntest::Assertions().size(), 4u);
}

// Linked strings, an attribute showing a value, or a synchronised template with linked objects are
// each enough on their own. All three count only if the text is an applicative one.
TEST_F(ObjectTypeAnswers, ATextRefreshesWhatItShowsFromLinkedData) {
  struct Case {
    const char* what;
    bool applicative;
    std::vector<std::string> strings;
    // Whether the text has an attribute at all. The next field says whether that attribute shows a
    // value, and only then does it count.
    bool attribute;
    unsigned char showsValue;
    bool textTemplate;
    int linkedObjects;
    unsigned char synchronized;
    HRESULT expected;
  };
  // In the fourth case the attribute shows no value, yet the template still gives a yes, so one
  // source that fails does not end the search. The last case has an attribute and a template that
  // would both do, but without an applicative text the answer is no.
  const Case cases[] = {
      {"linked strings", true, {"Part number"}, false, 0, false, 0, 0, S_OK},
      {"an attribute value", true, {}, true, 1, false, 0, 0, S_OK},
      {"an attribute without value", true, {}, true, 0, false, 0, 0, S_FALSE},
      {"a synchronised template with objects", true, {}, true, 0, true, 2, 1, S_OK},
      {"a template with objects, not synchronised", true, {}, false, 0, true, 1, 0, S_FALSE},
      {"a synchronised template without objects", true, {}, false, 0, true, 0, 1, S_FALSE},
      {"nothing linked", true, {}, false, 0, false, 0, 0, S_FALSE},
      {"no applicative text", false, {}, true, 1, true, 1, 1, S_FALSE},
  };
  Ref<Object> linked = Object::Make("Product");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Object* t = AddText(*view, c.what);
    PutIn(*t, plainContainer.get());
    // Facets are added only when the case asks for them, because a missing interface and an
    // interface with empty content are different situations.
    if (c.applicative) t->Add<ApplicativeTextFacet>()->strings = c.strings;
    if (c.attribute) t->Add<EAAttributeFacet>()->showsValue = c.showsValue;
    if (c.textTemplate) {
      auto* tpl = t->Add<TextTemplateFacet>();
      tpl->synchronized = c.synchronized;
      // One object can be linked several times, since the rule depends on whether there are links
      // and not on which objects they lead to.
      for (int i = 0; i < c.linkedObjects; ++i) tpl->linkedObjects.emplace_back(linked.get());
    }
    EXPECT_EQ(InfosOf(t)->AllowRefreshOfAttributeDisplay(), c.expected);
  }
  // A text without the optional interfaces is a normal text, so their absence must not be
  // reported.
  EXPECT_TRUE(zyntest::Assertions().empty());
}

// --- Representation templates of drawings and sheets.

TEST_F(ObjectTypeAnswers, ADrawingMakesATemplateWhenOneOfItsSheetsDoes) {
  Ref<Object> empty = NewDrawing("Empty");
  // A drawing without sheets is a plain no. Only a drawing whose sheets cannot be read is an
  // error, as the last part of this test shows.
  EXPECT_EQ(InfosOf(empty.get())->AllowGenerateRepTemplate(), S_FALSE);

  // A detail sheet whose member allows it, after a sheet without answers.
  drawing->Get<DrawingFacet>()->sheets.push_back(Ref<Object>(Object::Make("ForeignSheet").get()));
  Object* details = AddSheet(*drawing, "Details", true);
  Object* member = AddDetail(*details, "Member");
  member->Add<CatalogIntegrationFacet>();
  AddSheetMembers(*details, {member});
  EXPECT_EQ(InfosOf(drawing.get())->AllowGenerateRepTemplate(), S_OK);
  // The single report belongs to the foreign sheet. The fixture's ordinary sheet says no without
  // one.
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);

  // An object of the drawing type without its drawing data, so the list of sheets cannot be
  // obtained.
  Ref<Object> broken = Object::Make("DrwDrawing");
  EXPECT_EQ(InfosOf(broken.get())->AllowGenerateRepTemplate(), E_UNEXPECTED);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 2);
}

class SheetTemplate : public ObjectTypeAnswersFixture {
 protected:
  // A detail sheet with `views` 2D details (those at the listed positions
  // allow templates) and the members given.
  Object* DetailSheet(int views, std::vector<int> allowing) {
    // The last argument makes it a detail sheet. The sheet gets no member list here, and a test
    // that wants an answer other than an error has to add one with AddSheetMembers.
    Object* s = AddSheet(*drawing, "Details." + std::to_string(++_sheets), true);
    for (int i = 1; i <= views; ++i) {
      Object* d = AddDetail(*s, "Detail." + std::to_string(i));
      // Positions count from 1, so {3} means the third detail. A detail without the catalog facet
      // does not allow a template.
      if (std::find(allowing.begin(), allowing.end(), i) != allowing.end()) d->Add<CatalogIntegrationFacet>();
    }
    return s;
  }
  // Numbers the sheets so that several in one test get different names.
  int _sheets = 0;
};

// There are two ways to a yes: a listed member that allows it, or a view from the third position
// on. The first two views of a sheet are left out, whatever they would answer.
TEST_F(SheetTemplate, ADetailSheetAsksItsMembersThenItsViewsAfterTheFirstTwo) {
  struct Case {
    const char* what;
    int views;
    std::vector<int> allowingViews;
    bool allowingMember;
    HRESULT expected;
  };
  // With three views and {3}, views 1 and 2 are passed over and view 3 gives S_OK. With {1, 2}
  // only view 3 is asked and it declines, so the result is S_FALSE. With exactly two views none is
  // left to ask.
  const Case cases[] = {
      {"a member allows it", 0, {}, true, S_OK},
      {"the third view allows it", 3, {3}, false, S_OK},
      {"only the first two views allow it", 3, {1, 2}, false, S_FALSE},
      {"exactly two views", 2, {1, 2}, false, S_FALSE},
      {"nothing allows it", 4, {}, false, S_FALSE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Object* s = DetailSheet(c.views, c.allowingViews);
    // The member is created on the fixture's sheet and not on the one being asked, so it can be
    // reached only through the member list and does not shift the view positions.
    Object* member = AddDetail(*sheet, "Member");
    if (c.allowingMember) member->Add<CatalogIntegrationFacet>();
    // A member without answers is not listed by interface.
    Ref<Object> foreign = Object::Make("Foreign");
    // The object without answers comes first, so the sheet has to get past it to find the member.
    AddSheetMembers(*s, {foreign.get(), member});
    EXPECT_EQ(InfosOf(s)->AllowGenerateRepTemplate(), c.expected);
  }
  EXPECT_TRUE(zyntest::Assertions().empty());
}

// In each broken sheet the third view would allow a template, so E_UNEXPECTED shows that the
// failure ends the question instead of falling through to the views.
TEST_F(SheetTemplate, OnlyADetailSheetMakesTemplatesAndBrokenSheetsAreUnexpected) {
  EXPECT_EQ(InfosOf(sheet)->AllowGenerateRepTemplate(), S_FALSE);  // not a detail sheet
  EXPECT_TRUE(zyntest::Assertions().empty());

  // No members were added, so this sheet has no contents object at all.
  Object* noContents = DetailSheet(3, {3});
  EXPECT_EQ(InfosOf(noContents)->AllowGenerateRepTemplate(), E_UNEXPECTED);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);

  Object* noMembers = DetailSheet(3, {3});
  // Here the contents object exists but offers no member list, which breaks the lookup one step
  // later than in the case before.
  Ref<Object> emptyRoot = Object::Make("DrwSheetContents");
  emptyRoot->Add<SheetContentsFacet>();
  noMembers->Get<SheetFacet>()->contents = Ref<ZYNBaseUnknown>(emptyRoot.get());
  EXPECT_EQ(InfosOf(noMembers)->AllowGenerateRepTemplate(), E_UNEXPECTED);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 2);

  Object* failingList = DetailSheet(3, {3});
  // The list is present but reading it fails. This is reported as a failed result and no longer as
  // a null handler.
  AddSheetMembers(*failingList, {})->answer = E_FAIL;
  EXPECT_EQ(InfosOf(failingList)->AllowGenerateRepTemplate(), E_UNEXPECTED);
  EXPECT_EQ(zyntest::FalseAssertions(), 1);

  Object* failingKind = DetailSheet(3, {3});
  // The empty member list is valid, so the failing detail query is the only thing wrong with this
  // sheet.
  AddSheetMembers(*failingKind, {});
  failingKind->Get<SheetFacet>()->isDetailAnswer = E_FAIL;
  EXPECT_EQ(InfosOf(failingKind)->AllowGenerateRepTemplate(), E_UNEXPECTED);
  EXPECT_EQ(zyntest::FalseAssertions(), 2);
  // Two null handlers and two failed results make four, so each broken sheet was reported exactly
  // once.
  EXPECT_EQ(zyntest::Assertions().size(), 4u);
}

// --- Details and dittos.

TEST_F(ObjectTypeAnswers, ADittoAnswersFromTheLockOfItsViewAndTheDittoServices) {
  struct Case {
    const char* what;
    bool viewLocked;
    HRESULT exposable;
    HRESULT explode, expose;
  };
  // In the locked case the services would allow exposing, but the lock turns both columns to
  // S_FALSE. In the second case the view is unlocked, so only the expose column is a no.
  const Case cases[] = {
      {"unlocked, exposable", false, S_OK, S_OK, S_OK},
      {"unlocked, not exposable", false, S_FALSE, S_OK, S_FALSE},
      {"locked", true, S_OK, S_FALSE, S_FALSE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both inputs are set for each case, because the view and the ditto are shared by the three.
    view->Get<DrwLockFacet>()->locked = c.viewLocked;
    ditto->Get<DittoServicesFacet>()->exposable = c.exposable;
    ZYNIDftContextualMenuInfos_var infos = InfosOf(ditto);
    EXPECT_EQ(infos->IsExplodable(), c.explode);
    EXPECT_EQ(infos->IsReferenceReplaceable(), c.explode);
    EXPECT_EQ(infos->IsExposable(), c.expose);
    // Starts at 1 so that the 0 expected below proves a write. The byte is cleared even in the
    // cases where the answer is S_FALSE.
    unsigned char replaceable = 1;
    EXPECT_EQ(infos->IsReferenceReplaceableByLatestRev(replaceable), c.expose);
    EXPECT_EQ(replaceable, 0);
  }
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(ObjectTypeAnswers, ADittoWhoseViewCannotTellItsLockPassesTheFailureOn) {
  // The view's lock query fails: the view answers E_UNEXPECTED.
  view->Get<DrwLockFacet>()->answer = E_FAIL;
  ZYNIDftContextualMenuInfos_var infos = InfosOf(ditto);
  // The failure comes back as it is. Reading it as unlocked or as locked would give S_OK or
  // S_FALSE here.
  EXPECT_EQ(infos->IsExplodable(), E_UNEXPECTED);
  EXPECT_EQ(infos->IsExposable(), E_UNEXPECTED);

  // A ditto outside any view, and one in a view without answers.
  sim::Journal::Clear();
  // This ditto has no link to a view, so there is no lock to ask for, and that counts as an error
  // and not as unlocked.
  Ref<Object> loose = Object::Make("DrwDetail");
  loose->Add<DittoFacet>();
  EXPECT_EQ(InfosOf(loose.get())->IsExplodable(), E_UNEXPECTED);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
  Ref<Object> foreignView = Object::Make("ForeignView");
  // Now a view is found, but it has no availability answers. The question fails one step later
  // with the same result.
  loose->Add<EltInViewFacet>()->view = foreignView.get();
  EXPECT_EQ(InfosOf(loose.get())->IsExposable(), E_UNEXPECTED);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 2);
  EXPECT_EQ(zyntest::Assertions().size(), 2u);
}

TEST_F(ObjectTypeAnswers, ADetailThatIsNeitherA2DDetailNorADittoHasNoOpinionOnViewQuestions) {
  // Neither the 2D-detail data nor the ditto data is added, though the late type still leads to
  // the detail class.
  Object* neither = AddElement(*view, "Neither", "DrwDetail");
  PutIn(*neither, plainContainer.get());
  // The facets below supply what the shared rules read, so a missing opinion comes from the object
  // being neither kind and not from missing data.
  neither->Add<CatalogIntegrationFacet>();
  neither->Add<ViewPositioningLinkFacet>();  // no reference: not linked
  neither->Add<ReframeAreaFacet>()->defined = true;
  neither->Add<CheckableObjectFacet>();
  neither->Add<InheritedViewLockFacet>();
  ZYNIDftContextualMenuInfos_var infos = InfosOf(neither);
  // These questions are passed over before any data is read for them, so they are all expected to
  // end as no opinion and to leave no assertion.
  for (HRESULT answer :
       {infos->IsLocked(), infos->IsLockedWithInheritance(), infos->AllowActivateView(), infos->AllowForcePickMode(),
        infos->AllowAddViewText(), infos->AllowViewTextAlignment(), infos->AllowUpgrade(),
        infos->AllowViewPositioning(), infos->IsExplodable(), infos->IsExposable(), infos->IsReferenceReplaceable(),
        infos->AllowDisplayView(), infos->AllowDisplayViewIn3D(), infos->AllowCaptureDisplayArea(),
        infos->AllowEditDisplayArea(), infos->AllowRemoveDisplayArea()})
    EXPECT_EQ(answer, E_NOTIMPL);
  ZYNDftViewLinkPositioningInfos* link = nullptr;
  // This question is answered in spite of the missing kind. The link facet has no reference, so
  // the answer is a definite no and the output stays null.
  EXPECT_EQ(infos->AllowViewLinkPositioning(link), S_FALSE);  // the view adapter's
  EXPECT_EQ(link, nullptr);
  EXPECT_EQ(infos->AllowGenerateRepTemplate(), S_OK);
  // Starts at 0, so the 1 expected below shows that the byte was written. A ditto gets 0 from the
  // same question.
  unsigned char replaceable = 0;
  EXPECT_EQ(infos->IsReferenceReplaceableByLatestRev(replaceable), S_OK);
  EXPECT_EQ(replaceable, 1);
  EXPECT_EQ(infos->AllowRefreshOfAttributeDisplay(), S_OK);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(ObjectTypeAnswers, A2DDetailIsNeverLockedSoItsUpgradeFollowsTheSettingAlone) {
  ZYNIDftContextualMenuInfos_var infos = InfosOf(detail);
  detail->Add<DrwLockFacet>()->locked = true;  // its own lock does not count
  EXPECT_EQ(infos->IsLocked(), S_FALSE);
  // An upgrade depends on the lock and on the setting. As the lock answer is a fixed no for a 2D
  // detail, only the setting can refuse it.
  EXPECT_EQ(infos->AllowUpgrade(), S_OK);
  sim::settings::SetInt("DraftingOptions", "PreventViewUpgrade", 1);
  // The answer object is the one used before the setting changed, so the setting is read at each
  // question and not kept.
  EXPECT_EQ(infos->AllowUpgrade(), S_FALSE);
  // The editor's veto still guards force pick mode.
  menuinfos::AddJudge(*detail)->refused = {"ForcePickMode"};
  EXPECT_EQ(infos->AllowForcePickMode(), S_FALSE);
  // Outside a 2D layout it offers no display areas and no display.
  PutIn(*detail, plainContainer.get());
  // The container changed under the same answer object and the answer follows, so the layout test
  // is repeated at each question. Inside the layout these two were S_OK.
  EXPECT_EQ(infos->AllowDisplayView(), E_NOTIMPL);
  EXPECT_EQ(infos->AllowEditDisplayArea(), E_NOTIMPL);
  // This answer moves the other way: it was refused while the detail sat in the 2D layout.
  EXPECT_EQ(infos->AllowRefreshOfAttributeDisplay(), S_OK);
}

// --- The load-time flags.

// The flags are read once when the library loads: a second process, started
// with one of the variables set, checks what the library then answers.
TEST(ObjectTypeAnswersLoadTimeFlags, EitherVariableKeepsTheRefreshIn2DLayouts) {
  // A child could inherit a variable that is set here, and then the run for the other variable
  // would prove nothing about it.
  ASSERT_EQ(ZYNGetEnv("ZYN_APT_LA"), nullptr) << "run the suite without ZYN_APT_LA";
  ASSERT_EQ(ZYNGetEnv("ZYN_EA_LA"), nullptr) << "run the suite without ZYN_EA_LA";
  // One variable is set per run, so each has to be sufficient without the other.
  for (const char* variable : {"ZYN_APT_LA", "ZYN_EA_LA"}) {
    SCOPED_TRACE(variable);
    // An empty value counts as set.
    zyntest::ExpectChildPassed(
        zyntest::RunChild(std::string(variable) + "= ", "child_ObjectTypeAnswersRefreshFlags"), 1);
  }
}

}  // namespace

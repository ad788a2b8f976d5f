// The lock of edition of annotations and of the designated cells of tables,
// the icon names of texts, tables and labels, and the pattern properties of
// area fills.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "SimAnnotations.h"
#include "SimDimensions.h"
#include "SimDrafting.h"
#include "SimDraftingAvailability.h"
#include "SimTableLock.h"
#include "SimViewText.h"
#include "ZYNIAnnViewText.h"
#include "ZYNIDftAnnotation.h"
#include "ZYNIDftCoordDimension.h"
#include "ZYNIDftText.h"
#include "ZYNIDrwPatternProperties.h"
#include "ZYNIIcon.h"
#include "ZYNIQrlLockEdition.h"
#include "ZynTest.h"

// Declared by hand with C linkage. The linker matches such functions by name alone, so a change of
// parameters or result in the library must be repeated here. The tests call both directly to see
// the decision, 1 or 0, that makes a lock apply to an object.
extern "C" int ZYNDftTableLockEditionPreCond(ZYNBaseUnknown* object);
extern "C" int ZYNDrwAnnotLockEditionPreCond(ZYNBaseUnknown* object);

namespace {

using sim::Object;
using sim::Ref;
using namespace sim::drafting;

// The top bit is clear, so SUCCEEDED holds for this value: cells that disagree are an answer, not
// a failure. Callers must compare with it explicitly to notice.
constexpr HRESULT kValuesDiffer = 0x00040202;
// A failure other than E_FAIL, so that the setter test can tell which of two refusals came back.
// The literal is too large for a signed 32-bit number, hence the cast.
constexpr HRESULT kRefused = static_cast<HRESULT>(0x80070005u);

// Makes a new query on each call, so a test can change the object between two calls and see which
// lock then answers.
ZYNIQrlLockEdition_var LockOf(Object* o) { return ZYNIQrlLockEdition_var(static_cast<ZYNBaseUnknown*>(o)); }

// A view holding a 2 x 3 table whose editor designates every cell.
class TableLock : public ::testing::Test {
 protected:
  // AddSheet and AddView hand back the objects that the next step builds on, so the order is
  // fixed: drawing, sheet, view, table.
  TableLock() : drawing(NewDrawing("Drawing1")) {
    view = AddView(*AddSheet(*drawing, "Sheet.1"), "Front");
    table = AddLockableTable(*view, "Table", 2, 3);
  }
  TableEditorFacet& Editor() { return *table->Get<TableEditorFacet>(); }
  // Rows and columns count from 1, as in the table itself.
  AnnLockFacet& Cell(int row, int column) { return *CellLock(*table, row, column); }
  // Cells in visiting order.
  std::vector<AnnLockFacet*> Cells() {
    // Row by row, so the list index runs (1,1), (1,2), (1,3), (2,1), (2,2), (2,3). The lists in
    // the test cases and the expected read counts rely on this being the order in which the lock
    // visits the cells.
    std::vector<AnnLockFacet*> out;
    for (int r = 1; r <= 2; ++r)
      for (int c = 1; c <= 3; ++c) out.push_back(&Cell(r, c));
    return out;
  }
  // Total over the whole table since the counters were last reset. Failed reads count too.
  int Reads() {
    int n = 0;
    for (AnnLockFacet* c : Cells()) n += c->reads;
    return n;
  }

  // The fixture's one counted reference. The view and the table below are plain pointers, valid
  // while the drawing keeps them.
  Ref<Object> drawing;
  Object* view = nullptr;
  Object* table = nullptr;
};

// The first readable cell sets the value reported. A later cell that differs changes the answer to
// kValuesDiffer, but not that value.
TEST_F(TableLock, ReadsTheFirstCellsLockAndStopsAtTheFirstDisagreement) {
  struct Case {
    const char* name;
    std::vector<int> locks;  // per cell in visiting order: 1 locked, 0 not, -1 unreadable
    HRESULT answer;
    ZYNBoolean locked;
    int reads;  // lock reads made
  };
  // In the third row the value is 1 from the first cell; the third cell disagrees and ends the
  // visit after 3 reads. An unreadable first cell is passed over, so the second supplies the
  // value, and the failed read still counts towards the 6.
  const Case cases[] = {
      {"all locked", {1, 1, 1, 1, 1, 1}, S_OK, 1, 6},
      {"none locked", {0, 0, 0, 0, 0, 0}, S_OK, 0, 6},
      {"one unlocked after locked", {1, 1, 0, 1, 1, 1}, kValuesDiffer, 1, 3},
      {"one locked after unlocked", {0, 0, 0, 0, 1, 0}, kValuesDiffer, 0, 5},
      {"unreadable first cell", {-1, 1, 1, 1, 1, 1}, S_OK, 1, 6},
      {"nothing readable", {-1, -1, -1, -1, -1, -1}, S_OK, 0, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<AnnLockFacet*> cells = Cells();
    for (std::size_t i = 0; i < cells.size(); ++i) {
      // The cases share one table, so the counters must start again for each.
      cells[i]->reads = 0;
      cells[i]->locked = c.locks[i] == 1;
      cells[i]->readAnswer = c.locks[i] < 0 ? E_FAIL : S_OK;
    }
    // Neither 0 nor 1, so the check also shows that the result is written when no cell can be
    // read.
    ZYNBoolean locked = 7;
    EXPECT_EQ(LockOf(table)->IsEditionLocked(locked), c.answer);
    EXPECT_EQ(locked, c.locked);
    EXPECT_EQ(Reads(), c.reads);
  }
}

// Only three bounds are set, as the last row keeps its initial value of 2. The range is then the
// two cells (2,2) and (2,3).
TEST_F(TableLock, OnlyTheDesignatedRangeIsVisited) {
  Editor().firstRow = 2;
  Editor().firstColumn = 2;
  Editor().lastColumn = 3;
  // Locked cells outside the range: if they were visited, the answer would be mixed instead of
  // unlocked.
  Cell(1, 1).locked = 1;  // outside the range
  Cell(1, 2).locked = 1;
  ZYNBoolean locked = 1;
  EXPECT_EQ(LockOf(table)->IsEditionLocked(locked), S_OK);
  EXPECT_EQ(locked, 0);
  ASSERT_EQ(LockOf(table)->SetEditionLocked(1), S_OK);
  EXPECT_EQ(Cell(2, 2).locked, 1);
  EXPECT_EQ(Cell(2, 3).locked, 1);
  EXPECT_EQ(Cell(2, 1).locked, 0);
  EXPECT_EQ(Cell(1, 3).locked, 0);
}

// The limit concerns reading alone. Six cells against a limit of 5 are reported as mixed without a
// look at any of them, while the setter still goes through all six.
TEST_F(TableLock, ARangeAboveTheLoopLimitIsMixedUnreadButStillSetWhole) {
  SetCellsMaxNumberToLoop(5);
  for (AnnLockFacet* c : Cells()) c->locked = 1;
  ZYNBoolean locked = 1;
  // The cells are all locked and would agree, but the count is compared with the limit first. The
  // value is then 0 by definition and says nothing about the cells.
  EXPECT_EQ(LockOf(table)->IsEditionLocked(locked), kValuesDiffer);
  EXPECT_EQ(locked, 0);
  EXPECT_EQ(Reads(), 0);

  EXPECT_EQ(LockOf(table)->SetEditionLocked(0), S_OK);
  for (AnnLockFacet* c : Cells()) EXPECT_EQ(c->locked, 0);

  SetCellsMaxNumberToLoop(6);  // the limit itself is still visited
  EXPECT_EQ(LockOf(table)->IsEditionLocked(locked), S_OK);
  // The first query read nothing, the setter read 6 cells to find those that differ and the last
  // query read 6 more.
  EXPECT_EQ(Reads(), 6 + 6);  // the setter read every cell once too
}

TEST_F(TableLock, AHugeRangeIsCountedWithoutOverflow) {
  // rows x columns does not fit in 32 bits: counted in 32 bits it would wrap
  // and every one of the cells would be visited.
  auto* cells = table->Get<TableFacet>();
  // The table has to be as large as the range; otherwise the range would be refused as reaching
  // past the table before the cells were counted.
  cells->rows = INT_MAX;
  cells->columns = INT_MAX;
  Editor().lastRow = INT_MAX;
  Editor().lastColumn = INT_MAX;
  // Even the largest limit is below the true count. Wrapped to 32 bits, INT_MAX times INT_MAX
  // would be 1 and would pass.
  SetCellsMaxNumberToLoop(INT_MAX);
  ZYNBoolean locked = 1;
  EXPECT_EQ(LockOf(table)->IsEditionLocked(locked), kValuesDiffer);
  EXPECT_EQ(locked, 0);
  EXPECT_EQ(Reads(), 0);
}

// Each cell is read first and set only if it differs. A refusal does not end the visit, but the
// first one decides the answer.
TEST_F(TableLock, SetsOnlyTheCellsThatDifferAndPassesOnTheFirstRefusal) {
  Cell(1, 2).locked = 1;
  // (2,1) is visited before (2,2), so its kRefused is what the caller gets and the later E_FAIL is
  // dropped.
  Cell(2, 1).setAnswer = kRefused;
  Cell(2, 2).setAnswer = E_FAIL;
  Cell(1, 3).readAnswer = E_FAIL;  // unreadable: left alone, not a failure
  EXPECT_EQ(LockOf(table)->SetEditionLocked(1), kRefused);
  EXPECT_EQ(Cell(1, 2).sets, 0);
  EXPECT_EQ(Cell(1, 3).sets, 0);
  EXPECT_EQ(Cell(1, 1).locked, 1);
  EXPECT_EQ(Cell(2, 1).locked, 0);
  EXPECT_EQ(Cell(2, 2).locked, 0);
  EXPECT_EQ(Cell(2, 3).locked, 1);  // visited after the refusals
  // One attempt was made although an earlier cell had already refused.
  EXPECT_EQ(Cell(2, 2).sets, 1);
}

// Each case breaks one condition on a table of 2 rows and 3 columns. Query and setter must both
// refuse, and the query must also set its result to 0.
TEST_F(TableLock, BadRangesAndUnreadableTablesAreRefused) {
  struct Case {
    const char* name;
    int firstRow, firstColumn, lastRow, lastColumn;
    HRESULT rangeAnswer, rowsAnswer;
  };
  const Case cases[] = {
      {"first row 0", 0, 1, 2, 3, S_OK, S_OK},
      {"first column 0", 1, 0, 2, 3, S_OK, S_OK},
      {"last column past the table", 1, 1, 2, 4, S_OK, S_OK},
      {"last row past the table", 1, 1, 3, 3, S_OK, S_OK},
      {"rows reversed", 2, 1, 1, 3, S_OK, S_OK},
      {"columns reversed", 1, 3, 2, 2, S_OK, S_OK},
      {"range unreadable", 1, 1, 2, 3, E_FAIL, S_OK},
      {"rows unreadable", 1, 1, 2, 3, S_OK, E_FAIL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All fields are written for each case, so nothing is left over from the one before.
    Editor().firstRow = c.firstRow;
    Editor().firstColumn = c.firstColumn;
    Editor().lastRow = c.lastRow;
    Editor().lastColumn = c.lastColumn;
    Editor().rangeAnswer = c.rangeAnswer;
    table->Get<TableFacet>()->rowsAnswer = c.rowsAnswer;
    // Assertions add up over the cases, so the count is compared with its value before the two
    // calls: one more for the query and one for the setter.
    int before = zyntest::FalseAssertions();
    ZYNBoolean locked = 1;
    EXPECT_EQ(LockOf(table)->IsEditionLocked(locked), E_UNEXPECTED);
    EXPECT_EQ(locked, 0);
    EXPECT_EQ(LockOf(table)->SetEditionLocked(1), E_UNEXPECTED);
    EXPECT_EQ(zyntest::FalseAssertions(), before + 2);
  }
  // The range is checked before any cell is visited.
  EXPECT_EQ(Reads(), 0);
}

// The three cells of the first row are unusable in different ways and drop out. (2,1) is then the
// first readable cell and gives 1, and (2,2), which is unlocked, makes the answer mixed.
TEST_F(TableLock, CellsWithoutTextOrLockAreSkippedAfterTheAssertion) {
  auto* cells = table->Get<TableFacet>();
  cells->failingCells.insert({1, 1});
  cells->SetCell(1, 2, nullptr);
  Ref<Object> picture = NewObject("DrwPicture");  // not a text
  cells->SetCell(1, 3, picture.get());
  Cell(2, 1).locked = 1;
  ZYNBoolean locked = 0;
  EXPECT_EQ(LockOf(table)->IsEditionLocked(locked), kValuesDiffer);
  EXPECT_EQ(locked, 1);
  EXPECT_EQ(zyntest::FalseAssertions(), 2);        // the failing read and the picture
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);  // the empty cell
}

// Two locks can serve a table. The editor's state picks one at query time, so the same object gets
// a different answer once editing is set to 0.
TEST_F(TableLock, TheTableLockAppliesOnlyWhileTheTableIsEdited) {
  EXPECT_EQ(ZYNDftTableLockEditionPreCond(table), 1);
  // Outside edition the table is an annotation like the others: its own
  // lock answers.
  Editor().editing = 0;
  EXPECT_EQ(ZYNDftTableLockEditionPreCond(table), 0);
  // The table's own lock is set while its cells stay unlocked, so the 1 below can only come from
  // the table.
  table->Add<AnnLockFacet>()->locked = 1;
  ZYNBoolean locked = 0;
  EXPECT_EQ(LockOf(table)->IsEditionLocked(locked), S_OK);
  EXPECT_EQ(locked, 1);
  EXPECT_EQ(Reads(), 0);

  // A table without an editor is not being edited, but the missing interface also raises an
  // assertion.
  Ref<Object> bare = NewObject("DrwTable");
  EXPECT_EQ(ZYNDftTableLockEditionPreCond(bare), 0);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
}

// The annotation's own answers come back as they are, both failures and successes other than S_OK.
TEST(AnnotationLock, ForwardsToTheAnnotationsOwnLock) {
  Ref<Object> drawing = NewDrawing("Drawing1");
  Object* view = AddView(*AddSheet(*drawing, "Sheet.1"), "Front");
  Object* text = AddText(*view, "Text.1");
  AnnLockFacet* own = text->Add<AnnLockFacet>();
  ZYNIQrlLockEdition_var lock = LockOf(text);
  ASSERT_TRUE(lock);
  EXPECT_EQ(lock->SetEditionLocked(1), S_OK);
  EXPECT_EQ(own->locked, 1);
  own->setAnswer = E_FAIL;
  EXPECT_EQ(lock->SetEditionLocked(0), E_FAIL);
  // The lock is still 1 because the attempt to clear it was refused above, and the value is handed
  // over along with S_FALSE.
  own->readAnswer = S_FALSE;
  ZYNBoolean locked = 0;
  EXPECT_EQ(lock->IsEditionLocked(locked), S_FALSE);
  EXPECT_EQ(locked, 1);

  // This text has no lock of its own. The handle still exists, and each of the two calls answers
  // E_UNEXPECTED with one assertion.
  Object* bare = AddText(*view, "Text.2");
  EXPECT_EQ(LockOf(bare)->IsEditionLocked(locked), E_UNEXPECTED);
  EXPECT_EQ(LockOf(bare)->SetEditionLocked(1), E_UNEXPECTED);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 2);
}

// Dimensions are recognised and left out, while the datum and the weld get a lock. The picture
// gets none either, though it is no dimension.
TEST(AnnotationLock, DimensionsHaveNone) {
  Ref<Object> dimension = sim::dims::NewDimension("Dim.1", ZYNDrwDimDistance, nullptr, {});
  Ref<Object> coordinate = NewObject("DrwCoordDimension");
  coordinate->Add<sim::drafting::Marker<ZYNIDftCoordDimension>>();
  Ref<Object> datum = NewObject("ZYNTPSNonSemanticDatum");
  Ref<Object> weld = NewObject("ZYNTPSWeld");
  Ref<Object> other = NewObject("DrwPicture");
  struct Case {
    Object* object;
    bool locks;
  };
  for (const Case& c :
       {Case{dimension, false}, Case{coordinate, false}, Case{datum, true}, Case{weld, true}, Case{other, false}}) {
    SCOPED_TRACE(c.object->GetLateType());
    EXPECT_EQ(static_cast<bool>(LockOf(c.object)), c.locks);
  }
  // Asked directly, the precondition gives the same decision that decides above whether a handle
  // is empty.
  EXPECT_EQ(ZYNDrwAnnotLockEditionPreCond(dimension), 0);
  EXPECT_EQ(ZYNDrwAnnotLockEditionPreCond(coordinate), 0);
  EXPECT_EQ(ZYNDrwAnnotLockEditionPreCond(datum), 1);
}

// Several kinds can apply to one object, and the order in which they are tried decides: view text,
// text, table, label.
TEST(AnnotationIcon, TheFirstKindThatMatchesNamesTheIcon) {
  struct Case {
    const char* lateType;
    bool viewText, templateText, table, label;
    std::string icon;
  };
  // In the first row three kinds match and view text wins; without it, the second row falls to
  // text. The last row matches none, so the caller's name stays and the answer is still S_OK.
  const Case cases[] = {
      {"DrwText", true, true, false, true, "I_Z3K_Text"},
      {"DrwText", false, true, false, true, "I_Z3K_TemplateText"},
      {"DrwTable", false, false, true, true, "I_Z3K_TemplateTable"},
      {"DrwAnnLabel", false, false, false, true, "I_Z3K_TemplateLabel"},
      {"DrwText", false, false, false, false, "caller's"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.icon);
    Ref<Object> o = NewObject(c.lateType);
    if (c.viewText) o->Add<Marker<ZYNIAnnViewText>>();
    if (c.templateText) o->Add<Marker<ZYNIDftText>>();
    if (c.table) o->Add<TableFacet>();
    if (c.label) o->Add<AnnotationPositionFacet>();
    ZYNIIcon_var icon(static_cast<ZYNBaseUnknown*>(o.get()));
    ASSERT_TRUE(icon);
    ZYNUnicodeString name("caller's");
    EXPECT_EQ(icon->GetIconName(name), S_OK);
    EXPECT_EQ(name.ToUTF8(), c.icon);
    EXPECT_EQ(icon->ReservedOperation2(), E_NOTIMPL);
  }
  // An area fill has no icon extension, which differs from having one that finds no matching kind.
  EXPECT_FALSE(ZYNIIcon_var(static_cast<ZYNBaseUnknown*>(NewObject("DrwAreaFill").get())));
}

// An area fill in a view, and a pattern that is not yet attached to it.
class PatternProperties : public ::testing::Test {
 protected:
  PatternProperties() : drawing(NewDrawing("Drawing1")) {
    view = AddView(*AddSheet(*drawing, "Sheet.1"), "Front");
    fill = AddAreaFill(*view, "Fill.1");
    pattern = NewObject("DrwPattern", "Hatch");
    // A pattern is accepted only with this facet. The refusal test builds one without it and gets
    // E_UNEXPECTED.
    pattern->Add<SpecObjectFacet>();
  }
  ZYNIDrwPatternProperties_var Properties() { return ZYNIDrwPatternProperties_var(static_cast<ZYNBaseUnknown*>(fill)); }
  AreaFillFacet& Fill() { return *fill->Get<AreaFillFacet>(); }

  Ref<Object> drawing;
  Object* view = nullptr;
  Object* fill = nullptr;
  Ref<Object> pattern;
};

// The handle starts out on the view, so finding it empty proves that GetPattern cleared it.
TEST_F(PatternProperties, SetsAndGetsThePattern) {
  ZYNBaseUnknown_var got(static_cast<ZYNBaseUnknown*>(view));
  ASSERT_EQ(Properties()->GetPattern(got), S_OK);
  EXPECT_FALSE(got);  // no pattern yet: S_OK and a null handle
  ASSERT_EQ(Properties()->SetPattern(ZYNBaseUnknown_var(static_cast<ZYNBaseUnknown*>(pattern.get()))), S_OK);
  ASSERT_EQ(Properties()->GetPattern(got), S_OK);
  EXPECT_EQ(got->IsEqual(pattern.get()), 1);
}

// Failures of the fill come back unchanged, but its successes are all reported as S_OK, here
// S_FALSE. This differs from the annotation lock, which passes S_FALSE on.
TEST_F(PatternProperties, ARefusedOrUnusablePatternIsReported) {
  Fill().setAnswer = E_FAIL;
  EXPECT_EQ(Properties()->SetPattern(ZYNBaseUnknown_var(static_cast<ZYNBaseUnknown*>(pattern.get()))), E_FAIL);
  EXPECT_FALSE(Fill().pattern);
  Fill().setAnswer = S_FALSE;  // a success that is not S_OK is still a success
  EXPECT_EQ(Properties()->SetPattern(ZYNBaseUnknown_var(static_cast<ZYNBaseUnknown*>(pattern.get()))), S_OK);

  Ref<Object> notSpec = NewObject("DrwPattern");
  // A pattern without the feature interface and an empty handle end in the same way, with one
  // assertion each.
  EXPECT_EQ(Properties()->SetPattern(ZYNBaseUnknown_var(static_cast<ZYNBaseUnknown*>(notSpec.get()))), E_UNEXPECTED);
  EXPECT_EQ(Properties()->SetPattern(ZYNBaseUnknown_var()), E_UNEXPECTED);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 2);
}

TEST_F(PatternProperties, TheOwnerIsTheFillsOwnerAndNoneIsAnError) {
  ZYNBaseUnknown_var owner;
  // The new fill has no owner yet, and unlike a missing pattern this is an error.
  EXPECT_EQ(Properties()->GetOwner(owner), E_UNEXPECTED);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
  Ref<Object> sketch = NewObject("DrwSketch");  // not the fill's holder: no cycle
  fill->Get<SpecObjectFacet>()->owner = Ref<ZYNBaseUnknown>(sketch.get());
  EXPECT_EQ(Properties()->GetOwner(owner), S_OK);
  EXPECT_EQ(owner->IsEqual(sketch.get()), 1);
}

// Both platform interfaces are removed because the operations depend on different ones: the
// pattern on the area fill, the owner on the feature object. Each of the three calls adds one
// assertion.
TEST_F(PatternProperties, AFillWithoutThePlatformsInterfacesAnswersUnexpected) {
  fill->Remove(ZYNIDrwAreaFill::ClassId());
  fill->Remove(ZYNISpecObject::ClassId());
  // Set to the view so that a failed GetPattern can be seen to leave the caller's handle alone,
  // where a successful one without a pattern empties it.
  ZYNBaseUnknown_var out(static_cast<ZYNBaseUnknown*>(view));
  EXPECT_EQ(Properties()->GetPattern(out), E_UNEXPECTED);
  EXPECT_EQ(out->IsEqual(view), 1);  // left as it was
  EXPECT_EQ(Properties()->SetPattern(ZYNBaseUnknown_var(static_cast<ZYNBaseUnknown*>(pattern.get()))), E_UNEXPECTED);
  EXPECT_EQ(Properties()->GetOwner(out), E_UNEXPECTED);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 3);
}

}  // namespace

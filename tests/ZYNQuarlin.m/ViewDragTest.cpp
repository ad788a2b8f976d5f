// Dragging a selected view: one drag command per editor, started and stopped
// through the view's in-select behaviour, and the moves the command adds up
// from its manipulator.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "SimCommand.h"
#include "SimDrafting.h"
#include "SimFrame.h"
#include "SimJournal.h"
#include "SimPLM.h"
#include "SimViewDrag.h"
#include "SimViewGeometry.h"
#include "SimWorkingSupports.h"
#include "ZYN2DIndication.h"
#include "ZYNDbcViewInSelectCmd.h"
#include "ZYNEnv.h"
#include "ZYNI2DGeoVisu.h"
#include "ZYNIInSelect.h"
#include "ZYNTransformation2DNotification.h"
#include "ZynTest.h"

namespace {

using sim::Object;
using sim::Ref;

// The geometry interface the editor's sketching manager works with.
const IID kGeometry = {0x12345678, 0x9ABC, 0xDEF0, {1, 2, 3, 4, 5, 6, 7, 8}};

// Without rotation or scale in the matrix part, the vector is the whole move. Products of such
// steps simply add their vectors, which keeps the expected sums in the tests easy to follow.
ZYNMathTransformation2D Translation(double x, double y) {
  const double identity[4] = {1, 0, 0, 1};
  return ZYNMathTransformation2D(identity, ZYNMathVector2D(x, y));
}

// Drag commands alive now (running or waiting for their destruction).
std::vector<ZYNDbcViewInSelectCmd*> Commands() {
  // Filters the list of live adapters by dynamic cast. A stopped command remains in the result
  // until sim::RunDelayedDestructions has run, so tests that want to know what is still active
  // must use RunningCommands instead. The order is that of the adapters; tests with two commands
  // expect the one started first at index 0.
  std::vector<ZYNDbcViewInSelectCmd*> out;
  for (ZYNSkuManipAdapter* a : sim::sketcher::ManipAdapters())
    if (auto* c = ZYNSysDynamicCast<ZYNDbcViewInSelectCmd>(a)) out.push_back(c);
  return out;
}

// Commands that still listen to their manipulator.
int RunningCommands() {
  int n = 0;
  for (ZYNDbcViewInSelectCmd* c : Commands()) n += c->IsListening() ? 1 : 0;
  return n;
}

// A drawing whose sheet holds a front view, and the current editor with the
// drawing UI-active; the drawing manages sketches.
class ViewDrag : public ::testing::Test {
 public:
  // Members are initialised in the order of their declaration, and each step needs the one before:
  // the sheet goes into the drawing and the view onto the sheet. Reordering the fields below would
  // break this, whatever the order of this list.
  ViewDrag()
      : drawing(sim::drafting::NewDrawing()),
        sheet(sim::drafting::AddSheet(*drawing, "Sheet.1")),
        view(sim::drafting::AddView(*sheet, "Front view")),
        editor(sim::frame::NewCurrentEditor()) {
    // The command takes its first interface from here: a start looks up the sketching manager on
    // the editor's UI-active object, and GetFirstInterface later returns this identifier. The path
    // set on the next line is therefore a precondition of every successful start.
    drawing->Add<sim::sketcher::SketchingManagerFacet>()->iid = kGeometry;
    editor->GetUIActiveObject() = ZYNPathElement(drawing.get());
  }

  // The one drag command alive; fails the test when there is not exactly one.
  ZYNDbcViewInSelectCmd* OnlyCommand() {
    // Returns null after a failed count instead of picking one of several commands, so callers
    // check the result with ASSERT_NE before using it.
    std::vector<ZYNDbcViewInSelectCmd*> all = Commands();
    EXPECT_EQ(all.size(), 1u);
    return all.size() == 1 ? all[0] : nullptr;
  }

  Ref<Object> drawing;
  Object* sheet;
  Object* view;
  // A plain pointer that owns nothing. A test that makes another editor current must first take
  // its own Ref to this one, as EachEditorHasItsOwnCommand does.
  ZYNFrmEditor* editor;
};

// The three kinds of view are the late type and the two extended late types of the metaclass
// checked below, so the query results and the registration are tested against each other. The
// sheet and the drawing, which merely contain views, must not answer.
TEST_F(ViewDrag, IsAnsweredByViewsDetailsAndLayoutViewsOnly) {
  Object* detail = sim::drafting::AddDetail(*sheet, "Detail A");
  Object* layoutView = sim::drafting::AddView(*sheet, "Layout view", ZYNDrwViewFront, "View2DL");
  for (Object* o : {view, detail, layoutView}) EXPECT_TRUE(ZYNIInSelect_var(o)) << o->GetLateType();
  EXPECT_FALSE(ZYNIInSelect_var(sheet));
  EXPECT_FALSE(ZYNIInSelect_var(drawing.get()));

  const ZYNMetaClass* meta = ZYNMetaClass::Find("ZYNEViewInSelect");
  ASSERT_NE(meta, nullptr);
  EXPECT_EQ(meta->GetKind(), ZYNMetaKind_CodeExtension);
  EXPECT_STREQ(meta->GetLateType(), "View");
  EXPECT_STREQ(meta->GetFramework(), "Quarlin");
  EXPECT_EQ(meta->GetExtendedLateTypes(), (std::vector<std::string>{"DrwDetail", "View2DL"}));

  const ZYNMetaClass* command = ZYNDbcViewInSelectCmd::MetaObject();
  EXPECT_EQ(command->GetKind(), ZYNMetaKind_Class);
  EXPECT_STREQ(command->GetLateType(), "ZYNNull");
  EXPECT_STREQ(command->GetFramework(), "Quarlin");
  ASSERT_NE(command->GetBase(), nullptr);
  EXPECT_STREQ(command->GetBase()->GetClassName(), "ZYNSkuManipAdapter");
}

// Follows one command through its life: start, refused second start, stop, delayed destruction,
// new start. Stopping and destroying are separate steps: after the stop the command no longer
// listens but is still alive, and it disappears from Commands only when the pending destructions
// are run.
TEST_F(ViewDrag, AStartRunsOneCommandWithItsManipulatorAndTheStopLetsItGo) {
  ZYNIInSelect_var inSelect(view);
  ASSERT_TRUE(inSelect);
  inSelect->StartInSelect(editor);

  ZYNDbcViewInSelectCmd* command = OnlyCommand();
  ASSERT_NE(command, nullptr);
  EXPECT_TRUE(command->IsListening());
  EXPECT_EQ(command->GetEditor(), editor);
  EXPECT_EQ(command->GetFirstInterface(), kGeometry);
  EXPECT_EQ(command->GetSecondInterface(), IID_ZYNI2DGeoVisu);
  ZYNBaseUnknown_var held = command->GetObject();
  ASSERT_TRUE(held);
  EXPECT_EQ(held->IsEqual(view), 1);
  ZYN2DManipulator* manipulator = command->GetManipulator();
  ASSERT_NE(manipulator, nullptr);
  EXPECT_EQ(manipulator->GetFather(), command);
  EXPECT_EQ(manipulator->GetName(), ZYNString("ZYNDbcViewInSelectCmd_2DManipulator"));
  EXPECT_EQ(manipulator->GetRep(), nullptr);
  EXPECT_EQ(manipulator->GetFirstStyle(), 2);
  EXPECT_EQ(manipulator->GetSecondStyle(), 0);
  EXPECT_TRUE(zyntest::Assertions().empty());

  // A second start in the same editor is refused and makes nothing.
  inSelect->StartInSelect(editor);
  // The refusal leaves the first command running. One manipStart in the journal shows that the
  // second call was turned away before any adapter was started.
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
  EXPECT_EQ(Commands().size(), 1u);
  EXPECT_EQ(sim::Journal::Count("sketcher.manipStart"), 1);

  inSelect->StopInSelect(editor);
  EXPECT_EQ(sim::Journal::Count("sketcher.manipEnd"), 1);
  EXPECT_EQ(RunningCommands(), 0);
  auto destroyed = sim::Journal::Of("command.delayedDestruction");
  ASSERT_EQ(destroyed.size(), 1u);
  EXPECT_EQ(destroyed[0]["class"], "ZYNDbcViewInSelectCmd");
  sim::RunDelayedDestructions();
  EXPECT_TRUE(Commands().empty());

  // After the stop the editor may start again.
  inSelect->StartInSelect(editor);
  EXPECT_EQ(RunningCommands(), 1);
  inSelect->StopInSelect(editor);
  // The journal is not cleared in this test, so this one assertion is the refused second start;
  // the stop and the restart added none.
  EXPECT_EQ(zyntest::Assertions().size(), 1u);
}

TEST_F(ViewDrag, EachEditorHasItsOwnCommand) {
  ZYNIInSelect_var inSelect(view);
  // The first editor stays alive once the second is made current.
  Ref<ZYNFrmEditor> first(editor);
  auto other = Ref<ZYNFrmEditor>::Adopt(new ZYNFrmEditor());
  // A start reads the UI-active object of the editor it is given, so the second editor needs its
  // own path to the drawing. Without it this start would run no command.
  other->GetUIActiveObject() = ZYNPathElement(drawing.get());
  sim::frame::SetCurrentEditor(other.get());

  inSelect->StartInSelect(editor);
  inSelect->StartInSelectOfCurrentEditor();
  std::vector<ZYNDbcViewInSelectCmd*> both = Commands();
  ASSERT_EQ(both.size(), 2u);
  EXPECT_EQ(both[0]->GetEditor(), editor);
  EXPECT_EQ(both[1]->GetEditor(), other.get());

  // Stops the command of the second editor alone, since that one is current now. The first command
  // must go on listening, which shows that the entry is looked up by editor and not simply taken
  // as the last one added.
  inSelect->StopInSelectOfCurrentEditor();
  sim::RunDelayedDestructions();
  std::vector<ZYNDbcViewInSelectCmd*> left = Commands();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0]->GetEditor(), editor);
  EXPECT_TRUE(left[0]->IsListening());
  inSelect->StopInSelect(editor);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

// The expected numbers are running totals: two for the null editors, three after the stop without
// an entry, five after the two calls with no current editor. The overall count of five at the end
// rules out assertions of any other kind.
TEST_F(ViewDrag, WithoutAnEditorOrAnEntryNothingHappens) {
  ZYNIInSelect_var inSelect(view);
  inSelect->StartInSelect(nullptr);
  inSelect->StopInSelect(nullptr);
  EXPECT_EQ(zyntest::PointerAssertions(), 2);

  // A stop without a start.
  inSelect->StopInSelect(editor);
  EXPECT_EQ(zyntest::PointerAssertions(), 3);

  sim::frame::SetCurrentEditor(nullptr);
  inSelect->StartInSelectOfCurrentEditor();
  inSelect->StopInSelectOfCurrentEditor();
  EXPECT_EQ(zyntest::PointerAssertions(), 5);
  EXPECT_EQ(zyntest::Assertions().size(), 5u);
  EXPECT_TRUE(Commands().empty());
  EXPECT_EQ(sim::Journal::Count("manipulator.create"), 0);
}

// Starts that add the editor's entry and then run no command: the entry stays
// until the stop, so a second start is refused until then.
struct NoCommandCase {
  const char* name;
  // Puts the obstacle in place before the first start. It works on the fixture and the view, and
  // has to leave the entry itself acceptable, since the test expects no false assertion from the
  // first start.
  std::function<void(ViewDrag&, Object& view)> arrange;
  // Takes the obstacle away again. The second start can then be refused only because of the entry
  // left behind, and the third one has to succeed.
  std::function<void(ViewDrag&, Object& view)> mend;
  int pointerAssertions;  // reported by the first start
  int commandsMade;       // made and let go at once
};

// Combines the drawing and editor of ViewDrag with a case from the table, so the arrange and mend
// functions can reach the fixture's public members.
class StartWithoutCommand : public ViewDrag, public ::testing::WithParamInterface<NoCommandCase> {};

TEST_P(StartWithoutCommand, KeepsAnEmptyEntryUntilTheStop) {
  const NoCommandCase& c = GetParam();
  c.arrange(*this, *view);
  ZYNIInSelect_var inSelect(view);
  inSelect->StartInSelect(editor);
  EXPECT_EQ(zyntest::PointerAssertions(), c.pointerAssertions);
  EXPECT_EQ(zyntest::FalseAssertions(), 0);
  EXPECT_EQ(RunningCommands(), 0);
  // Each command that was made and dropped leaves one delayed destruction behind, which makes this
  // the count of commands created even though none is running.
  EXPECT_EQ(sim::Journal::Count("command.delayedDestruction"), c.commandsMade);
  sim::RunDelayedDestructions();
  EXPECT_TRUE(Commands().empty());

  // Whatever made the start fail is mended: the entry still refuses.
  c.mend(*this, *view);
  // Clearing here restarts the counts, so the single assertion expected at the end is the refusal
  // just below, whatever the first start reported.
  sim::Journal::Clear();
  inSelect->StartInSelect(editor);
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
  EXPECT_TRUE(Commands().empty());

  // The stop ends nothing and takes the entry out; then a drag starts.
  inSelect->StopInSelect(editor);
  // With an empty entry there is no command to end, hence no manipEnd. The stop still matters,
  // because removing the entry is what lets the next start through.
  EXPECT_EQ(sim::Journal::Count("sketcher.manipEnd"), 0);
  inSelect->StartInSelect(editor);
  EXPECT_EQ(RunningCommands(), 1);
  EXPECT_EQ(zyntest::Assertions().size(), 1u);
  inSelect->StopInSelect(editor);
}

// In five of the cases the start gives up before a command exists. StartEndsAtOnce is the one that
// makes a command and drops it again, so it alone expects a delayed destruction. The last argument
// turns the case names into test names, which gtest requires to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    ViewDrag, StartWithoutCommand,
    ::testing::Values(
        NoCommandCase{"ReadOnlyView", [](ViewDrag&, Object& v) { sim::plm::SetReadOnly(v); },
                      [](ViewDrag&, Object& v) { sim::plm::SetReadOnly(v, false); }, 0, 0},
        NoCommandCase{"NoSketcherSettings",
                      [](ViewDrag&, Object&) { sim::sketcher::SetSketcherSettingsAvailable(false); },
                      [](ViewDrag&, Object&) { sim::sketcher::SetSketcherSettingsAvailable(true); }, 1, 0},
        NoCommandCase{"ManipulationOff", [](ViewDrag&, Object&) { sim::sketcher::SetSelectManipulationOn(0); },
                      [](ViewDrag&, Object&) { sim::sketcher::SetSelectManipulationOn(1); }, 0, 0},
        // The toolbox reports the missing interface, then the start does.
        NoCommandCase{
            "NoSketchingManager", [](ViewDrag& t, Object&) { t.editor->GetUIActiveObject() = ZYNPathElement(t.sheet); },
            [](ViewDrag& t, Object&) { t.editor->GetUIActiveObject() = ZYNPathElement(t.drawing.get()); }, 1, 0},
        NoCommandCase{"NoUIActiveObject", [](ViewDrag& t, Object&) { t.editor->GetUIActiveObject().RemoveAll(); },
                      [](ViewDrag& t, Object&) { t.editor->GetUIActiveObject() = ZYNPathElement(t.drawing.get()); }, 2,
                      0},
        NoCommandCase{"StartEndsAtOnce", [](ViewDrag&, Object&) { sim::sketcher::SetManipStartStatus(1); },
                      [](ViewDrag&, Object&) { sim::sketcher::SetManipStartStatus(0); }, 0, 1}),
    [](const ::testing::TestParamInfo<NoCommandCase>& info) { return std::string(info.param.name); });

TEST_F(ViewDrag, AStartThatEndsAtOnceEndsTheCommandBeforeLettingItGo) {
  sim::sketcher::SetManipStartStatus(1);
  ZYNIInSelect_var inSelect(view);
  inSelect->StartInSelect(editor);
  std::vector<std::string> order;
  // Searching backwards from position 0 can match only at the very beginning, so this is a prefix
  // test. It keeps the adapter's own events and the destruction request, and drops everything else
  // the start writes to the journal.
  for (const sim::Entry& e : sim::Journal::Entries())
    if (e.channel.rfind("sketcher.", 0) == 0 || e.channel == "command.delayedDestruction") order.push_back(e.channel);
  EXPECT_EQ(order,
            (std::vector<std::string>{"sketcher.manipStart", "sketcher.manipEnd", "command.delayedDestruction"}));
  // The command is gone but its entry is still there, so this stop finds something to remove and
  // reports nothing.
  inSelect->StopInSelect(editor);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

// Here the entry itself is refused, unlike in StartWithoutCommand where it stays behind empty. The
// stop therefore finds nothing and reports a pointer assertion, and the next start succeeds
// without needing a stop first. Those two reports are the two assertions counted at the end.
TEST_F(ViewDrag, ARefusedEntryLeavesTheEditorFree) {
  sim::frame::RefuseEditorDictionaryInserts(true);
  ZYNIInSelect_var inSelect(view);
  inSelect->StartInSelect(editor);
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
  EXPECT_TRUE(Commands().empty());
  inSelect->StopInSelect(editor);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);

  sim::frame::RefuseEditorDictionaryInserts(false);
  inSelect->StartInSelect(editor);
  EXPECT_EQ(RunningCommands(), 1);
  inSelect->StopInSelect(editor);
  EXPECT_EQ(zyntest::Assertions().size(), 2u);
}

TEST_F(ViewDrag, ADragNeverStoppedGoesWithTheInSelectBehaviour) {
  Object* detail = sim::drafting::AddDetail(*sheet, "Detail A");
  {
    ZYNIInSelect_var onView(view);
    ZYNIInSelect_var onDetail(detail);
    onView->StartInSelect(editor);
    // Two commands may run in the same editor when they belong to different views: each view's
    // behaviour keeps its own entries, and the limit of one per editor applies within one view.
    onDetail->StartInSelect(editor);
    EXPECT_EQ(RunningCommands(), 2);
  }
  // Both are let go (asked to go when their owner went), neither was ended.
  EXPECT_EQ(sim::Journal::Count("command.delayedDestruction"), 2);
  EXPECT_EQ(sim::Journal::Count("sketcher.manipEnd"), 0);
  // The view is gone from the waiting command: it answers without it.
  ASSERT_EQ(Commands().size(), 2u);
  // Between the end of the behaviour and the delayed destruction a command can still be called.
  // Its queries have to cope with the absent view: GetObject gives an empty handler and
  // IsLayoutView gives false.
  for (ZYNDbcViewInSelectCmd* c : Commands()) {
    EXPECT_FALSE(c->GetObject());
    EXPECT_FALSE(c->IsLayoutView());
  }
  sim::RunDelayedDestructions();
  EXPECT_TRUE(Commands().empty());
}

// Moves reported by the manipulator, in sheet coordinates, and where the
// adapter is told the view has moved, in view coordinates.
class ViewDragMoves : public ViewDrag {
 protected:
  // Places the view's origin at (100, 50) on the sheet, with the angle in radians, before the drag
  // starts. The ASSERT lines leave only this helper and not the test that called it, so a failure
  // here does not stop the test body.
  void Start(double angle, double scale) {
    sim::drafting::PlaceView(*view, ZYNMathPoint2D(100, 50), angle, scale);
    // The handler is kept as a member because the command goes when its behaviour goes; a local
    // one would end the drag as soon as Start returned.
    inSelect = ZYNIInSelect_var(view);
    inSelect->StartInSelect(editor);
    command = OnlyCommand();
    ASSERT_NE(command, nullptr);
    manipulator = command->GetManipulator();
    ASSERT_NE(manipulator, nullptr);
  }
  void TearDown() override {
    // The handler is empty if a test never got as far as Start, hence the check. Drags started on
    // other views are not covered and have to be stopped by the test itself.
    if (inSelect) inSelect->StopInSelect(editor);
  }
  // Collects one status per notification, as hexadecimal text and in order of arrival: 0x00000000
  // is S_OK and 0x8000FFFF is E_UNEXPECTED.
  std::vector<std::string> Answers() {
    std::vector<std::string> out;
    for (const sim::Entry& e : sim::Journal::Of("sketcher.manipNotification")) out.push_back(e["answer"]);
    return out;
  }
  ZYNIInSelect_var inSelect;
  ZYNDbcViewInSelectCmd* command = nullptr;
  ZYN2DManipulator* manipulator = nullptr;
};

// The steps add up to (10, 5) on the sheet. Turning back by a quarter gives (5, -10), and dividing
// by the scale of 2 gives (2.5, -5). The view's origin plays no part, since a move is a difference
// between points. The accumulated transformation stays in sheet coordinates; only the current
// translation is converted.
TEST_F(ViewDragMoves, StepsAddUpAndTheTranslationIsInViewCoordinates) {
  // Turned a quarter and scaled by 2: a sheet move (10, 5) is (2.5, -5) in
  // the view.
  Start(std::numbers::pi / 2, 2);
  sim::visu::Move(*manipulator, Translation(10, 0));
  sim::visu::Move(*manipulator, Translation(0, 5));
  EXPECT_EQ(Answers(), (std::vector<std::string>{"0x00000000", "0x00000000"}));
  ZYNMathVector2D total = command->GetAccumulatedTransformation().GetVector();
  EXPECT_DOUBLE_EQ(total.GetX(), 10);
  EXPECT_DOUBLE_EQ(total.GetY(), 5);
  // Compared with a tolerance because the cosine of pi / 2 is not exactly zero in floating point,
  // while the sheet total above is a plain sum.
  EXPECT_NEAR(command->GetCurrentTranslation().GetX(), 2.5, 1e-12);
  EXPECT_NEAR(command->GetCurrentTranslation().GetY(), -5, 1e-12);

  sim::visu::Indicate(*manipulator, ZYNMathPoint2D(7, -3));
  EXPECT_EQ(command->GetCurrentPoint(), ZYNMathPoint2D(7, -3));
  EXPECT_TRUE(zyntest::Assertions().empty());
}

// The order of multiplication decides the result. With the new step applied last, the turn has no
// vector and the move adds (10, 0). Multiplied the other way round, the move would be turned as
// well and come out as (0, 10).
TEST_F(ViewDragMoves, ALaterStepAppliesAfterTheEarlierOnes) {
  Start(0, 1);
  // A quarter turn about the origin, then a move by (10, 0): the move is not
  // turned.
  sim::visu::Move(*manipulator, ZYNMathTransformation2D(std::numbers::pi / 2, ZYNMathPoint2D(0, 0), ZYNMathRotation2D));
  sim::visu::Move(*manipulator, Translation(10, 0));
  EXPECT_NEAR(command->GetCurrentTranslation().GetX(), 10, 1e-12);
  EXPECT_NEAR(command->GetCurrentTranslation().GetY(), 0, 1e-12);

  // A restart begins from no move at all.
  command->StartSelectCmd(editor);
  EXPECT_EQ(command->GetAccumulatedTransformation(), ZYNMathTransformation2D());
}

TEST_F(ViewDragMoves, NotificationsOfAnyOtherManipulatorAreRefused) {
  Start(0, 1);
  sim::visu::Move(*manipulator, Translation(4, 4));
  sim::visu::Indicate(*manipulator, ZYNMathPoint2D(1, 1));
  const ZYNMathVector2D translation = command->GetCurrentTranslation();

  // Built with the command as its father and with the same two styles as the real manipulator. Its
  // notifications do reach the command, which has to tell the two apart by the object itself.
  auto* stranger = new ZYN2DManipulator(command, "stranger", nullptr, 2, 0);
  sim::visu::Move(*stranger, Translation(100, 100));
  sim::visu::Indicate(*stranger, ZYNMathPoint2D(50, 50));
  stranger->Release();
  EXPECT_EQ(Answers(), (std::vector<std::string>{"0x00000000", "0x00000000", "0x8000FFFF", "0x8000FFFF"}));
  EXPECT_EQ(zyntest::FalseAssertions(), 2);
  EXPECT_EQ(command->GetCurrentTranslation(), translation);
  EXPECT_EQ(command->GetCurrentPoint(), ZYNMathPoint2D(1, 1));
  // Still the 4 of the accepted step and not 104: a refused notification must leave the running
  // total alone, or the next valid move would start from a wrong position.
  EXPECT_DOUBLE_EQ(command->GetAccumulatedTransformation().GetVector().GetX(), 4);

  // No manipulator, or a notification that carries neither a step nor a
  // point.
  auto* other = new ZYNNotification();
  EXPECT_EQ(command->OnTransformationNotification(nullptr, other), E_UNEXPECTED);
  EXPECT_EQ(command->OnIndicationNotification(nullptr, other), E_UNEXPECTED);
  EXPECT_EQ(command->OnTransformationNotification(manipulator, other), E_UNEXPECTED);
  EXPECT_EQ(command->OnIndicationNotification(manipulator, other), E_UNEXPECTED);
  EXPECT_EQ(command->OnIndicationNotification(manipulator, nullptr), E_UNEXPECTED);
  other->Release();
  EXPECT_EQ(zyntest::PointerAssertions(), 5);
  EXPECT_EQ(command->GetCurrentTranslation(), translation);
  EXPECT_EQ(command->GetCurrentPoint(), ZYNMathPoint2D(1, 1));
}

// At scale 0 a sheet move has no counterpart in the view, because converting it would mean
// dividing by zero. The step is refused as a whole: the accumulated transformation also stays at
// the identity, so the two values cannot drift apart.
TEST_F(ViewDragMoves, AMoveWithoutViewCoordinatesChangesNothing) {
  Start(0, 0);
  sim::visu::Move(*manipulator, Translation(10, 0));
  EXPECT_EQ(Answers(), (std::vector<std::string>{"0x8000FFFF"}));
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
  EXPECT_EQ(command->GetCurrentTranslation(), ZYNMathVector2D(0, 0));
  EXPECT_EQ(command->GetAccumulatedTransformation(), ZYNMathTransformation2D());

  // Nor does a point that is not a number.
  sim::visu::Indicate(*manipulator, ZYNMathPoint2D(std::nan(""), 0));
  EXPECT_EQ(command->GetCurrentPoint(), ZYNMathPoint2D(0, 0));
  EXPECT_EQ(zyntest::FalseAssertions(), 2);
}

// For example, the view point (1, 0) is scaled to (2, 0), turned to (0, 2) and moved to (100, 52),
// the value checked at the end. The loop compares the matrix with the coordinate converter on the
// same view, so both ways to the sheet have to agree.
TEST_F(ViewDragMoves, TheViewToSheetTransformationIsTheViewsPlacement) {
  Start(std::numbers::pi / 2, 2);
  ZYNMathTransformation2D placement = command->GetViewToSheetTransformation();
  // The stand-in's matrix is in single precision.
  for (ZYNMathPoint2D p : {ZYNMathPoint2D(0, 0), ZYNMathPoint2D(1, 0), ZYNMathPoint2D(-3, 7)}) {
    ZYNMathPoint2D expected;
    ZYNDrwCoordConverter converter;
    converter.ModifyBaseView(view);
    ASSERT_EQ(converter.ViewToSheet(p, expected), S_OK);
    ZYNMathPoint2D got = placement * p;
    EXPECT_NEAR(got.x, expected.x, 1e-4);
    EXPECT_NEAR(got.y, expected.y, 1e-4);
  }
  EXPECT_NEAR((placement * ZYNMathPoint2D(1, 0)).y, 52, 1e-4);
}

// An angle that is not a number leaves the view without a usable matrix. Callers then receive the
// identity, which they cannot tell apart from a view placed at the sheet's origin without turn or
// scale.
TEST_F(ViewDragMoves, APlacementWithoutMatrixGivesTheIdentity) {
  Start(std::nan(""), 1);
  EXPECT_EQ(command->GetViewToSheetTransformation(), ZYNMathTransformation2D());
}

TEST_F(ViewDragMoves, SwitchesAndTheLayoutTest) {
  Start(0, 1);
  // The first switch is on while the variable is unset and off when it is "1". It follows each
  // change made during the test, so the value is not fixed when the command starts. The last call
  // unsets the variable again, because the environment outlives the test.
  ZYNPutEnv("ZYN_SPM_LA", nullptr);
  EXPECT_TRUE(command->IsFirstSwitchOn());
  ZYNPutEnv("ZYN_SPM_LA", "1");
  EXPECT_FALSE(command->IsFirstSwitchOn());
  ZYNPutEnv("ZYN_SPM_LA", nullptr);
  EXPECT_TRUE(command->IsFirstSwitchOn());
  EXPECT_FALSE(command->IsSecondSwitchOn());
  EXPECT_FALSE(command->IsThirdSwitchOn());
  EXPECT_TRUE(command->IsFourthSwitchOn());
  EXPECT_FALSE(command->IsLayoutView());

  // A view of a 2D layout.
  Object* layoutView = sim::drafting::AddView(*sheet, "Layout view", ZYNDrwViewFront, "View2DL");
  // The facet is added before the start, so the command made for this view finds it and
  // IsLayoutView gives true. The command of the front view was checked above and gives false.
  layoutView->Add<sim::drafting::Layout2DViewFacet>();
  ZYNIInSelect_var onLayoutView(layoutView);
  onLayoutView->StartInSelect(editor);
  std::vector<ZYNDbcViewInSelectCmd*> both = Commands();
  ASSERT_EQ(both.size(), 2u);
  EXPECT_TRUE(both[1]->IsLayoutView());
  // TearDown stops the front view's drag only, so this one has to be ended here, while its handler
  // is still in scope.
  onLayoutView->StopInSelect(editor);
}

}  // namespace

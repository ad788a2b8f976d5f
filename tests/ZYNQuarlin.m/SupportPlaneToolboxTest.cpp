// Support planes of model-based views: paths, views and captures of
// features, instances in containers, planes taken out of displays, empty
// planes deleted, and the editor's current plane.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "../ZYNQrvServices.m/RecordingManager.h"
#include "SimFrame.h"
#include "SimJournal.h"
#include "SimPLM.h"
#include "SimSupportPlanes.h"
#include "ZYNIDibSupportPlane.h"
#include "ZYNQrlDifViewAndSupportPlaneToolbox.h"
#include "ZynTest.h"

namespace {

using sim::Object;
using sim::Ref;
using sim::mbd::SupportPlaneDataFacet;
using Toolbox = ZYNQrlDifViewAndSupportPlaneToolbox;

// Builds small models of views, support planes, captures and an annotation set from simulated
// objects, calls the static toolbox methods on them and checks return codes, output handlers and
// what the model displays and contains afterwards. Failures are provoked by setting the answer
// fields of a facet before the call. Side effects such as redraws and deletions are read from the
// journal, and reported errors from the assertion counters. Both add up within a test, so an
// expected count covers the earlier calls of that test too, unless a difference is taken.
const ZYNMathPlane kXY({0, 0, 0}, {1, 0, 0}, {0, 1, 0});

// The result of Get is dereferenced unchecked, so the object must carry the facet, as the planes
// made by AddSupportPlane do.
SupportPlaneDataFacet& Data(Object* plane) { return *plane->Get<SupportPlaneDataFacet>(); }
ZYNIDibSupportPlane_var Plane(Object* plane) { return ZYNIDibSupportPlane_var(plane); }
// Also takes nullptr, which is how the tests pass "no capture".
ZYNIDifCapture_var CaptureOf(Object* capture) { return ZYNIDifCapture_var(capture); }

// Paths count from 0, unlike the value lists below, which count from 1. The cast result is used
// unchecked, so the path may hold simulated objects only.
std::vector<std::string> Names(const ZYNPathElement& path) {
  std::vector<std::string> names;
  for (int i = 0; i < path.GetSize(); ++i) names.push_back(dynamic_cast<Object*>(path[i]->GetImpl())->name);
  return names;
}

// Two views A and B; A has planes A1 and A2, B has B1. The capture C (type
// 1, on the XY plane) displays all three and holds an instance of each
// view; the annotation set S holds an instance of C, of a second capture D
// that displays A1, and of view A.
class SupportPlanes : public ::testing::Test {
 protected:
  // The order of the calls matters to the tests: planes are displayed as A1, A2, B1 and instances
  // added as A, B, and the expected name lists repeat that order.
  void SetUp() override {
    viewA = sim::mbd::NewMBDView("View.A");
    viewB = sim::mbd::NewMBDView("View.B");
    a1 = sim::mbd::AddSupportPlane(*viewA, "Plane.A1", kXY);
    a2 = sim::mbd::AddSupportPlane(*viewA, "Plane.A2", kXY);
    b1 = sim::mbd::AddSupportPlane(*viewB, "Plane.B1", kXY);
    planes = {a1, a2, b1};  // the test's own references outlive deletions
    capture = sim::mbd::NewCapture("Capture.C", 1, kXY);
    for (Object* p : {a1, a2, b1}) sim::mbd::Display(*capture, *p);
    instanceA = sim::mbd::AddViewInstance(*capture, *viewA);
    instanceB = sim::mbd::AddViewInstance(*capture, *viewB);
    other = sim::mbd::NewCapture("Capture.D", 1, kXY);
    sim::mbd::Display(*other, *a1);
    sim::mbd::AddViewInstance(*other, *viewA);
    set = sim::mbd::NewAnnotationSet("Set.S");
    captureInstance = sim::mbd::AddCaptureInstance(*set, *capture);
    sim::mbd::AddCaptureInstance(*set, *other);
    // Puts view A directly into the set, beside the instances inside the captures, so a path
    // ending at the set has a view instance of its own to go through.
    setViewInstance = sim::mbd::AddViewInstance(*set, *viewA);
  }

  Ref<Object> viewA, viewB, capture, other, set;
  std::vector<Ref<Object>> planes;
  // These pointers hold no reference. The planes are kept alive by the vector above; the instances
  // have no such holder here, so do not use an instance pointer after a test has had that instance
  // deleted.
  Object *a1 = nullptr, *a2 = nullptr, *b1 = nullptr;
  Object *instanceA = nullptr, *instanceB = nullptr, *captureInstance = nullptr, *setViewInstance = nullptr;
};

// ---- features, instances, lists -------------------------------------------

TEST_F(SupportPlanes, ViewAndCaptureOfAFeatureComeFromItsOnlyFatherReference) {
  ZYNIMBDView_var view;
  ASSERT_EQ(Toolbox::GetMBDViewFromFeature(ZYNBaseUnknown_var(b1), view), S_OK);
  EXPECT_TRUE(view->IsEqual(viewB.get()));

  // A feature aggregated by the capture is the capture's, not a view's.
  Ref<Object> feature = Object::Make("Annotation3D");
  // Builds by hand the chain the toolbox climbs: feature, representation, the representation's
  // instance, and that instance's aggregator, here the capture.
  auto* placement = feature->Add<sim::mbd::PlacementFacet>();
  placement->representation = Object::Make("Rep");
  Ref<Object> repInstance = Object::Make("RepInstance");
  repInstance->Add<sim::mbd::RepInstanceFacet>()->aggregator = capture.get();
  placement->representation->Add<sim::mbd::RepReferenceFacet>()->instances.emplace_back(repInstance.get());
  ZYNIDifCapture_var found;
  ASSERT_EQ(Toolbox::GetCaptureFromFeature(ZYNBaseUnknown_var(feature.get()), found), S_OK);
  EXPECT_TRUE(found->IsEqual(capture.get()));
  ZYNIMBDView_var notAView;
  // The father is found but is no view, so the call fails and leaves the handler null. The single
  // null-handler assertion below comes from this call, which means the two successful lookups
  // raised none.
  EXPECT_EQ(Toolbox::GetMBDViewFromFeature(ZYNBaseUnknown_var(feature.get()), notAView), E_UNEXPECTED);
  EXPECT_FALSE(notAView);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
}

TEST_F(SupportPlanes, FatherReferenceNeedsExactlyOneRepresentationInstance) {
  auto* rep = a1->Get<sim::mbd::PlacementFacet>()->representation->Get<sim::mbd::RepReferenceFacet>();
  struct Case {
    const char* what;
    int instances;         // rep instances listed
    HRESULT listAnswer;    // answer of the listing
    HRESULT fatherAnswer;  // answer of the aggregating reference
  } cases[] = {
      {"two instances", 2, S_OK, S_OK},
      {"no instance", 0, S_OK, S_OK},
      {"listing fails", 1, E_FAIL, S_OK},
      {"father fails", 1, S_OK, E_FAIL},
  };
  // An own reference to the instance, since the list is refilled from it in each case and is empty
  // after the "no instance" row.
  const Ref<ZYNBaseUnknown> only = rep->instances.front();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The counter runs on through the loop, so each case compares against its own start.
    const int before = zyntest::FalseAssertions();
    // Two entries of the same instance are enough for the first case: what counts is the length of
    // the list, not whether the entries differ.
    rep->instances.assign(static_cast<std::size_t>(c.instances), only);
    // Both answers are set in each round, which also undoes the failure of the previous row.
    rep->answer = c.listAnswer;
    dynamic_cast<Object*>(only->GetImpl())->Get<sim::mbd::RepInstanceFacet>()->answer = c.fatherAnswer;
    ZYNIMBDView_var view;
    EXPECT_EQ(Toolbox::GetMBDViewFromFeature(ZYNBaseUnknown_var(a1), view), E_UNEXPECTED);
    EXPECT_FALSE(view);
    EXPECT_EQ(zyntest::FalseAssertions() - before, 2);  // the father's, then the view's
  }
  // A feature that has no representation at all.
  ZYNIMBDView_var view;
  // The temporary reference lives until the end of the full expression, so the object is still
  // there during the call.
  EXPECT_EQ(Toolbox::GetMBDViewFromFeature(ZYNBaseUnknown_var(Object::Make("Loose").get()), view), E_UNEXPECTED);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
}

TEST_F(SupportPlanes, InstanceInAContainerIsTheFirstThatInstantiatesTheReference) {
  // Entities that are not instances are passed over.
  auto& children = capture->Get<sim::mbd::NavContainerFacet>()->children;
  // Placed in front, so the search meets the note before it reaches an instance.
  children.insert(children.begin(), Ref<ZYNBaseUnknown>(Object::Make("Note").get()));
  // Taken after the note is added and before the stranger exists. The stranger therefore has to be
  // released again before the counts are compared.
  const long before = sim::LiveObjects();
  ZYNBaseUnknown_var instance;
  // The instance of view A comes earlier in the capture and must be skipped: the match is on the
  // reference, not on being the first instance.
  ASSERT_EQ(Toolbox::GetInstanceIn(ZYNBaseUnknown_var(viewB.get()), ZYNBaseUnknown_var(capture.get()), instance), S_OK);
  EXPECT_TRUE(instance->IsEqual(instanceB));

  Ref<Object> stranger = sim::mbd::NewMBDView("View.X");
  ZYNBaseUnknown_var none;
  // A search that finds nothing answers E_FAIL without an assertion. The calls further down answer
  // E_UNEXPECTED because the search could not be made at all.
  EXPECT_EQ(Toolbox::GetInstanceIn(ZYNBaseUnknown_var(stranger.get()), ZYNBaseUnknown_var(capture.get()), none),
            E_FAIL);
  EXPECT_FALSE(none);
  instance = ZYNBaseUnknown_var();
  stranger = Ref<Object>();
  EXPECT_EQ(sim::LiveObjects(), before);  // every listed entity was given back

  EXPECT_EQ(Toolbox::GetInstanceIn(ZYNBaseUnknown_var(), ZYNBaseUnknown_var(capture.get()), none), E_UNEXPECTED);
  // A plane is no container, so this is the second null handler after the missing reference above.
  // The failing listing that follows accounts for the one false assertion.
  EXPECT_EQ(Toolbox::GetInstanceIn(ZYNBaseUnknown_var(viewA.get()), ZYNBaseUnknown_var(a1), none), E_UNEXPECTED);
  capture->Get<sim::mbd::NavContainerFacet>()->answer = E_FAIL;
  EXPECT_EQ(Toolbox::GetInstanceIn(ZYNBaseUnknown_var(viewA.get()), ZYNBaseUnknown_var(capture.get()), none),
            E_UNEXPECTED);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 2);
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
}

TEST_F(SupportPlanes, DisplayedPlanesOfAViewKeepTheDisplayOrder) {
  sim::mbd::Display(*capture, *viewA);  // not a plane: reported and passed over
  // The capture now displays A1, A2, B1, View.A, A1. The result keeps A1, A2, A1: B1 belongs to
  // the other view, and a plane shown twice is listed twice.
  sim::mbd::Display(*capture, *a1);
  ZYNListValZYNBaseUnknown_var listed;
  listed.Append(ZYNBaseUnknown_var(b1));  // emptied first
  ASSERT_EQ(
      Toolbox::ListSupportPlanesOfMBDViewDisplayedByCapture(CaptureOf(capture), ZYNIMBDView_var(viewA.get()), listed),
      S_OK);
  ASSERT_EQ(listed.Size(), 3);
  EXPECT_TRUE(listed[1]->IsEqual(a1));
  EXPECT_TRUE(listed[2]->IsEqual(a2));
  EXPECT_TRUE(listed[3]->IsEqual(a1));
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);

  EXPECT_EQ(Toolbox::ListSupportPlanesOfMBDViewDisplayedByCapture(CaptureOf(capture), ZYNIMBDView_var(), listed),
            E_UNEXPECTED);
}

// ---- paths ------------------------------------------------------------------

TEST_F(SupportPlanes, PathToAPlaneGoesThroughTheViewInstanceOfTheLeafContainer) {
  Ref<Object> root = Object::Make("Root");
  root->name = "Root";
  Ref<Object> note = Object::Make("Note");
  note->name = "Note";
  // The leaf decides what is added. A view instance takes the plane directly; a capture instance
  // or an annotation set first gets the view's instance found inside it, then the plane. With an
  // empty path the plane stands alone, and any other leaf fails with the path left as it was.
  struct Case {
    const char* what;
    std::vector<Object*> chain;
    HRESULT answer;
    std::vector<std::string> expected;
  } cases[] = {
      {"empty path", {}, S_OK, {"Plane.A1"}},
      {"view instance", {root.get(), instanceA}, S_OK, {"Root", "View.A.instance", "Plane.A1"}},
      {"capture instance",
       {root.get(), captureInstance},
       S_OK,
       {"Root", "Capture.C.instance", "View.A.instance", "Plane.A1"}},
      {"annotation set", {set.get()}, S_OK, {"Set.S", "View.A.instance", "Plane.A1"}},
      {"other leaf", {root.get(), note.get()}, E_FAIL, {"Root", "Note"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new path for each case, because the call extends the one it is given.
    ZYNPathElement path;
    for (Object* o : c.chain) path.AddChildElement(o);
    EXPECT_EQ(Toolbox::BuildSupportPlanePath(Plane(a1), path), c.answer);
    EXPECT_EQ(Names(path), c.expected);
  }
  // The instance found under a capture instance is the capture's own.
  ZYNPathElement path;
  path.AddChildElement(captureInstance);
  ASSERT_EQ(Toolbox::BuildSupportPlanePath(Plane(a1), path), S_OK);
  // Compared by pointer because names do not tell the instances apart: the one placed directly in
  // the set is called "View.A.instance" too.
  EXPECT_EQ(path[1], static_cast<ZYNBaseUnknown*>(instanceA));
}

TEST_F(SupportPlanes, PathFailsWhenTheContainerHoldsNoInstanceOfTheView) {
  Ref<Object> emptySet = sim::mbd::NewAnnotationSet("Set.Empty");
  ZYNPathElement path;
  path.AddChildElement(emptySet.get());
  EXPECT_EQ(Toolbox::BuildSupportPlanePath(Plane(a1), path), E_UNEXPECTED);
  // The path is extended only once the view instance is known, so a failure leaves no half-built
  // path to the caller.
  EXPECT_EQ(path.GetSize(), 1);
  EXPECT_EQ(Toolbox::BuildSupportPlanePath(ZYNIDibSupportPlane_var(), path), E_UNEXPECTED);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 2);
}

// ---- taking planes out of a display ------------------------------------------

TEST_F(SupportPlanes, RemovingAPlaneKeepsTheViewInstanceWhileAnotherPlaneOfTheViewShows) {
  // Plane A2 still shows view A in this capture, so the view's instance has to stay.
  ASSERT_EQ(Toolbox::RemoveDisplayedSupportPlane(CaptureOf(capture), Plane(a1)), S_OK);
  EXPECT_EQ(sim::mbd::DisplayedNames(*capture), (std::vector<std::string>{"Plane.A2", "Plane.B1"}));
  EXPECT_EQ(sim::mbd::ChildNames(*capture), (std::vector<std::string>{"View.A.instance", "View.B.instance"}));
  EXPECT_EQ(sim::Journal::Count("featureTree.redraw"), 1);

  // A2 was the last displayed plane of view A, so the instance goes with it. B1 keeps the instance
  // of view B.
  ASSERT_EQ(Toolbox::RemoveDisplayedSupportPlane(CaptureOf(capture), Plane(a2)), S_OK);
  EXPECT_EQ(sim::mbd::ChildNames(*capture), (std::vector<std::string>{"View.B.instance"}));
  auto deleted = sim::Journal::Of("mbd.deleteInstances");
  ASSERT_EQ(deleted.size(), 1u);
  EXPECT_EQ(deleted[0]["container"], "Capture.C");
  EXPECT_EQ(sim::Journal::Count("featureTree.redraw"), 2);
  // The other capture still holds its instance.
  EXPECT_EQ(sim::mbd::ChildNames(*other), (std::vector<std::string>{"View.A.instance"}));
}

TEST_F(SupportPlanes, RemovingAPlaneThatIsNotDisplayedChangesNothing) {
  // Capture D displays A1 alone. A plane that is not there is no error: the answer is S_FALSE, and
  // the journal shows neither an undisplay nor a redraw.
  EXPECT_EQ(Toolbox::RemoveDisplayedSupportPlane(CaptureOf(other), Plane(b1)), S_FALSE);
  EXPECT_EQ(sim::Journal::Count("featureTree.redraw"), 0);
  EXPECT_EQ(sim::Journal::Count("capture.undisplay"), 0);

  // B1 is displayed here, so the removal is tried and fails. The view instance may go only after
  // the plane has really left the display, hence the two children below.
  capture->Get<sim::mbd::DisplayedSupportPlaneSetFacet>()->removeAnswer = E_FAIL;
  EXPECT_EQ(Toolbox::RemoveDisplayedSupportPlane(CaptureOf(capture), Plane(b1)), E_UNEXPECTED);
  EXPECT_EQ(sim::mbd::ChildNames(*capture).size(), 2u);
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
  EXPECT_EQ(Toolbox::RemoveDisplayedSupportPlane(CaptureOf(nullptr), Plane(b1)), E_UNEXPECTED);
}

// ---- deleting empty planes -------------------------------------------------

TEST_F(SupportPlanes, EmptyPlaneLeavesEveryCaptureOfTheSetAndIsDeleted) {
  // The plane is first taken out of the captures of the set and then deleted from its view, so no
  // capture is left displaying a deleted plane.
  ASSERT_EQ(Toolbox::DeleteSupportPlaneIfEmpty(ZYNIDifAnnotationSet_var(set.get()), Plane(a1)), S_OK);
  EXPECT_EQ(sim::mbd::DisplayedNames(*capture), (std::vector<std::string>{"Plane.A2", "Plane.B1"}));
  EXPECT_TRUE(sim::mbd::DisplayedNames(*other).empty());
  // Readable after the deletion because the fixture's vector still holds a reference to the plane.
  EXPECT_TRUE(Data(a1).deleted);
  EXPECT_EQ(viewA->Get<sim::mbd::SupportPlaneManagerFacet>()->planes.size(), 1u);
  // D showed nothing else of view A: its instance went too.
  EXPECT_TRUE(sim::mbd::ChildNames(*other).empty());
  // A2 still needs the instance of view A in this capture, and B1 that of view B.
  EXPECT_EQ(sim::mbd::ChildNames(*capture).size(), 2u);
  EXPECT_EQ(sim::Journal::Count("featureTree.redraw"), 3);  // both captures, then the view
}

TEST_F(SupportPlanes, PlaneCarryingObjectsStays) {
  sim::mbd::PutOnPlane(*viewA, *a1, "Note.1");
  // Whether the plane is empty is settled before any capture is touched: the display of D is
  // unchanged below.
  EXPECT_EQ(Toolbox::DeleteSupportPlaneIfEmpty(ZYNIDifAnnotationSet_var(set.get()), Plane(a1)), S_FALSE);
  EXPECT_FALSE(Data(a1).deleted);
  EXPECT_EQ(sim::mbd::DisplayedNames(*other), (std::vector<std::string>{"Plane.A1"}));
  EXPECT_EQ(Toolbox::DeleteSupportPlaneIfEmpty(ZYNIDifAnnotationSet_var(), Plane(a1)), E_UNEXPECTED);
}

TEST_F(SupportPlanes, PlaneStillShownByACaptureIsNotDeleted) {
  // The first capture cannot let the plane go; the second is still tried.
  capture->Get<sim::mbd::DisplayedSupportPlaneSetFacet>()->removeAnswer = E_FAIL;
  EXPECT_EQ(Toolbox::DeleteSupportPlaneIfEmpty(ZYNIDifAnnotationSet_var(set.get()), Plane(a1)), E_UNEXPECTED);
  // What the second capture gave up is not restored when the call fails, so a caller can find the
  // plane gone from some captures and still existing.
  EXPECT_TRUE(sim::mbd::DisplayedNames(*other).empty());
  EXPECT_FALSE(Data(a1).deleted);
  EXPECT_EQ(sim::Journal::Count("mbd.deleteSpec"), 0);
  EXPECT_EQ(sim::mbd::DisplayedNames(*capture).front(), "Plane.A1");
}

TEST_F(SupportPlanes, FailingDeletionIsPassedOn) {
  sim::mbd::SetDeleteSpecFailure(E_FAIL);
  // The error of the deletion reaches the caller unchanged, unlike a failed removal from a
  // capture, which is reported as E_UNEXPECTED.
  EXPECT_EQ(Toolbox::DeleteSupportPlaneIfEmpty(ZYNIDifAnnotationSet_var(set.get()), Plane(a1)), E_FAIL);
  EXPECT_FALSE(Data(a1).deleted);
  EXPECT_EQ(sim::Journal::Count("featureTree.redraw"), 2);  // the captures only: the view is not redrawn
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
}

// ---- the editor's current plane --------------------------------------------

TEST(CurrentSupportPlane, AsksTheEditorAndNeverSaysCreated) {
  ZYNFrmEditor* editor = sim::frame::NewCurrentEditor();
  RecordingManager* manager = RecordingManager::AttachTo(editor);
  Ref<Object> view = sim::mbd::NewMBDView("View.A");
  Object* plane = sim::mbd::AddSupportPlane(*view, "Plane.A1", kXY);
  Ref<Object> capture = sim::mbd::NewCapture("Capture.C", 1);
  // The manager has two separate answers: this one for the editor as a whole and the next for a
  // given capture. Both name the same plane here, so the recorded calls are what tells which one
  // was asked.
  manager->plane = ZYNBaseUnknown_var(plane);
  manager->localPlane = ZYNBaseUnknown_var(plane);

  ZYNIDibSupportPlane_var out;
  // Starts at 1, and is set back to 1 before later calls, so that the 0 is seen to be written by
  // the toolbox.
  unsigned char created = 1;
  ASSERT_EQ(Toolbox::RetrieveOrCreateCurrentSupportPlane(editor, CaptureOf(nullptr), out, created, 1), S_OK);
  EXPECT_TRUE(out->IsEqual(plane));
  EXPECT_EQ(created, 0);
  created = 1;
  // With a capture the local plane is asked for instead of the editor's. The recorded calls also
  // show that each request leads to a single question to the manager.
  ASSERT_EQ(Toolbox::RetrieveOrCreateCurrentSupportPlane(editor, CaptureOf(capture), out, created, 0), S_OK);
  EXPECT_EQ(created, 0);
  EXPECT_EQ(manager->calls, (std::vector<std::string>{"GetActiveWorkingAnnotationPlane(1)",
                                                      "GetLocalActiveWorkingAnnotationPlane(object,2)"}));

  manager->localPlane = ZYNBaseUnknown_var();
  created = 1;
  // The editor's own plane is still set, yet it is not used as a substitute when the capture has
  // none. The handler, which held the plane from the call before, is emptied, and the flag is
  // cleared on failure as well.
  EXPECT_EQ(Toolbox::RetrieveOrCreateCurrentSupportPlane(editor, CaptureOf(capture), out, created, 1), E_FAIL);
  EXPECT_FALSE(out);
  EXPECT_EQ(created, 0);
  EXPECT_EQ(Toolbox::RetrieveOrCreateCurrentSupportPlane(nullptr, CaptureOf(capture), out, created, 1), E_UNEXPECTED);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
}

}  // namespace

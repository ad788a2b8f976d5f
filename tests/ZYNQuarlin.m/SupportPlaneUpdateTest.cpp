// Displayed support planes put onto their capture's plane: which planes are
// candidates, plane equality within the model tolerances, re-association
// with the capture's reference element, the message listing the moved
// planes, and the record-and-replay trace in the environment.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "SimJournal.h"
#include "SimSupportPlanes.h"
#include "ZYNMathAxis.h"
#include "ZYNQrlDifViewAndSupportPlaneToolbox.h"
#include "ZynTest.h"

namespace {

using sim::Object;
using sim::Ref;
using sim::mbd::SupportPlaneDataFacet;
using Toolbox = ZYNQrlDifViewAndSupportPlaneToolbox;

constexpr const char* kEnvName = "ZYNQrlAnnPlaneSupportModifTooltip";
constexpr const char* kHead = "ZYNQrlDifViewAndSupportPlaneToolbox.AnnPlaneSupportModifMsg[Capture.C]";
const ZYNMathPlane kXY({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
// The capture's plane: z = 10, its directions y and -x.
const ZYNMathPlane kCapturePlane({0, 0, 10}, {0, 1, 0}, {-1, 0, 0});

SupportPlaneDataFacet& Data(Object* plane) { return *plane->Get<SupportPlaneDataFacet>(); }

void ExpectPoint(const ZYNMathPoint& p, const ZYNMathPoint& q) {
  EXPECT_NEAR(p.x, q.x, 1e-9);
  EXPECT_NEAR(p.y, q.y, 1e-9);
  EXPECT_NEAR(p.z, q.z, 1e-9);
}

class UpdatePlanes : public ::testing::Test {
 protected:
  void SetUp() override { ::unsetenv(kEnvName); }
  void TearDown() override { ::unsetenv(kEnvName); }

  // A capture of that type on `on`, displaying new planes of view A.
  void Build(int type, const ZYNMathPlane& on, const std::vector<ZYNMathPlane>& planes) {
    view = sim::mbd::NewMBDView("View.A");
    capture = sim::mbd::NewCapture("Capture.C", type, on);
    sim::mbd::AddViewInstance(*capture, *view);
    shown.clear();
    for (std::size_t i = 0; i < planes.size(); ++i) {
      Object* p = sim::mbd::AddSupportPlane(*view, "Plane." + std::to_string(i + 1), planes[i]);
      sim::mbd::Display(*capture, *p);
      shown.push_back(p);
    }
  }
  // Gives the capture a reference element through its starter.
  Object* GiveReference() {
    reference = Object::Make("PlaneElement");
    reference->name = "Reference";
    Ref<Object> starter = Object::Make("Starter");
    starter->Add<sim::mbd::ViewAssocPlaneFacet>()->element = Ref<ZYNBaseUnknown>(reference.get());
    capture->Add<sim::mbd::AppliStarterAccessFacet>()->starter = Ref<ZYNBaseUnknown>(starter.get());
    return reference.get();
  }
  HRESULT Update(ZYNMathPlane* oldPlane = nullptr) {
    return Toolbox::UpdatePlanesOfDisplayedSPs(ZYNIDifCapture_var(capture.get()), oldPlane);
  }
  std::string Message() const {
    const auto boxes = sim::Journal::Of("notify");
    return boxes.empty() ? std::string() : boxes.back()["text"];
  }

  Ref<Object> view, capture, reference;
  std::vector<Object*> shown;
};

// Without a reference element each plane not equal to the capture's is put
// onto it; equal means origins and same-rank directions within tolerance.
TEST_F(UpdatePlanes, PlaneEqualityDecidesWhichPlanesMove) {
  const double tol = 1e-6;  // the stand-in's distance and angle tolerances
  const double small = 0.5 * tol;
  struct Case {
    const char* what;
    ZYNMathPlane plane;
    bool moved;
  } cases[] = {
      {"same plane", kXY, false},
      {"origin one tolerance away", ZYNMathPlane({tol, 0, 0}, {1, 0, 0}, {0, 1, 0}), true},
      {"origin just within", ZYNMathPlane({small, 0, 0}, {1, 0, 0}, {0, 1, 0}), false},
      {"directions within the angle",
       ZYNMathPlane({0, 0, 0}, {std::cos(small), std::sin(small), 0}, {-std::sin(small), std::cos(small), 0}), false},
      {"first direction two angles away", ZYNMathPlane({0, 0, 0}, {std::cos(2 * tol), std::sin(2 * tol), 0}, {0, 1, 0}),
       true},
      {"origin moved along the plane", ZYNMathPlane({5, 0, 0}, {1, 0, 0}, {0, 1, 0}), true},
      {"directions swapped", ZYNMathPlane({0, 0, 0}, {0, 1, 0}, {1, 0, 0}), true},
      {"zero-length direction", ZYNMathPlane({0, 0, 0}, {0, 0, 0}, {0, 1, 0}), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sim::Journal::Clear();
    Build(1, kXY, {c.plane});
    ASSERT_EQ(Update(), S_OK);
    EXPECT_TRUE(Data(shown[0]).plane == (c.moved ? kXY : c.plane));
    EXPECT_EQ(sim::Journal::Count("notify"), c.moved ? 1 : 0);
    const std::vector<std::string> expectedCalls =
        c.moved ? std::vector<std::string>{"GetPlane", "GetAssociatedElement", "Operation13", "SetPlane"}
                : std::vector<std::string>{"GetPlane", "GetAssociatedElement"};
    EXPECT_EQ(Data(shown[0]).calls, expectedCalls);
  }
}

TEST_F(UpdatePlanes, MessageListsTheMovedPlanesInDisplayOrder) {
  Build(1, kCapturePlane, {kXY, kCapturePlane, kXY});
  ASSERT_EQ(Update(), S_OK);
  EXPECT_EQ(Message(), std::string(kHead) + "\n   - View.A\\Plane.1\n   - View.A\\Plane.3");
  const auto boxes = sim::Journal::Of("notify");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]["title"], "Information");
  EXPECT_EQ(boxes[0]["name"], "Notification");
  for (Object* p : shown) EXPECT_TRUE(Data(p).plane == kCapturePlane);
  EXPECT_EQ(std::getenv(kEnvName), nullptr);  // no record runs
}

TEST_F(UpdatePlanes, AssociatedPlaneIsFreedBeforeItIsMoved) {
  Build(1, kXY, {kXY});
  Ref<Object> old = Object::Make("OldElement");
  Data(shown[0]).element = Ref<ZYNBaseUnknown>(old.get());
  ASSERT_EQ(Update(), S_OK);
  EXPECT_EQ(Data(shown[0]).calls,
            (std::vector<std::string>{"GetPlane", "GetAssociatedElement", "Operation13", "Operation12", "GetPlane"}));
  EXPECT_EQ(sim::Journal::Count("notify"), 1);  // freed counts as a change
}

// Capture types 8, 17, 18, 22, 24, 25 and sections with records move only
// the planes that lay on the former plane.
TEST_F(UpdatePlanes, SomeCapturesMoveOnlyThePlanesOnTheirFormerPlane) {
  const ZYNMathPlane offXY({0, 0, 3}, {1, 0, 0}, {0, 1, 0});
  ZYNMathPlane former = kXY;
  for (int type : {8, 17, 18, 22, 24, 25}) {
    SCOPED_TRACE(type);
    sim::Journal::Clear();
    Build(type, kCapturePlane, {kXY, offXY});
    ASSERT_EQ(Update(), S_OK);  // no former plane: nothing moves
    EXPECT_TRUE(Data(shown[0]).plane == kXY);
    EXPECT_EQ(sim::Journal::Count("notify"), 0);
    ASSERT_EQ(Update(&former), S_OK);
    EXPECT_TRUE(Data(shown[0]).plane == kCapturePlane);
    EXPECT_TRUE(Data(shown[1]).plane == offXY);
  }
  for (int records : {0, 2}) {
    SCOPED_TRACE(records);
    Build(1, kCapturePlane, {kXY, offXY});
    capture->Add<sim::mbd::CaptureSectionFacet>()->records = records;
    ASSERT_EQ(Update(&former), S_OK);
    EXPECT_TRUE(Data(shown[1]).plane == (records ? offXY : kCapturePlane));
  }
}

// With a reference element, planes are associated with it and carry the
// transformation from their axis system to the capture's.
TEST_F(UpdatePlanes, ReferenceElementReassociatesAndTransforms) {
  const ZYNMathPlane shifted({1, 2, 0}, {1, 0, 0}, {0, 1, 0});
  Build(1, kCapturePlane, {shifted, kCapturePlane});
  Object* ref = GiveReference();
  // The second plane is already the reference's and on the capture's axes.
  Ref<Object> alias = Object::Make("SameElement");
  alias->Add<sim::mbd::AssociatedElementFacet>()->sameAs.push_back(ref->Identity());
  Data(shown[1]).element = Ref<ZYNBaseUnknown>(alias.get());
  const double m[9] = {2, 0, 0, 0, 2, 0, 0, 0, 2};
  Data(shown[0]).transformation = ZYNMathTransformation(m, {0, 0, 0});

  ASSERT_EQ(Update(), S_OK);
  SupportPlaneDataFacet& first = Data(shown[0]);
  EXPECT_EQ(first.element.get(), static_cast<ZYNBaseUnknown*>(ref));
  EXPECT_EQ(first.calls,
            (std::vector<std::string>{"GetPlane", "GetAssociatedElement", "Operation13", "SetAssociatedElement",
                                      "GetPlane", "GetTransformation", "SetTransformation"}));
  // T x U: U takes the plane's axes onto the capture's, then T scales.
  ExpectPoint(first.transformation * ZYNMathPoint(1, 2, 0), {0, 0, 20});
  ExpectPoint(first.transformation * ZYNMathPoint(2, 2, 0), {0, 2, 20});
  EXPECT_TRUE(first.plane == shifted);  // the plane itself is left

  EXPECT_EQ(Data(shown[1]).calls, (std::vector<std::string>{"GetPlane", "GetAssociatedElement", "GetTransformation"}));
  EXPECT_EQ(Message(), std::string(kHead) + "\n   - View.A\\Plane.1");
}

TEST_F(UpdatePlanes, FailingOrDegeneratePlaneIsSkippedAndTheOthersGoOn) {
  const ZYNMathPlane flat({0, 0, 0}, {1, 0, 0}, {2, 0, 0});  // parallel directions
  Build(1, kCapturePlane, {kXY, flat, kXY});
  GiveReference();
  Data(shown[0]).failing = {"SetAssociatedElement"};
  ASSERT_EQ(Update(), S_OK);
  EXPECT_EQ(zyntest::FalseAssertions(), 2);
  EXPECT_FALSE(Data(shown[0]).element);
  // The degenerate plane got the association but no transformation.
  EXPECT_TRUE(Data(shown[1]).transformation.IsIdentity());
  EXPECT_FALSE(Data(shown[2]).transformation.IsIdentity());
  EXPECT_EQ(Message(), std::string(kHead) + "\n   - View.A\\Plane.3");
}

TEST_F(UpdatePlanes, BadCapturePlanesChangeNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  Build(1, ZYNMathPlane({nan, 0, 0}, {1, 0, 0}, {0, 1, 0}), {kXY});
  EXPECT_EQ(Update(), E_UNEXPECTED);
  EXPECT_TRUE(Data(shown[0]).plane == kXY);
  EXPECT_EQ(zyntest::FalseAssertions(), 1);

  Build(1, kXY, {kCapturePlane});
  capture->Get<sim::drafting::Position3DFacet>()->givesPlane = false;
  EXPECT_EQ(Update(), E_UNEXPECTED);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
  EXPECT_TRUE(Data(shown[0]).plane == kCapturePlane);
  EXPECT_EQ(Toolbox::UpdatePlanesOfDisplayedSPs(ZYNIDifCapture_var(), nullptr), E_UNEXPECTED);
}

TEST_F(UpdatePlanes, RecordGetsTheMessageInTheEnvironment) {
  for (auto [capturing, replaying] : {std::pair{true, false}, std::pair{false, true}}) {
    ::unsetenv(kEnvName);
    sim::mbd::SetMainRecord(true, capturing, replaying);
    Build(1, kCapturePlane, {kXY});
    ASSERT_EQ(Update(), S_OK);
    ASSERT_NE(std::getenv(kEnvName), nullptr);
    EXPECT_EQ(std::string(std::getenv(kEnvName)), Message());
  }
  ::unsetenv(kEnvName);
  sim::mbd::SetMainRecord(true, false, false);
  Build(1, kCapturePlane, {kXY});
  ASSERT_EQ(Update(), S_OK);
  EXPECT_EQ(std::getenv(kEnvName), nullptr);
}

// A long list must not make the environment too big for later process
// starts: whole lines up to the cap, while the box shows everything.
TEST_F(UpdatePlanes, EnvironmentTraceIsCappedAtALineEnd) {
  sim::mbd::SetMainRecord(true, true, false);
  view = sim::mbd::NewMBDView("View.A");
  capture = sim::mbd::NewCapture("Capture.C", 1, kCapturePlane);
  for (int i = 0; i < 40; ++i) {
    Object* p = sim::mbd::AddSupportPlane(*view, std::string(1000, static_cast<char>('a' + i % 26)), kXY);
    sim::mbd::Display(*capture, *p);
  }
  ASSERT_EQ(Update(), S_OK);
  const std::string message = Message();
  ASSERT_GT(message.size(), 40000u);
  ASSERT_NE(std::getenv(kEnvName), nullptr);
  const std::string env = std::getenv(kEnvName);
  EXPECT_LE(env.size(), 32768u);
  EXPECT_GT(env.size(), 30000u);
  EXPECT_EQ(message.compare(0, env.size(), env), 0);
  EXPECT_EQ(message[env.size()], '\n');
}

}  // namespace

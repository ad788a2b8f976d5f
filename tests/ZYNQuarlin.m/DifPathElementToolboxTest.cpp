// Paths of elements picked through a capture on a 2D-layout sheet: the
// capture path, instance and capture, and the conversions from the top of
// the path to the capture's 2D space and to 3D space.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "SimCapturePaths.h"
#include "SimPLM.h"
#include "ZYNGraphicPathElement.h"
#include "ZYNIDifCapture.h"
#include "ZYNIPLMNavInstance.h"
#include "ZYNQrlDifPathElementToolbox.h"
#include "ZynTest.h"

namespace {

using sim::Object;
using sim::Ref;
using Toolbox = ZYNQrlDifPathElementToolbox;

struct PathReleaser {
  void operator()(ZYNPathElement* p) const {
    if (p) p->Release();
  }
};
using OwnedPath = std::unique_ptr<ZYNPathElement, PathReleaser>;

// A matrix no operation would write, to see that a failure leaves it.
const ZYN4x4Matrix kUntouched({7, 7, 7}, {8, 8, 8}, {9, 9, 9}, {6, 6, 6});

void ExpectColumn(const ZYN4x4Matrix& m, int c, double x, double y, double z) {
  EXPECT_NEAR(m.Get(0, c), x, 1e-5) << "column " << c;
  EXPECT_NEAR(m.Get(1, c), y, 1e-5) << "column " << c;
  EXPECT_NEAR(m.Get(2, c), z, 1e-5) << "column " << c;
}

void ExpectPoint(const ZYNMathPoint& p, double x, double y, double z) {
  EXPECT_NEAR(p.x, x, 1e-9);
  EXPECT_NEAR(p.y, y, 1e-9);
  EXPECT_NEAR(p.z, z, 1e-9);
}

// The sheet is moved by (100, 50) in the layout; the capture stands on it
// at (10, 20), turned a quarter turn and at scale 2; its instance lies on
// the plane x = 1 through (1, 2, 3), whose directions are y and z (normal
// +x). A capture point (x, y) is at (110 - 2y, 70 + 2x) on the layout. The
// picked element has a placement of its own, which only a path going past
// the capture instance would take into account.
class CapturePath : public ::testing::Test {
 protected:
  CapturePath() {
    c.sheetPosition->origin = {100, 50};
    c.capturePosition->origin = {10, 20};
    c.capturePosition->angle = std::numbers::pi / 2;
    c.capturePosition->scale = 2;
    c.plane->plane = ZYNMathPlane({1, 2, 3}, {0, 1, 0}, {0, 0, 1});
    auto* own = c.element->Add<sim::drafting::Position2DFacet>();
    own->origin = {1000, 1000};
    own->scale = 5;
  }

  sim::drafting::LayoutCapture c = sim::drafting::NewLayoutCapture();
  ZYNPathElement path = c.Path();
};

TEST_F(CapturePath, CapturePathEndsAtTheCaptureInstance) {
  ZYNPathElement* handed = nullptr;
  ASSERT_EQ(Toolbox::GetSelectionCapturePath(&path, handed), S_OK);
  OwnedPath capturePath(handed);
  ASSERT_NE(capturePath, nullptr);
  ZYNPathElement expected;
  for (Object* o : {c.layout.get(), c.sheetInstance.get(), c.captureInstance.get()}) expected.AddChildElement(o);
  EXPECT_TRUE(*capturePath == expected);
  EXPECT_EQ(path.GetSize(), 4);  // the given path is left whole

  ZYNIDifCaptureInstance_var instance = Toolbox::GetSelectionCaptureInstance(&path);
  ASSERT_TRUE(instance);
  EXPECT_TRUE(instance->IsEqual(c.captureInstance.get()));
  ZYNIDifCapture_var capture = Toolbox::GetSelectionCapture(&path);
  ASSERT_TRUE(capture);
  EXPECT_TRUE(capture->IsEqual(c.capture.get()));
  EXPECT_EQ(Toolbox::IsFromLayout(&path), 1);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(CapturePath, TwoDMatrixComposesThePlacementsDownToTheCaptureInstance) {
  ZYN4x4Matrix m = kUntouched;
  ASSERT_EQ(Toolbox::Compute2DMatrix(&path, m), S_OK);
  ExpectColumn(m, 0, 0, 2, 0);
  ExpectColumn(m, 1, -2, 0, 0);
  ExpectColumn(m, 2, 0, 0, 2);  // the scaling
  ExpectColumn(m, 3, 110, 70, 0);
  EXPECT_EQ(m.Get(3, 3), 1.0);
}

TEST_F(CapturePath, ThreeDMatrixIsThePlaneWithItsUnitNormal) {
  c.plane->plane = ZYNMathPlane({1, 2, 3}, {0, 2, 0}, {0, 0, 3});
  ZYN4x4Matrix m = kUntouched;
  ASSERT_EQ(Toolbox::Compute3DMatrix(&path, m), S_OK);
  ExpectColumn(m, 0, 0, 2, 0);
  ExpectColumn(m, 1, 0, 0, 3);
  ExpectColumn(m, 2, 1, 0, 0);
  ExpectColumn(m, 3, 1, 2, 3);
}

TEST_F(CapturePath, PointFromTheTopGoesOntoThePlaneAndUpByHeightOverScale) {
  // (104, 78) on the layout is the capture point (4, 3): (1, 6, 6) in space.
  ZYNMathPoint onPlane(104, 78, 0);
  ASSERT_EQ(Toolbox::ConvertFromTopToSpace(&path, onPlane), S_OK);
  ExpectPoint(onPlane, 1, 6, 6);

  ZYNMathPoint raised(104, 78, 10);
  ASSERT_EQ(Toolbox::ConvertFromTopToSpace(&path, raised), S_OK);
  ExpectPoint(raised, 1 + 5, 6, 6);  // 10 / scale 2 along the normal

  c.plane->plane = ZYNMathPlane({1, 2, 3}, {0, 0, 1}, {0, 1, 0});  // normal -x
  ZYNMathPoint below(104, 78, 10);
  ASSERT_EQ(Toolbox::ConvertFromTopToSpace(&path, below), S_OK);
  ExpectPoint(below, 1 - 5, 2 + 3, 3 + 4);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(CapturePath, GraphicPathIsWorkedOnThroughTheObjectsItShows) {
  Ref<Object> rep = Object::Make("Rep"), leafRep = Object::Make("Rep");
  ZYNPathElement reps;
  reps.AddChildElement(rep);
  reps.AddChildElement(leafRep);
  Ref<ZYNGraphicPathElement> graphic = Ref<ZYNGraphicPathElement>::Adopt(new ZYNGraphicPathElement(reps, &path));

  ZYNIDifCapture_var capture = Toolbox::GetSelectionCapture(graphic.get());
  ASSERT_TRUE(capture);
  EXPECT_TRUE(capture->IsEqual(c.capture.get()));
  ZYNMathPoint point(104, 78, 0);
  ASSERT_EQ(Toolbox::ConvertFromTopToSpace(graphic.get(), point), S_OK);
  ExpectPoint(point, 1, 6, 6);
  // Whether the path comes from a layout is asked of the path as given.
  EXPECT_EQ(Toolbox::IsFromLayout(graphic.get()), 0);

  // A graphic path that shows no object path is worked on as it is.
  Ref<ZYNGraphicPathElement> plain = Ref<ZYNGraphicPathElement>::Adopt(new ZYNGraphicPathElement(path));
  capture = Toolbox::GetSelectionCapture(plain.get());
  ASSERT_TRUE(capture);
  EXPECT_TRUE(capture->IsEqual(c.capture.get()));
  EXPECT_EQ(Toolbox::IsFromLayout(plain.get()), 1);
}

// A path that does not pass through a sheet instance: from a drawing, and
// a capture instance that stands outside any layout.
TEST_F(CapturePath, PathThroughNoSheetInstance) {
  Ref<Object> drawing = Object::Make("DrwDrawing");
  ZYNPathElement outside;
  for (Object* o : {drawing.get(), c.captureInstance.get(), c.element.get()}) outside.AddChildElement(o);

  ZYNPathElement* sentinel = &path;
  ZYNPathElement* handed = sentinel;
  EXPECT_EQ(Toolbox::GetSelectionCapturePath(&outside, handed), E_FAIL);
  EXPECT_EQ(handed, sentinel);
  EXPECT_FALSE(Toolbox::GetSelectionCaptureInstance(&outside));
  EXPECT_FALSE(Toolbox::GetSelectionCapture(&outside));
  EXPECT_EQ(Toolbox::IsFromLayout(&outside), 0);
  ZYNMathPoint point(104, 78, 10);
  EXPECT_EQ(Toolbox::ConvertFromTopToSpace(&outside, point), S_OK);
  EXPECT_EQ(point, ZYNMathPoint(104, 78, 10));
  EXPECT_TRUE(zyntest::Assertions().empty());

  ZYN4x4Matrix m = kUntouched;
  EXPECT_EQ(Toolbox::Compute2DMatrix(&outside, m), E_UNEXPECTED);
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
  EXPECT_EQ(Toolbox::Compute3DMatrix(&outside, m), E_UNEXPECTED);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
  EXPECT_EQ(m, kUntouched);
}

// A sheet instance with no capture instance below it.
TEST_F(CapturePath, SheetInstanceWithoutCaptureInstance) {
  ZYNPathElement noCapture;
  for (Object* o : {c.layout.get(), c.sheetInstance.get(), c.element.get()}) noCapture.AddChildElement(o);
  ZYNPathElement* handed = &path;
  EXPECT_EQ(Toolbox::GetSelectionCapturePath(&noCapture, handed), S_OK);
  EXPECT_EQ(handed, nullptr);
  EXPECT_FALSE(Toolbox::GetSelectionCaptureInstance(&noCapture));
  EXPECT_FALSE(Toolbox::GetSelectionCapture(&noCapture));
  EXPECT_EQ(Toolbox::IsFromLayout(&noCapture), 1);
  EXPECT_TRUE(zyntest::Assertions().empty());

  ZYN4x4Matrix m = kUntouched;
  EXPECT_EQ(Toolbox::Compute2DMatrix(&noCapture, m), E_UNEXPECTED);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
  ZYNMathPoint point(1, 2, 3);
  EXPECT_EQ(Toolbox::ConvertFromTopToSpace(&noCapture, point), E_UNEXPECTED);
  EXPECT_EQ(zyntest::PointerAssertions(), 2);
  EXPECT_EQ(point, ZYNMathPoint(1, 2, 3));
  EXPECT_EQ(m, kUntouched);
}

TEST(CapturePathNull, EveryOperationReportsANullPath) {
  ZYNPathElement* handed = nullptr;
  EXPECT_EQ(Toolbox::GetSelectionCapturePath(nullptr, handed), E_UNEXPECTED);
  EXPECT_FALSE(Toolbox::GetSelectionCaptureInstance(nullptr));
  EXPECT_FALSE(Toolbox::GetSelectionCapture(nullptr));
  EXPECT_EQ(Toolbox::IsFromLayout(nullptr), 0);
  ZYN4x4Matrix m = kUntouched;
  EXPECT_EQ(Toolbox::Compute2DMatrix(nullptr, m), E_UNEXPECTED);
  EXPECT_EQ(Toolbox::Compute3DMatrix(nullptr, m), E_UNEXPECTED);
  ZYNMathPoint point(1, 2, 3);
  EXPECT_EQ(Toolbox::ConvertFromTopToSpace(nullptr, point), E_UNEXPECTED);
  EXPECT_EQ(zyntest::PointerAssertions(), 7);
  EXPECT_EQ(m, kUntouched);
  EXPECT_EQ(point, ZYNMathPoint(1, 2, 3));
}

// The capture of an instance comes from its product-data reference.
TEST_F(CapturePath, CaptureOfAnInstanceThatCannotGiveIt) {
  auto* navigation = c.captureInstance->Get<sim::plm::NavInstanceFacet>();
  navigation->answer = E_FAIL;
  EXPECT_FALSE(Toolbox::GetSelectionCapture(&path));
  EXPECT_EQ(zyntest::FalseAssertions(), 1);

  c.captureInstance->Remove(IID_ZYNIPLMNavInstance);
  EXPECT_FALSE(Toolbox::GetSelectionCapture(&path));
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
  EXPECT_TRUE(Toolbox::GetSelectionCaptureInstance(&path));
}

// Failures of the 3D matrix: each leaves the matrix as it was.
TEST_F(CapturePath, ThreeDMatrixFailures) {
  struct Case {
    std::string name;
    std::function<void(sim::drafting::LayoutCapture&)> spoil;
    std::string kind, detail;
  };
  const std::vector<Case> cases = {
      {"parallel directions",
       [](auto& lc) {
         lc.plane->plane = ZYNMathPlane({1, 2, 3}, {0, 1, 0}, {0, -3, 0});
       },
       "BOOL IS FALSE", ""},
      {"null direction",
       [](auto& lc) {
         lc.plane->plane = ZYNMathPlane({1, 2, 3}, {0, 0, 0}, {0, 0, 1});
       },
       "BOOL IS FALSE", ""},
      {"origin beyond float",
       [](auto& lc) {
         lc.plane->plane = ZYNMathPlane({1e300, 0, 0}, {1, 0, 0}, {0, 1, 0});
       },
       "BOOL IS FALSE", ""},
      {"no plane", [](auto& lc) { lc.plane->givesPlane = false; }, "ON POINTER ", ""},
      {"no 3D position", [](auto& lc) { lc.captureInstance->Remove(IID_ZYNIDibPosition3D); }, "ON POINTER ",
       "NULL handler"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    sim::drafting::LayoutCapture lc = sim::drafting::NewLayoutCapture();
    k.spoil(lc);
    ZYNPathElement p = lc.Path();
    ZYN4x4Matrix m = kUntouched;
    const int before = zyntest::CountAssertions(k.kind, k.detail);
    EXPECT_EQ(Toolbox::Compute3DMatrix(&p, m), E_UNEXPECTED);
    EXPECT_EQ(zyntest::CountAssertions(k.kind, k.detail), before + 1);
    EXPECT_EQ(m, kUntouched);
  }
}

// Failures of the conversion to space: each leaves the point as it was.
TEST_F(CapturePath, ConversionFailures) {
  struct Case {
    std::string name;
    std::function<void(sim::drafting::LayoutCapture&)> spoil;
    std::string kind, detail;
  };
  const std::vector<Case> cases = {
      {"capture of scale 0", [](auto& lc) { lc.capturePosition->scale = 0; }, "BOOL IS FALSE", ""},
      {"unreadable scale", [](auto& lc) { lc.capturePosition->scaleAnswer = E_FAIL; }, "BOOL IS FALSE", ""},
      {"sheet of scale 0", [](auto& lc) { lc.sheetPosition->scale = 0; }, "BOOL IS FALSE", ""},
      {"sheet placed at NaN",
       [](auto& lc) {
         lc.sheetPosition->origin = {std::nan(""), 0};
       },
       "BOOL IS FALSE", ""},
      {"no plane", [](auto& lc) { lc.plane->givesPlane = false; }, "ON POINTER ", ""},
      {"no 3D position", [](auto& lc) { lc.captureInstance->Remove(IID_ZYNIDibPosition3D); }, "ON POINTER ",
       "NULL handler"},
      {"capture without 2D position", [](auto& lc) { lc.capture->Remove(IID_ZYNIDibPosition2D); }, "ON POINTER ",
       "NULL handler"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    sim::drafting::LayoutCapture lc = sim::drafting::NewLayoutCapture();
    k.spoil(lc);
    ZYNPathElement p = lc.Path();
    ZYNMathPoint point(3, 4, 10);
    const int before = zyntest::CountAssertions(k.kind, k.detail);
    EXPECT_EQ(Toolbox::ConvertFromTopToSpace(&p, point), E_UNEXPECTED);
    EXPECT_EQ(zyntest::CountAssertions(k.kind, k.detail), before + 1);
    EXPECT_EQ(point, ZYNMathPoint(3, 4, 10));
  }
}

}  // namespace

// Dimension and extension-line skeletons over stand-in dimensions: which
// lines a dimension gets, where they start and end, their funnels, anchors
// and representations, and copies.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <new>
#include <numbers>
#include <vector>

#include "AmbiguitySolving.h"
#include "SimDimensionFormats.h"
#include "SimDimensions.h"
#include "SimExtensionLines.h"
#include "SimReps.h"
#include "SimTolerances.h"
#include "SimViewGeometry.h"
#include "ZYN2DBagRep.h"
#include "ZYN2DLineRep.h"
#include "ZYN2DPointRep.h"
#include "ZYN2DTextRep.h"
#include "ZYNDibTolerances.h"
#include "ZYNDimensionSkeleton.h"
#include "ZYNExtensionLineSkeleton.h"
#include "ZynTest.h"

namespace {

using sim::Object;
using sim::Ref;
using sim::dims::Point;
using Line = ZYNExtensionLineSkeleton;

constexpr double kEps = 1e-9;

// Makes a node the way callers do: malloc, then the associativity in place.
AmbiguitySolving* NewNode(double x, double y, ZYNBaseUnknown* element = nullptr, AmbiguitySolving* next = nullptr) {
  // Memory from malloc, so a node must be released with free after its associativity is destroyed,
  // never with delete. Once a node is given to SetAnchorPossibility the line owns it, and the
  // tests don't free it.
  auto* node = static_cast<AmbiguitySolving*>(std::malloc(sizeof(AmbiguitySolving)));
  node->attached = 0;
  node->point[0] = x;
  node->point[1] = y;
  // malloc runs no constructor, so the associativity is constructed in place; assigning to it
  // would work on an object that doesn't exist yet. It holds a reference on the element, which
  // later tests count to see which nodes are alive.
  new (&node->associativity) ZYNAnnAssociativity(element);
  node->repPosition[0] = node->repPosition[1] = -1;
  node->next = next;
  return node;
}

// Walks the line's own list without freeing it. The flags come in list order, so the i-th flag
// belongs to the i-th node given to SetAnchorPossibility.
std::vector<int> AttachedFlags(Line& line) {
  AmbiguitySolving* anchors = nullptr;
  line.GetAnchorPossibility(anchors);
  std::vector<int> flags;
  for (; anchors; anchors = anchors->next) flags.push_back(anchors->attached);
  return flags;
}

// Angle and height are fixed because the overrun position is tested by mode and width alone. The
// record is handed to SetFunnelShapeData and not freed by the tests.
FunnelData* NewFunnel(int mode, double width) {
  auto* funnel = static_cast<FunnelData*>(std::malloc(sizeof(FunnelData)));
  *funnel = FunnelData{mode, 0, 30, 5, width};
  return funnel;
}

// Evaluates p twice, once for each coordinate, so an argument such as Blanking(line) calls its
// getter twice and must give the same answer both times.
#define EXPECT_POINT(p, ex, ey)      \
  do {                               \
    EXPECT_NEAR((p)[0], (ex), 1e-6); \
    EXPECT_NEAR((p)[1], (ey), 1e-6); \
  } while (0)

// Builds dimensions from five points: E1 and E2, where the extension lines start, D1 and D2 on the
// dimension line, and E3, the centre for arc lines. Each test has its own converter, and its own
// base view once Converter is called.
class DimensionSkeletonTest : public ::testing::Test {
 protected:
  // A dimension of that type whose extension lines start at e1 and e2 and
  // whose dimension line runs from d1 to d2.
  Ref<Object> Dimension(ZYNDrwDimType type, Point e1, Point e2, Point d1, Point d2, Point e3 = Point()) {
    Ref<Object> dimension = sim::dims::NewDimension("Dimension.1", type, nullptr, {});
    sim::dims::SetLinearPoints(*dimension, e1, e2, d1, d2);
    Facet(*dimension).extensionLine->Get<sim::dims::ExtensionLineFacet>()->points[2] = e3;
    return dimension;
  }
  // The plain vertical case: lines up from (0, 0) and (10, 0) to y = 10.
  Ref<Object> Vertical(ZYNDrwDimType type = 0) { return Dimension(type, {0, 0}, {10, 0}, {0, 10}, {10, 10}); }
  static sim::dims::DimensionFacet& Facet(Object& dimension) { return *dimension.Get<sim::dims::DimensionFacet>(); }

  // A converter placing view coordinates at (100, 50), turned a quarter and
  // twice as large: (x, y) goes to (100 - 2y, 50 + 2x).
  ZYNDrwCoordConverter* Converter() {
    // The converter is given a plain pointer, so the view is held in a fixture member beside it
    // instead of in a local that would end with this function.
    baseView = Object::Make("DrwView");
    auto* place = baseView->Add<sim::drafting::ViewPositioningFacet>();
    place->origin = ZYNMathPoint2D(100, 50);
    place->angle = std::numbers::pi / 2;
    place->scale = 2;
    converter.ModifyBaseView(baseView.get());
    return &converter;
  }

  static double* Blanking(Line& line) {
    double* p = nullptr;
    EXPECT_EQ(line.GetBlankingPoint(p), S_OK);
    return p;
  }
  // Reads the end point through the overrun position, which equals the end point only while the
  // line has no funnel; with one, the result would be shifted by its width. The preset -999 makes
  // an unwritten result stand out.
  static std::vector<double> End(Line& line) {
    std::vector<double> out(2, -999);
    double* buffer = out.data();
    EXPECT_EQ(line.ComputeOverRunRepPosition(std::vector<double>{0, 1}.data(), &buffer), S_OK);
    return out;
  }

  Ref<Object> baseView;
  ZYNDrwCoordConverter converter;
};

// Each row builds a skeleton from the same points, so that only the type changes the result. Type
// 15 is known but has no lines; the types that answer E_FAIL still get two lines, of form 0.
TEST_F(DimensionSkeletonTest, TheDimensionTypeDecidesTheLinesTheirFormAndTheFunnelShape) {
  struct Row {
    ZYNDrwDimType type;
    int lines;
    int form;  // of every line
    unsigned char funnelAllowed;
    HRESULT typeAnswer;
  } rows[] = {
      {0, 2, 1, 1, S_OK},    {1, 2, 1, 1, S_OK},    {3, 2, 1, 0, S_OK},    {4, 2, 1, 0, S_OK},
      {5, 1, 2, 0, S_OK},    {6, 1, 1, 1, S_OK},    {9, 2, 2, 0, S_OK},    {14, 1, 1, 1, S_OK},
      {15, 0, 0, 0, S_OK},   {22, 2, 1, 0, S_OK},   {23, 1, 2, 0, S_OK},   {26, 2, 1, 1, S_OK},
      {20, 2, 0, 0, E_FAIL}, {24, 2, 0, 0, E_FAIL}, {-1, 2, 0, 0, E_FAIL}, {27, 2, 0, 0, E_FAIL},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.type);
    Ref<Object> object = Dimension(row.type, {0, 0}, {10, 0}, {0, 10}, {10, 10}, {5, 0});
    ZYNIDrwDimDimension_var dimension(object.get());
    ZYNDimensionSkeleton skeleton(dimension, nullptr);
    EXPECT_EQ((skeleton._firstLdr != nullptr) + (skeleton._secondLdr != nullptr), row.lines);
    for (Line* line : {skeleton._firstLdr, skeleton._secondLdr}) {
      if (line) {
        EXPECT_EQ(line->GetFormType(), row.form);
      }
    }
    if (skeleton._firstLdr) {
      EXPECT_EQ(skeleton._firstLdr->GetLdrNumber(), 0);
    }
    if (skeleton._secondLdr) {
      EXPECT_EQ(skeleton._secondLdr->GetLdrNumber(), 1);
    }
    EXPECT_EQ(skeleton.IsFunnelShapeAllowed(), row.funnelAllowed);
    // 99 is no type in the table: on failure it has to come back untouched, and on success it has
    // to be replaced.
    ZYNDrwDimType type = 99;
    EXPECT_EQ(skeleton.GetDimType(type), row.typeAnswer);
    EXPECT_EQ(type, row.typeAnswer == S_OK ? row.type : 99);
  }
}

TEST_F(DimensionSkeletonTest, ANullDimensionGivesAnEmptySkeletonThatAnswersFailure) {
  ZYNIDrwDimDimension_var none;
  ZYNDimensionSkeleton skeleton(none, nullptr);
  EXPECT_EQ(skeleton._firstLdr, nullptr);
  EXPECT_EQ(skeleton._secondLdr, nullptr);
  ZYNDrwDimType type = 0;
  EXPECT_EQ(skeleton.GetDimType(type), E_FAIL);
  EXPECT_EQ(skeleton.Update(none, nullptr), E_FAIL);
  EXPECT_EQ(skeleton.SetFunnelData(none), E_FAIL);

  Line line(0, none, nullptr, 0);
  EXPECT_EQ(line.GetFormType(), 0);
  EXPECT_EQ(line.Update(none, nullptr, 0), E_FAIL);
  // Starts at a real line so that the null checked below proves that the getter clears its output
  // when it fails.
  ZYNExtensionLineSkeleton* last = &line;
  EXPECT_EQ(skeleton.GetLastModifiedLdr(last), E_FAIL);
  EXPECT_EQ(last, nullptr);
}

// Both conditions are needed: type 0 is half with mode 1 but not with mode 0, and type 1 isn't
// half even with mode 1. Type 4 with mode 2 shows that modes other than 1 count too.
TEST_F(DimensionSkeletonTest, AHalfDimensionIsOneTheDimensionSaysAndItsTypeAllows) {
  struct Row {
    ZYNDrwDimType type;
    int mode;
    unsigned char half;
  } rows[] = {{0, 1, 1}, {0, 0, 0}, {4, 2, 1}, {1, 1, 0}};
  for (const Row& row : rows) {
    Ref<Object> object = Vertical(row.type);
    Facet(*object).halfDimMode = row.mode;
    ZYNIDrwDimDimension_var dimension(object.get());
    EXPECT_EQ(ZYNDimensionSkeleton(dimension, nullptr)._halfDim, row.half) << row.type << " " << row.mode;
  }
}

TEST_F(DimensionSkeletonTest, StraightLinesStartAfterTheBlankingAndEndPastTheDimensionLine) {
  Ref<Object> object = Vertical();
  ZYNIDrwDimDimension_var dimension(object.get());
  {
    // Without graphics values both gaps are 2.
    ZYNDimensionSkeleton skeleton(dimension, nullptr);
    // The first line runs from E1 (0, 0) towards D1 (0, 10). The blanking moves its start up by 2
    // to y = 2, and the overrun carries its end 2 past the dimension line to y = 12.
    EXPECT_POINT(Blanking(*skeleton._firstLdr), 0, 2);
    EXPECT_POINT(End(*skeleton._firstLdr), 0, 12);
    EXPECT_POINT(Blanking(*skeleton._secondLdr), 10, 2);
    EXPECT_POINT(End(*skeleton._secondLdr), 10, 12);
    double* direction = nullptr;
    ASSERT_EQ(skeleton._firstLdr->GetLdrDirection(direction), S_OK);
    EXPECT_POINT(direction, 0, 1);
  }
  sim::dims::ExtLineGraphicsFacet& graphics = sim::dims::ExtLineGraphics(*object);
  // The first entry of each pair belongs to the first line, the second to the second. The first
  // line then runs from y = 1 to 10 + 4 = 14, the second from y = 3 to 10 + 5 = 15.
  graphics.blankings = {1, 3};
  graphics.overruns = {4, 5};
  ZYNDimensionSkeleton skeleton(dimension, nullptr);
  EXPECT_POINT(Blanking(*skeleton._firstLdr), 0, 1);
  EXPECT_POINT(End(*skeleton._firstLdr), 0, 14);
  EXPECT_POINT(Blanking(*skeleton._secondLdr), 10, 3);
  EXPECT_POINT(End(*skeleton._secondLdr), 10, 15);

  // A one-line dimension works on the second points.
  Facet(*object).type = 6;
  // The single line takes its points from E2 and D2 but its gaps from the first entries: x is 10,
  // while the blanking is still 1 and the overrun 4, not 3 and 5.
  ZYNDimensionSkeleton radius(dimension, nullptr);
  ASSERT_EQ(radius._secondLdr, nullptr);
  EXPECT_POINT(Blanking(*radius._firstLdr), 10, 1);
  EXPECT_POINT(End(*radius._firstLdr), 10, 14);
}

TEST_F(DimensionSkeletonTest, AConverterTakesThePointsToTheSheetButTheAmbiguityDirectionStaysInTheView) {
  Ref<Object> object = Vertical();
  ZYNIDrwDimDimension_var dimension(object.get());
  ZYNDimensionSkeleton skeleton(dimension, Converter());
  // (0, 0) -> (100, 50) and (0, 10) -> (80, 50): the line runs along -x.
  EXPECT_POINT(Blanking(*skeleton._firstLdr), 98, 50);
  // Both gaps are applied on the sheet after conversion and aren't scaled: 100 - 2 = 98 and 80 - 2
  // = 78. Scaled by the view's factor of 2 they would give 96 and 76.
  EXPECT_POINT(End(*skeleton._firstLdr), 78, 50);
  double* direction = nullptr;
  ASSERT_EQ(skeleton._firstLdr->GetLdrDirection(direction), S_OK);
  EXPECT_POINT(direction, -1, 0);
  double inView[2] = {0, 0};
  ASSERT_EQ(skeleton._firstLdr->GetAmbiguityDirectionInView(inView), S_OK);
  EXPECT_POINT(inView, 0, 1);
  EXPECT_EQ(skeleton._firstLdr->GetAmbiguityDirectionInView(nullptr), E_FAIL);
}

TEST_F(DimensionSkeletonTest, TheAmbiguityDirectionCrossesTheDimensionLineWhenTheLineHasNoDirection) {
  // An arc line (type 9) and a straight one whose base point is its
  // dimension-line point (zero vector) both take the left normal of D1 -> D2.
  struct Row {
    ZYNDrwDimType type;
    Point e1;
  } rows[] = {{9, {0, 0}}, {0, {0, 10}}};
  // D1 to D2 is (10, 0), whose left normal is (0, 10), or (0, 1) at unit length. The preset (9, 9)
  // shows that the function really writes its answer.
  for (const Row& row : rows) {
    Ref<Object> object = Dimension(row.type, row.e1, {10, 0}, {0, 10}, {10, 10}, {5, 0});
    ZYNIDrwDimDimension_var dimension(object.get());
    ZYNDimensionSkeleton skeleton(dimension, nullptr);
    double inView[2] = {9, 9};
    ASSERT_EQ(skeleton._firstLdr->GetAmbiguityDirectionInView(inView), S_OK);
    SCOPED_TRACE(row.type);
    EXPECT_POINT(inView, 0, 1);
  }
  // With both vectors of zero length the direction is (0, 0), not NaN.
  Ref<Object> object = Dimension(0, {0, 0}, {0, 0}, {0, 0}, {0, 0});
  ZYNIDrwDimDimension_var dimension(object.get());
  ZYNDimensionSkeleton skeleton(dimension, nullptr);
  double inView[2] = {9, 9};
  ASSERT_EQ(skeleton._firstLdr->GetAmbiguityDirectionInView(inView), S_OK);
  // Compared exactly, since a NaN from dividing by a zero length is unequal to everything and
  // would fail here.
  EXPECT_EQ(inView[0], 0);
  EXPECT_EQ(inView[1], 0);
}

TEST_F(DimensionSkeletonTest, AZeroLengthLineHasNoFormUntilItGrowsAgain) {
  // The tolerance decides what counts as zero length: from (0, 0) to (0.3, 0.3) is about 0.42,
  // which is below 0.5, while the second line is 10 long and keeps its form.
  sim::drafting::SetTolerance(DibDistanceTolerance, 0.5);
  // The first line's base point lies within the tolerance of its line point.
  Ref<Object> object = Dimension(0, {0, 0}, {10, 0}, {0.3, 0.3}, {10, 10});
  ZYNIDrwDimDimension_var dimension(object.get());
  ZYNDimensionSkeleton skeleton(dimension, nullptr);
  EXPECT_EQ(skeleton._firstLdr->GetFormType(), 0);
  // Nothing has been computed for this line yet, so its blanking point is still at the zeros it
  // was built with.
  EXPECT_POINT(Blanking(*skeleton._firstLdr), 0, 0);
  EXPECT_EQ(skeleton._secondLdr->GetFormType(), 1);
  // A zero-length first line gives no funnel shape and no representation.
  EXPECT_EQ(skeleton.IsFunnelShapeAllowed(), 0);
  EXPECT_EQ(skeleton._firstLdr->BuildRep(nullptr), nullptr);

  sim::dims::SetLinearPoints(*object, {0, 0}, {10, 0}, {0, 10}, {10, 10});
  EXPECT_EQ(skeleton.Update(dimension, nullptr), S_OK);
  EXPECT_EQ(skeleton._firstLdr->GetFormType(), 1);
  EXPECT_POINT(Blanking(*skeleton._firstLdr), 0, 2);

  // Shrinking again keeps the last computed points.
  sim::dims::SetLinearPoints(*object, {0, 0}, {10, 0}, {0, 0.5}, {10, 10});
  EXPECT_EQ(skeleton.Update(dimension, nullptr), S_OK);
  EXPECT_EQ(skeleton._firstLdr->GetFormType(), 0);
  EXPECT_POINT(Blanking(*skeleton._firstLdr), 0, 2);
}

TEST_F(DimensionSkeletonTest, ArcLinesTurnAroundTheCentreTheWayTheArcRuns) {
  // A radius dimension (type 5): one arc line around E3 from E2 to D2.
  const double a = 2.0 / 10;  // blanking 2 on radius 10
  struct Row {
    Point d2;
    double sign;  // counterclockwise from E2 to D2: +
  } rows[] = {{{0, 10}, 1}, {{0, -10}, -1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.sign);
    Ref<Object> object = Dimension(5, {0, 0}, {10, 0}, {0, 0}, row.d2, {0, 0});
    ZYNIDrwDimDimension_var dimension(object.get());
    ZYNDimensionSkeleton skeleton(dimension, nullptr);
    ASSERT_EQ(skeleton._secondLdr, nullptr);
    Line& line = *skeleton._firstLdr;
    EXPECT_EQ(line.GetFormType(), 2);
    // The start E2 is turned towards D2 by 0.2 radians: to about (9.80, 1.99) for the
    // counterclockwise row and (9.80, -1.99) for the clockwise one.
    EXPECT_POINT(Blanking(line), 10 * std::cos(a), row.sign * 10 * std::sin(a));
    // The end is D2 turned 0.2 radians further the same way, past the dimension line: about
    // (-1.99, 9.80) from (0, 10) and (-1.99, -9.80) from (0, -10).
    EXPECT_POINT(End(line), -10 * std::sin(a), row.d2.y * std::cos(a));
    double* direction = nullptr;
    EXPECT_EQ(line.GetLdrDirection(direction), E_FAIL);
    EXPECT_EQ(direction, nullptr);
  }
  // Radius 0: the turn is 2 radians, and nothing is divided by zero.
  Ref<Object> object = Dimension(5, {0, 0}, {3, 4}, {0, 0}, {0, 10}, {3, 4});
  ZYNIDrwDimDimension_var dimension(object.get());
  ZYNDimensionSkeleton skeleton(dimension, nullptr);
  EXPECT_POINT(Blanking(*skeleton._firstLdr), 3, 4);
  // w = (-3, 6) turned by 2 radians (the cross product is 0: no negation).
  const double c = std::cos(2.0), s = std::sin(2.0);
  EXPECT_POINT(End(*skeleton._firstLdr), 3 + (-3 * c - 6 * s), 4 + (-3 * s + 6 * c));
}

TEST_F(DimensionSkeletonTest, UpdateAnswersTheMissingPartsOfTheDimension) {
  Ref<Object> object = Vertical();
  ZYNIDrwDimDimension_var dimension(object.get());
  ZYNDimensionSkeleton skeleton(dimension, nullptr);

  // Each part is saved and put back before the next is taken away, so that an answer belongs to
  // one missing part alone.
  Ref<Object> dimensionLine = Facet(*object).dimensionLine;
  Facet(*object).dimensionLine = nullptr;
  // The skeleton and its lines answer a missing dimension line differently: the skeleton with
  // S_FALSE, the line itself with E_FAIL. A caller that tests only for failure codes would miss
  // the first.
  EXPECT_EQ(skeleton.Update(dimension, nullptr), S_FALSE);
  EXPECT_EQ(skeleton._firstLdr->Update(dimension, nullptr, 0), E_FAIL);
  Facet(*object).dimensionLine = dimensionLine;

  Ref<Object> extensionLine = Facet(*object).extensionLine;
  Facet(*object).extensionLine = nullptr;
  EXPECT_EQ(skeleton.Update(dimension, nullptr), E_FAIL);
  EXPECT_EQ(skeleton.SetFunnelData(dimension), S_FALSE);
  Facet(*object).extensionLine = extensionLine;
  EXPECT_EQ(skeleton.Update(dimension, nullptr), S_OK);

  // A type outside the form table has no line to compute, unless of zero
  // length.
  Facet(*object).type = 20;
  ZYNDimensionSkeleton unknown(dimension, nullptr);
  EXPECT_EQ(unknown.Update(dimension, nullptr), E_FAIL);
  // Both lines now start on their dimension-line points. The zero-length check comes before the
  // form is needed, so the unknown type no longer makes the update fail.
  sim::dims::SetLinearPoints(*object, {0, 0}, {10, 0}, {0, 0}, {10, 0});
  EXPECT_EQ(unknown.Update(dimension, nullptr), S_OK);
}

TEST_F(DimensionSkeletonTest, ALineWithoutItsPointBuffersAnswersFailureEverywhere) {
  Ref<Object> object = Vertical();
  ZYNIDrwDimDimension_var dimension(object.get());
  ZYNDimensionSkeleton skeleton(dimension, nullptr);
  Line& line = *skeleton._firstLdr;
  // An anchor is needed here: without one DetermineCurrentlyAttached fails anyway, and its E_FAIL
  // below would say nothing about the missing buffer.
  line.SetAnchorPossibility(NewNode(0, 5));
  delete[] line._blankingPoint;
  // Deleted with delete[] and then set to null, so that the line's methods see the buffer as
  // missing and the line doesn't delete it a second time when it is destroyed.
  line._blankingPoint = nullptr;
  EXPECT_EQ(line.Update(dimension, nullptr, 0), E_FAIL);
  EXPECT_EQ(skeleton.Update(dimension, nullptr), E_FAIL);
  double* point = nullptr;
  EXPECT_EQ(line.GetBlankingPoint(point), E_FAIL);
  EXPECT_EQ(line.DetermineCurrentlyAttached(0, nullptr), E_FAIL);
  EXPECT_EQ(line.BuildRep(nullptr), nullptr);

  Line& second = *skeleton._secondLdr;
  // This line keeps its blanking point and loses only its end point, so each of the two buffers is
  // shown to be required by itself.
  delete[] second._endPoint;
  second._endPoint = nullptr;
  EXPECT_EQ(second.Update(dimension, nullptr, 0), E_FAIL);
  double out[2] = {0, 0}, direction[2] = {1, 0};
  double* buffer = out;
  EXPECT_EQ(second.ComputeOverRunRepPosition(direction, &buffer), E_FAIL);
  EXPECT_EQ(second.BuildRep(nullptr), nullptr);
}

TEST_F(DimensionSkeletonTest, AnAnnotationDimensionTakesTheDimensionLinePointsFromItsLine) {
  Ref<Object> object = Vertical();
  sim::dims::SetAnnotationLine(*object, {0, 20}, {10, 20});
  ZYNIDrwDimDimension_var dimension(object.get());
  ZYNDimensionSkeleton skeleton(dimension, nullptr);
  // The dimension's own D1 is at y = 10 and would give 12. The answer 22 is the annotation line's
  // y = 20 plus the overrun of 2.
  EXPECT_POINT(End(*skeleton._firstLdr), 0, 22);
  EXPECT_POINT(End(*skeleton._secondLdr), 10, 22);

  object->Get<sim::dims::AnnDimensionFacet>()->line = nullptr;
  // Once the dimension has an annotation, a missing line is an error, with no fall back on its own
  // D1 and D2. The points computed before stay as they were.
  EXPECT_EQ(skeleton.Update(dimension, nullptr), E_FAIL);
  EXPECT_POINT(End(*skeleton._firstLdr), 0, 22);
}

TEST_F(DimensionSkeletonTest, FunnelsGoToTheLinesTheSideNamesAndACumulatedDimensionsToTheSecond) {
  // Side 0 means the first line, 1 the second, 2 both, and 3 neither. A cumulated dimension
  // overrides this and uses the second line alone, whatever the side says.
  struct Row {
    int side;
    bool cumulated;
    bool first, second;
  } rows[] = {{0, false, true, false},  {1, false, false, true}, {2, false, true, true},
              {3, false, false, false}, {0, true, false, true},  {2, true, false, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.side << " " << row.cumulated);
    Ref<Object> object = Vertical();
    sim::dims::FunnelFacet& funnel = sim::dims::SetFunnel(*object, true, row.side, 1, 4.5);
    funnel.angle = 30;
    funnel.height = 6;
    if (row.cumulated) object->Get<sim::dims::CumulateFacet>()->mode = 0;
    ZYNIDrwDimDimension_var dimension(object.get());
    ZYNDimensionSkeleton skeleton(dimension, nullptr);
    // A record left from before is replaced or cleared.
    skeleton._firstLdr->SetFunnelShapeData(NewFunnel(7, 7));
    skeleton._secondLdr->SetFunnelShapeData(NewFunnel(7, 7));
    ASSERT_EQ(skeleton.SetFunnelData(dimension), S_OK);
    for (auto [line, wanted] : {std::pair{skeleton._firstLdr, row.first}, std::pair{skeleton._secondLdr, row.second}}) {
      ASSERT_EQ(line->_funnelData != nullptr, wanted) << line->GetLdrNumber();
      if (!wanted) continue;
      EXPECT_EQ(line->_funnelData->mode, 1);
      // The record keeps the dimension's side unchanged even where it didn't choose the line: the
      // cumulated row with side 0 puts a record with side 0 on the second line.
      EXPECT_EQ(line->_funnelData->side, row.side);
      EXPECT_EQ(line->_funnelData->angle, 30);
      EXPECT_EQ(line->_funnelData->height, 6);
      EXPECT_EQ(line->_funnelData->width, 4.5);
    }
    // Switched off: both lines lose their funnel.
    object->Get<sim::dims::DimensionFacet>()->extensionLine->Get<sim::dims::ExtensionLineFacet>()->funnelOn = false;
    ASSERT_EQ(skeleton.SetFunnelData(dimension), S_OK);
    EXPECT_EQ(skeleton._firstLdr->_funnelData, nullptr);
    EXPECT_EQ(skeleton._secondLdr->_funnelData, nullptr);
  }
}

TEST_F(DimensionSkeletonTest, FunnelDataNeedsALinearExtensionLineAndAFunnelObject) {
  Ref<Object> object = Vertical(6);  // one line only
  ZYNIDrwDimDimension_var dimension(object.get());
  ZYNDimensionSkeleton skeleton(dimension, nullptr);
  // The dimension has no linear extension line until SetFunnel is called below. That is answered
  // with S_FALSE, meaning there is nothing to set, and not as a failure.
  EXPECT_EQ(skeleton.SetFunnelData(dimension), S_FALSE);

  // Side 2 on a one-line dimension: the second record has no line to go to.
  sim::dims::SetFunnel(*object, true, 2, 0, 1);
  EXPECT_EQ(skeleton.SetFunnelData(dimension), S_OK);
  ASSERT_NE(skeleton._firstLdr->_funnelData, nullptr);

  // On, but without a funnel object: the lines keep what they had.
  Facet(*object).extensionLine->Get<sim::dims::ExtensionLineLinearFacet>()->funnel = nullptr;
  // A funnel that is on but has no object is a failure, unlike one that is switched off, which
  // clears the lines. The lines are changed only after the funnel has been read, so the old record
  // survives.
  EXPECT_EQ(skeleton.SetFunnelData(dimension), E_FAIL);
  EXPECT_NE(skeleton._firstLdr->_funnelData, nullptr);
}

TEST_F(DimensionSkeletonTest, TheOverrunRepresentationMovesOverTheFunnelWidthOnTheSideOfItsMode) {
  Ref<Object> object = Vertical();
  ZYNIDrwDimDimension_var dimension(object.get());
  ZYNDimensionSkeleton skeleton(dimension, nullptr);
  double out[2] = {0, 0};
  // The function takes the address of a pointer and writes into the two doubles that it points to.
  // The caller provides the memory, which is why a null inside the pointer is refused just like a
  // null argument.
  double* buffer = out;
  double right[2] = {1, 0}, left[2] = {-1, 0};
  EXPECT_EQ(skeleton._firstLdr->ComputeOverRunRepPosition(nullptr, &buffer), E_FAIL);
  EXPECT_EQ(skeleton._firstLdr->ComputeOverRunRepPosition(right, nullptr), E_FAIL);
  double* none = nullptr;
  EXPECT_EQ(skeleton._firstLdr->ComputeOverRunRepPosition(right, &none), E_FAIL);

  struct Row {
    int line;  // 0 first, 1 second
    int mode;
    double* direction;
    double x, y;
  } rows[] = {
      {0, 0, right, 0 - 3, 12},                              // mode 0 on the first line points back
      {0, 0, left, 0 - 3, 12},                               // already pointing back
      {0, 1, right, 0 + 3, 12},  {1, 1, right, 10 - 3, 12},  // mode 1 on the second line points back
      {1, 0, right, 10 + 3, 12},
  };
  for (const Row& row : rows) {
    Line& line = row.line == 0 ? *skeleton._firstLdr : *skeleton._secondLdr;
    line.SetFunnelShapeData(NewFunnel(row.mode, 3));
    ASSERT_EQ(line.ComputeOverRunRepPosition(row.direction, &buffer), S_OK);
    SCOPED_TRACE(testing::Message() << row.line << " " << row.mode);
    EXPECT_POINT(out, row.x, row.y);
  }
  // Without funnel: the end point itself.
  skeleton._firstLdr->SetFunnelShapeData(nullptr);
  ASSERT_EQ(skeleton._firstLdr->ComputeOverRunRepPosition(right, &buffer), S_OK);
  EXPECT_POINT(out, 0, 12);
}

TEST_F(DimensionSkeletonTest, TheNewDimensionBehaviourMakesEveryLeaderDirectionUpright) {
  Ref<Object> object = Dimension(5, {0, 0}, {10, 0}, {0, 0}, {0, 10}, {0, 0});
  ZYNIDrwDimDimension_var dimension(object.get());
  ZYNDimensionSkeleton skeleton(dimension, nullptr);
  double* direction = nullptr;
  EXPECT_EQ(skeleton._firstLdr->GetLdrDirection(direction), E_FAIL);
  // The setting is read when the direction is asked for: the same arc line, not updated in
  // between, fails before it and gives (0, 1) after it.
  sim::dims::SetNewDimActivated(true);
  ASSERT_EQ(skeleton._firstLdr->GetLdrDirection(direction), S_OK);
  EXPECT_POINT(direction, 0, 1);
}

TEST_F(DimensionSkeletonTest, TheAttachedAnchorIsTheNearestToTheLineThenToTheReferencePoint) {
  Ref<Object> object = Vertical();
  ZYNIDrwDimDimension_var dimension(object.get());
  ZYNDimensionSkeleton skeleton(dimension, nullptr);
  Line& line = *skeleton._firstLdr;
  EXPECT_EQ(line.DetermineCurrentlyAttached(0, nullptr), E_FAIL);

  // The first line runs along x = 0 and its blanking point is (0, 2).
  // Anchor 1 is near the reference point but off the line; anchors 2 and 3
  // are on it, 3 nearer to the reference point.
  line.SetAnchorPossibility(NewNode(1, 2, nullptr, NewNode(0, 30, nullptr, NewNode(0, 5))));
  ASSERT_EQ(line.DetermineCurrentlyAttached(0, nullptr), S_OK);
  EXPECT_EQ(AttachedFlags(line), (std::vector<int>{0, 0, 1}));

  // Another line through the anchors: now anchor 1 wins, and the others are
  // no longer attached.
  sim::dims::SetLinearPoints(*object, {1, 0}, {10, 0}, {1, 10}, {10, 10});
  // The line now runs along x = 1, which leaves anchor 1 at distance 0 and the others at 1. Update
  // chooses again by itself, with no call to DetermineCurrentlyAttached.
  ASSERT_EQ(skeleton.Update(dimension, nullptr), S_OK);
  EXPECT_EQ(AttachedFlags(line), (std::vector<int>{1, 0, 0}));

  // Equal distances to the line: the reference point moved back decides.
  line.SetAnchorPossibility(NewNode(1, 10, nullptr, NewNode(1, -4)));
  ASSERT_EQ(line.DetermineCurrentlyAttached(0, nullptr), S_OK);
  EXPECT_EQ(AttachedFlags(line), (std::vector<int>{0, 1}));
  // A negative distance moves the reference point up the line instead of back. Once it is above y
  // = 3, the middle between -4 and 10, the first anchor is the nearer one.
  ASSERT_EQ(line.DetermineCurrentlyAttached(-10, nullptr), S_OK);
  EXPECT_EQ(AttachedFlags(line), (std::vector<int>{1, 0}));
}

TEST_F(DimensionSkeletonTest, AnchorRepresentationsSitBackAlongTheLineByTheOffsetDistance) {
  Ref<Object> object = Vertical();
  ZYNIDrwDimDimension_var dimension(object.get());
  ZYNDimensionSkeleton skeleton(dimension, nullptr);
  Line& line = *skeleton._firstLdr;
  EXPECT_EQ(line.ComputeAmbiguityRepPosition(nullptr, 3), E_FAIL);
  // The line keeps these very nodes and doesn't copy them, so the pointer can be used below to
  // read the positions that it writes into them.
  AmbiguitySolving* anchors = NewNode(0, 20, nullptr, NewNode(5, 5));
  line.SetAnchorPossibility(anchors);

  ASSERT_EQ(line.ComputeAmbiguityRepPosition(nullptr, 3), S_OK);
  // Each anchor moves by 3 against the line's direction (0, 1): (0, 20) to (0, 17) and (5, 5) to
  // (5, 2). An anchor beside the line keeps its own x.
  EXPECT_POINT(anchors->repPosition, 0, 17);
  EXPECT_POINT(anchors->next->repPosition, 5, 2);
  // 0 keeps the distance; an update places them again, converted.
  ASSERT_EQ(line.ComputeAmbiguityRepPosition(nullptr, 0), S_OK);
  EXPECT_POINT(anchors->repPosition, 0, 17);
  ASSERT_EQ(skeleton.Update(dimension, Converter()), S_OK);
  // (0, 20) -> (60, 50), the sheet direction is (-1, 0).
  EXPECT_POINT(anchors->repPosition, 63, 50);
}

TEST_F(DimensionSkeletonTest, ReplacingTheAnchorsFreesOnlyTheNodesThatLeave) {
  Ref<Object> object = Vertical();
  ZYNIDrwDimDimension_var dimension(object.get());
  ZYNDimensionSkeleton skeleton(dimension, nullptr);
  Line& line = *skeleton._firstLdr;
  Ref<Object> element = Object::Make("Edge");
  AmbiguitySolving* c = NewNode(3, 3, element);
  AmbiguitySolving* b = NewNode(2, 2, element, c);
  AmbiguitySolving* a = NewNode(1, 1, element, b);
  ASSERT_EQ(line.SetAnchorPossibility(a), S_OK);
  // The reference count shows which nodes are alive: one reference is the test's own and one is
  // held by each of the three nodes.
  EXPECT_EQ(element->GetRefCount(), 4u);

  // The same list again, then its tail: only the head leaves.
  ASSERT_EQ(line.SetAnchorPossibility(a), S_OK);
  EXPECT_EQ(element->GetRefCount(), 4u);
  ASSERT_EQ(line.SetAnchorPossibility(b), S_OK);
  EXPECT_EQ(element->GetRefCount(), 3u);
  // A new head on the kept tail.
  AmbiguitySolving* x = NewNode(9, 9, nullptr, c);
  ASSERT_EQ(line.SetAnchorPossibility(x), S_OK);
  EXPECT_EQ(element->GetRefCount(), 2u);
  AmbiguitySolving* anchors = nullptr;
  ASSERT_EQ(line.GetAnchorPossibility(anchors), S_OK);
  EXPECT_EQ(anchors, x);
  EXPECT_EQ(anchors->next, c);

  ASSERT_EQ(line.SetAnchorPossibility(nullptr), S_OK);
  EXPECT_EQ(element->GetRefCount(), 1u);
  EXPECT_EQ(line.GetAnchorPossibility(anchors), E_FAIL);
}

TEST_F(DimensionSkeletonTest, TheLineRepresentationRunsFromTheBlankingToTheEndPoint) {
  sim::visu::SetVisualPriority(17, 3);
  // The two priorities differ, so that the 7 read from the representation shows that it uses entry
  // 18 and not entry 17.
  sim::visu::SetVisualPriority(18, 7);
  Ref<Object> object = Vertical();
  ZYNIDrwDimDimension_var dimension(object.get());
  ZYNDimensionSkeleton skeleton(dimension, nullptr);

  struct Row {
    float* offset;
    float x1, y1, x2, y2;
    unsigned int word0;
  };
  float offset[2] = {1, -2};
  // The offset is added to both ends: with (1, -2) the start (0, 2) becomes (1, 0) and the end (0,
  // 12) becomes (1, 10). It also changes the first attribute word.
  for (const Row& row : {Row{nullptr, 0, 2, 0, 12, 0xF5041400u}, Row{offset, 1, 0, 1, 10, 0xF5181400u}}) {
    ZYN2DRep* rep = skeleton._firstLdr->BuildRep(row.offset);
    auto* line = dynamic_cast<ZYN2DLineRep*>(rep);
    ASSERT_NE(line, nullptr);
    float start[2], end[2];
    line->GetPoints(start, end);
    EXPECT_EQ(start[0], row.x1);
    EXPECT_EQ(start[1], row.y1);
    EXPECT_EQ(end[0], row.x2);
    EXPECT_EQ(end[1], row.y2);
    EXPECT_EQ(line->GetGraphicAttributeSet().GetWord(0), row.word0);
    EXPECT_EQ(line->GetGraphicAttributeSet().GetWord(1), 0x000000FFu);
    EXPECT_EQ(line->GetGraphicAttributeSet().GetVisualPriority(), 7);
    // The caller owns the representation and has to destroy it. The count of live ones after the
    // loop is 0 only if both rows do so.
    rep->Destroy();
  }
  EXPECT_EQ(sim::visu::LiveReps(), 0);

  // When the representation can't be created, BuildRep gives null and raises one assertion. The
  // refusals for an arc or a zero-length line give null as well.
  sim::visu::FailRepCreation(sim::visu::RepKind::Line);
  EXPECT_EQ(skeleton._firstLdr->BuildRep(nullptr), nullptr);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);

  // An arc line has no representation.
  Ref<Object> arc = Dimension(5, {0, 0}, {10, 0}, {0, 0}, {0, 10}, {0, 0});
  ZYNIDrwDimDimension_var arcDimension(arc.get());
  ZYNDimensionSkeleton arcSkeleton(arcDimension, nullptr);
  EXPECT_EQ(arcSkeleton._firstLdr->BuildRep(nullptr), nullptr);
}

TEST_F(DimensionSkeletonTest, TheAnchorRepresentationNumbersEachAnchorBesideItsPoint) {
  sim::visu::SetVisualPriority(18, 7);
  Ref<Object> object = Vertical();
  ZYNIDrwDimDimension_var dimension(object.get());
  ZYNDimensionSkeleton skeleton(dimension, nullptr);
  Line& line = *skeleton._firstLdr;
  EXPECT_EQ(line.BuildAnchorPointRep(nullptr), nullptr);
  line.SetAnchorPossibility(NewNode(0, 10, nullptr, NewNode(0, 20)));

  ZYN2DBagRep* bag = line.BuildAnchorPointRep(Converter());
  ASSERT_NE(bag, nullptr);
  // Two children for each anchor, the mark before its label: anchor i has its mark at index 2 * i
  // and its label at 2 * i + 1.
  ASSERT_EQ(bag->GetChildrenCount(), 4);
  // The label sits up and to the left of its mark by the square root of 2 each way, so the one at
  // (80, 50) goes to about (78.59, 51.41). It is kept as a float because the positions are
  // compared exactly.
  const float shift = std::sqrt(2.0f);
  const float expected[2][2] = {{80, 50}, {60, 50}};  // (0, 10) and (0, 20) on the sheet
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    auto* mark = dynamic_cast<ZYN2DPointRep*>(bag->GetChild(2 * i));
    auto* label = dynamic_cast<ZYN2DTextRep*>(bag->GetChild(2 * i + 1));
    ASSERT_NE(mark, nullptr);
    ASSERT_NE(label, nullptr);
    float at[2];
    mark->GetPoint(at);
    EXPECT_EQ(at[0], expected[i][0]);
    EXPECT_EQ(at[1], expected[i][1]);
    EXPECT_EQ(mark->GetSymbol(), 1);
    EXPECT_EQ(label->GetText(), ZYNUnicodeString(i == 0 ? "1" : "2"));
    label->GetPosition(at);
    EXPECT_EQ(at[0], expected[i][0] - shift);
    EXPECT_EQ(at[1], expected[i][1] + shift);
    EXPECT_EQ(label->GetAnchorPoint(), 2);
    EXPECT_EQ(label->GetHeight(), 3.0f);
    EXPECT_EQ(mark->GetGraphicAttributeSet(), label->GetGraphicAttributeSet());
    EXPECT_EQ(mark->GetGraphicAttributeSet().GetWord(0), 0xF5041400u);
    EXPECT_EQ(mark->GetGraphicAttributeSet().GetVisualPriority(), 7);
  }
  // Destroying the bag takes its children with it, so the marks and labels must not be destroyed
  // separately.
  bag->Destroy();
  EXPECT_EQ(sim::visu::LiveReps(), 0);
}

TEST_F(DimensionSkeletonTest, AFailingAnchorRepresentationKeepsWhatWasBuilt) {
  Ref<Object> object = Vertical();
  ZYNIDrwDimDimension_var dimension(object.get());
  ZYNDimensionSkeleton skeleton(dimension, nullptr);
  Line& line = *skeleton._firstLdr;
  line.SetAnchorPossibility(NewNode(0, 10, nullptr, NewNode(0, 20, nullptr, NewNode(0, 30))));

  // The first mark succeeds and the second fails. The bag then holds one mark and one label, and
  // the third anchor isn't tried: going on would add children or a second assertion.
  sim::visu::FailRepCreation(sim::visu::RepKind::Point, 1);
  ZYN2DBagRep* bag = line.BuildAnchorPointRep(nullptr);
  ASSERT_NE(bag, nullptr);
  EXPECT_EQ(bag->GetChildrenCount(), 2);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
  bag->Destroy();

  // Without a bag there is nothing to hand back, so the answer is null. The assertion total goes
  // from 1 to 2.
  sim::visu::FailRepCreation(sim::visu::RepKind::Bag);
  EXPECT_EQ(line.BuildAnchorPointRep(nullptr), nullptr);
  EXPECT_EQ(zyntest::PointerAssertions(), 2);
  EXPECT_EQ(sim::visu::LiveReps(), 0);
}

TEST_F(DimensionSkeletonTest, ACopyOwnsItsOwnLinesFunnelAndAnchors) {
  Ref<Object> element = Object::Make("Edge");
  Ref<Object> object = Vertical();
  ZYNIDrwDimDimension_var dimension(object.get());
  ZYNDimensionSkeleton target(dimension, nullptr);
  {
    // Built with the converter while the target was built without, so the points tell whose they
    // are: the first blanking point is (98, 50) here and (0, 2) in the target.
    ZYNDimensionSkeleton source(dimension, Converter());
    source._secondLdr->SetAnchorPossibility(NewNode(10, 20, element, NewNode(10, 30, element)));
    source._secondLdr->SetFunnelShapeData(NewFunnel(1, 4));
    // With no converter the anchors are taken as they stand, at y = 20 and y = 30, while the line
    // lies on the sheet at y = 70. The distances are 50 and 40, so the second is attached; the
    // copies must carry that flag over.
    source._secondLdr->DetermineCurrentlyAttached(0, nullptr);
    source.SetLastModifiedLdr(source._secondLdr);
    target._firstLdr->SetAnchorPossibility(NewNode(0, 0, element));

    // The target's own anchor is released and the source's two are copied: 1 + 2 + 1 references
    // before, 1 + 2 + 2 after.
    target = source;
    EXPECT_EQ(element->GetRefCount(), 5u);  // the caller's, two in each copy
    ASSERT_NE(target._secondLdr, source._secondLdr);
    ZYNExtensionLineSkeleton* last = nullptr;
    ASSERT_EQ(target.GetLastModifiedLdr(last), S_OK);
    // The last modified line is a pointer into the skeleton's own lines, so a copy has to set it
    // to its matching line. The source's pointer, copied as it is, would dangle once the source is
    // gone.
    EXPECT_EQ(last, target._secondLdr);

    ZYNDimensionSkeleton copy(source);
    ASSERT_EQ(copy.GetLastModifiedLdr(last), S_OK);
    EXPECT_EQ(last, copy._secondLdr);
    EXPECT_EQ(element->GetRefCount(), 7u);

    // Changes to the source do not reach the copies.
    ASSERT_EQ(source.Update(dimension, nullptr), S_OK);
  }
  // The source and the second copy ended with the block and released two references each. The
  // test's own and the target's two remain.
  EXPECT_EQ(element->GetRefCount(), 3u);
  // The source was last updated without a converter, which would give (0, 2). The target still has
  // the sheet point it was assigned, so the two share no buffer.
  EXPECT_POINT(Blanking(*target._firstLdr), 98, 50);
  ASSERT_NE(target._secondLdr->_funnelData, nullptr);
  EXPECT_EQ(target._secondLdr->_funnelData->width, 4);
  AmbiguitySolving* anchors = nullptr;
  ASSERT_EQ(target._secondLdr->GetAnchorPossibility(anchors), S_OK);
  EXPECT_EQ(anchors->associativity.GetElement(), element.get());
  EXPECT_EQ(anchors->next->associativity.GetElement(), element.get());
  EXPECT_EQ(anchors->next->next, nullptr);
  EXPECT_EQ(AttachedFlags(*target._secondLdr), (std::vector<int>{0, 1}));

  // Assigning a skeleton to itself changes nothing.
  ZYNDimensionSkeleton& same = target;
  // An assignment that released its own lines and anchors before copying would read freed memory
  // here. The count of 3 shows that both anchors survive, for the skeleton and for a single line.
  target = same;
  *target._secondLdr = *same._secondLdr;
  EXPECT_EQ(element->GetRefCount(), 3u);
  // E2 (10, 0) converts to (100, 70), and the blanking of 2 along -x gives 98.
  EXPECT_POINT(Blanking(*target._secondLdr), 98, 70);
  ZYNExtensionLineSkeleton* last = nullptr;
  ASSERT_EQ(target.GetLastModifiedLdr(last), S_OK);
  EXPECT_EQ(last, target._secondLdr);
}

}  // namespace

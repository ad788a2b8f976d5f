// What kind of dimension a dimension is: the type predicates, half
// dimensions, lengths or angles, dimension lines in two parts and funnels.
#include <gtest/gtest.h>

#include <string>

#include "SimDimensionFormats.h"
#include "SimDimensions.h"
#include "SimDrafting.h"
#include "ZYNDrwDimTypePredicates.h"
#include "ZYNDrwPropertiesServices.h"
#include "ZynTest.h"

namespace {

using sim::Object;
using sim::Ref;
using Services = ZYNDrwPropertiesServices;

// Builds simulated dimensions and checks what the type predicates and the property services answer
// for them. The table fixes the answers of a plain dimension for each type from -1 to 27; the
// later tests change one condition at a time, such as the symbol count, the parents, an owning
// system, a chamfer or a cumulate mode, and check how the answer moves away from its row.
// Predicates take a handle and most services a raw pointer, so both are made from the same object.
// Misuse is checked through the journal of assertions, which is cleared between steps where a
// fresh count matters.
constexpr HRESULT F = E_FAIL;

class DimensionKinds : public ::testing::Test {
 protected:
  // Members are initialised in the order they are declared, so the drawing has to come before the
  // sheet and the sheet before the view.
  Ref<Object> drawing = sim::drafting::NewDrawing();
  Object* sheet = sim::drafting::AddSheet(*drawing, "Sheet.1");
  Object* view = sim::drafting::AddView(*sheet, "Front view");

  // A plain dimension of that type: two symbols on its dimension line, no
  // parents, its extension lines without funnel, no chamfer and no linear
  // dimension line.
  Ref<Object> Dimension(int type, int parents = 0) {
    std::vector<Ref<ZYNBaseUnknown>> geometry;
    // The temporary Ref lasts until the end of the statement, so its raw pointer is still valid
    // while the vector builds its own Ref from it.
    for (int i = 0; i < parents; ++i) geometry.emplace_back(sim::dims::NewElement("Edge").get());
    return sim::dims::NewDimension("Dimension", type, view, geometry);
  }
  static ZYNIDrwDimDimension_var Handle(Object* d) { return ZYNIDrwDimDimension_var(d); }
  // The pointer is borrowed from the handle. With a temporary handle, as in Raw(Handle(x)), it may
  // be used only within the same full expression.
  static ZYNIDrwDimDimension* Raw(const ZYNIDrwDimDimension_var& d) { return d.get(); }
};

// Every type from below 0 to above 26: the eight predicates, then the line
// and funnel answers and the kind of values.
struct Row {
  int type;
  // Flags are 0 or 1 and hold for a plain dimension only. Type 9 has oneSymbol 0 because its line
  // carries two symbols, and type 7 has half 0 because it has no parents.
  unsigned char distance, angle, chamfer, centre, radius, diameter, oneSymbol, half;
  // 0 is no, 1 is yes and F is no answer for this type. Both 0 and 1 count as success codes, so
  // SUCCEEDED alone cannot tell yes from no.
  HRESULT twoParts, leaderTwoParts, funnel;
  // 0 stands for a length, 1 for an angle, 2 for a chamfer and 255 for none of them. Radius and
  // diameter types count as lengths.
  int values;
};
// The funnel column can fail where the line columns answer: types 1, 3 and 22 give 0, 0, F. Type
// 13 is a diameter with length values, yet all three of its line and funnel answers are F.
constexpr Row kRows[] = {
    // type  dist ang cham ctr rad diam one half   2parts leader funnel values
    {-1, 0, 0, 0, 0, 0, 0, 0, 0, F, F, F, 255}, {0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0},
    {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, F, 0},    {2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, F, 0},    {4, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 1},
    {5, 0, 0, 0, 1, 1, 0, 1, 0, 0, 0, 1, 0},    {6, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0},
    {7, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0},    {8, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0},
    {9, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 1, 0},    {10, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0},
    {11, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0},   {12, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0},
    {13, 0, 0, 0, 0, 0, 1, 0, 0, F, F, F, 0},   {14, 0, 0, 1, 0, 0, 0, 0, 0, F, F, F, 2},
    {15, 0, 0, 0, 0, 0, 0, 0, 0, F, F, F, 255}, {16, 0, 0, 0, 0, 0, 0, 0, 0, F, F, F, 255},
    {17, 0, 0, 0, 0, 0, 0, 0, 0, F, F, F, 255}, {18, 0, 0, 0, 0, 0, 0, 0, 0, F, F, F, 255},
    {19, 0, 0, 0, 0, 0, 0, 0, 0, F, F, F, 255}, {20, 0, 0, 0, 0, 0, 0, 0, 0, F, F, F, 255},
    {21, 0, 1, 0, 0, 0, 0, 0, 0, F, F, F, 1},   {22, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, F, 0},
    {23, 0, 0, 0, 1, 1, 0, 1, 0, 0, 0, 1, 0},   {24, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0},
    {25, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0},   {26, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0},
    {27, 0, 0, 0, 0, 0, 0, 0, 0, F, F, F, 255},
};

TEST_F(DimensionKinds, EveryDimensionTypeAnswersItsRowOfTheTable) {
  for (const Row& r : kRows) {
    Ref<Object> d = Dimension(r.type);
    ZYNIDrwDimDimension_var h = Handle(d.get());
    // The expectations do not stop the loop, so this label is what ties a failure to its row.
    const std::string t = "type " + std::to_string(r.type);
    EXPECT_EQ(IsDistanceLengthDim(h), r.distance) << t;
    EXPECT_EQ(IsAngleDim(h), r.angle) << t;
    EXPECT_EQ(IsChamferDim(h), r.chamfer) << t;
    EXPECT_EQ(IsCtrDim(h), r.centre) << t;
    EXPECT_EQ(IsRadiusDim(h), r.radius) << t;
    EXPECT_EQ(IsDiameterDim(h), r.diameter) << t;
    EXPECT_EQ(IsCtrOneSymbolDim(h), r.oneSymbol) << t;
    EXPECT_EQ(CanBeHalfDim(h), r.half) << t;
    EXPECT_EQ(Services::DimLine2Parts(Raw(h)), r.twoParts) << t;
    EXPECT_EQ(Services::DimLineLeader2Parts(Raw(h)), r.leaderTwoParts) << t;
    EXPECT_EQ(Services::Funnel(Raw(h)), r.funnel) << t;
    ZYNBaseUnknown_var object(d.get());
    EXPECT_EQ(Services::IsLengthAndOrAngleDescription(object), r.values) << t;
  }
  // One check after the loop covers all the rows: even types outside the known range must be
  // turned down without an assertion.
  EXPECT_EQ(zyntest::Assertions().size(), 0u);
}

TEST_F(DimensionKinds, NullDimensionsAreNoKindAndOnlySomeAreReported) {
  ZYNIDrwDimDimension_var none;
  // The answers are unsigned, so a sum of 0 proves that each of the seven is 0.
  EXPECT_EQ(IsAngleDim(none) + IsChamferDim(none) + IsCtrDim(none) + IsRadiusDim(none) + IsDiameterDim(none) +
                IsCtrOneSymbolDim(none) + CanBeHalfDim(none),
            0);
  EXPECT_EQ(zyntest::Assertions().size(), 0u);
  // Asked apart from the other seven because it also answers 0 but reports the null handle.
  EXPECT_EQ(IsDistanceLengthDim(none), 0);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
  sim::Journal::Clear();
  EXPECT_EQ(Services::DimLine2Parts(nullptr), E_UNEXPECTED);
  EXPECT_EQ(Services::DimLineLeader2Parts(nullptr), E_UNEXPECTED);
  EXPECT_EQ(zyntest::PointerAssertions(), 2);
  sim::Journal::Clear();
  // Funnel differs from the two line services on null: it gives E_FAIL instead of E_UNEXPECTED and
  // reports nothing.
  EXPECT_EQ(Services::Funnel(nullptr), E_FAIL);
  EXPECT_EQ(zyntest::Assertions().size(), 0u);
}

TEST_F(DimensionKinds, ADiameterCentreDimensionHasOneSymbolOnlyWhenItsLineSaysSo) {
  Ref<Object> d = Dimension(9);
  auto* line = d->Get<sim::dims::DimensionFacet>()->dimensionLine->Get<sim::dims::DimensionLineFacet>();
  // The first element is spelled std::pair so that the list's type can be deduced; the braces
  // after it then convert to that pair.
  for (auto [count, answer] : {std::pair{1, 1}, {0, 0}, {2, 0}, {3, 0}}) {
    line->symbolCount = count;
    EXPECT_EQ(IsCtrOneSymbolDim(Handle(d.get())), answer) << count;
  }
  // A count that cannot be read stays 0; without a line there is none.
  line->symbolCount = 1;
  // The stored count is 1, which would give 1 if it were read, so the 0 below comes from the
  // failed read alone.
  line->symbolCountAnswer = E_FAIL;
  EXPECT_EQ(IsCtrOneSymbolDim(Handle(d.get())), 0);
  d->Get<sim::dims::DimensionFacet>()->dimensionLine = nullptr;
  EXPECT_EQ(IsCtrOneSymbolDim(Handle(d.get())), 0);
  // Being a centre or diameter dimension rests on the type, so losing the line changes neither
  // answer.
  EXPECT_EQ(IsCtrDim(Handle(d.get())), 1);
  EXPECT_EQ(IsDiameterDim(Handle(d.get())), 1);
}

TEST_F(DimensionKinds, HalfDimensionsDependOnParentsAndTheSystemType) {
  // Exactly two parents are needed for type 7: one or three give 0, as does none in the table.
  EXPECT_EQ(CanBeHalfDim(Handle(Dimension(7, 2).get())), 1);
  EXPECT_EQ(CanBeHalfDim(Handle(Dimension(7, 3).get())), 0);
  EXPECT_EQ(CanBeHalfDim(Handle(Dimension(7, 1).get())), 0);
  // Both dimensions would answer 1 on their own, the radius through its two parents and the
  // distance by its type, so each 0 here is due to system types 1 and 3.
  for (auto [systemType, answer] : {std::pair{1, 0}, {2, 1}, {3, 0}, {0, 1}}) {
    Ref<Object> radius = Dimension(7, 2);
    Ref<Object> distance = Dimension(0);
    Ref<Object> system = sim::dims::NewSystem("System", systemType, {radius, distance}, view);
    EXPECT_EQ(CanBeHalfDim(Handle(radius.get())), answer) << systemType;
    EXPECT_EQ(CanBeHalfDim(Handle(distance.get())), answer) << systemType;
  }
}

TEST_F(DimensionKinds, ASystemAnswersForItsFirstDimensionAndOtherObjectsForThemselves) {
  Ref<Object> angle = Dimension(4);
  Ref<Object> length = Dimension(0);
  Ref<Object> system = sim::dims::NewSystem("System", 2, {angle, length}, view);
  ZYNBaseUnknown_var object(system.get());
  // The angle is first, hence 1; taking the length, the second member, would give 0.
  EXPECT_EQ(Services::IsLengthAndOrAngleDescription(object), 1);

  Ref<Object> empty = sim::dims::NewSystem("Empty", 2, {}, view);
  object = empty.get();
  EXPECT_EQ(Services::IsLengthAndOrAngleDescription(object), 255);
  EXPECT_EQ(zyntest::FalseAssertions(), 1);

  sim::Journal::Clear();
  // The object carries only the coordinate facet and no dimension type, and still counts as a
  // length.
  Ref<Object> coordinate = Object::Make("DrwCoordDimension");
  coordinate->Add<sim::dims::CoordDimensionFacet>();
  object = coordinate.get();
  EXPECT_EQ(Services::IsLengthAndOrAngleDescription(object), 0);
  EXPECT_EQ(zyntest::Assertions().size(), 0u);

  object = view;
  EXPECT_EQ(Services::IsLengthAndOrAngleDescription(object), 255);
  EXPECT_EQ(zyntest::CountAssertions("", "Object not yet supported"), 1);

  sim::Journal::Clear();
  object = nullptr;
  EXPECT_EQ(Services::IsLengthAndOrAngleDescription(object), 255);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
}

TEST_F(DimensionKinds, ChamfersAnswerByTheirRepresentation) {
  struct Case {
    int representation;
    HRESULT answer;
    HRESULT twoParts, leaderTwoParts, funnel;
  } cases[] = {
      {2, S_OK, 0, 1, 1}, {3, S_OK, 1, 0, 0},  // funnel: the extension lines, whose funnel is off
      {1, S_OK, F, F, F}, {4, S_OK, F, F, F}, {2, E_FAIL, F, F, F},
  };
  for (const Case& c : cases) {
    // Type 0 without a chamfer answers 0 to all three questions, so the F results show that the
    // representation is used in place of the type.
    Ref<Object> d = Dimension(0);
    sim::dims::MakeChamfer(*d, c.representation).answer = c.answer;
    ZYNIDrwDimDimension_var h = Handle(d.get());
    EXPECT_EQ(Services::DimLine2Parts(Raw(h)), c.twoParts) << c.representation;
    EXPECT_EQ(Services::DimLineLeader2Parts(Raw(h)), c.leaderTwoParts) << c.representation;
    EXPECT_EQ(Services::Funnel(Raw(h)), c.funnel) << c.representation;
  }
  // Representation 3 takes the funnel from the extension lines.
  Ref<Object> d = Dimension(0);
  sim::dims::MakeChamfer(*d, 3);
  d->Get<sim::dims::DimensionFacet>()->extensionLine->Get<sim::dims::ExtensionLineFacet>()->funnelOn = true;
  EXPECT_EQ(Services::Funnel(Raw(Handle(d.get()))), 1);
}

TEST_F(DimensionKinds, CumulatedDimensionsHaveTheirLineInTwoPartsButNotWithALeader) {
  for (int type : {0, 13, 27}) {
    Ref<Object> d = Dimension(type);
    // Mode 0 turns the first answer into 1 even for types 13 and 27, whose rows say F, so it is
    // looked at before the type. The leader answer stays as in the table.
    d->Get<sim::dims::CumulateFacet>()->mode = 0;
    EXPECT_EQ(Services::DimLine2Parts(Raw(Handle(d.get()))), 1) << type;
    EXPECT_EQ(Services::DimLineLeader2Parts(Raw(Handle(d.get()))), type == 0 ? 0 : F) << type;
  }
}

TEST_F(DimensionKinds, RadiusCentreDimensionsTellTwoPartsFromTheirLinearLine) {
  for (int type : {5, 23}) {
    Ref<Object> d = Dimension(type);
    sim::dims::MakeLinearLine(*d, true);
    EXPECT_EQ(Services::DimLine2Parts(Raw(Handle(d.get()))), 1) << type;
    EXPECT_EQ(Services::DimLineLeader2Parts(Raw(Handle(d.get()))), 1) << type;
    // The same dimension gets a second linear line setting, so the answer must drop from 1 back to
    // 0.
    sim::dims::MakeLinearLine(*d, false);
    EXPECT_EQ(Services::DimLine2Parts(Raw(Handle(d.get()))), 0) << type;
    // Other types never look at it.
    Ref<Object> other = Dimension(6);
    sim::dims::MakeLinearLine(*other, true);
    EXPECT_EQ(Services::DimLine2Parts(Raw(Handle(other.get()))), 0);
  }
}

TEST_F(DimensionKinds, FunnelsFollowTheExtensionLinesOrTheType) {
  // These are exactly the types whose funnel column is 0: the table sees them with the funnel off.
  for (int type : {0, 2, 6, 7, 8, 10, 11, 12, 24, 25, 26}) {
    Ref<Object> d = Dimension(type);
    d->Get<sim::dims::DimensionFacet>()->extensionLine->Get<sim::dims::ExtensionLineFacet>()->funnelOn = true;
    EXPECT_EQ(Services::Funnel(Raw(Handle(d.get()))), 1) << type;
    // Missing extension lines mean no funnel, answered as 0 and not as a failure.
    d->Get<sim::dims::DimensionFacet>()->extensionLine = nullptr;
    EXPECT_EQ(Services::Funnel(Raw(Handle(d.get()))), 0) << type;
  }
  // An angle allows a funnel without extension lines to ask.
  Ref<Object> angle = Dimension(4);
  angle->Get<sim::dims::DimensionFacet>()->extensionLine = nullptr;
  EXPECT_EQ(Services::Funnel(Raw(Handle(angle.get()))), 1);
}

}  // namespace

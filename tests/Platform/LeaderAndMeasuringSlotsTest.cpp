// The operations of the leader interfaces, and of those that measuring modes
// and the leaders of 3D dimensions are read and made through, that are known
// only by their position sit at that position, counted from 1 after those of
// ZYNBaseUnknown.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "SlotPosition.h"
#include "ZYNIAnn3DLeader.h"
#include "ZYNIAnnDimension.h"
#include "ZYNIAnnDimensionData.h"
#include "ZYNIAnnDimensionGeometry.h"
#include "ZYNIAnnEltWith3DLeader.h"
#include "ZYNIDftElementWithLeader.h"
#include "ZYNIDrwDimDimensionMdl.h"
#include "ZYNIDrwEltWithLeader.h"
#include "ZYNIDrwLeader.h"

namespace {

using zyntest::Position;

// Pins the order of virtual functions in the leader and measuring interfaces. Position turns a
// pointer to a member function into its slot number, and each row of a table pairs that number
// with the one callers rely on. Both tests walk their own table in the same way and name a row
// that does not match by its label.
TEST(LeaderSlots, OperationsSitAtTheirPositions) {
  // One row: the label printed on a mismatch, the position found from the member pointer and the
  // position it must have. The label repeats the expected number by hand, so the two have to be
  // changed together.
  struct Case {
    const char* operation;
    long position;
    long expected;
  };
  using L = ZYNIDrwLeader;
  using A = ZYNIAnn3DLeader;
  using E = ZYNIDrwEltWithLeader;
  using E3 = ZYNIAnnEltWith3DLeader;
  // The tables have gaps: DrwLeader 8 and 10 to 12, for instance, are not listed. An operation
  // added or removed in a gap is still noticed through the next listed one: one more virtual
  // function between 9 and 13 would put Operation13 at 14 and fail its row, and the rows after it
  // too.
  const Case cases[] = {
      {"DrwLeader 3", Position(&L::Operation3), 3},
      {"DrwLeader 4", Position(&L::Operation4), 4},
      {"DrwLeader 5", Position(&L::Operation5), 5},
      {"DrwLeader 6", Position(&L::Operation6), 6},
      {"DrwLeader 7", Position(&L::Operation7), 7},
      {"DrwLeader 9", Position(&L::Operation9), 9},
      {"DrwLeader 13", Position(&L::Operation13), 13},
      {"DrwLeader 15", Position(&L::GetPositionalLink), 15},
      {"DrwLeader 17", Position(&L::GetOrientationLink), 17},
      {"DrwLeader 23", Position(&L::GetRelatedSpecObject), 23},
      {"DrwLeader 28", Position(&L::Operation28), 28},
      {"DrwLeader 29", Position(&L::Operation29), 29},
      {"DrwLeader 30", Position(&L::Operation30), 30},
      {"DrwLeader 31", Position(&L::Operation31), 31},
      {"DrwLeader 32", Position(&L::AddElement), 32},
      {"DrwLeader 33", Position(&L::Operation33), 33},
      {"Ann3DLeader 1", Position(&A::Operation1), 1},
      {"Ann3DLeader 2", Position(&A::Operation2), 2},
      {"Ann3DLeader 3", Position(&A::Operation3), 3},
      {"Ann3DLeader 4", Position(&A::Operation4), 4},
      {"Ann3DLeader 5", Position(&A::Operation5), 5},
      {"Ann3DLeader 7", Position(&A::Operation7), 7},
      {"Ann3DLeader 11", Position(&A::Operation11), 11},
      {"Ann3DLeader 12", Position(&A::Operation12), 12},
      {"Ann3DLeader 13", Position(&A::Operation13), 13},
      {"Ann3DLeader 14", Position(&A::Operation14), 14},
      {"Ann3DLeader 15", Position(&A::Operation15), 15},
      {"Ann3DLeader 16", Position(&A::AddElement), 16},
      {"Ann3DLeader 17", Position(&A::GetAssociativePosition), 17},
      {"Ann3DLeader 18", Position(&A::Operation18), 18},
      {"Ann3DLeader 19", Position(&A::GetAssociativeOrientation), 19},
      {"EltWithLeader 1", Position(&E::GetLeader), 1},
      {"EltWithLeader 2", Position(&E::GetNbLeader), 2},
      {"EltWithLeader 6", Position(&E::RemoveLeader), 6},
      {"EltWithLeader 7", Position(&E::Operation7), 7},
      {"EltWithLeader 8", Position(&E::Operation8), 8},
      {"EltWithLeader 9", Position(&E::Operation9), 9},
      {"EltWithLeader 10", Position(&E::Operation10), 10},
      {"EltWithLeader 11", Position(&E::Operation11), 11},
      {"EltWithLeader 12", Position(&E::Operation12), 12},
      {"EltWith3DLeader 1", Position(&E3::GetLeader), 1},
      {"EltWith3DLeader 2", Position(&E3::GetNbLeader), 2},
      {"EltWith3DLeader 4", Position(&E3::RemoveLeader), 4},
  };
  // EXPECT lets the loop go on after a mismatch, so one run names all the shifted slots.
  for (const Case& c : cases) EXPECT_EQ(c.position, c.expected) << c.operation;
}

TEST(MeasuringModeSlots, OperationsSitAtTheirPositions) {
  struct Case {
    const char* operation;
    long position;
    long expected;
  };
  // The rows cover five interfaces, each counted from 1 by itself, which is why AnnDimension and
  // DimensionData both have a position 1. GetMeasureMode is the only row of its interface and
  // depends on the 38 positions before it.
  const Case cases[] = {
      {"DimensionMdl 39", Position(&ZYNIDrwDimDimensionMdl::GetMeasureMode), 39},
      {"AnnDimension 1", Position(&ZYNIAnnDimension::GetDimensionLine), 1},
      {"AnnDimension 4", Position(&ZYNIAnnDimension::GetDimensionData), 4},
      {"DimensionData 1", Position(&ZYNIAnnDimensionData::GetGeometry), 1},
      {"DimensionData 6", Position(&ZYNIAnnDimensionData::PrepareLeaders), 6},
      {"DimensionData 7", Position(&ZYNIAnnDimensionData::GetLeaderCount), 7},
      {"DimensionData 25", Position(&ZYNIAnnDimensionData::GetLeaderPoints), 25},
      {"DimensionGeometry 7", Position(&ZYNIAnnDimensionGeometry::GetComponents), 7},
      {"ElementWithLeader 3", Position(&ZYNIDftElementWithLeader::CreateLeader), 3},
  };
  // One change may fail several rows: an operation added between DimensionData 1 and 6 moves 6, 7
  // and 25 together.
  for (const Case& c : cases) EXPECT_EQ(c.position, c.expected) << c.operation;
}

}  // namespace

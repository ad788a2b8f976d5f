// The dimension operations the dimension menus read by position sit at that
// position, counted from 1 after those of ZYNBaseUnknown.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "SlotPosition.h"
#include "ZYNIDrwDimDimension.h"
#include "ZYNIDrwDimDimensionLine.h"
#include "ZYNIDrwDimDimensionMdl.h"
#include "ZYNIDrwDimExtensionLine.h"
#include "ZYNIDrwDimSystem.h"
#include "ZYNIDrwDimValue.h"

namespace {

using zyntest::Position;

// Checks where operations of the dimension interfaces sit in their interface's order of virtual
// functions. Each row of the table takes a member function pointer, has Position turn it into a
// number and puts the expected number beside it; a single loop then compares the two. The numbers
// follow declaration order, so adding, removing or moving a virtual function ahead of a listed one
// shifts that one and fails its row.
TEST(DimensionMenuSlots, OperationsReadByPositionSitAtThatPosition) {
  struct Case {
    const char* operation;
    long position;
    long expected;
  } cases[] = {
      {"ZYNIDrwDimDimension::GetDimType", Position(&ZYNIDrwDimDimension::GetDimType), 1},
      {"ZYNIDrwDimDimension::GetExtensionLine", Position(&ZYNIDrwDimDimension::GetExtensionLine), 3},
      {"ZYNIDrwDimDimension::GetDimensionLine", Position(&ZYNIDrwDimDimension::GetDimensionLine), 4},
      {"ZYNIDrwDimDimension::GetValue", Position(&ZYNIDrwDimDimension::GetValue), 5},
      {"ZYNIDrwDimDimension::GetAngleSector", Position(&ZYNIDrwDimDimension::GetAngleSector), 20},
      {"ZYNIDrwDimDimension::GetClipping", Position(&ZYNIDrwDimDimension::GetClipping), 37},
      {"ZYNIDrwDimExtensionLine::IsFunnelOn", Position(&ZYNIDrwDimExtensionLine::IsFunnelOn), 19},
      {"ZYNIDrwDimDimensionLine::GetSymbolCentring", Position(&ZYNIDrwDimDimensionLine::GetSymbolCentring), 33},
      {"ZYNIDrwDimValue::GetMeasuredValue", Position(&ZYNIDrwDimValue::GetMeasuredValue), 3},
      {"ZYNIDrwDimSystem::GetDimensions", Position(&ZYNIDrwDimSystem::GetDimensions), 3},
      {"ZYNIDrwDimDimensionMdl::GetValueKind", Position(&ZYNIDrwDimDimensionMdl::GetValueKind), 1},
      {"ZYNIDrwDimDimensionMdl::IsValueForced", Position(&ZYNIDrwDimDimensionMdl::IsValueForced), 6},
      {"ZYNIDrwDimDimensionMdl::IsNullDimAllowed", Position(&ZYNIDrwDimDimensionMdl::IsNullDimAllowed), 17},
      {"ZYNIDrwDimDimensionMdl::GetAngleComputation", Position(&ZYNIDrwDimDimensionMdl::GetAngleComputation), 19},
      {"ZYNIDrwDimDimensionMdl::GetMeasureAndRepModes", Position(&ZYNIDrwDimDimensionMdl::GetMeasureAndRepModes), 38},
  };
  // EXPECT_EQ lets the loop go on after a mismatch, so the pattern of failures shows where the
  // order changed. One operation inserted just before GetExtensionLine would put that row at 4
  // instead of 3 and the later rows of the interface one too high, while GetDimType would still
  // match 1.
  for (const Case& c : cases) EXPECT_EQ(c.position, c.expected) << c.operation;
}

}  // namespace

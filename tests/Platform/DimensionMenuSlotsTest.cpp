// The dimension operations the dimension menus read by position sit at that
// position, counted from 1 after those of ZYNBaseUnknown.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "ZYNIDrwDimDimension.h"
#include "ZYNIDrwDimDimensionLine.h"
#include "ZYNIDrwDimDimensionMdl.h"
#include "ZYNIDrwDimExtensionLine.h"
#include "ZYNIDrwDimSystem.h"
#include "ZYNIDrwDimValue.h"

namespace {

// Table index of a virtual operation, as the Itanium C++ ABI encodes a
// pointer to a virtual member function (one plus the byte offset).
template <class F>
long TableIndex(F pointer) {
  static_assert(sizeof(F) == 2 * sizeof(std::ptrdiff_t));
  std::ptrdiff_t words[2];
  std::memcpy(words, &pointer, sizeof words);
  if ((words[0] & 1) == 0) return -1;
  return static_cast<long>((words[0] - 1) / static_cast<std::ptrdiff_t>(sizeof(void*)));
}

class Probe : public ZYNBaseUnknown {
 public:
  virtual void First() {}
};

template <class F>
long Position(F pointer) {
  long index = TableIndex(pointer);
  return index < 0 ? -1 : index - TableIndex(&Probe::First) + 1;
}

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
  for (const Case& c : cases) EXPECT_EQ(c.position, c.expected) << c.operation;
}

}  // namespace

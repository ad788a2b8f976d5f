// Operations of the table, table-editor, area-fill, feature-object and icon
// interfaces known only by their position sit at that position, counted
// from 1 after those of ZYNBaseUnknown.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "SlotPosition.h"
#include "ZYNIDftTableEditor.h"
#include "ZYNIDrwAreaFill.h"
#include "ZYNIDrwTable.h"
#include "ZYNIIcon.h"
#include "ZYNISpecObject.h"

namespace {

using zyntest::Position;

// Compares the slot of each listed operation with a fixed number, one row per operation, so a
// change in an interface's declaration order is caught. GetCellObject first needs a cast to
// CellByInterface, which selects the overload taking an interface identifier; an overloaded name
// has no single address to pass to Position.
TEST(TableAndFillSlots, OperationsSitAtThePlatformsPositions) {
  using CellByInterface = HRESULT (ZYNIDrwTable::*)(int, int, const IID&, void**);
  struct Case {
    const char* operation;
    long position;
    // Rows can check neighbours together: an operation inserted before GetNbOfRows would turn 49
    // and 50 into 50 and 51 and fail both.
    long expected;
  };
  const Case cases[] = {
      {"ZYNIDrwTable::GetCellObject", Position(static_cast<CellByInterface>(&ZYNIDrwTable::GetCellObject)), 36},
      {"ZYNIDrwTable::GetNbOfRows", Position(&ZYNIDrwTable::GetNbOfRows), 49},
      {"ZYNIDrwTable::GetNbOfColumns", Position(&ZYNIDrwTable::GetNbOfColumns), 50},
      {"ZYNIDftTableEditor::GetSelectedRange", Position(&ZYNIDftTableEditor::GetSelectedRange), 6},
      {"ZYNIDftTableEditor::IsEditing", Position(&ZYNIDftTableEditor::IsEditing), 9},
      {"ZYNIDrwAreaFill::SetPattern", Position(&ZYNIDrwAreaFill::SetPattern), 1},
      {"ZYNIDrwAreaFill::GetPattern", Position(&ZYNIDrwAreaFill::GetPattern), 2},
      {"ZYNIDrwAreaFill::IsIsolatable", Position(&ZYNIDrwAreaFill::IsIsolatable), 12},
      {"ZYNISpecObject::GetOwner", Position(&ZYNISpecObject::GetOwner), 15},
      {"ZYNIIcon::GetIconName", Position(&ZYNIIcon::GetIconName), 1},
      {"ZYNIIcon::ReservedOperation2", Position(&ZYNIIcon::ReservedOperation2), 2},
  };
  // Does not stop at the first mismatch, and the label tells which row failed.
  for (const Case& c : cases) EXPECT_EQ(c.position, c.expected) << c.operation;
}

}  // namespace

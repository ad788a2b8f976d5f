// Operations of the table, table-editor, area-fill, feature-object and icon
// interfaces known only by their position sit at that position, counted
// from 1 after those of ZYNBaseUnknown.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "ZYNIDftTableEditor.h"
#include "ZYNIDrwAreaFill.h"
#include "ZYNIDrwTable.h"
#include "ZYNIIcon.h"
#include "ZYNISpecObject.h"

namespace {

// Table index of a virtual operation, as the Itanium C++ ABI encodes a
// pointer to a virtual member function.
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

TEST(TableAndFillSlots, OperationsSitAtThePlatformsPositions) {
  using CellByInterface = HRESULT (ZYNIDrwTable::*)(int, int, const IID&, void**);
  struct Case {
    const char* operation;
    long position;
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
  for (const Case& c : cases) EXPECT_EQ(c.position, c.expected) << c.operation;
}

}  // namespace

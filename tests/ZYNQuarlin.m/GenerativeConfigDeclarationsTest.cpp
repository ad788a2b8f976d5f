// What other libraries rely on when they implement the sheet-range interface
// or receive the frame's notifications: the identifier, the operations'
// positions, the meta-classes and the copy of the problem flags.
#include <gtest/gtest.h>

#include "SlotPosition.h"
#include "ZYNDictionary.h"
#include "ZYNDrwGenerativeConfigFrameForNew.h"
#include "ZYNGenerativeConfigNotification.h"
#include "ZYNGenerativeRangeNotification.h"
#include "ZYNIQrvExtractableSheetRange.h"

namespace {

// Checks the sheet-range interface's identifier, framework and operation positions, then the
// notification and frame meta-classes and the copying of a notification. The positions are a
// binary contract: inserting or moving an operation would make already built callers reach the
// wrong one.
TEST(SheetRangeInterface, IsDeclaredAtLoadWithItsIdentifierAndSlots) {
  EXPECT_EQ(ZYNGUIDToString(IID_ZYNIQrvExtractableSheetRange), "{C02265C8-47AE-4158-9D28-C0BE7A9585DC}");
  const ZYNInterfaceEntry* entry = ZYNFindInterface(IID_ZYNIQrvExtractableSheetRange);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->name, "ZYNIQrvExtractableSheetRange");
  EXPECT_EQ(entry->framework, "Quarlin");
  using I = ZYNIQrvExtractableSheetRange;
  EXPECT_EQ(zyntest::Position(&I::InitRange), 1);
  EXPECT_EQ(zyntest::Position(&I::SetRangeType), 2);
  EXPECT_EQ(zyntest::Position(&I::CheckCustomRange), 3);
  EXPECT_EQ(zyntest::Position(&I::AddSheet), 4);
  EXPECT_EQ(zyntest::Position(&I::GetRangeType), 5);
  EXPECT_EQ(zyntest::Position(&I::GetCustomRange), 6);
}

TEST(GenerativeConfigNotifications, ArePlainClassesAndTheRangeOneCopiesItsFlags) {
  for (const ZYNMetaClass* meta :
       {ZYNGenerativeConfigNotification::MetaObject(), ZYNGenerativeRangeNotification::MetaObject(),
        ZYNDrwGenerativeConfigFrameForNew::MetaObject()}) {
    EXPECT_EQ(meta->GetKind(), ZYNMetaKind_Class);
    EXPECT_STREQ(meta->GetLateType(), "ZYNNull");
    EXPECT_STREQ(meta->GetFramework(), "Quarlin");
  }
  auto* original = new ZYNGenerativeRangeNotification();
  original->_flags = 6;
  // Tests the copy constructor; the assignment below is tested separately with another value, 1 in
  // place of 6.
  auto* copy = new ZYNGenerativeRangeNotification(*original);
  EXPECT_EQ(copy->_flags, 6);
  // Changed after the copy was made, so the copy can show 1 only if the assignment carries the
  // flags over.
  original->_flags = 1;
  *copy = *original;
  EXPECT_EQ(copy->_flags, 1);
  // The count belongs to each object: neither copying nor assigning may transfer it, or the
  // Release calls below would not balance.
  EXPECT_EQ(copy->GetRefCount(), 1u);
  copy->Release();
  original->Release();
}

}  // namespace

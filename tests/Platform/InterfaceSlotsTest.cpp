// Operations known only by their position keep that position: each is
// checked against its slot in the interface's table of operations, counted
// from 1 after those of ZYNBaseUnknown.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>

#include "SlotPosition.h"
#include "ZYNIDftWelding.h"
#include "ZYNIDrawItem.h"
#include "ZYNIDrwAnnotation.h"
#include "ZYNIDrwAnnotationEditor.h"
#include "ZYNIDrwAnnotationUpdate.h"
#include "ZYNIDrwAreaFill.h"
#include "ZYNIDrwDimDimensionLineLinear.h"
#include "ZYNIDrwEltWithLeader.h"
#include "ZYNIDrwGenerativeToolBox.h"
#include "ZYNIDrwImageBase.h"
#include "ZYNIDrwLeader.h"
#include "ZYNIDrwPositionalLink.h"
#include "ZYNIDrwStackedDimSystem.h"
#include "ZYNIDrwTableModel.h"
#include "ZYNIDrwUpdateObservable.h"
#include "ZYNIReportRep.h"
#include "ZYNISheet.h"
#include "ZYNISpecObject.h"
#include "ZYNIView.h"

namespace {

using zyntest::Position;

// Compares the slot that Position works out from a pointer to a member function with the number
// the operation must have. The whole check is one table and one loop, so pinning another operation
// takes one more row. An operation inserted, removed or moved ahead of a listed one in its
// interface shifts the slot and fails the row, even though code calling it by name would still
// compile.
TEST(InterfaceSlots, OperationsKnownByPositionSitAtThatPosition) {
  struct Case {
    // Qualified with the interface because plain names recur: GetOrientationLink is at 18 in
    // ZYNIDrwAnnotation and at 17 in ZYNIDrwLeader. It serves only for the failure message.
    const char* operation;
    long position;
    // The required slot, written as a plain number and not derived from the header, so that a
    // changed header cannot change both sides of the comparison. The first operation an interface
    // adds is 1: GetLeader is 1 and GetNbLeader, right after it, is 2.
    long expected;
  };
  const Case cases[] = {
      {"ZYNISheet::IsDetail", Position(&ZYNISheet::IsDetail), 4},
      {"ZYNISheet::GetMainView", Position(&ZYNISheet::GetMainView), 5},
      {"ZYNISheet::IsActiveSheet", Position(&ZYNISheet::IsActiveSheet), 26},
      {"ZYNIView::GetViewType", Position(&ZYNIView::GetViewType), 9},
      {"ZYNIDrwDimDimensionLineLinear::IsInTwoParts", Position(&ZYNIDrwDimDimensionLineLinear::IsInTwoParts), 48},
      {"ZYNISpecObject::GetFather", Position(&ZYNISpecObject::GetFather), 12},
      {"ZYNIDrawItem::IsDuplicated", Position(&ZYNIDrawItem::IsDuplicated), 63},
      {"ZYNIDrwAnnotation::GetPositionalLink", Position(&ZYNIDrwAnnotation::GetPositionalLink), 15},
      {"ZYNIDrwAnnotation::GetOrientationLink", Position(&ZYNIDrwAnnotation::GetOrientationLink), 18},
      {"ZYNIDrwPositionalLink::GetPositioningMode", Position(&ZYNIDrwPositionalLink::GetPositioningMode), 23},
      {"ZYNIDrwLeader::GetPositionalLink", Position(&ZYNIDrwLeader::GetPositionalLink), 15},
      {"ZYNIDrwLeader::GetOrientationLink", Position(&ZYNIDrwLeader::GetOrientationLink), 17},
      {"ZYNIDrwEltWithLeader::GetLeader", Position(&ZYNIDrwEltWithLeader::GetLeader), 1},
      {"ZYNIDrwEltWithLeader::GetNbLeader", Position(&ZYNIDrwEltWithLeader::GetNbLeader), 2},
      {"ZYNIDrwAnnotationEditor::CanAddLeader", Position(&ZYNIDrwAnnotationEditor::CanAddLeader), 1},
      {"ZYNIDrwStackedDimSystem::GetStackingMode", Position(&ZYNIDrwStackedDimSystem::GetStackingMode), 4},
      {"ZYNIDftWelding::IsLinkedToGeometry", Position(&ZYNIDftWelding::IsLinkedToGeometry), 47},
      {"ZYNIDrwAreaFill::IsIsolatable", Position(&ZYNIDrwAreaFill::IsIsolatable), 12},
      {"ZYNIDrwTableModel::GetApplicationObject", Position(&ZYNIDrwTableModel::GetApplicationObject), 28},
      {"ZYNIReportRep::GetReport", Position(&ZYNIReportRep::GetReport), 1},
      {"ZYNIDrwUpdateObservable::IsUpToDate", Position(&ZYNIDrwUpdateObservable::IsUpToDate), 1},
      {"ZYNIDrwImageBase::GetCropFrame", Position(&ZYNIDrwImageBase::GetCropFrame), 8},
      {"ZYNIDrwImageBase::GetImageType", Position(&ZYNIDrwImageBase::GetImageType), 10},
      {"ZYNIDrwAnnotationUpdate::GetUpdateStatus", Position(&ZYNIDrwAnnotationUpdate::GetUpdateStatus), 1},
      {"ZYNIDrwGenerativeToolBox::IsViewReframable", Position(&ZYNIDrwGenerativeToolBox::IsViewReframable), 7},
  };
  // EXPECT carries on after a mismatch, so one inserted operation shows up as a failure for each
  // listed operation behind it, which helps to find where the shift begins.
  for (const Case& c : cases) EXPECT_EQ(c.position, c.expected) << c.operation;
}

}  // namespace

// The operations of the view-style and template interfaces that are known by
// their position sit at that position, counted from 1 after those of
// ZYNBaseUnknown.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "SlotPosition.h"
#include "PLMLibraryInterfacesServices.h"
#include "ZYNIAdpProtectedCompletionParameters.h"
#include "ZYNIAlias.h"
#include "ZYNIDftGVSManager.h"
#include "ZYNIDftGVSOverloadOwner.h"
#include "ZYNIDifTemplateLibraryAccess.h"
#include "ZYNISpecObject.h"

namespace {

using zyntest::Position;

// Guards the order in which the interfaces declare their virtual operations. Position turns a
// member pointer into a slot number, each row pairs that number with the expected one, and a
// single loop compares them. An operation inserted ahead of a listed one shifts it and fails its
// row. Operations without a row are not checked by themselves.
TEST(StyleAndTemplateSlots, OperationsKnownByPositionSitAtThatPosition) {
  const struct {
    const char* operation;
    long position;
    // Written by hand and not derived from the headers, so a changed declaration order cannot
    // alter both sides at once.
    long expected;
  } cases[] = {
      {"ZYNISpecObject::GetOwner", Position(&ZYNISpecObject::GetOwner), 15},
      {"ZYNIDftGVSManager::GetGVS", Position(&ZYNIDftGVSManager::GetGVS), 1},
      {"ZYNIDftGVSManager::RemoveGVS", Position(&ZYNIDftGVSManager::RemoveGVS), 2},
      {"ZYNIDftGVSManager::GetEmbeddedGVS", Position(&ZYNIDftGVSManager::GetEmbeddedGVS), 3},
      {"ZYNIDftGVSManager::GetXMLGVSNames", Position(&ZYNIDftGVSManager::GetXMLGVSNames), 4},
      {"ZYNIDftGVSManager::GetUnusedEmbeddedGVS", Position(&ZYNIDftGVSManager::GetUnusedEmbeddedGVS), 5},
      {"ZYNIDftGVSProperties::GetName", Position(&ZYNIDftGVSProperties::GetName), 1},
      {"ZYNIDftGVSProperties::GetUsers", Position(&ZYNIDftGVSProperties::GetUsers), 2},
      {"ZYNIDftGVSOverloadOwner::UpdateFromStyle", Position(&ZYNIDftGVSOverloadOwner::UpdateFromStyle), 3},
      {"ZYNIAdpProtectedCompletionParameters::SetSwitch4", Position(&ZYNIAdpProtectedCompletionParameters::SetSwitch4),
       4},
      {"ZYNIAdpProtectedCompletionParameters::SetSwitch5", Position(&ZYNIAdpProtectedCompletionParameters::SetSwitch5),
       5},
      {"PLMILibraryServices::GetClassFromPhysicalID", Position(&PLMILibraryServices::GetClassFromPhysicalID), 3},
      {"PLMILibraryServices::GetItemElements", Position(&PLMILibraryServices::GetItemElements), 10},
      {"PLMIClass::GetItemIds", Position(&PLMIClass::GetItemIds), 9},
      {"ZYNIDifTemplateLibraryAccess::GetMainObject", Position(&ZYNIDifTemplateLibraryAccess::GetMainObject), 4},
      {"ZYNIAlias::GetAlias", Position(&ZYNIAlias::GetAlias), 2},
  };
  // EXPECT keeps the loop going, so one run names every displaced operation. With one operation
  // inserted just before GetXMLGVSNames, that row would report 5 against 4 and
  // GetUnusedEmbeddedGVS 6 against 5, while the three rows ahead of them still pass.
  for (const auto& c : cases) EXPECT_EQ(c.position, c.expected) << c.operation;
}

}  // namespace

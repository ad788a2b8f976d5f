// Checks what the library entered in the object modeler for one of its
// implementations: the dictionary rows of each late type, its meta-class and
// the interface it answers.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ZYNDictionary.h"

namespace zyntest {

// Collects the dictionary rows for one implementation and interface, then checks the meta-class
// and the interface's declaration. The first of lateTypes must be the meta-class's own late type.
// A failed ASSERT leaves this function only, and the calling test goes on.
inline void ExpectDataExtension(const std::string& implementation, const std::string& interfaceName,
                                const std::string& interfaceId, const std::vector<std::string>& lateTypes) {
  SCOPED_TRACE(implementation);
  ASSERT_FALSE(lateTypes.empty());
  std::vector<std::string> entered;
  for (const ZYNDictionaryEntry& e : ZYNListDictionary())
    if (e.implementation == implementation && e.interfaceName == interfaceName) {
      EXPECT_EQ(e.module, "ZYNQuarlin");
      EXPECT_FALSE(e.forwarded);
      EXPECT_TRUE(e.condition.empty());
      entered.push_back(e.lateType);
    }
  // Sorted copies are compared, so rows may be entered in any order, while a missing or duplicate
  // row still fails.
  std::vector<std::string> sortedEntered = entered, sortedExpected = lateTypes;
  std::sort(sortedEntered.begin(), sortedEntered.end());
  std::sort(sortedExpected.begin(), sortedExpected.end());
  EXPECT_EQ(sortedEntered, sortedExpected);

  const ZYNMetaClass* meta = ZYNMetaClass::Find(implementation.c_str());
  ASSERT_NE(meta, nullptr);
  EXPECT_EQ(meta->GetKind(), ZYNMetaKind_DataExtension);
  EXPECT_EQ(meta->GetLateType(), lateTypes.front());
  EXPECT_STREQ(meta->GetFramework(), "Quarlin");
  // Here the order counts. The range from begin() + 1 needs the non-empty list asserted above.
  EXPECT_EQ(meta->GetExtendedLateTypes(), std::vector<std::string>(lateTypes.begin() + 1, lateTypes.end()));

  // Without this flag an undeclared interface would pass, as the loop would check nothing.
  bool declared = false;
  for (const ZYNInterfaceEntry& itf : ZYNListInterfaces())
    if (itf.name == interfaceName) {
      declared = true;
      EXPECT_EQ(ZYNGUIDToString(itf.iid), interfaceId);
      EXPECT_EQ(itf.framework, "Quarlin");
    }
  EXPECT_TRUE(declared) << interfaceName;
}

}  // namespace zyntest

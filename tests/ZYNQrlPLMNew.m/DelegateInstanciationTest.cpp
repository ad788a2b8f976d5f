// The attributes and tab pages of new drafting objects, registered on the
// new-object dialog's delegate late type. What depends on the load-time
// switches and on the delegate runs in a second process, once per switch.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>

#include "SlotPosition.h"
#include "ZYNDictionary.h"
#include "ZYNDifKBEDelegateInstanciationAttrDesc.h"
#include "ZYNDifKBEDelegateInstanciationUI.h"
#include "ZYNIDelegateAttributesDescription2.h"
#include "ZYNIDelegateAttributesUI.h"
#include "ZynTest.h"

ZYNBaseUnknown* CreateBOAZYNIDelegateAttributesDescription2ZYNDifKBEDelegateInstanciationAttrDesc();
ZYNBaseUnknown* CreateBOAZYNIDelegateAttributesUIZYNDifKBEDelegateInstanciationUI();

namespace {

// Callers compiled against these classes reach virtual methods by position. Inserting, removing or
// moving one between these declarations shifts the later ones, which only a position check like
// this notices.
TEST(DelegateInstanciation, TheHooksFollowTheTwoAttributeOperations) {
  using A = ZYNStdAndSheetStyleAttributes;
  const long first = zyntest::TableIndex(&A::GetNonDicoAttributes);
  EXPECT_EQ(zyntest::TableIndex(&A::GetNonDicoAttributes2), first + 1);
  const long hooks[] = {zyntest::TableIndex(&A::GetStandardSettingLocation),
                        zyntest::TableIndex(&A::GetSheetStylePreferenceLocation),
                        zyntest::TableIndex(&A::GetStandardRepresentationType),
                        zyntest::TableIndex(&A::GetImposedStandard),
                        zyntest::TableIndex(&A::IsStandardRepresentationExcluded),
                        zyntest::TableIndex(&A::HideNamedStandards),
                        zyntest::TableIndex(&A::IsSheetStyleHidden)};
  // The two attribute operations take first and first + 1, so the seven hooks must fill first + 2
  // to first + 8 without a gap.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(hooks[i], first + 2 + i) << i;
  EXPECT_EQ(zyntest::TableIndex(&ZYNIDelegateAttributesUI::BuildTabPages),
            zyntest::TableIndex(&ZYNIDelegateAttributesUI::GetTabTitles) + 1);
}

TEST(DelegateInstanciation, BothImplementationsAnswerOnTheDelegateLateType) {
  ZYNBaseUnknown_var object;
  object.Attach(ZYNObject("ZYNDifKBEDelegateInstanciation"));
  ZYNIDelegateAttributesDescription2_var description(object.get());
  ZYNIDelegateAttributesUI_var ui(object.get());
  ASSERT_TRUE(description);
  ASSERT_TRUE(ui);
  struct Case {
    ZYNBaseUnknown* implementation;
    const char* className;
  };
  // Made straight from the creation functions, without going through the late type. They must
  // describe themselves just as the two reached from the object do.
  ZYNBaseUnknown_var madeDescription, madeUI;
  madeDescription.Attach(CreateBOAZYNIDelegateAttributesDescription2ZYNDifKBEDelegateInstanciationAttrDesc());
  madeUI.Attach(CreateBOAZYNIDelegateAttributesUIZYNDifKBEDelegateInstanciationUI());
  const Case cases[] = {{description.get(), "ZYNDifKBEDelegateInstanciationAttrDesc"},
                        {ui.get(), "ZYNDifKBEDelegateInstanciationUI"},
                        {madeDescription.get(), "ZYNDifKBEDelegateInstanciationAttrDesc"},
                        {madeUI.get(), "ZYNDifKBEDelegateInstanciationUI"}};
  for (const Case& c : cases) {
    const ZYNMetaClass* meta = c.implementation->GetMetaObject();
    EXPECT_STREQ(meta->GetClassName(), c.className);
    EXPECT_EQ(meta->GetKind(), ZYNMetaKind_DataExtension) << c.className;
    EXPECT_STREQ(meta->GetLateType(), "ZYNDifKBEDelegateInstanciation") << c.className;
    EXPECT_STREQ(meta->GetFramework(), "Quarlin") << c.className;
  }
  // A data extension: the same implementation for the object's life.
  ZYNIDelegateAttributesDescription2_var again(object.get());
  EXPECT_EQ(again.get(), description.get());
}

TEST(DelegateInstanciation, TheFirstAttributeOperationIsNotServed) {
  ZYNBaseUnknown_var object;
  object.Attach(ZYNObject("ZYNDifKBEDelegateInstanciation"));
  ZYNIDelegateAttributesDescription2_var description(object.get());
  ASSERT_TRUE(description);
  ZYNListValZYNBaseUnknown_var attributes;
  // The older operation fails and leaves the list empty. It also raises one assertion that names
  // the operation to call in its place.
  EXPECT_EQ(description->GetNonDicoAttributes(ZYNIType_var(), attributes), E_FAIL);
  EXPECT_EQ(attributes.Size(), 0);
  EXPECT_EQ(zyntest::CountAssertions("", "call GetNonDicoAttributes2 instead"), 1);
}

// The switches are read once at load: the road runs in a second process for
// each of them, and once without any.
TEST(DelegateInstanciationRoad, UnderEachLoadTimeSwitch) {
  // Removes the three switches that the test run itself may have inherited, so that each child
  // sees only what its case sets. The trailing space keeps the next word apart.
  const char* clean = "env -u ZYN_NO_NVexa_LA -u ZYN_NVexa_LayoutWithASTab_LA -u ActivateStreamOnLayoutAndOnAS ";
  // Each text is put before the program's path as assignments for env, so it must end in a space
  // unless it is empty. Only3DM and Only3DMs differ by one letter and are run separately; the last
  // case sets two switches together.
  for (const char* switches :
       {"", "ZYN_NO_NVexa_LA=1 ", "ZYN_NVexa_LayoutWithASTab_LA=Only3DM ", "ZYN_NVexa_LayoutWithASTab_LA=Only3DMs ",
        "ActivateStreamOnLayoutAndOnAS=1 ", "ZYN_NO_NVexa_LA=1 ZYN_NVexa_LayoutWithASTab_LA=Only3DM "}) {
    const std::string command =
        std::string(clean) + switches + "'" + ZYN_TEST_CHILD_DIR + "/child_NewDrawingRoad' 2>&1";
    // The shell merges the child's error stream into its output, so a failed expectation can print
    // everything the child said.
    FILE* child = popen(command.c_str(), "r");
    ASSERT_NE(child, nullptr);
    std::string output;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, child)) output += buffer;
    // The pipe has been read to its end by now, so the child cannot be stuck on a full one while
    // pclose waits. The value is a wait status, and its exit code has a meaning only once
    // WIFEXITED holds.
    const int status = pclose(child);
    ASSERT_TRUE(WIFEXITED(status)) << output;
    EXPECT_EQ(WEXITSTATUS(status), 0) << switches << output;
    // An exit code of 0 is not enough, since a child that left early could give it too. The
    // summary must be there, and as it can print a PASSED line beside failures, FAILED must be
    // absent as well.
    EXPECT_NE(output.find("[  PASSED  ]"), std::string::npos) << switches << output;
    EXPECT_EQ(output.find("[  FAILED  ]"), std::string::npos) << switches << output;
  }
}

}  // namespace

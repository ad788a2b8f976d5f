// The support-plane model's operations known by position keep it, and the
// "NAME=value" form of the environment setter.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "SlotPosition.h"
#include "ZYNEnv.h"
#include "ZYNIAlias.h"
#include "ZYNIDibAssociatedElement.h"
#include "ZYNIDibObjectsOnSupportPlane.h"
#include "ZYNIDibPosition3D.h"
#include "ZYNIDibSupportPlane.h"
#include "ZYNIDibSupportPlaneManager.h"
#include "ZYNIDifAnnotationSet.h"
#include "ZYNIDifAppliStarterAccess.h"
#include "ZYNIDifCapture.h"
#include "ZYNIDifCaptureInstance.h"
#include "ZYNIDifCaptureSection.h"
#include "ZYNIDifDisplayedSupportPlaneSet.h"
#include "ZYNIDifViewAssocPlane.h"
#include "ZYNIPLMNavInstance.h"
#include "ZYNIPLMNavRepInstance.h"
#include "ZYNIPLMNavRepReference.h"

namespace {

using zyntest::Position;

// Two independent checks share this code. The first compares the slot of each listed operation,
// computed from its member pointer, with a fixed number, so that reordering an interface's virtual
// operations is noticed. The second passes whole assignments to the one-argument ZYNPutEnv and
// reads them back with ZYNGetEnv, covering copying, splitting and refusal.
TEST(SupportPlaneSlots, OperationsKnownByPositionSitAtThatPosition) {
  struct Case {
    // A short label for the failure message. It leaves out the interface's prefix and plays no
    // part in the comparison.
    const char* operation;
    long position;
    // A fixed number, so that a row fails when the header moves the operation. Gaps between rows
    // of one interface, such as 2 to 8 for SupportPlane, are slots that no row checks directly.
    long expected;
  } cases[] = {
      {"SupportPlane::SetPlane", Position(&ZYNIDibSupportPlane::SetPlane), 1},
      {"SupportPlane::GetPlane", Position(&ZYNIDibSupportPlane::GetPlane), 2},
      {"SupportPlane::SetAssociatedElement", Position(&ZYNIDibSupportPlane::SetAssociatedElement), 8},
      {"SupportPlane::GetAssociatedElement", Position(&ZYNIDibSupportPlane::GetAssociatedElement), 9},
      {"SupportPlane::SetTransformation", Position(&ZYNIDibSupportPlane::SetTransformation), 10},
      {"SupportPlane::GetTransformation", Position(&ZYNIDibSupportPlane::GetTransformation), 11},
      {"SupportPlane::Operation12", Position(&ZYNIDibSupportPlane::Operation12), 12},
      {"SupportPlane::Operation13", Position(&ZYNIDibSupportPlane::Operation13), 13},
      {"Capture::GetViewType", Position(&ZYNIDifCapture::GetViewType), 1},
      {"CaptureInstance::GetCapture", Position(&ZYNIDifCaptureInstance::GetCapture), 1},
      {"Displayed::GetDisplayedSupportPlanes", Position(&ZYNIDifDisplayedSupportPlaneSet::GetDisplayedSupportPlanes),
       2},
      {"Displayed::RemoveDisplayedSupportPlane",
       Position(&ZYNIDifDisplayedSupportPlaneSet::RemoveDisplayedSupportPlane), 3},
      {"Section::GetSectionPlaneAndRecords", Position(&ZYNIDifCaptureSection::GetSectionPlaneAndRecords), 20},
      {"Position3D::GetPlane", Position(&ZYNIDibPosition3D::GetPlane), 1},
      {"Starter::GetAppliStarter", Position(&ZYNIDifAppliStarterAccess::GetAppliStarter), 1},
      {"AssocPlane::GetAssociatedPlane", Position(&ZYNIDifViewAssocPlane::GetAssociatedPlane), 4},
      {"Element::IsSameElement", Position(&ZYNIDibAssociatedElement::IsSameElement), 28},
      {"Alias::GetAlias", Position(&ZYNIAlias::GetAlias), 2},
      {"AnnotationSet::GetCaptureInstances", Position(&ZYNIDifAnnotationSet::GetCaptureInstances), 3},
      {"Objects::GetObjectsOnSupportPlane", Position(&ZYNIDibObjectsOnSupportPlane::GetObjectsOnSupportPlane), 1},
      {"Manager::ListSupportPlanes", Position(&ZYNIDibSupportPlaneManager::ListSupportPlanes), 2},
      {"NavReference::ListChildren", Position(&ZYNIPLMNavReference::ListChildren), 1},
      {"NavInstance::GetReference", Position(&ZYNIPLMNavInstance::GetReference), 2},
      {"RepReference::ListRepInstances", Position(&ZYNIPLMNavRepReference::ListRepInstances), 1},
      {"RepInstance::GetAggregatingReference", Position(&ZYNIPLMNavRepInstance::GetAggregatingReference), 1},
  };
  // The loop goes on after a mismatch, so all displaced operations show up in one run.
  for (const Case& c : cases) EXPECT_EQ(c.position, c.expected) << c.operation;
}

TEST(EnvironmentAssignment, SetsACopyOfTheValue) {
  // The value itself holds an equal sign and a line break. The name ends at the first equal sign,
  // and everything after it belongs to the value.
  char text[] = "ZYN_TEST_ASSIGNMENT=a=b\nsecond line";
  ASSERT_EQ(ZYNPutEnv(text), 0);
  // Overwrites all but the terminating null. Had the setter kept the caller's pointer instead of
  // copying, the name and value would now be a run of x and the lookup below would fail.
  std::memset(text, 'x', sizeof text - 1);  // the caller's buffer goes away
  // Must stop the test on null, because building a std::string from a null pointer is undefined.
  ASSERT_NE(ZYNGetEnv("ZYN_TEST_ASSIGNMENT"), nullptr);
  EXPECT_EQ(std::string(ZYNGetEnv("ZYN_TEST_ASSIGNMENT")), "a=b\nsecond line");
  // Nothing after the equal sign sets an empty value. The variable stays defined, unlike with a
  // null value in the two-argument form, which removes it.
  ASSERT_EQ(ZYNPutEnv("ZYN_TEST_ASSIGNMENT="), 0);
  EXPECT_EQ(std::string(ZYNGetEnv("ZYN_TEST_ASSIGNMENT")), "");
  // An assignment needs both an equal sign and a name before it. Either one missing gives -1.
  for (const char* bad : {"NO_EQUAL_SIGN", "=value"}) EXPECT_EQ(ZYNPutEnv(bad), -1) << bad;
  // The cast gives the null a definite pointer type for choosing the overload.
  EXPECT_EQ(ZYNPutEnv(static_cast<const char*>(nullptr)), -1);
  ::unsetenv("ZYN_TEST_ASSIGNMENT");
}

}  // namespace

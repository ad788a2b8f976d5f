// Run by the standard-services suite in a process started with
// "ZYN_Force_Use_ZYNIDibStandardContent" set; not a suite of its own.
#include <gtest/gtest.h>

#include "StdServicesFixture.h"
#include "ZYNDrwStdServices.h"
#include "ZYNEnv.h"

namespace {
using sim::Object;
using sim::Ref;
using StandardOfView = stdtest::StdServicesFixture;
using Std = ZYNDrwStdServices;

TEST_F(StandardOfView, EveryStandardIsItsOwnAnnotationStandard) {
  ASSERT_NE(ZYNGetEnv("ZYN_Force_Use_ZYNIDibStandardContent"), nullptr);
  Ref<Object> annotation = sim::standard::NewAnnotationStandard();
  Facet().annotationStandard = annotation.get();
  ZYNBaseUnknown* out = nullptr;
  ASSERT_EQ(Std::GetAnnotStdFromEditor(&out), S_OK);
  ZYNBaseUnknown_var got;
  got.Attach(out);
  EXPECT_EQ(got->IsEqual(standard.get()), 1);
  // Unsetting it now changes nothing: it was read at load.
  ZYNPutEnv("ZYN_Force_Use_ZYNIDibStandardContent", nullptr);
  out = nullptr;
  ASSERT_EQ(Std::GetAnnotStdFromEditor(&out), S_OK);
  got.Attach(out);
  EXPECT_EQ(got->IsEqual(standard.get()), 1);
}

}  // namespace

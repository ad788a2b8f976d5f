// The platform's conversions between a drafting unit code and the MKS base:
// metres for lengths, radians for angles.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "SimStandard.h"
#include "ZYNDfuFrameToolbox.h"

namespace {

using Tb = ZYNDfuFrameToolbox;

TEST(UnitConversion, EachDraftingUnitCodeHasItsBase) {
  constexpr double pi = std::numbers::pi;
  struct Case {
    ZYNDfuUnit code;
    double one;  // one unit in metres or radians
  } cases[] = {
      {0, 0.001},       {1, 0.0254}, {2, 1.0},         {3, 0.01},           {4, 1000.0},
      {5, 0.3048},      {6, 0.0254}, {7, 0.0254},      {8, 0.0254},         {9, 0.000001},
      {10, pi / 180.0}, {11, 1.0},   {12, pi / 200.0}, {101, pi / 10800.0}, {102, pi / 648000.0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Tb::ConvertUnitToMKS(c.code, 1.0), c.one, 1e-15 * c.one) << c.code;
    EXPECT_NEAR(Tb::ConvertMKSToUnit(c.code, c.one), 1.0, 1e-12) << c.code;
    // A round trip gives the value back.
    EXPECT_NEAR(Tb::ConvertMKSToUnit(c.code, Tb::ConvertUnitToMKS(c.code, 123.456)), 123.456, 1e-9) << c.code;
  }
  // Between units through the base: an inch is 25.4 mm, a right angle 100
  // grades.
  EXPECT_NEAR(Tb::ConvertMKSToUnit(ZYNDfuMillimetre, Tb::ConvertUnitToMKS(ZYNDfuInch, 1.0)), 25.4, 1e-12);
  EXPECT_NEAR(Tb::ConvertMKSToUnit(ZYNDfuGrade, Tb::ConvertUnitToMKS(ZYNDfuDegree, 90.0)), 100.0, 1e-12);
  EXPECT_NEAR(Tb::ConvertMKSToUnit(ZYNDfuMinute, Tb::ConvertUnitToMKS(ZYNDfuDegree, 1.5)), 90.0, 1e-9);
}

TEST(UnitConversion, AnUnknownCodeLeavesTheValue) {
  for (ZYNDfuUnit code : {ZYNDfuNoUnit, 13, 100, 103, -1}) {
    EXPECT_EQ(Tb::ConvertUnitToMKS(code, 42.5), 42.5) << code;
    EXPECT_EQ(Tb::ConvertMKSToUnit(code, 42.5), 42.5) << code;
  }
}

TEST(UnitConversion, TheSessionLengthUnitIsSetByTheTestAndResetToMillimetres) {
  EXPECT_EQ(Tb::GetLengthUnit(1.0, true), ZYNDfuMillimetre);
  sim::standard::SetLengthUnit(ZYNDfuFoot);
  EXPECT_EQ(Tb::GetLengthUnit(1.0, true), ZYNDfuFoot);
}

}  // namespace

// The stand-in's fake values, dimension kinds and scaled tolerances.
#include <gtest/gtest.h>

#include "SimDimensionValueEditor.h"
#include "SimDimensions.h"
#include "SimTolerances.h"
#include "ZYNDibTolerances.h"
#include "ZYNIsLengthOrAngleDim.h"

namespace {

// Checks three helpers for editing dimension values: an editor interface backed by a facet, the
// test that tells angles from lengths, and tolerances multiplied by a scale. The editor test
// scripts the facet, reads through the interface, then writes through it and inspects the facet.
// The other two tests feed types or scales in and compare the numbers that come out.
TEST(DimensionValueEditorStandIn, ReadsAnswerAndFailingOnesLeaveTheirOutput) {
  sim::Ref<sim::Object> d = sim::dims::NewDimension("Dim", 0, nullptr, {});
  auto* facet = d->Add<sim::dims::ValueEditorFacet>();
  facet->mode = 1;
  facet->valueMain = 4.5;
  facet->textDual = "T";
  ZYNIAnnDimensionValueEditor_var editor(d.get());
  ASSERT_TRUE(editor);
  int mode = -1;
  EXPECT_EQ(editor->GetFakeMode(mode), S_OK);
  EXPECT_EQ(mode, 1);
  // This answer still delivers the value: 4.5 arrives along with the code. Only a failure such as
  // the E_FAIL below leaves the output as it was.
  facet->valueMainAnswer = ZYN_S_NOT_MODIFIABLE;
  double value = 0;
  EXPECT_EQ(editor->GetFakeValueMain(value), ZYN_S_NOT_MODIFIABLE);
  EXPECT_EQ(value, 4.5);
  facet->textDualAnswer = E_FAIL;
  ZYNUnicodeString text("kept");
  EXPECT_EQ(editor->GetFakeTextDual(text), E_FAIL);
  EXPECT_EQ(text.ToUTF8(), "kept");

  // Writes are counted; a failing one stores nothing.
  EXPECT_EQ(editor->SetFakeValueDual(2.0), S_OK);
  facet->setAnswer = E_FAIL;
  EXPECT_EQ(editor->SetFakeTextMain("X"), E_FAIL);
  EXPECT_EQ(facet->valueDual, 2.0);
  EXPECT_EQ(facet->textMain.ToUTF8(), "");
  // One accepted write and one refused write make 2, so the counter records attempts.
  EXPECT_EQ(facet->writes, 2);
}

TEST(DimensionValueEditorStandIn, AngleTypesAreAnglesAndEverythingElseALength) {
  struct Case {
    int type, expected;
  } cases[] = {{ZYNDrwDimAngle, 1}, {21, 1}, {ZYNDrwDimDistance, 0}, {ZYNDrwDimLength, 0}, {14, 0}, {5, 0}};
  // The types 21, 14 and 5 are passed as plain numbers; of these only 21 counts as an angle. A
  // null dimension gives 0 as well, the same as a length.
  for (const Case& c : cases) {
    sim::Ref<sim::Object> d = sim::dims::NewDimension("Dim", c.type, nullptr, {});
    ZYNIDrwDimDimension_var dimension(d.get());
    EXPECT_EQ(IsLengthOrAngleDim(dimension.get()), c.expected) << c.type;
  }
  EXPECT_EQ(IsLengthOrAngleDim(nullptr), 0);
}

TEST(DimensionValueEditorStandIn, TheLengthRangeFollowsTheScaleItWasMadeFor) {
  sim::drafting::SetTolerance(0, 1000.0);
  sim::drafting::SetTolerance(1, 0.01);
  sim::drafting::SetModelScale(4.0);
  sim::Ref<sim::Object> d = sim::dims::NewDimension("Dim", 0, nullptr, {});
  EXPECT_EQ(ZYNDibTolerances::GetScaleFromObject(d.get()), 4.0);
  EXPECT_EQ(ZYNDibTolerances::GetScaleFromObject(nullptr), 1.0);
  const ZYNDibTolerances scaled(2.0);
  // Tolerances 0 and 1 are multiplied by the scale given to the constructor: 1000 * 2 = 2000 and
  // 0.01 * 2 = 0.02. DibLengthTolerance is unaffected and equals that of an unscaled object.
  EXPECT_DOUBLE_EQ(scaled.GetTolerance(0), 2000.0);
  EXPECT_DOUBLE_EQ(scaled.GetTolerance(1), 0.02);
  EXPECT_DOUBLE_EQ(scaled.GetTolerance(DibLengthTolerance), ZYNDibTolerances().GetTolerance(DibLengthTolerance));
  // Tolerances of an object keep their unscaled values.
  EXPECT_DOUBLE_EQ(ZYNDibTolerances(d.get()).GetTolerance(0), 1000.0);
}

}  // namespace

// The stand-in's 2D representations and the graphics values of dimensions
// that the dimension skeletons read.
#include <gtest/gtest.h>

#include "SimExtensionLines.h"
#include "SimReps.h"
#include "ZYN2DBagRep.h"
#include "ZYN2DLineRep.h"
#include "ZYN2DPointRep.h"
#include "ZYNDibVisuToolbox.h"
#include "ZYNDrwDimDimensionGraphicServices.h"

namespace {

// Checks who owns 2D representations, how their creation can be made to fail, and which graphics
// values a dimension gives out. Here the bag ends up holding the line and the inner bag, which
// holds the point. Adding the line again or the bag to itself is ignored, so the bag counts 2
// children while 4 reps are alive. One Destroy on the outer bag frees all 4, so a child must not
// be destroyed separately once added.
TEST(TwoDReps, ABagOwnsEachChildOnceAndDestroysThemWithItself) {
  ZYN2DBagRep* bag = ZYN2DBagRep::CreateRep();
  ZYN2DBagRep* inner = ZYN2DBagRep::CreateRep();
  ZYN2DLineRep* line = ZYN2DLineRep::CreateRep(0, 0, 1, 1);
  const float at[2] = {1, 2};
  ZYN2DPointRep* point = ZYN2DPointRep::CreateRep(at, 1);
  ASSERT_TRUE(bag && inner && line && point);
  inner->AddChild(*point);
  bag->AddChild(*line);
  bag->AddChild(*line);
  bag->AddChild(*bag);
  bag->AddChild(*inner);
  EXPECT_EQ(bag->GetChildrenCount(), 2);
  EXPECT_EQ(bag->GetChild(0), line);
  EXPECT_EQ(bag->GetChild(1), inner);
  EXPECT_EQ(bag->GetChild(2), nullptr);
  EXPECT_EQ(bag->GetChild(-1), nullptr);
  EXPECT_EQ(sim::visu::LiveReps(), 4);
  bag->Destroy();
  EXPECT_EQ(sim::visu::LiveReps(), 0);
}

TEST(TwoDReps, CreationFailsOnceItsKindHasUsedItsSuccesses) {
  // Allows two more lines. The third creation returns null, so callers have to check the result.
  sim::visu::FailRepCreation(sim::visu::RepKind::Line, 2);
  ZYN2DLineRep* first = ZYN2DLineRep::CreateRep(0, 0, 1, 0);
  ZYN2DLineRep* second = ZYN2DLineRep::CreateRep(0, 0, 2, 0);
  EXPECT_NE(first, nullptr);
  EXPECT_NE(second, nullptr);
  EXPECT_EQ(ZYN2DLineRep::CreateRep(0, 0, 3, 0), nullptr);
  // Other kinds are not touched.
  ZYN2DBagRep* bag = ZYN2DBagRep::CreateRep();
  ASSERT_NE(bag, nullptr);
  // The bag takes over both lines, so its Destroy brings the count of live reps back to 0.
  bag->AddChild(*first);
  bag->AddChild(*second);
  bag->Destroy();
  EXPECT_EQ(sim::visu::LiveReps(), 0);
}

TEST(TwoDReps, TheVisualPriorityComesFromTheKindOfVisualObject) {
  // Gives a priority to kind 18 only. Kind 19 has none, so the later call writes 0 over the 7
  // instead of leaving it.
  sim::visu::SetVisualPriority(18, 7);
  ZYNGraphicAttributeSet attributes(0xF5041400u, 0xFFu);
  ZYNDibVisuToolbox::SetVisualPriority(attributes, 18);
  EXPECT_EQ(attributes.GetVisualPriority(), 7);
  ZYNDibVisuToolbox::SetVisualPriority(attributes, 19);
  EXPECT_EQ(attributes.GetVisualPriority(), 0);
  // Setting the priority leaves the attribute words as they were built.
  EXPECT_EQ(attributes.GetWord(0), 0xF5041400u);
  EXPECT_EQ(attributes.GetWord(2), 0u);
}

TEST(DimensionGraphics, BlankingsAndOverrunsAreGivenOnlyWhereTheDimensionHasThem) {
  sim::Ref<sim::Object> dimension = sim::dims::NewDimension("Dimension.1", 0, nullptr, {});
  ZYNIDrwDimDimension_var handle(dimension.get());
  // Marker values that no graphics setting here uses, so the test can tell whether a failed call
  // wrote to its outputs.
  double first = -1, second = -1;
  EXPECT_EQ(ZYNDrwDimDimensionGraphicServices::GetExtLineVisualBlankings(handle.get(), first, second), E_FAIL);
  // A null dimension gives the same failure as one without blankings.
  EXPECT_EQ(ZYNDrwDimDimensionGraphicServices::GetExtLineVisualBlankings(nullptr, first, second), E_FAIL);
  // Sets overruns only. Blankings must still fail, as having one of the two does not imply the
  // other.
  sim::dims::ExtLineGraphics(*dimension).overruns = {3, 4};
  EXPECT_EQ(ZYNDrwDimDimensionGraphicServices::GetExtLineVisualBlankings(handle.get(), first, second), E_FAIL);
  EXPECT_EQ(first, -1);
  EXPECT_EQ(second, -1);
  // Reached through an interface of the dimension.
  ASSERT_EQ(ZYNDrwDimDimensionGraphicServices::GetExtLineVisualOverruns(handle.get(), first, second), S_OK);
  // The pair comes back in the order it was set, 3 for the first extension line and 4 for the
  // second.
  EXPECT_EQ(first, 3);
  EXPECT_EQ(second, 4);
}

}  // namespace

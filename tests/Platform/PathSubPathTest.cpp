// Sub-paths up to the object of the dimension-system interface, and
// positions of a set counted from 0.
#include <gtest/gtest.h>

#include "SimDimensions.h"
#include "SimWorkingContext.h"
#include "ZYNPathElement.h"

namespace {

// Checks two lookups: cutting a path after the object nearest its end that has a given interface,
// and reading a set by positions from 0. Both answer null when there is nothing to find.
TEST(PathSubPath, UpToTheNearestDimensionSystem) {
  sim::Ref<sim::Object> root = sim::Object::Make("DrwDrawing");
  sim::Ref<sim::Object> outer = sim::dims::NewSystem("outer", 1, {}, nullptr);
  sim::Ref<sim::Object> inner = sim::dims::NewSystem("inner", 1, {}, nullptr);
  sim::Ref<sim::Object> leaf = sim::Object::Make("DrwDimension");
  ZYNPathElement path = sim::drafting::PathOf({root.get(), outer.get(), inner.get(), leaf.get()});

  ZYNVar<ZYNPathElement> sub;
  // Both systems have the interface, but inner is nearer to the leaf, so three of the four objects
  // remain.
  sub.Attach(path.GetSubPath(ZYNIDrwDimSystem::InterfaceName()));
  ASSERT_TRUE(sub);
  EXPECT_EQ(*sub, sim::drafting::PathOf({root.get(), outer.get(), inner.get()}));

  // The leaf's late type alone does not give it this interface.
  EXPECT_EQ(path.GetSubPath("ZYNIDrwDimDimension"), nullptr);
  EXPECT_EQ(path.GetSubPath("NoSuchInterface"), nullptr);
  EXPECT_EQ(ZYNPathElement().GetSubPath(ZYNIDrwDimSystem::InterfaceName()), nullptr);
}

TEST(PathSubPath, SetPositionsFromZero) {
  sim::Ref<sim::Object> a = sim::Object::Make("A"), b = sim::Object::Make("B");
  ZYNVar<ZYNSO> set;
  set.Attach(new ZYNSO());
  set->AddElement(a.get(), 1);
  set->AddElement(b.get());
  EXPECT_EQ((*set)[0], a.get());
  EXPECT_EQ((*set)[1], b.get());
  // Two elements fill positions 0 and 1; positions outside answer null and do not throw.
  EXPECT_EQ((*set)[2], nullptr);
  EXPECT_EQ((*set)[-1], nullptr);
}

}  // namespace

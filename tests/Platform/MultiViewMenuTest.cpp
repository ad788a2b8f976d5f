// The platform's multi-view sub-menu: for which elements it answers, and who
// owns what it answers.
#include <gtest/gtest.h>

#include "SimKnowledge.h"
#include "SimMultiViewMenu.h"
#include "SimObject.h"
#include "SimReset.h"
#include "ZYNSubMenuMultiViewDefault.h"

namespace {

using sim::Ref;

// Sets a menu for one element and asks for it through two interfaces of that element: each call
// makes a separate item whose single reference the caller has to release. An element without a
// menu, a null handle and the first element after a reset all answer null.
TEST(MultiViewMenu, AnswersANewItemForAnyHandleOnANamedElement) {
  Ref<sim::Object> element = sim::Object::Make("DrwText");
  Ref<sim::Object> other = sim::Object::Make("DrwText");
  sim::knowledge::SetAlias(*element, "Text.1");
  sim::menu::SetMultiViewMenu(element.get(), "MultiView", "MultiViewHdr");

  ZYNIAlias_var facet = element.get();  // another interface of the same component
  ZYNCmdStarter* first = ZYNSubMenuMultiViewDefault::GetMenu(ZYNBaseUnknown_var(facet.get()));
  ZYNCmdStarter* second = ZYNSubMenuMultiViewDefault::GetMenu(ZYNBaseUnknown_var(element.get()));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->GetName(), "MultiView");
  EXPECT_EQ(first->GetCommand(), "MultiViewHdr");
  EXPECT_EQ(first->GetRefCount(), 1u);  // the caller's
  first->Release();
  second->Release();

  // This element has the same late type, but no menu was set for it: the answer depends on the
  // element, not on its type.
  EXPECT_EQ(ZYNSubMenuMultiViewDefault::GetMenu(ZYNBaseUnknown_var(other.get())), nullptr);
  EXPECT_EQ(ZYNSubMenuMultiViewDefault::GetMenu(ZYNBaseUnknown_var()), nullptr);
  // The reset forgets the menu while the element itself lives on through its Ref.
  sim::Reset();
  EXPECT_EQ(ZYNSubMenuMultiViewDefault::GetMenu(ZYNBaseUnknown_var(element.get())), nullptr);
}

}  // namespace

// The standard of an element, its version and the view-text tests.
#include <gtest/gtest.h>

#include <climits>

#include "SimDrafting.h"
#include "SimStandard.h"
#include "ZYNIDbsViewText.h"
#include "ZYNQrlServices.h"
#include "ZynTest.h"

namespace {

using sim::Object;
using sim::Ref;

// Checks how the services find the standard of a drawing element, read its version and decide
// whether view text is possible, including the assertions raised on the way. The fixture gives
// each test a new drawing with one sheet and one view, and the tests hang standards on that view
// or on extra ones. The facet here only makes an object offer the view-text interface. Tests that
// run several cases clear the journal between them, because the assertion counts would add up.
class ViewTextFacet : public ZYNIDbsViewText {
 public:
  // Hands out no view, as the test that uses this facet depends only on the interface being there.
  HRESULT GetView(ZYNBaseUnknown_var& view) override {
    view = NULL_var;
    return S_FALSE;
  }
};

class QrlServices : public ::testing::Test {
 protected:
  // The drawing is initialised with its member declaration and so exists before this body adds to
  // it. The sheet and view are plain pointers; the fixture's only counted reference is the one to
  // the drawing.
  QrlServices() {
    sheet = sim::drafting::AddSheet(*drawing, "Sheet.1");
    view = sim::drafting::AddView(*sheet, "Front view");
  }
  Ref<Object> drawing = sim::drafting::NewDrawing();
  Object* sheet = nullptr;
  Object* view = nullptr;
};

TEST_F(QrlServices, GetStandardGivesTheElementsStandardWithoutKeepingReferences) {
  Ref<Object> standard = sim::standard::NewStandard(130);
  sim::standard::SetStandard(*view, standard.get());
  // Taken after the standard was set on the view, so a reference held by the element is already
  // part of it.
  ULONG before = standard->GetRefCount();
  {
    ZYNIDrwStandard_var got = ZYNQrlServices::GetStandard(view);
    ASSERT_NE(got, NULL_var);
    EXPECT_EQ(got->IsEqual(standard.get()), 1);
    EXPECT_EQ(got->GetVersion(), 130);
    // Exactly one more than before: the returned handle holds it, and leaving the block gives it
    // back.
    EXPECT_EQ(standard->GetRefCount(), before + 1);
  }
  EXPECT_EQ(standard->GetRefCount(), before);
  EXPECT_EQ(zyntest::Assertions().size(), 0u);
}

TEST_F(QrlServices, ElementsWithoutAStandardGiveANullHandleAfterTheAssertion) {
  Ref<Object> notAStandard = Object::Make("SomethingElse");
  Object* withNull = sim::drafting::AddView(*sheet, "No standard");
  withNull->Add<sim::standard::ElementWithStandardFacet>();
  Object* withOther = sim::drafting::AddView(*sheet, "Other");
  sim::standard::SetStandard(*withOther, notAStandard.get());

  struct Case {
    const char* what;
    ZYNBaseUnknown* element;
  } cases[] = {{"null element", nullptr},
               {"element without the interface", view},
               {"element giving no standard", withNull},
               {"standard without ZYNIDrwStandard", withOther}};
  // Each case breaks the chain from element to standard at a later link, yet each must raise one
  // assertion and no second one of another kind.
  for (const Case& c : cases) {
    sim::Journal::Clear();
    EXPECT_EQ(ZYNQrlServices::GetStandard(c.element), NULL_var) << c.what;
    EXPECT_EQ(zyntest::NullHandlerAssertions(), 1) << c.what;
    EXPECT_EQ(zyntest::Assertions().size(), 1u) << c.what;
  }
  // The assertion names the source that reported it.
  sim::Journal::Clear();
  ZYNQrlServices::GetStandard(view);
  ASSERT_EQ(zyntest::Assertions().size(), 1u);
  EXPECT_NE(zyntest::Assertions()[0].find("ZYNQrvServices.m/src/ZYNQrlServices"), std::string::npos);
}

TEST_F(QrlServices, VersionAndViewTextCompatibilityFollowTheStandardsVersion) {
  // The limit lies between 119 and 120. A standard may really have version -1, the number also
  // returned when there is none; the two differ only in the assertions, of which there are none
  // here.
  struct Case {
    int version;
    bool compatible;
  } cases[] = {{119, false}, {120, true}, {121, true}, {0, false}, {-1, false}, {INT_MIN, false}, {INT_MAX, true}};
  for (const Case& c : cases) {
    Ref<Object> standard = sim::standard::NewStandard(c.version);
    sim::standard::SetStandard(*view, standard.get());
    EXPECT_EQ(ZYNQrlServices::GetStandardVersion(view), c.version);
    EXPECT_EQ(ZYNQrlServices::IsStandardVersionCompatibleForViewText(view), c.compatible) << c.version;
  }
  EXPECT_EQ(zyntest::Assertions().size(), 0u);
}

TEST_F(QrlServices, WithoutAStandardTheVersionIsMinusOneAndNotCompatible) {
  EXPECT_EQ(ZYNQrlServices::GetStandardVersion(view), -1);
  // One assertion for the missing standard, one for the missing version.
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 2);

  // The compatibility test meets the same two missing things as the version call and raises the
  // same two assertions.
  sim::Journal::Clear();
  EXPECT_FALSE(ZYNQrlServices::IsStandardVersionCompatibleForViewText(view));
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 2);

  // A null element is refused before any standard is looked for.
  sim::Journal::Clear();
  EXPECT_FALSE(ZYNQrlServices::IsStandardVersionCompatibleForViewText(nullptr));
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 0);
}

// A plain question: even a null element gets false without an assertion, unlike in the other
// services.
TEST_F(QrlServices, IsAViewTextAsksForTheViewTextInterface) {
  Ref<Object> text = Object::Make("DrwText");
  text->Add<ViewTextFacet>();
  EXPECT_TRUE(ZYNQrlServices::IsAViewText(text.get()));
  EXPECT_FALSE(ZYNQrlServices::IsAViewText(view));
  EXPECT_FALSE(ZYNQrlServices::IsAViewText(nullptr));
  EXPECT_EQ(zyntest::Assertions().size(), 0u);
}

}  // namespace

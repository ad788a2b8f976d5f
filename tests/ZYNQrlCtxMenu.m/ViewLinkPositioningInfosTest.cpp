// The description of a view's positioning link: what each constructor
// makes, the accessors meant for the four-argument form, and its life.
#include <gtest/gtest.h>

#include "SimKnowledge.h"
#include "SimObject.h"
#include "ZYNDftViewLinkPositioningInfos.h"
#include "ZynTest.h"

namespace {

using Infos = ZYNDftViewLinkPositioningInfos;

// Owns the one reference a new description comes with.
struct Made {
  // Takes over the reference that comes with new and adds none, so the release in the destructor
  // frees the description unless someone else holds it. This also covers a test that leaves early.
  explicit Made(Infos* p) : infos(p) {}
  ~Made() { infos->Release(); }
  Infos* operator->() const { return infos; }
  Infos* infos;
};

class ViewLinkPositioningInfos : public ::testing::Test {
 protected:
  ViewLinkPositioningInfos() : referenceView(sim::Object::Make("View")) {
    sim::knowledge::SetAlias(*referenceView, "Section A-A");
    // The constructors under test take a ZYNBaseUnknown_var, so the view is kept in that form
    // beside the Ref that owns it.
    reference = static_cast<ZYNBaseUnknown*>(referenceView.get());
  }
  sim::Ref<sim::Object> referenceView;
  ZYNBaseUnknown_var reference;
};

TEST_F(ViewLinkPositioningInfos, TwoArgumentFormDescribesALinkedView) {
  // Any nonzero flag means on: 0 gives ActivationOff, while 1 and 5 both give ActivationOn.
  for (unsigned char flag : {0, 1, 5}) {
    Made made(new Infos(reference, flag));
    EXPECT_EQ(made->GetBehavior(), Infos::LinkOnly);
    EXPECT_EQ(made->IsLinked(), 1);
    EXPECT_EQ(made->GetActivation(), flag ? Infos::ActivationOn : Infos::ActivationOff);
    EXPECT_EQ(made->GetReferenceViewName().ToUTF8(), "Section A-A");
  }
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(ViewLinkPositioningInfos, FourArgumentFormIsLinkedOnlyWithAReference) {
  // The longer form reports LinkWithAlignment instead of LinkOnly and keeps the alignment and
  // orientation it was given.
  Made linked(new Infos(reference, 1, Infos::AlignmentVertical, Infos::OrientFixed));
  EXPECT_EQ(linked->GetBehavior(), Infos::LinkWithAlignment);
  EXPECT_EQ(linked->IsLinked(), 1);
  EXPECT_EQ(linked->GetActivation(), Infos::ActivationOn);
  EXPECT_EQ(linked->GetAlignment(), Infos::AlignmentVertical);
  EXPECT_EQ(linked->GetOrient(), Infos::OrientFixed);
  EXPECT_EQ(linked->GetReferenceViewName().ToUTF8(), "Section A-A");

  // Without a reference the description is unlinked and unnamed, but it still keeps its alignment
  // and can be changed through the setters.
  ZYNBaseUnknown_var none;
  Made unlinked(new Infos(none, 0, Infos::AlignmentBoth, Infos::OrientFree));
  EXPECT_EQ(unlinked->IsLinked(), 0);
  EXPECT_EQ(unlinked->GetActivation(), Infos::ActivationOff);
  EXPECT_EQ(unlinked->GetAlignment(), Infos::AlignmentBoth);
  EXPECT_TRUE(unlinked->GetReferenceViewName().ToUTF8().empty());
  // Merging callers mark disagreement with 0.
  unlinked->SetAlignment(Infos::AlignmentUnset);
  unlinked->SetOrient(Infos::OrientUnset);
  unlinked->SetActivation(Infos::ActivationMixed);
  EXPECT_EQ(unlinked->GetAlignment(), Infos::AlignmentUnset);
  EXPECT_EQ(unlinked->GetOrient(), Infos::OrientUnset);
  EXPECT_EQ(unlinked->GetActivation(), Infos::ActivationMixed);
  EXPECT_TRUE(zyntest::Assertions().empty());  // a null reference is no fault here
}

TEST_F(ViewLinkPositioningInfos, AReferenceWithoutAliasIsReportedAndLeavesTheNameEmpty) {
  sim::Ref<sim::Object> unnamed = sim::Object::Make("View");
  ZYNBaseUnknown_var ref(static_cast<ZYNBaseUnknown*>(unnamed.get()));
  Made two(new Infos(ref, 0));
  Made four(new Infos(ref, 0, Infos::AlignmentHorizontal, Infos::OrientFree));
  ZYNBaseUnknown_var none;
  // A null reference is a fault in the two-argument form, which always describes a linked view.
  // The four-argument form accepts it silently as unlinked.
  Made nullTwo(new Infos(none, 1));  // no reference at all: reported too, and no crash
  EXPECT_TRUE(two->GetReferenceViewName().ToUTF8().empty());
  EXPECT_TRUE(four->GetReferenceViewName().ToUTF8().empty());
  EXPECT_TRUE(nullTwo->GetReferenceViewName().ToUTF8().empty());
  EXPECT_EQ(four->IsLinked(), 1);
  // One report each from two, four and nullTwo.
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 3);
}

// Every get or set of alignment or orientation on this form adds one report but still does its
// work. Two reads make 2, two writes bring it to 4, and two more reads to 6.
TEST_F(ViewLinkPositioningInfos, AlignmentAndOrientOfTheTwoArgumentFormAreReportedButStillWork) {
  Made made(new Infos(reference, 0));
  EXPECT_EQ(made->GetAlignment(), Infos::AlignmentUnset);
  EXPECT_EQ(made->GetOrient(), Infos::OrientUnset);
  EXPECT_EQ(zyntest::CountAssertions("", ""), 2);
  made->SetAlignment(Infos::AlignmentBoth);
  made->SetOrient(Infos::OrientFixed);
  EXPECT_EQ(made->GetAlignment(), Infos::AlignmentBoth);
  EXPECT_EQ(made->GetOrient(), Infos::OrientFixed);
  EXPECT_EQ(zyntest::CountAssertions("", ""), 6);
  // The total is also 6, so nothing besides those calls was reported.
  EXPECT_EQ(zyntest::Assertions().size(), 6u);
}

TEST_F(ViewLinkPositioningInfos, IsAComponentFreedByItsLastRelease) {
  // Compared as a difference, because the fixture's own view is already among the live objects.
  long before = sim::LiveObjects();
  auto* infos = new Infos(reference, 1);
  EXPECT_EQ(sim::LiveObjects(), before + 1);
  EXPECT_TRUE(infos->IsAKindOf("ZYNDftViewLinkPositioningInfos"));
  EXPECT_STREQ(infos->GetMetaObject()->GetFramework(), "Quarlin");
  ZYNBaseUnknown_var held(static_cast<ZYNBaseUnknown*>(infos));  // a second holder
  EXPECT_EQ(infos->GetRefCount(), 2u);
  // Gives up the first reference. The object must survive this, since held still has the second.
  infos->Release();
  EXPECT_EQ(sim::LiveObjects(), before + 1);
  // Drops the last reference and frees the object, so infos must not be used from here on.
  held = nullptr;
  EXPECT_EQ(sim::LiveObjects(), before);
}

}  // namespace

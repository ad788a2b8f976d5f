// The view properties of drafting views and details: validity, angle, scale,
// frame, lock, name and clipping, with the updates and events each change
// brings.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "SlotPosition.h"
#include "SimDrafting.h"
#include "SimDraftingAvailability.h"
#include "SimDraftingViewFeatures.h"
#include "SimFrame.h"
#include "SimGenerative.h"
#include "SimJournal.h"
#include "SimKnowledge.h"
#include "SimNaming.h"
#include "SimSettings.h"
#include "SimViewGeometry.h"
#include "SimViewProperties.h"
#include "SimWorkingContext.h"
#include "ZYNCkeTextParm.h"
#include "ZYNDictionary.h"
#include "ZYNIAlias.h"
#include "ZYNIDftViewEditor.h"
#include "ZYNIDrwViewEditProperties.h"
#include "ZYNViewDrwEditPropertiesAdapt.h"
#include "ZynTest.h"

namespace {

using sim::Object;
using namespace sim::drafting;
using zyntest::FalseAssertions;
using zyntest::NullHandlerAssertions;
using zyntest::PointerAssertions;

// The severity bit is clear, so this code passes SUCCEEDED although it tells of a restriction. A
// check that looks only for success or failure cannot tell it from S_OK, which is why the tests
// compare the exact value.
constexpr HRESULT kReadOnly = 0x00040201;
// NaN compares false with every number, itself included, so a range test written as "too small or
// too large" lets it through. It is therefore tried separately from the infinities wherever a
// number is set.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The judging interface of a view editor: refuses the listed items.
inline constexpr IID IID_PageJudge = {0x7E570105, 0x1D00, 0x4E00, {0xA1, 0, 0, 0, 0, 0, 0, 0x05}};
// Both members are open to the tests: `refused` can be changed between calls on the same judge,
// while `asked` keeps growing until the test ends, so its size counts the questions of all calls
// together.
class PageJudge : public ZYNIDftViewEditorJudge {
  ZYN_INTERFACE(PageJudge, ZYNBaseUnknown)
 public:
  HRESULT ReservedOperation1() override { return E_NOTIMPL; }
  // The question is recorded before it is answered, so refused items are counted in `asked` as
  // well as allowed ones.
  HRESULT IsItemAllowed(ZYNUnicodeString& item) override {
    asked.push_back(item.ToUTF8());
    return refused.count(item.ToUTF8()) ? E_FAIL : S_OK;
  }
  std::set<std::string> refused;
  std::vector<std::string> asked;
};

// Gathers one field of each entry on a channel in journal order. Comparing the result with a
// vector therefore checks which events came, how many and in what order; an empty vector means
// none came.
std::vector<std::string> Field(const char* channel, const char* field) {
  std::vector<std::string> out;
  for (const sim::Entry& e : sim::Journal::Of(channel)) out.push_back(e[field]);
  return out;
}

// A front view of a sheet with everything its properties are read from: a
// make-up at scale 1 and angle 0 with its frame shown, the model's
// tolerances, the inherited and own locks (both off), a framing without
// polygon, the name "View A" and a dress-up holding an axis and a dimension.
class ViewProperties : public ::testing::Test {
 protected:
  ViewProperties() : drawing(NewDrawing("Drawing")) {
    sheet = AddSheet(*drawing, "Sheet.1");
    view = AddView(*sheet, "Front");
    makeUp = view->Add<MakeUpFacet>();
    tolerances = view->Add<TolerancesManagerFacet>();
    inherited = view->Add<InheritedViewLockFacet>();
    lock = view->Add<DrwLockFacet>();
    framing = view->Add<FramingDefinitionFacet>();
    name = &sim::naming::SetViewName(*view, "View ", "A", "");
    AddDressUpElement(*view, "Axis");
    AddDressUpElement(*view, "Dimension", true);
  }
  // Asks the object for the interface afresh on each call, with the front view as the default. As
  // the adapter is made once per object and kept, repeated calls reach the same one. An object
  // without these properties gives a null handle, so test the result when passing something new.
  ZYNIDrwViewEditProperties_var Props(Object* object = nullptr) const {
    return ZYNIDrwViewEditProperties_var(static_cast<ZYNBaseUnknown*>(object ? object : view));
  }
  // Two parts are needed: the editor names the interface to ask, and the view itself answers it.
  // With the first part alone the view has an editor but nobody to question, and it counts as
  // valid.
  PageJudge* AddJudge() {
    view->Add<ViewEditorFacet>()->judge = IID_PageJudge;
    return view->Add<PageJudge>();
  }
  // Looks the part up by name and reaches through to one of its facets. Neither step is checked
  // for null, so the part must exist among the name's members when this is called.
  template <class T>
  T* Member(const char* part) {
    return dynamic_cast<Object*>(name->GetMember(part).get())->Get<T>();
  }
  // The only counted reference in the fixture. The pointers below own nothing, so a facet removed
  // from the view must not be used through its pointer afterwards.
  sim::Ref<Object> drawing;
  Object* sheet;
  Object* view;
  MakeUpFacet* makeUp;
  TolerancesManagerFacet* tolerances;
  InheritedViewLockFacet* inherited;
  DrwLockFacet* lock;
  FramingDefinitionFacet* framing;
  ZYNViewNameData* name;
};

// ---- Registration and slot order ----

TEST_F(ViewProperties, ViewsAndDetailsAnswerThroughTheirOwnDataExtension) {
  Object* detail = AddDetail(*sheet, "Detail A");
  struct Row {
    Object* object;
    const char* className;
    const char* lateType;
  };
  // Both kinds go through the same checks, so the two adapters may differ only in class name and
  // late type.
  for (const Row& row :
       {Row{view, "ZYNEViewViewEditProperties", "View"}, Row{detail, "ZYNEDetailViewEditProperties", "DrwDetail"}}) {
    ZYNIDrwViewEditProperties_var props = Props(row.object);
    ASSERT_TRUE(props) << row.className;
    const ZYNMetaClass* meta = props->GetMetaObject();
    EXPECT_STREQ(meta->GetClassName(), row.className);
    EXPECT_EQ(meta->GetKind(), ZYNMetaKind_DataExtension);
    EXPECT_STREQ(meta->GetLateType(), row.lateType);
    EXPECT_STREQ(meta->GetFramework(), "Quarlin");
    EXPECT_EQ(meta->GetBase(),
              ZYNInterfaceMeta(ZYNIDrwViewEditProperties::InterfaceName(), ZYNIDrwViewEditProperties::ClassId()));
    // Made once per object and kept.
    EXPECT_EQ(Props(row.object).get(), props.get());
    // Both classes share this adapter, which is what makes the hook positions checked below hold
    // for views and details alike.
    EXPECT_TRUE(dynamic_cast<ZYNViewDrwEditPropertiesAdapt*>(props.get()));
  }
  // A sheet has no such extension, so the query yields a null handle instead of an adapter that
  // refuses everything.
  EXPECT_FALSE(Props(sheet));
}

using zyntest::Position;
// Exposes the hooks, which other libraries override by position.
class Hooks : public ZYNViewDrwEditPropertiesAdapt {
 public:
  using ZYNViewDrwEditPropertiesAdapt::DoBeforeAngle;
  using ZYNViewDrwEditPropertiesAdapt::DoPreIsValid;
  using ZYNViewDrwEditPropertiesAdapt::DoUpdateDressUp;
};

// Positions count from 1, so the nineteen operations take 1 to 19 and the first hook lands on 20.
// A virtual method added, removed or moved ahead of the hooks shifts them, and an override made by
// position would then land on another method.
TEST(ViewPropertiesSlots, HooksFollowTheNineteenOperationsOfTheInterface) {
  EXPECT_EQ(Position(&ZYNViewEditPropertiesAdapt::IsValid), 1);
  EXPECT_EQ(Position(&ZYNViewEditPropertiesAdapt::WithAttributesFrame), 9);
  EXPECT_EQ(Position(&ZYNViewEditPropertiesAdapt::SetLayoutableInfo), 19);
  EXPECT_EQ(Position(&Hooks::DoPreIsValid), 20);
  EXPECT_EQ(Position(&Hooks::DoBeforeAngle), 21);
  EXPECT_EQ(Position(&Hooks::DoUpdateDressUp), 22);
}

// ---- Validity ----

TEST_F(ViewProperties, ViewTypesZeroAndThirteenAndARefusedTabPageAreNotValid) {
  struct Row {
    const char* what;
    ZYNDrwViewType type;
    bool refuse;
    bool valid;
  } rows[] = {
      {"front view", ZYNDrwViewFront, false, true},
      {"type 0", 0, false, false},
      {"type 13", 13, false, false},
      {"refused tab page", ZYNDrwViewFront, true, false},
  };
  PageJudge* judge = AddJudge();
  for (const Row& row : rows) {
    view->Get<ViewFacet>()->viewType = row.type;
    // The same judge serves all rows, so a refusal left from an earlier row would spoil the next
    // one.
    judge->refused.clear();
    if (row.refuse) judge->refused.insert("FeatureTabPage");
    ZYNIDrwViewEditProperties_var props = Props();
    // Each of these three calls puts its own question to the judge. Only the first and last rows
    // get past the view type, which makes 2 x 3 = 6 questions in all.
    EXPECT_EQ(props->IsValid() != 0, row.valid) << row.what;
    EXPECT_EQ(props->WithAngleScaleRatioFrame() != 0, row.valid) << row.what;
    EXPECT_EQ(props->WithAttributesFrame() != 0, row.valid) << row.what;
  }
  // The judge is asked only once the view type passes.
  EXPECT_EQ(judge->asked.size(), 6u);
  EXPECT_EQ(judge->asked.front(), "FeatureTabPage");
}

TEST_F(ViewProperties, AnEditorThatCannotBeAskedLeavesTheViewValid) {
  ViewEditorFacet* editor = view->Add<ViewEditorFacet>();
  editor->judge = IID_PageJudge;  // the view does not answer it
  EXPECT_TRUE(Props()->IsValid());
  // Here the editor itself fails, whereas above it named a judge the view could not supply. Both
  // cases end as valid and without an assertion, so a missing judge is an ordinary situation.
  editor->answer = E_FAIL;
  EXPECT_TRUE(Props()->IsValid());
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(ViewProperties, AnInvalidViewOffersNothingButRefusesAScaleOutOfRangeFirst) {
  AddJudge()->refused.insert("FeatureTabPage");
  ZYNIDrwViewEditProperties_var props = Props();
  // The sevens are marks: they are values no call here would write, so finding them again at the
  // end shows that the refused reads left their outputs alone.
  double value = 7;
  unsigned char a = 7, b = 7;
  ZYNUnicodeString p, i, s;
  int info = 0;
  EXPECT_EQ(props->GetAngle(value), E_NOTIMPL);
  EXPECT_EQ(props->SetAngle(1.0), E_NOTIMPL);
  EXPECT_EQ(props->GetScale(value), E_NOTIMPL);
  EXPECT_EQ(props->SetScale(2.0), E_NOTIMPL);
  EXPECT_EQ(props->GetRatio(value), E_NOTIMPL);
  EXPECT_EQ(props->SetRatio(2.0), E_NOTIMPL);
  EXPECT_EQ(props->IsFrameVisible(a, b), E_NOTIMPL);
  EXPECT_EQ(props->SetFrameVisibility(0), E_NOTIMPL);
  EXPECT_EQ(props->IsLocked(a, b), E_NOTIMPL);
  EXPECT_EQ(props->SetLock(1), E_NOTIMPL);
  EXPECT_EQ(props->GetViewName(p, i, s, a), E_NOTIMPL);
  EXPECT_EQ(props->SetViewName(ZYNUnicodeString("X"), i, s), E_NOTIMPL);
  EXPECT_EQ(props->IsClippingActivated(a), E_NOTIMPL);
  EXPECT_EQ(props->SetClipping(1), E_NOTIMPL);
  EXPECT_EQ(props->GetLayoutableInfo(info), E_NOTIMPL);
  EXPECT_EQ(props->SetLayoutableInfo(1), E_NOTIMPL);
  EXPECT_EQ(value, 7);
  EXPECT_EQ(a, 7);
  // Compare with SetScale(2.0) above: a scale within the range gets as far as the validity check
  // and returns E_NOTIMPL, while 1e5 is stopped by the range before validity is looked at.
  EXPECT_EQ(props->SetScale(1e5), E_INVALIDARG);
  // None of these counters goes below zero, so a sum of 0 means that each of them is 0.
  EXPECT_EQ(makeUp->writes + lock->writes + framing->switches, 0);
  // Entry 4 is the whole name; entry 2, used further down, is the suffix.
  EXPECT_EQ(sim::naming::ViewNameParts(*view)[4], "View A");
}

// ---- Angle ----

TEST_F(ViewProperties, AngleReadIsReadOnlyWhenLockedOrDrivenByTheMakeUpOrTheLink) {
  makeUp->angle = 0.5;
  double angle = 0;
  EXPECT_EQ(Props()->GetAngle(angle), S_OK);
  EXPECT_EQ(angle, 0.5);

  // Only the inherited lock is set; the view's own lock stays off and plays no part in reading the
  // angle.
  inherited->locked = 1;
  angle = 0;
  EXPECT_EQ(Props()->GetAngle(angle), kReadOnly);
  EXPECT_EQ(angle, 0.5);  // written all the same
  inherited->locked = 0;

  // The lock is off again, so the read-only answer can only come from the make-up, whose code is
  // passed on.
  makeUp->readAnswer = kReadOnly;
  EXPECT_EQ(Props()->GetAngle(angle), kReadOnly);
  makeUp->readAnswer = S_OK;

  // A link fixes the orientation only when it ties the view to a reference.
  Object* reference = AddView(*sheet, "Reference");
  ViewPositioningLinkFacet* link = view->Add<ViewPositioningLinkFacet>();
  // The flag is set before the reference on purpose: the read stays S_OK with the flag alone, and
  // again at the end with the reference alone. Both together are needed to make the angle
  // read-only.
  link->orientationLinked = 1;
  EXPECT_EQ(Props()->GetAngle(angle), S_OK);
  link->reference = reference;
  EXPECT_EQ(Props()->GetAngle(angle), kReadOnly);
  link->orientationLinked = 0;
  EXPECT_EQ(Props()->GetAngle(angle), S_OK);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(ViewProperties, AFailedAngleReadStaysAFailureOnALockedView) {
  inherited->locked = 1;
  // The failure must win over the lock. Since the read-only code counts as success, returning it
  // here would lead a caller to use an angle that was never written.
  makeUp->readAnswer = E_FAIL;
  double angle = 3;
  EXPECT_EQ(Props()->GetAngle(angle), E_FAIL);
  double scale = 3;
  EXPECT_EQ(Props()->GetScale(scale), E_FAIL);
  EXPECT_EQ(angle, 3);
  EXPECT_EQ(scale, 3);
}

TEST_F(ViewProperties, AViewThePlatformMayNotTurnHasNoAngle) {
  // S_FALSE passes SUCCEEDED, yet it forbids the rotation, so the adapter has to look at the exact
  // answer and not just at success or failure.
  view->Add<ViewRotationFacet>()->answer = S_FALSE;
  double angle = 9;
  EXPECT_EQ(Props()->GetAngle(angle), E_NOTIMPL);
  EXPECT_EQ(Props()->SetAngle(1.0), E_NOTIMPL);
  EXPECT_EQ(angle, 9);
  EXPECT_EQ(makeUp->writes, 0);
  // Other properties are not concerned.
  double scale = 0;
  EXPECT_EQ(Props()->GetScale(scale), S_OK);
}

TEST_F(ViewProperties, SettingTheAngleBeyondTheToleranceWritesItAndUpdatesTheGeneratedElements) {
  tolerances->comparison = 0.01;
  makeUp->angle = 1.0;
  // The change is 0.005, within the tolerance of 0.01, so nothing is written and no element is
  // updated. The next value differs from 1.0 by 0.02 and goes through.
  EXPECT_EQ(Props()->SetAngle(1.005), S_FALSE);
  EXPECT_EQ(makeUp->writes, 0);
  EXPECT_EQ(sim::Journal::Count("element.update"), 0);

  EXPECT_EQ(Props()->SetAngle(1.02), S_OK);
  EXPECT_EQ(makeUp->angle, 1.02);
  EXPECT_EQ(Field("element.update", "object"), (std::vector<std::string>{"Axis"}));  // not the dimension

  // The make-up's answer is the operation's.
  makeUp->writeAnswer = kReadOnly;
  // The value differs from the current 1.02 by far more than the tolerance, so the call does reach
  // the make-up and the code seen here is the make-up's own.
  EXPECT_EQ(Props()->SetAngle(2.0), kReadOnly);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(ViewProperties, ANonFiniteAngleIsRefusedAndNothingWritten) {
  // The tolerance comparison cannot stop these values: an infinity is further from the current
  // angle than any tolerance, and a difference with NaN is NaN, which compares false either way.
  // They need a check of their own.
  for (double angle : {kNaN, kInf, -kInf}) {
    EXPECT_EQ(Props()->SetAngle(angle), E_INVALIDARG) << angle;
  }
  EXPECT_EQ(makeUp->writes, 0);
  EXPECT_EQ(makeUp->angle, 0.0);
  EXPECT_EQ(sim::Journal::Count("element.update"), 0);
}

TEST_F(ViewProperties, SettingTheAngleNeedsTheMakeUpAndTheTolerances) {
  // With everything else in place, the lock alone refuses the change, and it does so without an
  // assertion.
  inherited->locked = 1;
  EXPECT_EQ(Props()->SetAngle(1.0), kReadOnly);
  inherited->locked = 0;

  // A make-up that is there but cannot be read raises a false assertion; one that is missing
  // raises a null-handler assertion. The two counters below keep these cases apart.
  makeUp->readAnswer = E_FAIL;
  EXPECT_EQ(Props()->SetAngle(1.0), E_UNEXPECTED);
  EXPECT_EQ(FalseAssertions(), 1);
  makeUp->readAnswer = S_OK;

  view->Remove(IID_ZYNIDibTolerancesManager);
  EXPECT_EQ(Props()->SetAngle(1.0), E_UNEXPECTED);
  EXPECT_EQ(NullHandlerAssertions(), 1);
  EXPECT_EQ(makeUp->writes, 0);
  view->Remove(IID_ZYNIDibViewMakeUp);
  double angle = 0;
  EXPECT_EQ(Props()->SetAngle(1.0), E_UNEXPECTED);
  EXPECT_EQ(Props()->GetAngle(angle), E_UNEXPECTED);
  // One for the missing tolerances, then one each for SetAngle and GetAngle without the make-up.
  // SetAngle lacks both facets by then but still adds only one, because it stops at the first that
  // is missing.
  EXPECT_EQ(NullHandlerAssertions(), 3);
}

// ---- Scale ----

TEST_F(ViewProperties, ScalesOutsideTheModelRangeOrNotFiniteAreRefusedBeforeAnythingElse) {
  tolerances->smallestScale = 0.01;
  tolerances->largestScale = 100;
  inherited->locked = 1;  // the range comes before the lock
  // 0.009 and 100.5 lie just outside the limits of 0.01 and 100, so they catch a comparison that
  // is too loose, while zero and the negative value fall under the lower limit.
  for (double scale : {0.0, -1.0, 0.009, 100.5, 1e300, kNaN, kInf, -kInf}) {
    EXPECT_EQ(Props()->SetScale(scale), E_INVALIDARG) << scale;
  }
  EXPECT_EQ(makeUp->writes, 0);
  EXPECT_EQ(makeUp->scale, 1.0);
  // The bounds themselves are allowed.
  inherited->locked = 0;
  EXPECT_EQ(Props()->SetScale(0.01), S_OK);
  EXPECT_EQ(Props()->SetScale(100), S_OK);
  EXPECT_EQ(makeUp->scale, 100);
}

TEST_F(ViewProperties, SettingTheScaleComparesWithTheCurrentOneAndUpdatesTheGeneratedElements) {
  tolerances->comparison = 0.001;
  // The current scale is 1.0, so the change is 0.0005, within the tolerance of 0.001, and counts
  // as none.
  EXPECT_EQ(Props()->SetScale(1.0005), S_FALSE);
  EXPECT_EQ(makeUp->writes, 0);
  EXPECT_EQ(Props()->SetScale(2.0), S_OK);
  EXPECT_EQ(makeUp->scale, 2.0);
  // A single entry shows that the attempt answered with S_FALSE updated nothing, and that the
  // dimension was left out again.
  EXPECT_EQ(Field("element.update", "object"), (std::vector<std::string>{"Axis"}));

  double scale = 0;
  EXPECT_EQ(Props()->GetScale(scale), S_OK);
  EXPECT_EQ(scale, 2.0);
  inherited->locked = 1;
  EXPECT_EQ(Props()->GetScale(scale), kReadOnly);
  EXPECT_EQ(Props()->SetScale(3.0), kReadOnly);
  inherited->locked = 0;
  makeUp->readAnswer = kReadOnly;
  EXPECT_EQ(Props()->GetScale(scale), kReadOnly);
  EXPECT_EQ(makeUp->scale, 2.0);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(ViewProperties, SettingTheScaleNeedsTheTolerancesFirstThenTheMakeUp) {
  // The scale of 2.0 passes the range first, so what fails here is the reading of the current
  // scale that it has to be compared with.
  makeUp->readAnswer = E_FAIL;
  EXPECT_EQ(Props()->SetScale(2.0), E_UNEXPECTED);
  EXPECT_EQ(FalseAssertions(), 1);
  EXPECT_EQ(makeUp->writes, 0);
  view->Remove(IID_ZYNIDibViewMakeUp);
  EXPECT_EQ(Props()->SetScale(2.0), E_UNEXPECTED);
  EXPECT_EQ(NullHandlerAssertions(), 1);
  view->Remove(IID_ZYNIDibTolerancesManager);
  // With tolerances this value would give E_INVALIDARG. Both facets are gone now, yet only one
  // assertion is added: the tolerances are looked for first and the call ends there.
  EXPECT_EQ(Props()->SetScale(kNaN), E_UNEXPECTED);  // nothing to judge the value by
  EXPECT_EQ(NullHandlerAssertions(), 2);
}

TEST_F(ViewProperties, DressUpUpdateSkipsDimensionsAndNullEntriesAndReportsANullView) {
  // The null entry goes in between the fixture's elements and "Thread". Finding "Thread" among the
  // updates proves that the walk passes over the null entry instead of ending at it.
  view->Get<ViewFacet>()->dressUp->Get<DressUpFacet>()->elements.emplace_back();
  AddDressUpElement(*view, "Thread");
  ZYNIView_var handle(static_cast<ZYNBaseUnknown*>(view));
  // UpdateDressUp belongs to the adapter and not to the interface, hence the cast before it can be
  // called directly.
  auto* adapter = dynamic_cast<ZYNViewDrwEditPropertiesAdapt*>(Props().get());
  ASSERT_NE(adapter, nullptr);
  adapter->UpdateDressUp(handle);
  EXPECT_EQ(Field("element.update", "object"), (std::vector<std::string>{"Axis", "Thread"}));
  ZYNIView_var none;
  adapter->UpdateDressUp(none);
  EXPECT_EQ(NullHandlerAssertions(), 1);
  // A view without dress-up: the change is kept, the missing dress-up told.
  view->Get<ViewFacet>()->dressUp = sim::Ref<Object>();
  // The update comes after the write, so a missing dress-up cannot undo the new scale: the call
  // still answers S_OK and only the assertion tells of it.
  EXPECT_EQ(Props()->SetScale(4.0), S_OK);
  EXPECT_EQ(makeUp->scale, 4.0);
  EXPECT_EQ(NullHandlerAssertions(), 2);
}

TEST_F(ViewProperties, AnObjectOfTheViewTypeThatIsNotAViewIsValidAndHasNoDressUp) {
  // The type name "View" alone is enough to get the adapter. No drawing holds this object, so the
  // counted reference has to keep it alive for the whole test.
  sim::Ref<Object> bare = Object::Make("View");
  auto* bareMakeUp = bare->Add<MakeUpFacet>();
  bare->Add<TolerancesManagerFacet>();
  bare->Add<InheritedViewLockFacet>();
  ZYNIDrwViewEditProperties_var props = Props(bare.get());
  ASSERT_TRUE(props);
  EXPECT_TRUE(props->IsValid());
  EXPECT_EQ(props->SetScale(2.0), S_OK);
  EXPECT_EQ(props->SetAngle(0.5), S_OK);
  EXPECT_EQ(bareMakeUp->writes, 2);
  EXPECT_EQ(sim::Journal::Count("element.update"), 0);
  // This differs from a view whose dress-up is missing: an object that is no view at all skips the
  // update silently.
  EXPECT_TRUE(zyntest::Assertions().empty());
}

// ---- Frame and lock ----

TEST_F(ViewProperties, FrameVisibilityChangesEvenOnALockedViewAndIsAnnounced) {
  inherited->locked = 1;
  // Both locks are on, so neither the inherited nor the own one holds back the frame.
  lock->locked = true;
  unsigned char visible = 7, flag = 7;
  EXPECT_EQ(Props()->IsFrameVisible(visible, flag), S_OK);
  EXPECT_EQ(visible, 1);
  EXPECT_EQ(flag, 1);
  // The frame is already shown, so the call is no change and raises no event; only the real switch
  // below is announced.
  EXPECT_EQ(Props()->SetFrameVisibility(1), S_FALSE);
  EXPECT_EQ(sim::Journal::Count("visu.dib.modifyViewFrameStatus"), 0);
  EXPECT_EQ(Props()->SetFrameVisibility(0), S_OK);
  EXPECT_EQ(makeUp->frameVisible, 0);
  EXPECT_EQ(Field("visu.dib.modifyViewFrameStatus", "object"), (std::vector<std::string>{"Front"}));

  // A make-up that cannot tell counts as showing its frame.
  makeUp->frameVisible = 0;
  makeUp->readAnswer = E_FAIL;
  // The stored state is 0, but it cannot be read and is taken as 1. Asking for 1 is therefore no
  // change, while asking for 0 is one and is written, although 0 was already stored.
  EXPECT_EQ(Props()->SetFrameVisibility(1), S_FALSE);
  EXPECT_EQ(Props()->SetFrameVisibility(0), S_OK);
  EXPECT_EQ(Props()->IsFrameVisible(visible, flag), E_FAIL);
  view->Remove(IID_ZYNIDibViewMakeUp);
  EXPECT_EQ(Props()->IsFrameVisible(visible, flag), E_UNEXPECTED);
  EXPECT_EQ(NullHandlerAssertions(), 1);
}

TEST_F(ViewProperties, LockReadsTheInheritedStateAndWritesTheViewsOwn) {
  // The own lock is still off, so the 1 read back can only come from the inherited one.
  inherited->locked = 1;
  unsigned char locked = 7, flag = 7;
  EXPECT_EQ(Props()->IsLocked(locked, flag), S_OK);
  EXPECT_EQ(locked, 1);
  EXPECT_EQ(flag, 1);

  // The own lock is off: locking is a change, even on an inherited lock.
  EXPECT_EQ(Props()->SetLock(0), S_FALSE);
  EXPECT_EQ(Props()->SetLock(1), S_OK);
  EXPECT_TRUE(lock->locked);
  EXPECT_EQ(Props()->SetLock(1), S_FALSE);
  EXPECT_EQ(Props()->SetLock(0), S_OK);
  EXPECT_FALSE(lock->locked);
  // Four SetLock calls were made but only two changed the state, so the tree is redrawn twice,
  // once for locking and once for unlocking.
  EXPECT_EQ(Field("featureTree.redrawToLeaf", "object"), (std::vector<std::string>{"Front", "Front"}));

  lock->answer = E_FAIL;
  // The own lock must be read to know whether this is a change. When that fails nothing is
  // written, and the count of writes stays at the two from above.
  EXPECT_EQ(Props()->SetLock(1), E_UNEXPECTED);
  EXPECT_EQ(FalseAssertions(), 1);
  EXPECT_EQ(lock->writes, 2);
  view->Remove(IID_ZYNIDrwLock);
  EXPECT_EQ(Props()->SetLock(1), E_UNEXPECTED);
  view->Remove(IID_ZYNIDftInheritedViewLock);
  EXPECT_EQ(Props()->IsLocked(locked, flag), E_UNEXPECTED);
  EXPECT_EQ(NullHandlerAssertions(), 2);
}

// ---- Name ----

class ViewName : public ViewProperties {
 protected:
  // The current editor shows the drawing; the view builds its path below it.
  void ShowInEditor() {
    // The correction of names works only with all of this in place. Without an editor, or when the
    // view cannot build its path, the name is written just as given, as a later test shows.
    ZYNFrmEditor* editor = sim::frame::NewCurrentEditor();
    editor->GetUIActiveObject() = PathOf({drawing.get(), sheet});
    view->Add<BuildPathFacet>();
    sim::settings::SetInt("DraftingOptions", "ViewNameUnicitySetting", 1);
  }
  // The returned pointer holds no reference, so it is good only while the name keeps its formula.
  // It is null if the member is not a text relation.
  ZYNCkeTextRelation* Formula() {
    return dynamic_cast<ZYNCkeTextRelation*>(ZYNICkeRelation_var(name->GetMember("Formula").get()).get());
  }
};

TEST_F(ViewName, TheThreePartsAreReadFromTheNameParameters) {
  // The blanks belong to the parts themselves: they are joined without a separator, so "Section "
  // + "B" + " (1:2)" gives "Section B (1:2)".
  sim::naming::SetViewName(*view, "Section ", "B", " (1:2)");
  ZYNUnicodeString prefix, ident, suffix;
  unsigned char flag = 0;
  EXPECT_EQ(Props()->GetViewName(prefix, ident, suffix, flag), S_OK);
  EXPECT_EQ(prefix.ToUTF8(), "Section ");
  EXPECT_EQ(ident.ToUTF8(), "B");
  EXPECT_EQ(suffix.ToUTF8(), " (1:2)");
  EXPECT_EQ(flag, 1);
  inherited->locked = 1;
  EXPECT_EQ(Props()->GetViewName(prefix, ident, suffix, flag), kReadOnly);
  EXPECT_EQ(Props()->SetViewName(ZYNUnicodeString("Cut "), ident, suffix), kReadOnly);
  EXPECT_EQ(sim::naming::ViewNameParts(*view)[4], "Section B (1:2)");
}

TEST_F(ViewName, ChangingOnlyTheSuffixRunsTheCorrectionAndReactivatesTheFormula) {
  ShowInEditor();
  Object* other = AddView(*sheet, "Other");
  // The parts are split as "View ", "A" and "X", so the full name is "View AX", the very name the
  // front view asks for below.
  sim::naming::SetViewName(*other, "View ", "A", "X");
  // Switched off beforehand, since otherwise the test could not tell a formula switched on again
  // from one never touched.
  Formula()->activated = ZYNCke::False;
  EXPECT_EQ(Props()->SetViewName(ZYNUnicodeString("View "), ZYNUnicodeString("A"), ZYNUnicodeString("X")), S_OK);
  // "View AX" is taken: the correction indexed the new suffix.
  EXPECT_EQ(sim::naming::ViewNameParts(*view)[2], "X.1");
  EXPECT_EQ(sim::Journal::Count("notify"), 1);
  EXPECT_EQ(Formula()->activated, ZYNCke::True);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(ViewName, TheCurrentPartsChangeNothing) {
  ShowInEditor();
  // The three parts are compared with the current ones first. When all are equal the call ends
  // there, so the formula stays off and no correction runs.
  Formula()->activated = ZYNCke::False;
  EXPECT_EQ(Props()->SetViewName(ZYNUnicodeString("View "), ZYNUnicodeString("A"), ZYNUnicodeString("")), S_FALSE);
  EXPECT_EQ(Formula()->activated, ZYNCke::False);
  EXPECT_EQ(sim::Journal::Count("notify"), 0);
}

TEST_F(ViewName, WithoutEditorTheNameIsWrittenUncorrected) {
  // "View B" is already taken on this sheet, so the front view ends up with a duplicate name,
  // which would be indexed if an editor were open.
  Object* other = AddView(*sheet, "Other");
  sim::naming::SetViewName(*other, "View ", "B", "");
  EXPECT_EQ(Props()->SetViewName(ZYNUnicodeString("View "), ZYNUnicodeString("B"), ZYNUnicodeString("")), S_OK);
  EXPECT_EQ(sim::naming::ViewNameParts(*view)[4], "View B");
  // A path that cannot be built is told and the name stays written.
  ShowInEditor();
  view->Remove(IID_ZYNIBuildPath);
  EXPECT_EQ(Props()->SetViewName(ZYNUnicodeString("Cut "), ZYNUnicodeString("B"), ZYNUnicodeString("")), S_OK);
  EXPECT_EQ(sim::naming::ViewNameParts(*view)[4], "Cut B");
  EXPECT_EQ(FalseAssertions(), 1);
}

TEST_F(ViewName, AMissingParameterOrValueWritesNothing) {
  // The suffix is the last of the three parts, yet the prefix and ident stay as they were. All
  // three values must be at hand before the first is written, or a late failure would leave a
  // half-changed name.
  Member<ZYNCkeTextParm>("Suffix")->withValue = false;
  EXPECT_EQ(Props()->SetViewName(ZYNUnicodeString("Cut "), ZYNUnicodeString("C"), ZYNUnicodeString("S")), E_UNEXPECTED);
  EXPECT_EQ(sim::naming::ViewNameParts(*view)[4], "View A");
  EXPECT_EQ(NullHandlerAssertions(), 1);
  EXPECT_EQ(FalseAssertions(), 1);

  // Reading stops at the missing value; the parts before it are written.
  ZYNUnicodeString prefix, ident, suffix("untouched");
  unsigned char flag = 0;
  // Unlike the setter, reading fills the outputs one after the other. After a failure the caller
  // may hold new and old texts together and should use none of them.
  EXPECT_EQ(Props()->GetViewName(prefix, ident, suffix, flag), E_UNEXPECTED);
  EXPECT_EQ(prefix.ToUTF8(), "View ");
  EXPECT_EQ(ident.ToUTF8(), "A");
  EXPECT_EQ(suffix.ToUTF8(), "untouched");

  name->members.erase(name->members.begin() + 1);  // no "Ident"
  EXPECT_EQ(Props()->SetViewName(ZYNUnicodeString("Cut "), ZYNUnicodeString("C"), ZYNUnicodeString("")), E_UNEXPECTED);
  EXPECT_EQ(Member<ZYNCkeTextParm>("Prefix")->value.ToUTF8(), "View ");
}

TEST_F(ViewName, AViewWithoutNameOwnerHasNoName) {
  view->Remove(IID_ZYNIViewNameOwner);
  ZYNUnicodeString prefix, ident, suffix;
  unsigned char flag = 0;
  EXPECT_EQ(Props()->GetViewName(prefix, ident, suffix, flag), E_NOTIMPL);
  EXPECT_EQ(Props()->SetViewName(prefix, ident, suffix), E_NOTIMPL);
  // One for the read and one for the write. An invalid view gives the same E_NOTIMPL, so the code
  // alone does not tell the two cases apart.
  EXPECT_EQ(FalseAssertions(), 2);
}

// ---- Details ----

class DetailProperties : public ViewProperties {
 protected:
  // The base constructor has run by now, so the sheet exists. No lock, framing or name data is
  // added to the detail, only what its scale and alias need.
  DetailProperties() {
    detail = AddDetail(*sheet, "Detail A");
    sim::knowledge::SetAlias(*detail, "Detail A");
    detail->Add<MakeUpFacet>();
    detail->Add<TolerancesManagerFacet>();
  }
  Object* detail;
};

TEST_F(DetailProperties, ADetailHasNoAngleNoLockAndItsAliasAsPrefix) {
  ZYNIDrwViewEditProperties_var props = Props(detail);
  double angle = 5;
  EXPECT_EQ(props->GetAngle(angle), E_NOTIMPL);
  EXPECT_EQ(props->SetAngle(1.0), E_NOTIMPL);
  unsigned char locked = 7, flag = 7;
  // This is not an error: S_FALSE comes with both outputs written, so the caller can rely on the 0
  // for the lock.
  EXPECT_EQ(props->IsLocked(locked, flag), S_FALSE);
  EXPECT_EQ(locked, 0);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(props->SetLock(1), E_NOTIMPL);

  // Ident and suffix are filled beforehand to show that a detail leaves them alone. Callers should
  // clear them first if they mean to show all three texts.
  ZYNUnicodeString prefix, ident("i"), suffix("s");
  flag = 7;
  EXPECT_EQ(props->GetViewName(prefix, ident, suffix, flag), S_OK);
  EXPECT_EQ(prefix.ToUTF8(), "Detail A");
  EXPECT_EQ(ident.ToUTF8(), "i");
  EXPECT_EQ(suffix.ToUTF8(), "s");
  EXPECT_EQ(flag, 0);

  // The scale goes through the drafting rules, never locked.
  EXPECT_EQ(props->SetScale(2.0), S_OK);
  EXPECT_EQ(detail->Get<MakeUpFacet>()->scale, 2.0);
  // `locked` serves only as a place for the output here; a detail has no clipping to report.
  EXPECT_EQ(props->IsClippingActivated(locked), E_NOTIMPL);
}

TEST_F(DetailProperties, ADetailIsRenamedThroughItsAliasFromTheFirstTextOnly) {
  ZYNIDrwViewEditProperties_var props = Props(detail);
  ZYNUnicodeString ignored("ignored");
  // The text is compared with the current alias, and an equal one ends the call as no change.
  EXPECT_EQ(props->SetViewName(ZYNUnicodeString("Detail A"), ignored, ignored), S_FALSE);
  EXPECT_EQ(props->SetViewName(ZYNUnicodeString("Detail B"), ignored, ignored), S_OK);
  EXPECT_EQ(ZYNIAlias_var(static_cast<ZYNBaseUnknown*>(detail))->GetAlias().ToUTF8(), "Detail B");
  // A refused name is told to the user by the renaming and changes nothing.
  EXPECT_EQ(props->SetViewName(ZYNUnicodeString(""), ignored, ignored), S_OK);
  // As a refused name also answers S_OK, that code does not prove the detail was renamed. Read the
  // alias back to know.
  EXPECT_EQ(sim::Journal::Count("notify"), 1);
  EXPECT_EQ(ZYNIAlias_var(static_cast<ZYNBaseUnknown*>(detail))->GetAlias().ToUTF8(), "Detail B");
  // The infrastructure stopping the renaming is a failure.
  sim::naming::SetRenameCheck("Detail C", E_FAIL);
  EXPECT_EQ(props->SetViewName(ZYNUnicodeString("Detail C"), ignored, ignored), E_UNEXPECTED);
  EXPECT_EQ(FalseAssertions(), 1);

  detail->Remove(IID_ZYNIAlias);
  unsigned char flag = 0;
  EXPECT_EQ(props->GetViewName(ignored, ignored, ignored, flag), E_UNEXPECTED);
  EXPECT_EQ(props->SetViewName(ZYNUnicodeString("Detail D"), ignored, ignored), E_UNEXPECTED);
  EXPECT_EQ(NullHandlerAssertions(), 2);
}

// ---- Clipping ----

class ViewClipping : public ViewProperties {
 protected:
  // The corner order is part of the expectation, since polygons are compared point by point:
  // low-left first, then up, across and down.
  std::vector<ZYNMathPoint2D> Square(double low, double high) {
    return {ZYNMathPoint2D(low, low), ZYNMathPoint2D(low, high), ZYNMathPoint2D(high, high), ZYNMathPoint2D(high, low)};
  }
};

TEST_F(ViewClipping, SwitchingOnFramesTheVisualBoundsInsetByATwentieth) {
  struct Row {
    const char* what;
    bool hidden;
    bool frame;
    std::vector<ZYNMathPoint2D> polygon;
  };
  // The box below runs from 0 to 40 in x and from 20 to 60 in y. A twentieth of each side of 40 is
  // 2, which gives 2 to 38 and 22 to 58. The frame row is 200 wide, so 10 comes off each side,
  // leaving -90 to 90. With nothing shown, -45 to 45 is a square of side 100 about the origin,
  // less 5 on each side.
  const std::vector<ZYNMathPoint2D> content = {ZYNMathPoint2D(2, 22), ZYNMathPoint2D(2, 58), ZYNMathPoint2D(38, 58),
                                               ZYNMathPoint2D(38, 22)};
  const Row rows[] = {
      {"shown content", false, false, content},
      {"content and frame", false, true, Square(-90, 90)},
      {"nothing shown", true, false, Square(-45, 45)},
  };
  for (const Row& row : rows) {
    // Each row compares the full list of its own events, so those of the row before must go first.
    sim::Journal::Clear();
    Object* v = AddView(*sheet, row.what);
    auto* f = v->Add<FramingDefinitionFacet>();
    v->Add<InheritedViewLockFacet>();
    AddElement(*v, "Content", ZYN2DBoundingBox(0, 40, 20, 60), row.hidden);
    if (row.frame) v->Add<VisuExtentFacet>()->box = ZYN2DBoundingBox(-100, 100, -100, 100);
    EXPECT_EQ(Props(v)->SetClipping(1), S_OK) << row.what;
    EXPECT_EQ(f->polygon, row.polygon) << row.what;
    EXPECT_EQ(f->active, 1) << row.what;
    // Kind "1" goes with defining the polygon and "0" with the switch. The order matters: the
    // polygon has to be there before the framing becomes active.
    EXPECT_EQ(Field("visu.modifyFramingDefinition", "kind"), (std::vector<std::string>{"1", "0"})) << row.what;
  }
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(ViewClipping, AnExistingFramingIsOnlySwitched) {
  // Set directly on the facet, so it does not count as a write and any later write would show.
  framing->polygon = Square(0, 1);
  EXPECT_EQ(Props()->SetClipping(1), S_OK);
  EXPECT_EQ(framing->polygonWrites, 0);
  EXPECT_EQ(Props()->SetClipping(1), S_FALSE);
  unsigned char on = 0;
  EXPECT_EQ(Props()->IsClippingActivated(on), S_OK);
  EXPECT_EQ(on, 1);
  EXPECT_EQ(Props()->SetClipping(0), S_OK);
  EXPECT_EQ(framing->active, 0);
  EXPECT_EQ(Props()->SetClipping(0), S_FALSE);
  // Only the two real switches are announced. There is no "1" because the polygon was kept, and it
  // also outlives switching off, so clipping can return to the same area.
  EXPECT_EQ(Field("visu.modifyFramingDefinition", "kind"), (std::vector<std::string>{"0", "0"}));
  EXPECT_EQ(framing->polygon, Square(0, 1));
}

TEST_F(ViewClipping, WithoutBoundsOrPolygonTheFramingStaysOff) {
  // No content to walk: the bounds cannot be computed.
  EXPECT_EQ(Props()->SetClipping(1), E_UNEXPECTED);
  EXPECT_EQ(framing->active, 0);
  EXPECT_EQ(framing->switches, 0);
  EXPECT_EQ(FalseAssertions(), 1);

  // With content the bounds can be computed, so this second attempt gets further and fails only
  // when the polygon is written.
  AddElement(*view, "Content", ZYN2DBoundingBox(0, 10, 0, 10));
  framing->polygonAnswer = E_FAIL;
  EXPECT_EQ(Props()->SetClipping(1), E_UNEXPECTED);
  EXPECT_EQ(framing->active, 0);
  EXPECT_EQ(FalseAssertions(), 2);
  EXPECT_EQ(sim::Journal::Count("visu.modifyFramingDefinition"), 0);

  // Switching off needs no polygon.
  framing->active = 1;
  EXPECT_EQ(Props()->SetClipping(0), S_OK);
  EXPECT_EQ(framing->active, 0);
}

TEST_F(ViewClipping, AFramingStateThatCannotBeReadIsDefinedAgain) {
  AddElement(*view, "Content", ZYN2DBoundingBox(0, 20, 0, 40));
  // The view does have a polygon, but as the state cannot be read it is treated as having none and
  // is replaced. The box of 20 by 40 is inset by 1 in x and 2 in y, giving 1 to 19 and 2 to 38.
  framing->polygon = Square(0, 1);
  framing->stateAnswer = E_FAIL;
  EXPECT_EQ(Props()->SetClipping(1), S_OK);
  EXPECT_EQ(framing->polygon, (std::vector<ZYNMathPoint2D>{ZYNMathPoint2D(1, 2), ZYNMathPoint2D(1, 38),
                                                           ZYNMathPoint2D(19, 38), ZYNMathPoint2D(19, 2)}));
  EXPECT_EQ(framing->active, 1);
  unsigned char on = 7;
  EXPECT_EQ(Props()->IsClippingActivated(on), S_OK);
  EXPECT_EQ(on, 0);  // unread: off
}

TEST_F(ViewClipping, ALockedViewOrOneWithoutFramingIsNotClipped) {
  inherited->locked = 1;
  unsigned char on = 7;
  EXPECT_EQ(Props()->IsClippingActivated(on), kReadOnly);
  // The output is written on a locked view too, so the 7 does not survive the read-only answer.
  EXPECT_EQ(on, 0);
  EXPECT_EQ(Props()->SetClipping(1), kReadOnly);
  EXPECT_EQ(framing->switches, 0);
  inherited->locked = 0;
  view->Remove(IID_ZYNIDftFramingDefinition);
  EXPECT_EQ(Props()->IsClippingActivated(on), E_UNEXPECTED);
  EXPECT_EQ(Props()->SetClipping(1), E_UNEXPECTED);
  // A missing framing is told through the pointer assertion and not through the null-handler one
  // used for the make-up and the locks, so the other counter would stay at 0 here.
  EXPECT_EQ(PointerAssertions(), 2);
}

}  // namespace

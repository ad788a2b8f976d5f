// Editability of an element or its view, and the plane of a view's sketch.
#include <gtest/gtest.h>

#include "SimDraftingSettings.h"

#include <initializer_list>
#include <string>

#include "SimDrafting.h"
#include "SimDraftingAvailability.h"
#include "SimJournal.h"
#include "SimPLM.h"
#include "SimSettings.h"
#include "ZYNDbcViewEditability.h"
#include "ZynTest.h"

namespace {

using sim::Object;
using sim::Ref;

// Objects are added in list order, so the last one listed is the leaf. The tests on the nearest
// owner depend on callers listing the root first.
Ref<ZYNPathElement> PathOf(std::initializer_list<ZYNBaseUnknown*> objects) {
  auto path = Ref<ZYNPathElement>::Adopt(new ZYNPathElement());
  for (ZYNBaseUnknown* o : objects) path->AddChildElement(o);
  return path;
}

HRESULT IsEditable(const Ref<ZYNPathElement>& path) { return ZYNDbcViewEditability::IsEditable(path.get()); }

// A drawing with one sheet and one view of the given type.
struct Document {
  // The default type 1 takes the ordinary route, where an inherited lock decides. Type 0 is the
  // background view, which reads a setting instead once a lock interface is found.
  explicit Document(ZYNDrwViewType type = 1, const std::string& viewLateType = "View")
      : drawing(sim::drafting::NewDrawing()),
        sheet(sim::drafting::AddSheet(*drawing, "Sheet.1")),
        view(sim::drafting::AddView(*sheet, "Front view", type, viewLateType)) {}
  Ref<ZYNPathElement> PathToView() const { return PathOf({drawing.get(), sheet, view}); }
  // Members are initialised in declaration order, and each initialiser dereferences the one before
  // it, so the drawing must stay ahead of the sheet and the sheet ahead of the view. Only the
  // drawing is held by a Ref; the other two are plain pointers, to be used while the Document
  // lives.
  Ref<Object> drawing;
  Object* sheet;
  Object* view;
};

TEST(ViewEditability, NullPathAndPathsWithoutOwnerAreUnexpected) {
  EXPECT_EQ(ZYNDbcViewEditability::IsEditable(nullptr), E_UNEXPECTED);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);

  Ref<Object> bare = Object::Make("Anything");
  EXPECT_EQ(IsEditable(PathOf({bare.get()})), E_UNEXPECTED);
  EXPECT_EQ(IsEditable(PathOf({})), E_UNEXPECTED);
  // The counter runs on through the test: one assertion from the null path, then one each from the
  // path whose object offers no owner and from the empty path, 1 + 2 = 3.
  EXPECT_EQ(zyntest::PointerAssertions(), 3);
  // With no owner found, the call ends before the editability service is asked at all.
  EXPECT_EQ(sim::Journal::Count("plm.editability"), 0);
}

TEST(ViewEditability, TheDocumentObjectNearestToTheLeafIsAskedForWithUsage2) {
  Document doc;
  EXPECT_EQ(IsEditable(doc.PathToView()), S_OK);
  auto calls = sim::Journal::Of("plm.editability");
  // Three objects lie on the path, yet just one request is made. ASSERT stops the test here, as
  // indexing calls[0] would be invalid on an empty journal.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0]["usage"], "2");
  EXPECT_EQ(calls[0]["count"], "1");

  // The sheet's answer does not matter when the view is the nearest owner.
  sim::plm::SetReadOnly(*doc.sheet);
  EXPECT_EQ(IsEditable(doc.PathToView()), S_OK);
  // With the view left off the path the sheet becomes the nearest owner, so its read-only mark now
  // counts. This also shows that the mark was in effect during the S_OK check before it.
  EXPECT_EQ(IsEditable(PathOf({doc.drawing.get(), doc.sheet})), S_FALSE);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

// The service's answer for the owner decides, not merely its success.
struct OwnerAnswerCase {
  const char* name;
  bool readOnly;
  // S_OK stands for no injected failure; another value is what the simulated service is told to
  // fail with.
  HRESULT serviceFailure;
  // The service call itself succeeds but hands back no answer for the owner, which must count as
  // not editable.
  bool answersOmitted;
  HRESULT expected;
};

class OwnerAnswer : public ::testing::TestWithParam<OwnerAnswerCase> {};

TEST_P(OwnerAnswer, DecidesTheEditability) {
  const OwnerAnswerCase& c = GetParam();
  Document doc;
  if (c.readOnly) sim::plm::SetReadOnly(*doc.view);
  sim::plm::SetEditabilityFailure(c.serviceFailure);
  sim::plm::SetEditabilityAnswersOmitted(c.answersOmitted);
  // A service failure is reported as S_FALSE, not passed on as E_FAIL, and raises no assertion.
  // E_UNEXPECTED is kept for paths on which no owner can be found.
  EXPECT_EQ(IsEditable(doc.PathToView()), c.expected);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

// The last argument builds the test names from the name field, so names must be unique within the
// suite and hold only letters, digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(ViewEditability, OwnerAnswer,
                         ::testing::Values(OwnerAnswerCase{"Editable", false, S_OK, false, S_OK},
                                           OwnerAnswerCase{"ReadOnly", true, S_OK, false, S_FALSE},
                                           OwnerAnswerCase{"ServiceFails", false, E_FAIL, false, S_FALSE},
                                           OwnerAnswerCase{"ReadOnlyAndServiceFails", true, E_FAIL, false, S_FALSE},
                                           OwnerAnswerCase{"NoAnswerGiven", false, S_OK, true, S_FALSE}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ViewEditability, AFailureForTheOwnerAloneMakesItNotEditable) {
  Document doc;
  // The failure sits on the view's own answer while the service as a whole is left working, so the
  // result for the single object has to be checked too.
  doc.view->Add<sim::plm::EditabilityFacet>()->answer = E_FAIL;
  EXPECT_EQ(IsEditable(doc.PathToView()), S_FALSE);
}

// A view without a document object of its own: the owner comes from its
// product-data navigation interface.
enum class Nav { Instance, Reference, RepInstance, RepReference };
struct NavCase {
  const char* name;
  Nav nav;
};

// Build must run before the view is put in a path, because the view member is empty until then.
class ProductDataView : public ::testing::TestWithParam<NavCase> {
 protected:
  // A view answering ZYNIDibView and one navigation interface; gives the
  // object the navigation stands for.
  Object* Build(Nav nav) {
    view = Object::Make("View");
    view->Add<sim::drafting::DibViewFacet>();
    switch (nav) {
      // In the two instance cases the view only points to a separate reference object, and that
      // object is the expected owner.
      case Nav::Instance:
        target = Object::Make("PLMReference");
        target->Add<sim::plm::NavReferenceFacet>();
        view->Add<sim::plm::NavInstanceFacet>()->reference = target.get();
        return target.get();
      case Nav::RepInstance:
        target = Object::Make("PLMRepReference");
        target->Add<sim::plm::NavRepReferenceFacet>();
        view->Add<sim::plm::NavRepInstanceFacet>()->repReference = target.get();
        return target.get();
      // In the two reference cases the view carries the reference interface itself, so it is its
      // own owner and target stays empty.
      case Nav::Reference:
        view->Add<sim::plm::NavReferenceFacet>();
        return view.get();
      case Nav::RepReference:
        view->Add<sim::plm::NavRepReferenceFacet>();
        return view.get();
    }
    // Each enumerator returns above; this keeps any other value from running off the end of the
    // function.
    return nullptr;
  }
  // The root gets no facets, so it offers no owner and the search has to end at the view. Build
  // returns plain pointers, and these Refs keep the objects alive for the test body.
  Ref<Object> root = Object::Make("Document");
  Ref<Object> view;
  Ref<Object> target;
};

TEST_P(ProductDataView, OwnerIsWhatTheNavigationStandsFor) {
  Object* owner = Build(GetParam().nav);
  Ref<ZYNPathElement> path = PathOf({root.get(), view.get()});
  EXPECT_EQ(IsEditable(path), S_OK);
  // The same path is asked before and after the mark, so the change from S_OK to S_FALSE can come
  // only from this owner.
  sim::plm::SetReadOnly(*owner);
  EXPECT_EQ(IsEditable(path), S_FALSE);
  // Where the view is its own owner the reverse check makes no sense: marking the view read-only
  // would rightly give S_FALSE.
  if (owner != view.get()) {
    // The view's own answer is not the one asked for.
    sim::plm::SetReadOnly(*owner, false);
    sim::plm::SetReadOnly(*view);
    EXPECT_EQ(IsEditable(path), S_OK);
  }
  EXPECT_TRUE(zyntest::Assertions().empty());
}

INSTANTIATE_TEST_SUITE_P(ViewEditability, ProductDataView,
                         ::testing::Values(NavCase{"Instance", Nav::Instance}, NavCase{"Reference", Nav::Reference},
                                           NavCase{"RepInstance", Nav::RepInstance},
                                           NavCase{"RepReference", Nav::RepReference}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ViewEditability, AnInstanceIsAskedBeforeAReference) {
  Ref<Object> reference = Object::Make("PLMReference");
  reference->Add<sim::plm::NavReferenceFacet>();
  Ref<Object> view = Object::Make("View");
  view->Add<sim::drafting::DibViewFacet>();
  view->Add<sim::plm::NavReferenceFacet>();
  view->Add<sim::plm::NavInstanceFacet>()->reference = reference.get();
  // The view answers both interfaces. Were the reference interface tried first, the view would be
  // the owner and this mark would give S_FALSE; S_OK shows that the instance's target was asked.
  sim::plm::SetReadOnly(*view);
  EXPECT_EQ(IsEditable(PathOf({view.get()})), S_OK);
  sim::plm::SetReadOnly(*reference);
  EXPECT_EQ(IsEditable(PathOf({view.get()})), S_FALSE);
}

TEST(ViewEditability, AViewWhoseNavigationGivesNoOwnerIsUnexpected) {
  Ref<Object> plain = Object::Make("View");
  plain->Add<sim::drafting::DibViewFacet>();
  EXPECT_EQ(IsEditable(PathOf({plain.get()})), E_UNEXPECTED);

  Ref<Object> failing = Object::Make("View");
  failing->Add<sim::drafting::DibViewFacet>();
  // Here the navigation interface exists but its call fails, unlike the view before it, which has
  // no navigation interface.
  failing->Add<sim::plm::NavInstanceFacet>()->answer = E_FAIL;
  EXPECT_EQ(IsEditable(PathOf({failing.get()})), E_UNEXPECTED);

  Ref<Object> empty = Object::Make("View");
  empty->Add<sim::drafting::DibViewFacet>();
  empty->Add<sim::plm::NavRepInstanceFacet>();  // hands out nothing
  EXPECT_EQ(IsEditable(PathOf({empty.get()})), E_UNEXPECTED);

  // One pointer assertion for each of the three views: no navigation, failing navigation, and
  // navigation that succeeds with a null owner.
  EXPECT_EQ(zyntest::PointerAssertions(), 3);
  EXPECT_EQ(sim::Journal::Count("plm.editability"), 0);
}

TEST(ViewEditability, InheritedLockOfAnElementOrOfAViewOfAnotherType) {
  struct Case {
    ZYNDrwViewType viewType;
    bool lockOnAnnotation;
    // This is not a plain truth value: 1 locks, while 0 and 2 both leave the element editable in
    // the rows below.
    unsigned char locked;
    HRESULT expected;
  };
  const Case cases[] = {
      {1, false, 0, S_OK},
      {1, false, 1, S_FALSE},
      {1, false, 2, S_OK},
      {4, false, 1, S_FALSE},
      {1, true, 1, S_FALSE},
      {1, true, 0, S_OK},
      // A locked annotation of a background view follows its own lock.
      {0, true, 1, S_FALSE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.viewType << " on annotation " << c.lockOnAnnotation << " locked "
                                    << int(c.locked));
    // A fresh document for each row keeps the lock facet of one row from reaching the next.
    Document doc(c.viewType);
    Ref<Object> annotation = Object::Make("DrwText");
    // The path ends at the annotation in each row, but only one object carries the lock. When that
    // is the view, the lock must be found above the leaf.
    Object* locked = c.lockOnAnnotation ? annotation.get() : doc.view;
    locked->Add<sim::drafting::InheritedViewLockFacet>()->locked = c.locked;
    EXPECT_EQ(IsEditable(PathOf({doc.drawing.get(), doc.sheet, doc.view, annotation.get()})), c.expected);
  }
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST(ViewEditability, NoInheritedLockMeansEditable) {
  Document doc(0);  // even a background view, and whatever the setting
  // The setting asks for a lock, but it is read only after a lock interface has been found, and
  // this view has none.
  sim::settings::SetInt("DraftingOptions", "DrwLockBackgroundView", 1);
  EXPECT_EQ(IsEditable(doc.PathToView()), S_OK);
}

TEST(ViewEditability, ALockedOwnerIsNotEditableWhateverTheViewLock) {
  Document doc;
  // The lock value 0 would allow editing, so S_FALSE can come only from the read-only owner.
  doc.view->Add<sim::drafting::InheritedViewLockFacet>()->locked = 0;
  sim::plm::SetReadOnly(*doc.view);
  EXPECT_EQ(IsEditable(doc.PathToView()), S_FALSE);
}

// Background views follow "DrwLockBackgroundView" of their repository alone.
struct BackgroundCase {
  const char* name;
  // Selects the repository that is read: "View" goes to DraftingOptions and "View2DL" to
  // ZYN2DLToolsOptions.
  const char* viewLateType;
  const char* repository;  // where the setting is put; null: nowhere
  int value;
  // Value of the view's inherited lock, which a background view must ignore: in
  // UnlockedBySettingDespiteLock it is 1 and the result is still S_OK.
  unsigned char lock;
  HRESULT expected;
  int falseAssertions;
};

class BackgroundView : public ::testing::TestWithParam<BackgroundCase> {};

TEST_P(BackgroundView, FollowsTheSettingOfItsRepository) {
  const BackgroundCase& c = GetParam();
  Document doc(0, c.viewLateType);
  // The facet is needed even when the lock is 0; without it the view would count as editable
  // before the setting is read.
  doc.view->Add<sim::drafting::InheritedViewLockFacet>()->locked = c.lock;
  if (c.repository) sim::settings::SetInt(c.repository, "DrwLockBackgroundView", c.value);
  EXPECT_EQ(IsEditable(doc.PathToView()), c.expected);
  EXPECT_EQ(zyntest::FalseAssertions(), c.falseAssertions);
  // The total must equal the false assertions, which rules out any other kind being raised
  // besides.
  EXPECT_EQ(zyntest::Assertions().size(), static_cast<std::size_t>(c.falseAssertions));
}

// Unlike the inherited lock, where 2 does not lock, any non-zero setting does, as the value 7
// shows. A value stored in the other repository counts as missing: E_UNEXPECTED with one false
// assertion.
INSTANTIATE_TEST_SUITE_P(
    ViewEditability, BackgroundView,
    ::testing::Values(
        BackgroundCase{"LockedBySetting", "View", "DraftingOptions", 1, 0, S_FALSE, 0},
        BackgroundCase{"UnlockedBySettingDespiteLock", "View", "DraftingOptions", 0, 1, S_OK, 0},
        BackgroundCase{"AnyNonZeroLocks", "View", "DraftingOptions", 7, 0, S_FALSE, 0},
        BackgroundCase{"LayoutViewReadsItsOwnRepository", "View2DL", "ZYN2DLToolsOptions", 1, 0, S_FALSE, 0},
        BackgroundCase{"LayoutViewIgnoresTheDraftingOne", "View2DL", "DraftingOptions", 1, 0, E_UNEXPECTED, 1},
        BackgroundCase{"SettingMissing", "View", nullptr, 0, 0, E_UNEXPECTED, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ViewEditability, BackgroundViewWithoutRepositoryIsUnexpected) {
  Document doc(0);
  doc.view->Add<sim::drafting::InheritedViewLockFacet>();
  // A readable 0 would make the view editable, so the error below comes from the missing
  // repository.
  sim::settings::SetInt("DraftingOptions", "DrwLockBackgroundView", 0);
  sim::settings::SetMissing("DraftingOptions");
  EXPECT_EQ(IsEditable(doc.PathToView()), E_UNEXPECTED);

  Document unnamed(0);
  unnamed.view->Add<sim::drafting::InheritedViewLockFacet>();
  sim::drafting::SetSettingsRepository(*unnamed.view, "");  // names no repository
  EXPECT_EQ(IsEditable(unnamed.PathToView()), E_UNEXPECTED);
  // A missing repository raises a pointer assertion, whereas a missing value raised a false
  // assertion in the table above.
  EXPECT_EQ(zyntest::PointerAssertions(), 2);
  EXPECT_EQ(zyntest::Assertions().size(), 2u);
}

TEST(ViewEditability, PlaneOfTheViewSketch) {
  Document doc;
  auto* sketch = doc.view->Add<sim::drafting::SketchFacet>();
  // Components not set here keep the facet's defaults, which the expected plane takes to be 0 for
  // origin[1] and second[2]. The two directions differ, so swapping them would fail the
  // comparison.
  sketch->origin[0] = 10;
  sketch->origin[2] = -5;
  sketch->first[0] = 0;
  sketch->first[1] = 0;
  sketch->first[2] = 1;
  sketch->second[0] = 1;
  sketch->second[1] = 0;
  ZYNIView_var view = static_cast<ZYNBaseUnknown*>(doc.view);
  ZYNMathPlane plane;
  ASSERT_EQ(ZYNDbcViewEditability::GetMathPlaneFromView(view, plane), S_OK);
  EXPECT_EQ(plane, ZYNMathPlane(ZYNMathPoint(10, 0, -5), ZYNMathVector(0, 0, 1), ZYNMathVector(1, 0, 0)));
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST(ViewEditability, PlaneFailuresLeaveThePlaneUntouched) {
  // The starting values are distinctive, so a plane that was reset or partly written on failure
  // would show in the last check.
  const ZYNMathPlane before(ZYNMathPoint(1, 2, 3), ZYNMathVector(0, 1, 0), ZYNMathVector(0, 0, 1));
  ZYNMathPlane plane = before;

  ZYNIView_var none;
  EXPECT_EQ(ZYNDbcViewEditability::GetMathPlaneFromView(none, plane), E_UNEXPECTED);
  Document withoutSketch;
  ZYNIView_var bare = static_cast<ZYNBaseUnknown*>(withoutSketch.view);
  EXPECT_EQ(ZYNDbcViewEditability::GetMathPlaneFromView(bare, plane), E_UNEXPECTED);
  // An empty handle and a view without a sketch count alike, one null-handler assertion each. A
  // sketch whose call fails raises a false assertion instead.
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 2);

  Document failing;
  failing.view->Add<sim::drafting::SketchFacet>()->answer = E_FAIL;
  ZYNIView_var view = static_cast<ZYNBaseUnknown*>(failing.view);
  EXPECT_EQ(ZYNDbcViewEditability::GetMathPlaneFromView(view, plane), E_UNEXPECTED);
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
  EXPECT_EQ(plane, before);
}

}  // namespace

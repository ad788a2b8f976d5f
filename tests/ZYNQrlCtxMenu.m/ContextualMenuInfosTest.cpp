// The availability-answer interface and the base and annotation adapters:
// defaults, the upgrade setting, display areas, templates, inherited locks
// and the view-text alignment walk over a component's views.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContextualMenuInfosFixture.h"
#include "SimDraftingAvailability.h"
#include "SimDraftingSettings.h"
#include "SimReset.h"
#include "SimSettings.h"
#include "ZYNDftViewLinkPositioningInfos.h"
#include "ZYNDictionary.h"
#include "ZYNIDftContextualMenuInfos.h"

namespace {

using namespace menuinfos;
using sim::Object;
using namespace sim::drafting;

// Any answers of the object, through the interface as the menus ask them.
ZYNIDftContextualMenuInfos_var InfosOf(Object& object) {
  // The handle asks the object for the interface and stays empty when the object has no answers,
  // so callers that may meet such an object test the handle before they call through it.
  return ZYNIDftContextualMenuInfos_var(static_cast<ZYNBaseUnknown*>(&object));
}

// Gives the tests a drawing with two sheets and a separate annotation that belongs to neither. The
// annotation carries a scriptable annotation adapter, and tests attach further facets to it when a
// question needs them.
class ContextualMenuInfos : public ::testing::Test {
 protected:
  // Sheet.1 is added first and stays the current sheet after Sheet.2 is added; the capture test
  // depends on that to tell an allowed sheet from a refused one.
  ContextualMenuInfos() : drawing(NewDrawing("Drawing")) {
    sheet = AddSheet(*drawing, "Sheet.1");
    other = AddSheet(*drawing, "Sheet.2");
    // Not a platform annotation type: no view context of the library answers
    // for it, the tests give it one when they need it.
    annotation = Object::Make("TestAnnotation");
    // The adapter kept here is the same one that answers through the interface handle, so a test
    // can change a scripted answer between two calls and see the effect at once.
    annotationAnswers = annotation->Add<AnnotAnswers>();
  }
  sim::Ref<Object> drawing;
  // Borrowed pointer into the drawing, to be used only while the drawing reference above is held.
  Object* sheet;
  Object* other;  // not the current sheet
  sim::Ref<Object> annotation;
  AnnotAnswers* annotationAnswers;
};

// Covers three ways to reach the interface: its identifier in the interface registry, its name
// among the metaclasses, and a handle on an object whose adapter implements it.
TEST_F(ContextualMenuInfos, InterfaceIsDeclaredWithItsIdentifierAndAnsweredThroughItsHandle) {
  EXPECT_EQ(ZYNGUIDToString(IID_ZYNIDftContextualMenuInfos), "{3E52DC1D-A37E-412D-A31C-0A81AE5FFD22}");
  EXPECT_EQ(ZYNIDftContextualMenuInfos::ClassId(), IID_ZYNIDftContextualMenuInfos);
  const ZYNInterfaceEntry* entry = ZYNFindInterface(IID_ZYNIDftContextualMenuInfos);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->name, "ZYNIDftContextualMenuInfos");
  EXPECT_EQ(entry->framework, "Quarlin");
  EXPECT_EQ(entry->module, "ZYNQuarlin");
  const ZYNMetaClass* meta = ZYNMetaClass::Find("ZYNIDftContextualMenuInfos");
  ASSERT_NE(meta, nullptr);
  EXPECT_EQ(meta->GetKind(), ZYNMetaKind_Interface);
  ASSERT_NE(meta->GetBase(), nullptr);
  EXPECT_STREQ(meta->GetBase()->GetClassName(), "ZYNBaseUnknown");

  ZYNIDftContextualMenuInfos_var infos = InfosOf(*annotation);
  ASSERT_TRUE(infos);
  // The handle reaches the adapter, but GetImpl has to lead back to the object the adapter is
  // attached to.
  EXPECT_EQ(infos->GetImpl(), annotation.get());
  // The kind test climbs from the annotation adapter through the base adapter to the interface, so
  // it breaks if a link in the class declarations changes.
  EXPECT_TRUE(infos->IsAKindOf("ZYNDftAnnotContextualMenuInfosAdapt"));
  EXPECT_TRUE(infos->IsAKindOf("ZYNDftContextualMenuInfosAdapt"));
  EXPECT_TRUE(infos->IsAKindOf("ZYNIDftContextualMenuInfos"));
  // An object of a late type without answers of its own (sheets and views
  // have theirs).
  sim::Ref<Object> frame = Object::Make("DrwFrame");
  EXPECT_FALSE(InfosOf(*frame));
}

// E_NOTIMPL is how an adapter says it has no opinion. Questions whose defaults apply a rule of
// their own, such as AllowUpgrade, are left out here and tested further down.
TEST_F(ContextualMenuInfos, DefaultsHaveNoOpinionAndLeaveTheOutputsAlone) {
  Object* view = AddView(*sheet, "Front");
  // The view gets the base adapter while the annotation of the fixture has the annotation adapter,
  // so the loop below checks the defaults of both classes.
  view->Add<BaseAnswers>();
  using Ask = HRESULT (*)(ZYNIDftContextualMenuInfos*);
  // Lambdas without captures convert to plain function pointers, which lets questions with
  // different arguments share one table.
  const Ask noArgument[] = {
      [](ZYNIDftContextualMenuInfos* i) { return i->IsLocked(); },
      [](ZYNIDftContextualMenuInfos* i) { return i->AllowActivateView(); },
      [](ZYNIDftContextualMenuInfos* i) { return i->AllowForcePickMode(); },
      [](ZYNIDftContextualMenuInfos* i) { return i->AllowAddViewText(); },
      [](ZYNIDftContextualMenuInfos* i) { return i->AllowViewTextAlignment(); },
      [](ZYNIDftContextualMenuInfos* i) { return i->AllowViewPositioning(); },
      [](ZYNIDftContextualMenuInfos* i) { return i->IsExplodable(); },
      [](ZYNIDftContextualMenuInfos* i) { return i->IsExposable(); },
      [](ZYNIDftContextualMenuInfos* i) { return i->IsReferenceReplaceable(); },
      [](ZYNIDftContextualMenuInfos* i) { return i->AllowDisplayView(); },
      [](ZYNIDftContextualMenuInfos* i) { return i->AllowDisplayViewIn2D(); },
      [](ZYNIDftContextualMenuInfos* i) { return i->AllowDisplayViewIn3D(); },
      [](ZYNIDftContextualMenuInfos* i) { return i->AllowChangeProfileSupport(); },
      [](ZYNIDftContextualMenuInfos* i) { return i->AllowDeleteDisplayViewHistory(); },
      [](ZYNIDftContextualMenuInfos* i) { return i->AllowCalloutResetSizeAndPos(); },
      [](ZYNIDftContextualMenuInfos* i) { return i->AllowViewLayout(ZYNIDftContextualMenuInfos::LayoutContext); },
      [](ZYNIDftContextualMenuInfos* i) {
        return i->Allow2DLViewFromReference(ZYNIDftContextualMenuInfos::DraftingContext, nullptr);
      },
      [](ZYNIDftContextualMenuInfos* i) { return i->AllowRefreshOfAttributeDisplay(); },
  };
  for (Object* object : {annotation.get(), view}) {
    ZYNIDftContextualMenuInfos_var infos = InfosOf(*object);
    ASSERT_TRUE(infos);
    // The index is printed because the table has no names. It counts from zero, so question 6 is
    // IsExplodable.
    for (std::size_t k = 0; k < std::size(noArgument); ++k)
      EXPECT_EQ(noArgument[k](infos), E_NOTIMPL) << object->GetLateType() << " question " << k;
    int sentinel = 0;
    // The address only serves as a recognisable non-null value. It is compared and never
    // dereferenced, so the mismatched type does no harm here.
    auto* untouched = reinterpret_cast<ZYNDftViewLinkPositioningInfos*>(&sentinel);
    ZYNDftViewLinkPositioningInfos* link = untouched;
    EXPECT_EQ(infos->AllowViewLinkPositioning(link), E_NOTIMPL);
    EXPECT_EQ(link, untouched);
    // Starting at 7 makes a write visible: the generic latest-revision rule, for example, stores
    // 1, and a cleared output would be 0.
    unsigned char replaceable = 7, hideShow = 7;
    EXPECT_EQ(infos->IsReferenceReplaceableByLatestRev(replaceable), E_NOTIMPL);
    EXPECT_EQ(infos->AllowHideShowIn3D(hideShow), E_NOTIMPL);
    EXPECT_EQ(replaceable, 7);
    EXPECT_EQ(hideShow, 7);
  }
  // Having no opinion is a normal answer, so none of the calls above may report an assertion.
  EXPECT_TRUE(zyntest::Assertions().empty());
}

// The generic rules are called on the adapter itself, where the fixture class makes them public.
// The interface questions of the same name still answer E_NOTIMPL, because a derived class has to
// opt in to the rule.
TEST_F(ContextualMenuInfos, GenericRulesForRefreshAndLatestRevision) {
  EXPECT_EQ(annotationAnswers->AllowRefreshOfAttributeDisplayGeneric(), S_OK);
  unsigned char replaceable = 0;
  EXPECT_EQ(annotationAnswers->IsReferenceReplaceableByLatestRevGeneric(replaceable), S_OK);
  EXPECT_EQ(replaceable, 1);
}

TEST_F(ContextualMenuInfos, LockedWithInheritanceReadsTheInheritedLock) {
  // Without an inherited-lock interface on the object the question cannot be answered: it reports
  // one null handler and returns E_UNEXPECTED instead of guessing unlocked.
  EXPECT_EQ(InfosOf(*annotation)->IsLockedWithInheritance(), E_UNEXPECTED);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
  auto* lock = annotation->Add<InheritedViewLockFacet>();
  lock->locked = 1;
  EXPECT_EQ(InfosOf(*annotation)->IsLockedWithInheritance(), S_OK);
  lock->locked = 0;
  EXPECT_EQ(InfosOf(*annotation)->IsLockedWithInheritance(), S_FALSE);
  // Still the single report from the first call, so neither of the two answered calls added one.
  EXPECT_EQ(zyntest::Assertions().size(), 1u);
}

// The presence of the catalog interface alone decides; no method of it has to be scripted to turn
// the refusal into S_OK.
TEST_F(ContextualMenuInfos, GenerateRepTemplateWhenTheObjectIntegratesInACatalog) {
  EXPECT_EQ(InfosOf(*annotation)->AllowGenerateRepTemplate(), S_FALSE);
  annotation->Add<CatalogIntegrationFacet>();
  EXPECT_EQ(InfosOf(*annotation)->AllowGenerateRepTemplate(), S_OK);
}

// ---------------------------------------------------------------- upgrade

TEST_F(ContextualMenuInfos, UpgradeFollowsThePreventSettingThenTheDerivedLockAnswer) {
  struct Row {
    std::optional<int> prevent;     // none: the setting is missing
    std::optional<HRESULT> locked;  // none: the adapter's default (E_NOTIMPL)
    HRESULT expected;
    int falseAssertions;
  };
  const Row rows[] = {
      {0, S_OK, S_FALSE, 0},
      {0, S_FALSE, S_OK, 0},
      {0, std::nullopt, S_OK, 0},
      {0, E_FAIL, S_OK, 0},  // a lock that cannot be told does not refuse
      {0, E_UNEXPECTED, S_OK, 0},
      {2, S_FALSE, S_OK, 0},  // only 1 prevents
      {1, S_FALSE, S_FALSE, 0},
      {1, std::nullopt, S_FALSE, 0},
      {std::nullopt, S_FALSE, S_FALSE, 1},  // unreadable: refused after the report
  };
  for (const Row& row : rows) {
    // Clears settings and recorded assertions but leaves the annotation and its facets in place.
    // Without it the last row would still find the value 1 of the row before and be refused
    // without the expected report.
    sim::Reset();
    if (row.prevent)
      sim::settings::SetInt("DraftingOptions", "PreventViewUpgrade", *row.prevent);
    else
      sim::settings::Repository("DraftingOptions");
    // An empty optional hands the question back to the adapter's own IsLocked, which answers
    // E_NOTIMPL. With prevent at 0 that still allows the upgrade, since S_OK is the one lock
    // answer in the table that refuses.
    annotationAnswers->locked = row.locked;
    EXPECT_EQ(InfosOf(*annotation)->AllowUpgrade(), row.expected)
        << "prevent " << row.prevent.value_or(-1) << " locked " << row.locked.value_or(-1);
    EXPECT_EQ(zyntest::FalseAssertions(), row.falseAssertions);
    // The total equals the count of false assertions, which rules out reports of another kind.
    EXPECT_EQ(zyntest::Assertions().size(), static_cast<std::size_t>(row.falseAssertions));
  }
}

// Three repositories hold the same setting with different values, so the answer shows which one
// was read: 0 in DraftingOptions allows, 1 in the other two refuses.
TEST_F(ContextualMenuInfos, UpgradeReadsTheRepositoryOfTheObject) {
  sim::settings::SetInt("DraftingOptions", "PreventViewUpgrade", 0);
  sim::settings::SetInt("ZYN2DLToolsOptions", "PreventViewUpgrade", 1);
  sim::settings::SetInt("OwnOptions", "PreventViewUpgrade", 1);
  EXPECT_EQ(InfosOf(*annotation)->AllowUpgrade(), S_OK);
  sim::Ref<Object> layoutText = Object::Make("DrwText2DL");
  layoutText->Add<AnnotAnswers>();
  // The late type of the object picks the repository: this one reads ZYN2DLToolsOptions, although
  // the annotation just read DraftingOptions.
  EXPECT_EQ(InfosOf(*layoutText)->AllowUpgrade(), S_FALSE);
  SetSettingsRepository(*annotation, "OwnOptions");
  EXPECT_EQ(InfosOf(*annotation)->AllowUpgrade(), S_FALSE);
  // A setting of another type is not read.
  sim::settings::SetDouble("OwnOptions", "PreventViewUpgrade", 0.0);
  EXPECT_EQ(InfosOf(*annotation)->AllowUpgrade(), S_FALSE);
  // The refusal alone proves little, because the integer 1 gave S_FALSE as well. The one report
  // shows that the double was not converted to 0, which would have allowed the upgrade.
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
}

// Having no repository is a harder failure than a missing setting: it returns E_UNEXPECTED with a
// pointer assertion, where a missing setting is refused with S_FALSE and a false assertion.
TEST_F(ContextualMenuInfos, UpgradeWithoutRepositoryIsUnexpected) {
  SetSettingsRepository(*annotation, "");
  EXPECT_EQ(InfosOf(*annotation)->AllowUpgrade(), E_UNEXPECTED);
  SetSettingsRepository(*annotation, "GoneOptions");
  sim::settings::SetMissing("GoneOptions");
  EXPECT_EQ(InfosOf(*annotation)->AllowUpgrade(), E_UNEXPECTED);
  EXPECT_EQ(zyntest::PointerAssertions(), 2);
  EXPECT_EQ(zyntest::Assertions().size(), 2u);
}

// ---------------------------------------------------------- display areas

TEST_F(ContextualMenuInfos, EditAndRemoveDisplayAreaFollowTheLockOnceThereIsAnArea) {
  struct Row {
    std::optional<HRESULT> locked;
    HRESULT expected;
    int falseAssertions;
  };
  const Row rows[] = {
      {S_OK, S_FALSE, 0},
      {S_FALSE, S_OK, 0},
      {std::nullopt, E_NOTIMPL, 1},  // the default lock answer is a failure code, passed on
      {E_FAIL, E_FAIL, 1},
  };
  // Added once before the loop, since the reset in each round does not detach facets. The area
  // must be defined, otherwise the remove question refuses before it looks at the lock.
  auto* area = annotation->Add<ReframeAreaFacet>();
  area->defined = true;
  area->width = area->height = 10;
  for (const Row& row : rows) {
    sim::Reset();
    annotationAnswers->locked = row.locked;
    EXPECT_EQ(InfosOf(*annotation)->AllowEditDisplayArea(), row.expected) << row.locked.value_or(-1);
    EXPECT_EQ(InfosOf(*annotation)->AllowRemoveDisplayArea(), row.expected) << row.locked.value_or(-1);
    // Edit and remove each ask for the lock and each report a failing answer, so a row with one
    // expected report yields two.
    EXPECT_EQ(zyntest::FalseAssertions(), 2 * row.falseAssertions);
  }
}

// Even an unlocked object gets no opinion when it lacks the area interface. Capture asks the edit
// question first, so it returns before it would miss a view context, and nothing is reported.
TEST_F(ContextualMenuInfos, DisplayAreaQuestionsWithoutAnAreaDefinition) {
  annotationAnswers->locked = S_FALSE;
  EXPECT_EQ(InfosOf(*annotation)->AllowEditDisplayArea(), E_NOTIMPL);
  EXPECT_EQ(InfosOf(*annotation)->AllowRemoveDisplayArea(), E_NOTIMPL);
  EXPECT_EQ(InfosOf(*annotation)->AllowCaptureDisplayArea(), E_NOTIMPL);  // the edit answer, passed on
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(ContextualMenuInfos, RemoveDisplayAreaNeedsADefinedArea) {
  auto* area = annotation->Add<ReframeAreaFacet>();
  annotationAnswers->locked = E_FAIL;  // would be reported if it were asked
  // An undefined area is refused before the lock is consulted; otherwise the scripted E_FAIL would
  // come back with a report.
  EXPECT_EQ(InfosOf(*annotation)->AllowRemoveDisplayArea(), S_FALSE);
  EXPECT_TRUE(zyntest::Assertions().empty());
  area->failure = E_FAIL;
  // A failure to read the area is not passed on as it is: E_FAIL becomes E_UNEXPECTED, with one
  // false assertion.
  EXPECT_EQ(InfosOf(*annotation)->AllowRemoveDisplayArea(), E_UNEXPECTED);
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
}

// Follows the order of the checks: edit answer, view context, sheet of that context, then
// comparison with the current sheet. Each step supplies what the previous call lacked, and the
// assertion counts add up because nothing is reset in between.
TEST_F(ContextualMenuInfos, CaptureDisplayAreaInTheCurrentSheetOnly) {
  annotation->Add<ReframeAreaFacet>();
  annotationAnswers->locked = S_OK;
  EXPECT_EQ(InfosOf(*annotation)->AllowCaptureDisplayArea(), S_FALSE);  // locked: the edit answer
  annotationAnswers->locked = S_FALSE;
  EXPECT_EQ(InfosOf(*annotation)->AllowCaptureDisplayArea(), E_UNEXPECTED);  // no view context
  // A count of one also shows that the locked call above stopped at the edit answer and never
  // looked for a view context.
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
  auto* context = annotation->Add<ContextSpecificFacet>();
  EXPECT_EQ(InfosOf(*annotation)->AllowCaptureDisplayArea(), E_UNEXPECTED);  // no sheet
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 2);
  context->sheet = sheet;
  EXPECT_EQ(InfosOf(*annotation)->AllowCaptureDisplayArea(), S_OK);
  context->sheet = other;
  EXPECT_EQ(InfosOf(*annotation)->AllowCaptureDisplayArea(), S_FALSE);
  EXPECT_EQ(zyntest::Assertions().size(), 2u);
}

TEST_F(ContextualMenuInfos, CaptureDisplayAreaAsksTheDerivedEditAnswer) {
  annotation->Add<ContextSpecificFacet>()->sheet = sheet;
  // Capture has to go through the virtual edit question. If it examined the area interface itself,
  // this annotation without one would yield E_NOTIMPL.
  annotationAnswers->editArea = S_OK;  // no area definition, yet editable for this class
  EXPECT_EQ(InfosOf(*annotation)->AllowCaptureDisplayArea(), S_OK);
  annotationAnswers->editArea = E_FAIL;
  EXPECT_EQ(InfosOf(*annotation)->AllowCaptureDisplayArea(), E_FAIL);
}

// ------------------------------------------------------ view-text alignment

// One view of the sheet, as the alignment walk sees it.
struct ViewSetup {
  // The tests fill this struct by position, as in {true, S_OK, S_FALSE} for answers, locked, no
  // text, so the order of the fields matters.
  bool infos = true;  // has availability answers
  // S_FALSE means unlocked and S_OK locked; an empty value leaves the adapter's own E_NOTIMPL.
  std::optional<HRESULT> locked = S_FALSE;
  std::optional<HRESULT> hasText = S_FALSE;  // none: no view-text access
  ZYNDrwViewType type = ZYNDrwViewFront;
  // Takes precedence over infos when the view is created, though infos still decides whether
  // scripted answers are attached.
  bool detail = false;
};

class ViewTextAlignment : public ContextualMenuInfos {
 protected:
  // Adds the views to the sheet.
  static void Build(Object& onSheet, const std::vector<ViewSetup>& setups) {
    // Numbering restarts with each call, giving View.1, View.2 and so on, so names are unique
    // within one call and not across sheets.
    int n = 0;
    for (const ViewSetup& setup : setups) {
      std::string name = "View." + std::to_string(++n);
      // Views of late type View have the library's answers: a view without
      // answers is of a late type that has none.
      Object* view = setup.detail  ? AddDetail(onSheet, name, setup.type)
                     : setup.infos ? AddView(onSheet, name, setup.type)
                                   : AddView(onSheet, name, setup.type, "View2DL");
      if (setup.infos) view->Add<BaseAnswers>()->locked = setup.locked;
      // An empty value attaches no facet at all, which the walk skips silently, whereas E_FAIL
      // attaches one whose test fails and is reported.
      if (setup.hasText) view->Add<ViewTextAccessFacet>()->hasText = *setup.hasText;
    }
  }
};

// The rows pin how the answer builds up. It starts as E_NOTIMPL; a locked view, or one without
// text, turns it into S_FALSE, and a view text turns it into S_OK. Until an answer is set, a
// locked view refuses without its text counting: a single locked view with text gives S_FALSE, but
// the same view after an unlocked one without text gives S_OK.
TEST_F(ViewTextAlignment, WalksTheViewsOfTheComponent) {
  const ViewSetup lockedNoText{true, S_OK, S_FALSE};
  const ViewSetup lockedWithText{true, S_OK, S_OK};
  const ViewSetup unlockedNoText{true, S_FALSE, S_FALSE};
  const ViewSetup unlockedWithText{true, S_FALSE, S_OK};
  const ViewSetup noInfos{false, S_FALSE, S_OK};
  const ViewSetup noTextAccess{true, S_FALSE, std::nullopt};
  const ViewSetup textFails{true, S_FALSE, E_FAIL};
  const ViewSetup lockFails{true, E_FAIL, S_FALSE};
  // This copy and the next differ in one field from a view that would give S_OK. Their rows expect
  // S_FALSE, which can only hold if the walk passes them over.
  ViewSetup detailWithText = unlockedWithText;
  detailWithText.detail = true;
  ViewSetup sectionWithText = unlockedWithText;
  sectionWithText.type = 12;
  struct Row {
    const char* what;
    std::vector<ViewSetup> views;
    HRESULT expected;
    int nullHandlers, falses;
  };
  const Row rows[] = {
      {"no views", {}, E_NOTIMPL, 0, 0},
      {"locked, then a view text", {lockedNoText, unlockedWithText}, S_OK, 0, 0},
      // Once an answer is set, a locked view's text counts too.
      {"a view without text, then a locked one with text", {unlockedNoText, lockedWithText}, S_OK, 0, 0},
      {"one locked view", {lockedWithText}, S_FALSE, 0, 0},
      {"two locked views without text", {lockedNoText, lockedNoText}, S_FALSE, 0, 0},
      {"no view answers", {noInfos, noInfos}, E_NOTIMPL, 2, 0},
      {"no view text", {unlockedNoText, unlockedNoText}, S_FALSE, 0, 0},
      {"a view text first", {unlockedWithText, unlockedNoText}, S_OK, 0, 0},
      {"a view without text access is skipped", {noTextAccess, unlockedWithText}, S_OK, 0, 0},
      {"a failing text test is skipped", {textFails, unlockedNoText}, S_FALSE, 0, 1},
      {"a lock that cannot be told is no lock", {lockFails, unlockedNoText}, S_FALSE, 0, 0},
      {"details are not examined", {unlockedNoText, detailWithText}, S_FALSE, 0, 0},
      {"sections are not examined", {unlockedNoText, sectionWithText}, S_FALSE, 0, 0},
      // The walk stops at the first view text after a refusal.
      {"stops at the first text", {unlockedNoText, unlockedWithText, textFails}, S_OK, 0, 0},
  };
  for (const Row& row : rows) {
    sim::Reset();
    // A new drawing per row keeps the views of earlier rows out of the walk.
    sim::Ref<Object> d = NewDrawing("D");
    Object* s = AddSheet(*d, "S");
    // The answers sit on the sheet, because the walk takes the object that carries the adapter as
    // the component whose views it lists.
    auto* answers = s->Add<BaseAnswers>();
    Build(*s, row.views);
    EXPECT_EQ(answers->AllowViewTextAlignmentGeneric(), row.expected) << row.what;
    EXPECT_EQ(zyntest::NullHandlerAssertions(), row.nullHandlers) << row.what;
    // In the last row this count shows that the walk stopped: reaching the third view, whose text
    // test fails, would have added a false assertion.
    EXPECT_EQ(zyntest::FalseAssertions(), row.falses) << row.what;
  }
}

// The first sheet has just a locked view, which alone gives S_FALSE. S_OK can therefore only come
// from the text on the second sheet, which is not the current one.
TEST_F(ViewTextAlignment, TheViewsOfADrawingAcrossItsSheets) {
  auto* answers = drawing->Add<BaseAnswers>();
  Build(*sheet, {{true, S_OK, S_FALSE}});
  Build(*other, {{true, S_FALSE, S_OK}});
  EXPECT_EQ(answers->AllowViewTextAlignmentGeneric(), S_OK);
  // The adapter's own question keeps no opinion: the rule is for derived classes.
  EXPECT_EQ(InfosOf(*drawing)->AllowViewTextAlignment(), E_NOTIMPL);
}

TEST_F(ViewTextAlignment, ComponentWithoutViewsOrWithAFailingViewList) {
  // The annotation offers no view list, which is reported as a null handler. That differs from a
  // component with an empty list, which gives E_NOTIMPL without a report.
  EXPECT_EQ(annotationAnswers->AllowViewTextAlignmentGeneric(), E_UNEXPECTED);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
  sim::Reset();
  sim::Ref<Object> component = Object::Make("Component");
  auto* answers = component->Add<BaseAnswers>();
  auto* listed = component->Add<ListedViewsFacet>();
  // The list call now returns before it adds a view, and the walk turns the failure into
  // E_UNEXPECTED.
  listed->answer = E_FAIL;
  EXPECT_EQ(answers->AllowViewTextAlignmentGeneric(), E_UNEXPECTED);
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
}

TEST_F(ViewTextAlignment, NullEntriesOfTheViewListAreReportedAndSkipped) {
  sim::Ref<Object> component = Object::Make("Component");
  auto* answers = component->Add<BaseAnswers>();
  Object* view = AddView(*sheet, "Front");
  view->Add<BaseAnswers>()->locked = S_FALSE;
  view->Add<ViewTextAccessFacet>()->hasText = S_OK;
  // The null entry comes first, so S_OK proves that the walk went on to the real view. Of the
  // facet's four list methods only GetViewList4 can succeed, so the test also depends on the walk
  // using that one.
  component->Add<ListedViewsFacet>()->views = {nullptr, view};
  EXPECT_EQ(answers->AllowViewTextAlignmentGeneric(), S_OK);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
}

}  // namespace

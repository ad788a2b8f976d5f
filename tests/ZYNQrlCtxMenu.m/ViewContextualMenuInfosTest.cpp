// The view adapter: the view's own lock, the view editor's veto on view
// commands, adding a view text, display, display in 3D and the positioning
// link.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContextualMenuInfosFixture.h"
#include "SimKnowledge.h"
#include "SimSettings.h"
#include "ZYNDftViewLinkPositioningInfos.h"

namespace {

using namespace menuinfos;
using sim::Object;
using namespace sim::drafting;

// Tests ask in two ways: Infos() goes through the view's interface, and answers is called directly
// for the view-text rule that the interface does not offer. Both see the values set in answers,
// which stand for what a derived class would reply.
class ViewContextualMenuInfos : public ::testing::Test {
 protected:
  ViewContextualMenuInfos() : drawing(NewDrawing("Drawing")) {
    sheet = AddSheet(*drawing, "Sheet.1");
    view = AddView(*sheet, "Front");
    lock = view->Add<DrwLockFacet>();
    answers = view->Add<ViewAnswers>();
  }
  ZYNIDftContextualMenuInfos_var Infos() const {
    return ZYNIDftContextualMenuInfos_var(static_cast<ZYNBaseUnknown*>(view));
  }
  sim::Ref<Object> drawing;
  // These are plain pointers into the drawing, and drawing is the one reference the fixture holds,
  // so they are usable only as long as it lives.
  Object* sheet;
  Object* view;
  DrwLockFacet* lock;
  ViewAnswers* answers;
};

// A lock that can be read gives S_OK or S_FALSE without a report. A failing lock and a missing one
// both give E_UNEXPECTED, but are told apart by the kind of assertion.
TEST_F(ViewContextualMenuInfos, LockedIsTheViewsOwnMainLock) {
  lock->locked = true;
  EXPECT_EQ(Infos()->IsLocked(), S_OK);
  lock->locked = false;
  EXPECT_EQ(Infos()->IsLocked(), S_FALSE);
  EXPECT_TRUE(zyntest::Assertions().empty());
  lock->answer = E_FAIL;
  EXPECT_EQ(Infos()->IsLocked(), E_UNEXPECTED);
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
  // Comes last because the lock facet is gone from the view afterwards, and the pointer in the
  // fixture must not be used again.
  view->Remove(IID_ZYNIDrwLock);
  EXPECT_EQ(Infos()->IsLocked(), E_UNEXPECTED);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
}

// The operations that the view editor may veto, with the command each names.
struct Guarded {
  const char* command;
  // A plain function pointer is enough, since the lambdas in the table capture nothing.
  HRESULT (*ask)(ViewAnswers*);
};
// The order of the rows matters: the tests ask in this order and compare the judge's record with a
// list in the same order.
const Guarded kGuarded[] = {
    {"ActivateView", [](ViewAnswers* a) { return a->AllowActivateView(); }},
    {"ViewPositioning", [](ViewAnswers* a) { return a->AllowViewPositioning(); }},
    {"ForcePickMode", [](ViewAnswers* a) { return a->AllowForcePickMode(); }},
    {"AddViewName", [](ViewAnswers* a) { return a->AllowAddViewTextGeneric(); }},
};

TEST_F(ViewContextualMenuInfos, TheEditorsJudgeVetoesEachCommandByName) {
  // Needed for the fourth command: without view-text access AllowAddViewTextGeneric gives
  // E_UNEXPECTED and the judge's answer would not show.
  view->Add<ViewTextAccessFacet>();
  CommandJudge* judge = AddJudge(*view);
  // Refuses one command at a time and asks all four, so 16 questions give exactly four refusals. A
  // mix-up of two command names would show as a refusal in the wrong place.
  for (const Guarded& refused : kGuarded) {
    judge->refused = {refused.command};
    judge->asked.clear();
    // The comparison below is between pointers, which works because both names come from the same
    // table: they are equal only when g and refused are the same row.
    for (const Guarded& g : kGuarded)
      EXPECT_EQ(g.ask(answers), g.command == refused.command ? S_FALSE : S_OK)
          << g.command << " with " << refused.command << " refused";
    // The judge is asked once per question and under that question's own name, also for the
    // command that it refuses.
    EXPECT_EQ(judge->asked,
              (std::vector<std::string>{"ActivateView", "ViewPositioning", "ForcePickMode", "AddViewName"}));
  }
  // Any success of the judge allows.
  judge->refused.clear();
  // S_FALSE is a success code, so here it means consent. The adapter turns it into S_OK and does
  // not pass it on, as S_FALSE from the adapter would mean a refusal.
  judge->accepted = S_FALSE;
  for (const Guarded& g : kGuarded) EXPECT_EQ(g.ask(answers), S_OK) << g.command;
  EXPECT_TRUE(zyntest::Assertions().empty());
}

// The view is completed step by step: no editor, then an editor whose judge is not there, then a
// judge that the failing editor cannot name. Each gap must count as consent and stay unreported.
TEST_F(ViewContextualMenuInfos, AViewWhoseEditorCannotBeAskedAllowsEveryGuardedCommand) {
  view->Add<ViewTextAccessFacet>();
  for (const Guarded& g : kGuarded) EXPECT_EQ(g.ask(answers), S_OK) << g.command << " without editor";
  auto* editor = view->Add<ViewEditorFacet>();
  editor->judge = IID_CommandJudge;  // the view does not answer it
  for (const Guarded& g : kGuarded) EXPECT_EQ(g.ask(answers), S_OK) << g.command << " without judge";
  CommandJudge* judge = view->Add<CommandJudge>();
  // The judge would refuse all four commands, so an S_OK below can only mean that it was not
  // reached.
  judge->refused = {"ActivateView", "ViewPositioning", "ForcePickMode", "AddViewName"};
  editor->answer = E_FAIL;  // the editor cannot name its judge
  for (const Guarded& g : kGuarded) EXPECT_EQ(g.ask(answers), S_OK) << g.command << " with a failing editor";
  EXPECT_TRUE(judge->asked.empty());
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(ViewContextualMenuInfos, AJudgeThatChangesTheNameItIsHandedCannotChangeTheCommands) {
  view->Add<ViewTextAccessFacet>();
  CommandJudge* judge = AddJudge(*view);
  // This judge changes the string it receives. If that string were shared between calls, the
  // altered name would turn up in a later question.
  judge->rename = true;
  // The second round is the one that matters, as it would record the names spoiled during the
  // first.
  for (int round = 0; round < 2; ++round)
    for (const Guarded& g : kGuarded) g.ask(answers);
  EXPECT_EQ(judge->asked,
            (std::vector<std::string>{"ActivateView", "ViewPositioning", "ForcePickMode", "AddViewName", "ActivateView",
                                      "ViewPositioning", "ForcePickMode", "AddViewName"}));
}

TEST_F(ViewContextualMenuInfos, ForcePickModeIsRefusedOnALockedViewBeforeTheJudge) {
  CommandJudge* judge = AddJudge(*view);
  lock->locked = true;
  EXPECT_EQ(Infos()->AllowForcePickMode(), S_FALSE);
  // The lock alone settled the question, so the judge was not asked.
  EXPECT_TRUE(judge->asked.empty());
  // Activation and positioning do not look at the lock.
  EXPECT_EQ(Infos()->AllowActivateView(), S_OK);
  EXPECT_EQ(Infos()->AllowViewPositioning(), S_OK);
  // A derived lock answer is used.
  lock->locked = false;
  // The view's own lock is open here, so the refusal can come only from the answer of the derived
  // class.
  answers->locked = S_OK;
  EXPECT_EQ(Infos()->AllowForcePickMode(), S_FALSE);
  // Only S_OK counts as locked. A lock answer that fails does not block the command, and without
  // an objection from the judge the result is S_OK.
  answers->locked = E_FAIL;
  EXPECT_EQ(Infos()->AllowForcePickMode(), S_OK);
}

TEST_F(ViewContextualMenuInfos, AddViewTextOnViewsThatCarryNoneHasNoOpinion) {
  lock->answer = E_FAIL;  // the lock would be reported if it were asked
  auto* text = view->Add<ViewTextAccessFacet>();
  // The facet gives access to the view's type, so one view can take the role of each type in turn.
  auto* type = view->Get<ViewFacet>();
  for (ZYNDrwViewType t : {0, 12, 13, 14}) {
    type->viewType = t;
    EXPECT_EQ(answers->AllowAddViewTextGeneric(), E_NOTIMPL) << "type " << t;
  }
  // For these types the question ends before the view text is looked at, and the absence of
  // assertions shows the same for the failing lock.
  EXPECT_EQ(text->asked, 0);
  EXPECT_TRUE(zyntest::Assertions().empty());
  // This type may carry a view text, so the question now goes on to the lock, and the E_FAIL set
  // at the top comes into play.
  type->viewType = ZYNDrwViewIsometric;
  EXPECT_EQ(answers->AllowAddViewTextGeneric(), S_OK);  // a lock that cannot be told is no lock
}

TEST_F(ViewContextualMenuInfos, AddViewTextRefusedOnALockedViewOrOneThatHasAViewText) {
  auto* text = view->Add<ViewTextAccessFacet>();
  EXPECT_EQ(answers->AllowAddViewTextGeneric(), S_OK);
  lock->locked = true;
  EXPECT_EQ(answers->AllowAddViewTextGeneric(), S_FALSE);
  lock->locked = false;
  answers->locked = S_OK;  // the derived class's lock
  EXPECT_EQ(answers->AllowAddViewTextGeneric(), S_FALSE);
  // Clears the derived answer so that the adapter's own lock, now open, is used again. Otherwise
  // the next refusal could still come from the lock.
  answers->locked.reset();
  text->hasText = S_OK;
  EXPECT_EQ(answers->AllowAddViewTextGeneric(), S_FALSE);
  EXPECT_TRUE(zyntest::Assertions().empty());
  // A failing text query is an error, reported and returned as E_UNEXPECTED, whereas a failing
  // lock query is taken as no lock.
  text->hasText = E_FAIL;
  EXPECT_EQ(answers->AllowAddViewTextGeneric(), E_UNEXPECTED);
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
  // The adapter's own question keeps no opinion: the rule is for derived classes.
  text->hasText = S_FALSE;
  // The same view would get S_OK from AllowAddViewTextGeneric at this point.
  EXPECT_EQ(Infos()->AllowAddViewText(), E_NOTIMPL);
}

TEST_F(ViewContextualMenuInfos, AddViewTextNeedsAViewWithViewTextAccess) {
  EXPECT_EQ(answers->AllowAddViewTextGeneric(), E_UNEXPECTED);  // no view-text access
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
  // The opposite gap: this object has the view-text access that the view lacked, but it is not a
  // view. The assertion count goes from 1 to 2.
  sim::Ref<Object> text = Object::Make("DrwText");
  text->Add<ViewTextAccessFacet>();
  auto* textAnswers = text->Add<ViewAnswers>();
  EXPECT_EQ(textAnswers->AllowAddViewTextGeneric(), E_UNEXPECTED);  // not a view
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 2);
}

// Display needs only the checkable object. Display in 3D needs that and a hide/show answer of
// exactly S_OK; anything less gives E_NOTIMPL, not a refusal.
TEST_F(ViewContextualMenuInfos, DisplayViewForCheckableObjectsAndIn3DOnlyWhenHideShowIsAllowed) {
  EXPECT_EQ(Infos()->AllowDisplayView(), E_NOTIMPL);
  EXPECT_EQ(Infos()->AllowDisplayViewIn3D(), E_NOTIMPL);
  view->Add<CheckableObjectFacet>();
  EXPECT_EQ(Infos()->AllowDisplayView(), S_OK);
  EXPECT_EQ(Infos()->AllowDisplayViewIn3D(), E_NOTIMPL);  // the default hide/show answer
  answers->hideShow = S_FALSE;
  EXPECT_EQ(Infos()->AllowDisplayViewIn3D(), E_NOTIMPL);
  answers->hideShow = S_OK;
  EXPECT_EQ(Infos()->AllowDisplayViewIn3D(), S_OK);
  // The hide/show answer is still S_OK, so this shows that it is not enough on its own.
  view->Remove(IID_ZYNIDftCheckableObject);
  EXPECT_EQ(Infos()->AllowDisplayViewIn3D(), E_NOTIMPL);
}

TEST_F(ViewContextualMenuInfos, LatestRevisionReplacesTheReference) {
  // Starts at 0 so that the 1 below proves the call wrote the output.
  unsigned char replaceable = 0;
  EXPECT_EQ(Infos()->IsReferenceReplaceableByLatestRev(replaceable), S_OK);
  EXPECT_EQ(replaceable, 1);
}

TEST_F(ViewContextualMenuInfos, SharedRulesUseTheViewsOwnLock) {
  // With this option at 0 the lock decides about the upgrade: S_OK while open, S_FALSE while
  // locked.
  sim::settings::SetInt("DraftingOptions", "PreventViewUpgrade", 0);
  auto* area = view->Add<ReframeAreaFacet>();
  // Editing and removing a display area are asked on a view that has one, which leaves the lock as
  // the only thing that varies.
  area->defined = true;
  EXPECT_EQ(Infos()->AllowUpgrade(), S_OK);
  EXPECT_EQ(Infos()->AllowEditDisplayArea(), S_OK);
  EXPECT_EQ(Infos()->AllowRemoveDisplayArea(), S_OK);
  lock->locked = true;
  EXPECT_EQ(Infos()->AllowUpgrade(), S_FALSE);
  EXPECT_EQ(Infos()->AllowEditDisplayArea(), S_FALSE);
  EXPECT_EQ(Infos()->AllowRemoveDisplayArea(), S_FALSE);
  // The shared rules treat an unreadable lock differently: the upgrade goes ahead as if the view
  // were unlocked, while editing the area returns the error.
  lock->answer = E_FAIL;  // a view lock that fails: E_UNEXPECTED, passed on by the area rules
  EXPECT_EQ(Infos()->AllowUpgrade(), S_OK);
  EXPECT_EQ(Infos()->AllowEditDisplayArea(), E_UNEXPECTED);
}

// ---------------------------------------------------------- positioning link

class ViewLinkPositioning : public ViewContextualMenuInfos {
 protected:
  ViewLinkPositioning() {
    reference = AddView(*sheet, "Reference");
    // The alias differs from the view's own name, Reference, so the tests can tell which of the
    // two ends up in the description.
    sim::knowledge::SetAlias(*reference, "Front view");
  }
  Object* reference;
};

TEST_F(ViewLinkPositioning, NoLinkOrNoReferenceLeavesTheOutputAlone) {
  int sentinel = 0;
  // A recognisable address that is only compared and not followed. Starting from null would not
  // show whether the call had reset the output.
  auto* untouched = reinterpret_cast<ZYNDftViewLinkPositioningInfos*>(&sentinel);
  ZYNDftViewLinkPositioningInfos* infos = untouched;
  EXPECT_EQ(Infos()->AllowViewLinkPositioning(infos), S_FALSE);
  EXPECT_EQ(infos, untouched);
  // The link now exists but names no reference view, which must give the same S_FALSE as having no
  // link.
  view->Add<ViewPositioningLinkFacet>();
  EXPECT_EQ(Infos()->AllowViewLinkPositioning(infos), S_FALSE);
  EXPECT_EQ(infos, untouched);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(ViewLinkPositioning, ALinkedViewHandsOutANewDescriptionOfItsLink) {
  auto* link = view->Add<ViewPositioningLinkFacet>();
  link->reference = reference;
  struct Row {
    unsigned char orientationLinked;
    HRESULT orientationAnswer;
    ZYNDftViewLinkPositioningInfos::ActivationStatus activation;
  };
  // The third row has its flag at 1 and still expects ActivationOff, because the value counts only
  // when the orientation query succeeds.
  const Row rows[] = {
      {1, S_OK, ZYNDftViewLinkPositioningInfos::ActivationOn},
      {0, S_OK, ZYNDftViewLinkPositioningInfos::ActivationOff},
      {1, E_FAIL, ZYNDftViewLinkPositioningInfos::ActivationOff},  // a failing query leaves the flag clear
  };
  for (const Row& row : rows) {
    link->orientationLinked = row.orientationLinked;
    link->orientationAnswer = row.orientationAnswer;
    // Set to null for each row, so a pointer left over from the row before cannot pass as a new
    // description.
    ZYNDftViewLinkPositioningInfos* infos = nullptr;
    ASSERT_EQ(Infos()->AllowViewLinkPositioning(infos), S_OK);
    ASSERT_NE(infos, nullptr);
    EXPECT_EQ(infos->GetRefCount(), 1u);  // the caller's reference only
    EXPECT_EQ(infos->GetBehavior(), ZYNDftViewLinkPositioningInfos::LinkOnly);
    EXPECT_EQ(infos->IsLinked(), 1);
    EXPECT_EQ(infos->GetActivation(), row.activation);
    EXPECT_EQ(infos->GetReferenceViewName().ToUTF8(), "Front view");
    // Each successful call hands its one reference to the caller, so every row has to release its
    // own description.
    infos->Release();
  }
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(ViewLinkPositioning, AReferenceWithoutAliasGivesAnUnnamedDescription) {
  Object* unnamed = AddView(*sheet, "Unnamed");
  // A missing alias does not spoil the link: the call still gives S_OK and a description, only
  // with an empty name and one report.
  view->Add<ViewPositioningLinkFacet>()->reference = unnamed;
  ZYNDftViewLinkPositioningInfos* infos = nullptr;
  ASSERT_EQ(Infos()->AllowViewLinkPositioning(infos), S_OK);
  ASSERT_NE(infos, nullptr);
  EXPECT_TRUE(infos->GetReferenceViewName().ToUTF8().empty());
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
  infos->Release();
}

}  // namespace

// The operations that forward to the editor's working-context manager, and
// their fixed answers for an editor without one.
#include <functional>

#include "EditorToolboxFixture.h"
#include "ZYNDictionary.h"
#include "ZYNIView.h"

using zyntest::FalseAssertions;
using zyntest::NullHandlerAssertions;
using zyntest::PointerAssertions;

namespace {
// A result no operation makes up by itself, to see it passed through.
constexpr HRESULT kManagerAnswer = 0x00040202;

// One forwarding operation with its expectations. The same row is run against an editor with a
// manager, one without, and a null editor.
struct Row {
  const char* operation;
  // Takes the editor as its argument so that each test picks the situation, while the other
  // arguments stay bound in the lambda.
  std::function<HRESULT(ZYNFrmEditor*)> call;
  // Arguments appear as the manager writes them down: a path by its number of elements, a window
  // choice by its number, a null pointer as "null".
  std::string expectedCall;    // as the manager recorded it
  // Differs by operation: S_FALSE, E_FAIL or E_UNEXPECTED. In the table, E_UNEXPECTED goes
  // together with a null-handler assertion, the other two with silence.
  HRESULT withoutManager;      // the fixed answer
  bool assertsWithoutManager;  // "ON POINTER " / "NULL handler"
  // When set, a null editor gets E_UNEXPECTED instead of withoutManager. No row sets both flags,
  // so the two kinds of assertion stay apart.
  bool refusesNullEditor;      // "ON POINTER ", E_UNEXPECTED
};
}  // namespace

// Holds the arguments that the table's lambdas use. The table is a member function because those
// lambdas need the fixture's objects.
class ForwarderTest : public EditorToolboxTest {
 protected:
  // The [&] lambdas reach input and element through this and use no local variable of Rows, so the
  // table stays valid after the return for as long as the fixture lives. Capturing a local here
  // would leave a dangling reference.
  std::vector<Row> Rows() {
    using T = Toolbox;
    // Each entry reads: operation, call, recorded text, answer without a manager, asserts without
    // a manager, refuses a null editor. The operation name is also the key under which the
    // manager's answer is set, so it must match what the manager looks up.
    return {
        {"GetActiveWorking3DFormPath",
         [](ZYNFrmEditor* e) {
           ZYNPathElement p;
           return T::GetActiveWorking3DFormPath(e, p);
         },
         "GetActiveWorking3DFormPath()", E_FAIL, false, false},
        {"SetActiveWorking3DFormPath", [&](ZYNFrmEditor* e) { return T::SetActiveWorking3DFormPath(e, &input); },
         "SetActiveWorking3DFormPath(2)", E_UNEXPECTED, true, false},
        {"GetActiveWorkingAnnotationPlanePath",
         [](ZYNFrmEditor* e) {
           ZYNPathElement p;
           return T::GetActiveWorkingAnnotationPlanePath(e, p);
         },
         "GetActiveWorkingAnnotationPlanePath()", S_FALSE, false, false},
        {"SetActiveWorkingAnnotationContainerPath",
         [&](ZYNFrmEditor* e) { return T::SetActiveWorkingAnnotationContainerPath(e, &input); },
         "SetActiveWorkingAnnotationContainerPath(2)", E_UNEXPECTED, true, false},
        {"SetActiveWorkingAnnotationPlanePath",
         [&](ZYNFrmEditor* e) { return T::SetActiveWorkingAnnotationPlanePath(e, &input); },
         "SetActiveWorkingAnnotationPlanePath(2)", E_UNEXPECTED, true, false},
        {"SetActiveWorkingGeometryContainerPath",
         [&](ZYNFrmEditor* e) { return T::SetActiveWorkingGeometryContainerPath(e, &input); },
         "SetActiveWorkingGeometryContainerPath(2)", E_UNEXPECTED, true, false},
        {"SetActiveWorkingSheetPath", [&](ZYNFrmEditor* e) { return T::SetActiveWorkingSheetPath(e, &input); },
         "SetActiveWorkingSheetPath(2)", E_UNEXPECTED, true, false},
        {"SetActiveWorkingViewPath", [&](ZYNFrmEditor* e) { return T::SetActiveWorkingViewPath(e, &input); },
         "SetActiveWorkingViewPath(2)", E_UNEXPECTED, true, false},
        {"GetPathAsPerContext",
         [&](ZYNFrmEditor* e) {
           // Must be a new, empty path on every call, since GetPathAsPerContext refuses an output
           // that already holds something. In the recorded "(2,1)", 2 is the size of input and 1
           // is FirstNonDraftingWindow.
           ZYNPathElement out;
           return T::GetPathAsPerContext(e, &input, out, T::FirstNonDraftingWindow);
         },
         "GetPathAsPerContext(2,1)", S_FALSE, false, false},
        {"LoadAnnotatedProduct",
         [&](ZYNFrmEditor* e) { return T::LoadAnnotatedProduct(e, ZYNBaseUnknown_var(element.get())); },
         "LoadAnnotatedProduct(object)", E_UNEXPECTED, true, false},
        {"CloseViewpoint", [](ZYNFrmEditor* e) { return T::CloseViewpoint(e, T::FirstDraftingWindow); },
         "CloseViewpoint(2)", S_FALSE, false, false},
        {"ReframeViewpoint",
         [](ZYNFrmEditor* e) { return T::ReframeViewpoint(e, 1.f, 2.f, 3.f, 4.f, 5, T::FirstNonDraftingWindow); },
         "ReframeViewpoint(1,2,3,4,5,1)", E_FAIL, false, false},
        {"ReframeViewpoint", [](ZYNFrmEditor* e) { return T::ReframeViewpoint(e, nullptr, 7); },
         "ReframeViewpoint(null,7)", E_FAIL, false, false},
        {"IsMultiSheetDisplayActivated", [](ZYNFrmEditor* e) { return T::IsMultiSheetDisplayActivated(e); },
         "IsMultiSheetDisplayActivated()", S_FALSE, false, true},
        {"GetSheetBackgroundActivationFlag", [](ZYNFrmEditor* e) { return T::GetSheetBackgroundActivationFlag(e); },
         "GetSheetBackgroundActivationFlag()", E_FAIL, false, true},
        {"SetSheetBackgroundActivationFlag",
         [](ZYNFrmEditor* e) { return T::SetSheetBackgroundActivationFlag(e, true); },
         "SetSheetBackgroundActivationFlag(true)", E_FAIL, false, true},
        {"GetGeometryContainerActivationFlag", [](ZYNFrmEditor* e) { return T::GetGeometryContainerActivationFlag(e); },
         "GetGeometryContainerActivationFlag()", E_FAIL, false, true},
        {"SetGeometryContainerActivationFlag",
         [](ZYNFrmEditor* e) { return T::SetGeometryContainerActivationFlag(e, false); },
         "SetGeometryContainerActivationFlag(false)", E_FAIL, false, true},
        {"GetHoldOnPLMEventFlag", [](ZYNFrmEditor* e) { return T::GetHoldOnPLMEventFlag(e); },
         "GetHoldOnPLMEventFlag()", E_FAIL, false, true},
        {"SetHoldOnPLMEventFlag", [](ZYNFrmEditor* e) { return T::SetHoldOnPLMEventFlag(e, true); },
         "SetHoldOnPLMEventFlag(true)", E_FAIL, false, true},
        {"LaunchDifUpdate", [](ZYNFrmEditor* e) { return T::LaunchDifUpdate(e, true, false); },
         "LaunchDifUpdate(true,false)", E_FAIL, false, true},
    };
  }
  // Two elements, drawing and sheet, which is where the "(2)" in the recorded setter calls comes
  // from. Changing its length means changing those texts.
  ZYNPathElement input;
  void SetUp() override {
    // Runs before input is built, so the path takes drawing and sheet as the base fixture leaves
    // them.
    EditorToolboxTest::SetUp();
    input = PathOf({drawing.get(), sheet});
  }
};

// Gives the manager an answer unlike any fixed one and expects it back from every row, along with
// exactly one recorded call. A forwarder that mapped, dropped or replaced the result would be
// caught.
TEST_F(ForwarderTest, WithAManagerTheCallAndItsArgumentsAndItsResultPassThrough) {
  RecordingManager* manager = AttachManager();
  for (const Row& row : Rows()) {
    SCOPED_TRACE(row.expectedCall);
    // The same manager serves all rows, so its record is emptied to make calls[0] belong to this
    // row.
    manager->calls.clear();
    // Answers are looked up by operation name; the two ReframeViewpoint rows share one key and
    // simply set it twice.
    manager->answers[row.operation] = kManagerAnswer;
    EXPECT_EQ(row.call(editor), kManagerAnswer);
    ASSERT_EQ(manager->calls.size(), 1u);
    EXPECT_EQ(manager->calls[0], row.expectedCall);
  }
  EXPECT_TRUE(zyntest::Assertions().empty());
}

// No manager is attached in this test, so each row falls to its fixed answer.
TEST_F(ForwarderTest, WithoutAManagerEachGivesItsFixedAnswer) {
  for (const Row& row : Rows()) {
    SCOPED_TRACE(row.expectedCall);
    // Also empties the recorded assertions, so the counts below are for this row alone.
    sim::Journal::Clear();
    EXPECT_EQ(row.call(editor), row.withoutManager);
    EXPECT_EQ(NullHandlerAssertions(), row.assertsWithoutManager ? 1 : 0);
    // The total is checked beside the null-handler count, so an assertion of another kind fails
    // the row as well.
    EXPECT_EQ(zyntest::Assertions().size(), row.assertsWithoutManager ? 1u : 0u);
  }
}

// Two outcomes are told apart. LaunchDifUpdate gives E_FAIL for an editor without a manager but
// E_UNEXPECTED for a null one, while SetActiveWorkingSheetPath gives E_UNEXPECTED for both and
// raises no pointer assertion for the null editor.
TEST_F(ForwarderTest, ANullEditorHasNoManagerOrIsRefusedWhereTheOperationChecksIt) {
  for (const Row& row : Rows()) {
    SCOPED_TRACE(row.expectedCall);
    sim::Journal::Clear();
    HRESULT hr = row.call(nullptr);
    if (row.refusesNullEditor) {
      EXPECT_EQ(hr, E_UNEXPECTED);
      EXPECT_EQ(PointerAssertions(), 1);
    } else {
      EXPECT_EQ(hr, row.withoutManager);
      EXPECT_EQ(PointerAssertions(), 0);
    }
  }
}

TEST_F(ForwarderTest, PathSettersRefuseANullPathBeforeAskingTheManager) {
  // A manager is present on purpose: only then does an empty call record show that the null path
  // was refused before the manager was asked.
  RecordingManager* manager = AttachManager();
  using Setter = HRESULT (*)(ZYNFrmEditor*, ZYNPathElement*);
  // The Setter type picks the matching overload when the address of each function is taken.
  for (Setter set : {&Toolbox::SetActiveWorkingAnnotationContainerPath, &Toolbox::SetActiveWorkingAnnotationPlanePath,
                     &Toolbox::SetActiveWorkingGeometryContainerPath, &Toolbox::SetActiveWorkingSheetPath}) {
    sim::Journal::Clear();
    EXPECT_EQ(set(editor, nullptr), E_UNEXPECTED);
    EXPECT_EQ(PointerAssertions(), 1);
  }
  // The record is not cleared between the four setters, so this one check covers them all.
  EXPECT_TRUE(manager->calls.empty());
  // These two hand even a null path to the manager.
  EXPECT_EQ(Toolbox::SetActiveWorkingViewPath(editor, nullptr), S_OK);
  // No answer was set for these operations, and the recording manager then gives S_OK.
  EXPECT_EQ(Toolbox::SetActiveWorking3DFormPath(editor, nullptr), S_OK);
  EXPECT_EQ(manager->calls,
            (std::vector<std::string>{"SetActiveWorkingViewPath(null)", "SetActiveWorking3DFormPath(null)"}));
}

// Both refusals come first, with the manager attached but not called; then a valid call shows that
// the same editor and input do get through.
TEST_F(ForwarderTest, PathAsPerContextChecksItsPathsFirst) {
  RecordingManager* manager = AttachManager();
  manager->contextPath = PathOf({drawing.get(), otherSheet});
  ZYNPathElement output;
  EXPECT_EQ(Toolbox::GetPathAsPerContext(editor, nullptr, output, Toolbox::CurrentWindow), E_UNEXPECTED);
  EXPECT_EQ(PointerAssertions(), 1);
  // A non-empty output is refused with a false assertion, not a pointer one, and its content must
  // survive the refusal.
  ZYNPathElement used = PathOf({element.get()});
  EXPECT_EQ(Toolbox::GetPathAsPerContext(editor, &input, used, Toolbox::CurrentWindow), E_UNEXPECTED);
  EXPECT_EQ(FalseAssertions(), 1);
  EXPECT_TRUE(used == PathOf({element.get()}));
  EXPECT_TRUE(manager->calls.empty());
  // output is still empty here because the first, refused call did not fill it; otherwise this
  // call would be refused too.
  EXPECT_EQ(Toolbox::GetPathAsPerContext(editor, &input, output, Toolbox::CurrentWindow), S_OK);
  EXPECT_TRUE(output == manager->contextPath);
}

// Without a manager the caller's own mistakes are still named as such: the
// argument checks run before the manager is looked for.
TEST_F(ForwarderTest, ArgumentChecksComeBeforeTheFallbackOfAnEditorWithoutManager) {
  // A wrong call with the one assertion it must raise. The call takes no editor, since some rows
  // pass a null one and others the fixture's editor.
  struct Check {
    const char* what;
    std::function<HRESULT()> call;
    // Expected numbers of pointer, null-handler and false assertions. They add up to 1 in every
    // row, which the check of the total relies on.
    int pointer, nullHandler, isFalse;
  };
  // Shared by several rows as the forbidden non-empty output; the check after the loop shows that
  // no refusal wrote to it.
  ZYNPathElement filled = PathOf({element.get()});
  ZYN3DViewpoint* viewpoint = nullptr;
  // The results tell which check came first. GetPathAsPerContext would give S_FALSE without a
  // manager, yet a null input gives E_UNEXPECTED; a path setter would raise a null-handler
  // assertion, yet a null path gives a pointer assertion.
  const Check checks[] = {
      {"null path to a path setter", [] { return Toolbox::SetActiveWorkingSheetPath(nullptr, nullptr); }, 1, 0, 0},
      {"null input path", [&] { return Toolbox::GetPathAsPerContext(editor, nullptr, filled, Toolbox::CurrentWindow); },
       1, 0, 0},
      {"filled output path",
       [&] { return Toolbox::GetPathAsPerContext(editor, &input, filled, Toolbox::CurrentWindow); }, 0, 0, 1},
      {"null object handle",
       [&] { return Toolbox::GetViewPath(nullptr, ZYNBaseUnknown_var(), filled, Toolbox::CurrentWindow, false); }, 0, 1,
       0},
      {"filled view path",
       [&] { return Toolbox::GetViewPath(nullptr, ZYNBaseUnknown_var(view), filled, Toolbox::CurrentWindow, false); },
       0, 0, 1},
      {"filled active view path",
       [&] { return Toolbox::GetActiveWorkingViewPath(nullptr, filled, Toolbox::CurrentWindow); }, 0, 0, 1},
      {"flag without manager",
       [&] { return Toolbox::GetCurrentViewpoint(nullptr, viewpoint, Toolbox::CurrentWindow, true, nullptr); }, 0, 0,
       1},
  };
  for (const Check& check : checks) {
    SCOPED_TRACE(check.what);
    sim::Journal::Clear();
    EXPECT_EQ(check.call(), E_UNEXPECTED);
    EXPECT_EQ(PointerAssertions(), check.pointer);
    EXPECT_EQ(NullHandlerAssertions(), check.nullHandler);
    EXPECT_EQ(FalseAssertions(), check.isFalse);
    // Exactly one assertion means that the call stopped at the first mistake and did not go on to
    // complain about the missing manager.
    EXPECT_EQ(zyntest::Assertions().size(), 1u);
  }
  EXPECT_TRUE(filled == PathOf({element.get()}));
  EXPECT_EQ(viewpoint, nullptr);
}

namespace {
// One getter that returns an object by interface, with the manager field that supplies the object.
struct ObjectRow {
  // The interface is a parameter because each row is queried for several interfaces in turn.
  std::function<HRESULT(ZYNFrmEditor*, const IID&, void**)> call;
  const char* operation;
  std::string expectedCall;
  // A pointer to a data member, so the loop can fill the right field of whichever manager is
  // attached, through manager->*row.handle.
  ZYNBaseUnknown_var RecordingManager::*handle;
  HRESULT withoutManager;
  bool assertsWithoutManager;
};
}  // namespace

// Takes each getter through four states: no manager, a manager with no object, an object that has
// the interface, and an object that lacks it.
TEST_F(ForwarderTest, GettersByInterfaceQueryTheManagersObjectAndIgnoreItsResult) {
  // Two of the lambdas hold this by reference, so it has to be declared before the table and
  // outlive it.
  ZYNBaseUnknown_var object(element.get());
  using T = Toolbox;
  const ObjectRow rows[] = {
      {[](ZYNFrmEditor* e, const IID& i, void** o) { return T::GetActiveWorking3DForm(e, i, o); },
       "GetActiveWorking3DForm", "GetActiveWorking3DForm()", &RecordingManager::form, E_FAIL, false},
      {[](ZYNFrmEditor* e, const IID& i, void** o) {
         return T::GetActiveWorkingAnnotationPlane(e, i, o, T::CreateIfMissing);
       },
       "GetActiveWorkingAnnotationPlane", "GetActiveWorkingAnnotationPlane(1)", &RecordingManager::plane, S_FALSE,
       false},
      {[&](ZYNFrmEditor* e, const IID& i, void** o) {
         return T::GetLocalActiveWorkingAnnotationPlane(e, object, i, o, T::RetrieveOnly);
       },
       "GetLocalActiveWorkingAnnotationPlane", "GetLocalActiveWorkingAnnotationPlane(object,2)",
       &RecordingManager::localPlane, S_FALSE, false},
      {[&](ZYNFrmEditor* e, const IID& i, void** o) {
         return T::GetLocalActiveWorkingGeometryContainer(e, object, i, o, true);
       },
       "GetLocalActiveWorkingGeometryContainer", "GetLocalActiveWorkingGeometryContainer(object,true)",
       &RecordingManager::localGeometry, E_UNEXPECTED, true},
  };
  for (const ObjectRow& row : rows) {
    SCOPED_TRACE(row.expectedCall);
    sim::Journal::Clear();
    {
      Out<ZYNBaseUnknown> out;
      EXPECT_EQ(row.call(editor, IID_ZYNBaseUnknown, &out), row.withoutManager);
      EXPECT_EQ(out.p, nullptr);
      EXPECT_EQ(NullHandlerAssertions(), row.assertsWithoutManager ? 1 : 0);
    }
    RecordingManager* manager = AttachManager();
    // Set to a failure so that the S_FALSE and S_OK below can only come from the object handle and
    // the interface query.
    manager->answers[row.operation] = E_FAIL;  // the result is not read
    Out<ZYNIView> none;
    // The manager's handle is still null at this point, which counts as "nothing found" and not as
    // an error.
    EXPECT_EQ(row.call(editor, IID_ZYNIView, &none), S_FALSE);
    manager->*row.handle = view;
    Out<ZYNIView> asView;
    EXPECT_EQ(row.call(editor, IID_ZYNIView, &asView), S_OK);
    EXPECT_TRUE(asView.Is(view));
    Out<ZYNISheet> asSheet;
    // The view does not offer the sheet interface, so the failure of the query reaches the caller
    // and the output stays null.
    EXPECT_TRUE(FAILED(row.call(editor, IID_ZYNISheet, &asSheet)));
    EXPECT_EQ(asSheet.p, nullptr);
    EXPECT_EQ(manager->calls.back(), row.expectedCall);
    // The next row starts by checking the answer without a manager, so this row's manager has to
    // be taken off the editor first.
    editor->DetachAnswering(IID_ZYNIQrlContextInSessionManager);
  }
}

// Pins the identifier and the meta-class registration; a change in either would break lookups by
// interface.
TEST(ContextInSessionManagerInterface, IsDeclaredWithItsFixedIdentifier) {
  EXPECT_EQ(ZYNGUIDToString(IID_ZYNIQrlContextInSessionManager), "{0A436290-F272-4AED-B656-B285A7925F18}");
  const ZYNMetaClass* meta = ZYNMetaClass::Find("ZYNIQrlContextInSessionManager");
  ASSERT_NE(meta, nullptr);
  EXPECT_STREQ(meta->GetFramework(), "Quarlin");
  // Stops the test before the pointer is followed in the next check.
  ASSERT_NE(meta->GetIID(), nullptr);
  EXPECT_TRUE(*meta->GetIID() == IID_ZYNIQrlContextInSessionManager);
}

// Paths of the working context: the active view and sheet paths, paths built
// to objects, and whether a path runs through the active view or sheet.
#include "EditorToolboxFixture.h"

#include "ZYNIView.h"

using zyntest::CountAssertions;
using zyntest::FalseAssertions;
using zyntest::NullHandlerAssertions;
using zyntest::PointerAssertions;

// The drafting context comes before the manager. A path that ends at a sheet counts as "none",
// just like an empty one.
TEST_F(EditorToolboxTest, ViewPathOfTheDraftingObjectMustEndAtAView) {
  sim::drafting::ContextManagerFacet* context = GiveDraftingContext();
  // Holds a different, valid path, so asking the manager by mistake would show up as S_OK where
  // S_FALSE is expected.
  AttachManager()->viewPath = PathOf({drawing.get(), otherSheet, otherView});  // not asked

  ZYNPathElement path;
  EXPECT_EQ(Toolbox::GetActiveWorkingViewPath(editor, path, Toolbox::CurrentWindow), S_FALSE);  // none
  EXPECT_EQ(path.GetSize(), 0);

  context->viewPath = {drawing.get(), sheet};
  EXPECT_EQ(Toolbox::GetActiveWorkingViewPath(editor, path, Toolbox::CurrentWindow), S_FALSE);
  // The rejected path must not be left in the output; the next call reuses the variable and would
  // be refused if it were filled.
  EXPECT_EQ(path.GetSize(), 0);

  context->viewPath = {drawing.get(), sheet, view};
  EXPECT_EQ(Toolbox::GetActiveWorkingViewPath(editor, path, Toolbox::FirstNonDraftingWindow), S_OK);
  EXPECT_TRUE(path == PathOf({drawing.get(), sheet, view}));
  // The drafting context is handed the caller's editor.
  EXPECT_EQ(context->editorsSeen.back(), editor);
}

// Without a drafting context the manager answers, and here both its path and its result are passed
// on unjudged.
TEST_F(EditorToolboxTest, ViewPathFromTheManagerWithTheContext) {
  ZYNPathElement path;
  EXPECT_EQ(Toolbox::GetActiveWorkingViewPath(editor, path, Toolbox::CurrentWindow), S_FALSE);  // no manager
  RecordingManager* manager = AttachManager();
  // This path ends at a sheet, which the drafting context's branch would have turned into S_FALSE.
  manager->viewPath = PathOf({drawing.get(), sheet});  // the manager's path is not tested
  manager->answers["GetActiveWorkingViewPath"] = 0x00040201;
  EXPECT_EQ(Toolbox::GetActiveWorkingViewPath(editor, path, Toolbox::FirstNonDraftingWindow), 0x00040201);
  EXPECT_TRUE(path == manager->viewPath);
  EXPECT_TRUE(manager->Called("GetActiveWorkingViewPath(1)"));
}

// The check on the output comes before any lookup: the manager has a good path to give, yet it is
// not called and the caller's path is unchanged.
TEST_F(EditorToolboxTest, ViewPathMustBeEmptyOnEntry) {
  RecordingManager* manager = AttachManager();
  manager->viewPath = PathOf({drawing.get(), sheet, view});
  ZYNPathElement path = PathOf({drawing.get(), otherSheet});
  EXPECT_EQ(Toolbox::GetActiveWorkingViewPath(editor, path, Toolbox::CurrentWindow), E_UNEXPECTED);
  EXPECT_EQ(FalseAssertions(), 1);
  EXPECT_TRUE(path == PathOf({drawing.get(), otherSheet}));
  EXPECT_TRUE(manager->calls.empty());
}

TEST_F(EditorToolboxTest, SheetPathFromEitherContextIsFoundWhenNotEmpty) {
  sim::drafting::ContextManagerFacet* context = GiveDraftingContext();
  context->sheetPath = {drawing.get(), sheet};
  ZYNPathElement path;
  EXPECT_EQ(Toolbox::GetActiveWorkingSheetPath(editor, path), S_OK);
  EXPECT_TRUE(path == PathOf({drawing.get(), sheet}));

  // Taking the facet off the drawing ends the drafting context, so the calls that follow go to the
  // manager's branch.
  drawing->Remove(IID_ZYNIDftContextManager);
  ZYNPathElement none;
  EXPECT_EQ(Toolbox::GetActiveWorkingSheetPath(editor, none), S_FALSE);  // no manager
  RecordingManager* manager = AttachManager();
  // Unlike the view path, the result is worked out from the path alone: S_FALSE while it is empty
  // and S_OK once it has elements, whatever the manager returned.
  manager->answers["GetActiveWorkingSheetPath"] = E_FAIL;  // only the path counts
  EXPECT_EQ(Toolbox::GetActiveWorkingSheetPath(editor, none), S_FALSE);
  manager->sheetPath = PathOf({drawing.get(), otherSheet});
  EXPECT_EQ(Toolbox::GetActiveWorkingSheetPath(editor, none), S_OK);
  EXPECT_TRUE(none == manager->sheetPath);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(EditorToolboxTest, SheetPathOfANullEditorIsNone) {
  ZYNPathElement path;
  EXPECT_EQ(Toolbox::GetActiveWorkingSheetPath(nullptr, path), S_FALSE);
  // The sheet getter raises nothing itself in this form; a null editor is only "no sheet" to its
  // caller.
  EXPECT_EQ(PointerAssertions(), 1);  // from the UI-active query
}

TEST_F(EditorToolboxTest, NewPathFormsHandTheCallerAClone) {
  RecordingManager* manager = AttachManager();
  manager->viewPath = PathOf({drawing.get(), sheet, view});
  manager->sheetPath = PathOf({drawing.get(), sheet});

  ZYNPathElement* viewPath = nullptr;
  ASSERT_EQ(Toolbox::GetActiveWorkingViewPath(editor, &viewPath), S_OK);
  ZYNVar<ZYNPathElement> ownedView;
  // Attach takes over the reference the caller received without adding another, so the count
  // checked below is still 1 and the clone is released at the end of the test.
  ownedView.Attach(viewPath);
  EXPECT_TRUE(*viewPath == manager->viewPath);
  EXPECT_EQ(viewPath->GetRefCount(), 1u);
  // This form has no window parameter; the recorded 0 is CurrentWindow.
  EXPECT_TRUE(manager->Called("GetActiveWorkingViewPath(0)"));

  ZYNPathElement* sheetPath = nullptr;
  ASSERT_EQ(Toolbox::GetActiveWorkingSheetPath(editor, &sheetPath), S_OK);
  ZYNVar<ZYNPathElement> ownedSheet;
  ownedSheet.Attach(sheetPath);
  EXPECT_TRUE(*sheetPath == manager->sheetPath);
}

TEST_F(EditorToolboxTest, NewPathFormsPassFailuresAndRefuseAnEmptySuccess) {
  RecordingManager* manager = AttachManager();
  // A recognisable non-null value that is never followed. Finding null afterwards proves that the
  // call resets the output even when it fails.
  ZYNPathElement* out = reinterpret_cast<ZYNPathElement*>(0x1);  // cleared by the call
  manager->answers["GetActiveWorkingViewPath"] = E_FAIL;
  EXPECT_EQ(Toolbox::GetActiveWorkingViewPath(editor, &out), E_FAIL);
  EXPECT_EQ(out, nullptr);
  // A success without a path would leave the caller holding null behind S_OK, so the call turns it
  // into S_FALSE and raises a false assertion.
  manager->answers["GetActiveWorkingViewPath"] = S_OK;  // but no path
  EXPECT_EQ(Toolbox::GetActiveWorkingViewPath(editor, &out), S_FALSE);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(FalseAssertions(), 1);
  EXPECT_EQ(Toolbox::GetActiveWorkingSheetPath(editor, &out), S_FALSE);  // no sheet: not an error
  // Still 1 from the view call above: an empty sheet path is an ordinary answer and adds no
  // assertion.
  EXPECT_EQ(FalseAssertions(), 1);

  EXPECT_EQ(Toolbox::GetActiveWorkingViewPath(nullptr, &out), E_UNEXPECTED);
  // The cast picks the overload that takes a pointer to a pointer; a bare nullptr would not say
  // which form is meant.
  EXPECT_EQ(Toolbox::GetActiveWorkingViewPath(editor, static_cast<ZYNPathElement**>(nullptr)), E_UNEXPECTED);
  EXPECT_EQ(Toolbox::GetActiveWorkingSheetPath(nullptr, &out), E_UNEXPECTED);
  EXPECT_EQ(Toolbox::GetActiveWorkingSheetPath(editor, static_cast<ZYNPathElement**>(nullptr)), E_UNEXPECTED);
  // One for each of the four refused calls: a null editor and a null output for both the view and
  // the sheet form.
  EXPECT_EQ(PointerAssertions(), 4);
}

// Covers the three ways to read the UI-active selection: its last object by interface, a copy into
// the caller's path, and a new clone.
TEST_F(EditorToolboxTest, UIActiveObjectAndPath) {
  SetUIActive({drawing.get(), sheet});
  Out<ZYNISheet> active;
  EXPECT_EQ(Toolbox::GetUIActiveObject(editor, IID_ZYNISheet, &active), S_OK);
  EXPECT_TRUE(active.Is(sheet));
  Out<ZYNIView> notAView;
  EXPECT_TRUE(FAILED(Toolbox::GetUIActiveObject(editor, IID_ZYNIView, &notAView)));

  // Starts filled on purpose: this getter replaces the content, whereas the view path getter
  // refuses a non-empty output.
  ZYNPathElement path = PathOf({element.get()});
  EXPECT_EQ(Toolbox::GetUIActivePath(editor, path), S_OK);
  EXPECT_TRUE(path == PathOf({drawing.get(), sheet}));
  ZYNPathElement* clone = nullptr;
  ASSERT_EQ(Toolbox::GetUIActivePath(editor, &clone), S_OK);
  ZYNVar<ZYNPathElement> owned;
  owned.Attach(clone);
  EXPECT_TRUE(*clone == path);
  // The caller gets an object of its own, so releasing or changing it does not touch the editor's
  // active path.
  EXPECT_NE(clone, &editor->GetUIActiveObject());

  EXPECT_EQ(Toolbox::GetUIActivePath(nullptr, path), E_UNEXPECTED);
  EXPECT_EQ(Toolbox::GetUIActivePath(nullptr, &clone), E_UNEXPECTED);
  EXPECT_EQ(Toolbox::GetUIActivePath(editor, static_cast<ZYNPathElement**>(nullptr)), E_UNEXPECTED);
  EXPECT_EQ(PointerAssertions(), 3);
}

// An empty path has no last object to query, which is treated as an error and not as "nothing
// found".
TEST_F(EditorToolboxTest, UIActiveObjectOfAnEmptyPathIsAnError) {
  SetUIActive({});
  Out<ZYNBaseUnknown> out;
  EXPECT_EQ(Toolbox::GetUIActiveObject(editor, IID_ZYNBaseUnknown, &out), E_UNEXPECTED);
  EXPECT_EQ(PointerAssertions(), 1);
}

// Without a manager the UI-active path stands in and gives S_OK; once a manager is attached, its
// path and its result are used instead.
TEST_F(EditorToolboxTest, AnnotatedProductPathFromTheManagerElseTheUIActivePath) {
  SetUIActive({drawing.get(), sheet});
  ZYNPathElement path;
  EXPECT_EQ(Toolbox::GetActiveWorkingAnnotatedProductPath(editor, path), S_OK);
  EXPECT_TRUE(path == PathOf({drawing.get(), sheet}));
  EXPECT_EQ(Toolbox::GetActiveWorkingAnnotatedProductPath(nullptr, path), E_UNEXPECTED);
  EXPECT_EQ(PointerAssertions(), 1);

  RecordingManager* manager = AttachManager();
  manager->productPath = PathOf({element.get()});
  // Passed through although the path is filled, so the result does not depend on the path here.
  manager->answers["GetActiveWorkingAnnotatedProductPath"] = S_FALSE;
  ZYNPathElement fromManager;
  EXPECT_EQ(Toolbox::GetActiveWorkingAnnotatedProductPath(editor, fromManager), S_FALSE);
  EXPECT_TRUE(fromManager == manager->productPath);
}

// ---- BuildPath ----

TEST_F(EditorToolboxTest, BuildPathCompletesACopyOfTheBaseForObjectsThatReachThemselvesFromAView) {
  // This facet makes the element add itself below a given view, so the three-element base should
  // become a path of four.
  auto* builder = element->Add<sim::drafting::BuildPathFromViewFacet>();
  ZYNPathElement base = PathOf({drawing.get(), sheet, view});
  ZYNPathElement* out = nullptr;
  ASSERT_EQ(Toolbox::BuildPath(&base, element.get(), &out), S_OK);
  ZYNVar<ZYNPathElement> owned;
  owned.Attach(out);
  EXPECT_TRUE(*out == PathOf({drawing.get(), sheet, view, element.get()}));
  EXPECT_TRUE(base == PathOf({drawing.get(), sheet, view}));  // the caller's base is untouched

  // With the builder failing, its error code comes back unchanged and the copy of the base is not
  // handed out.
  builder->answer = E_FAIL;
  ZYNPathElement* failed = reinterpret_cast<ZYNPathElement*>(0x1);
  EXPECT_EQ(Toolbox::BuildPath(&base, element.get(), &failed), E_FAIL);
  EXPECT_EQ(failed, nullptr);
}

TEST_F(EditorToolboxTest, BuildPathAsksObjectsThatBuildTheirOwnPath) {
  // The second way to build: the object itself produces the whole path, and the base may end at a
  // sheet instead of a view.
  auto* builder = element->Add<sim::drafting::BuildPathFacet>();
  ZYNPathElement base = PathOf({drawing.get(), sheet});
  ZYNPathElement* out = nullptr;
  ASSERT_EQ(Toolbox::BuildPath(&base, element.get(), &out), S_OK);
  ZYNVar<ZYNPathElement> owned;
  owned.Attach(out);
  EXPECT_TRUE(*out == PathOf({drawing.get(), sheet, element.get()}));

  // A path left behind by a failing builder is released (the leak check of
  // the test run sees it otherwise).
  builder->answer = E_INVALIDARG;
  // Makes the builder return a path together with its error. BuildPath then has to release that
  // path and still give the caller null.
  builder->leavePathOnFailure = true;
  ZYNPathElement* failed = nullptr;
  EXPECT_EQ(Toolbox::BuildPath(&base, element.get(), &failed), E_INVALIDARG);
  EXPECT_EQ(failed, nullptr);
}

TEST_F(EditorToolboxTest, BuildPathOfAnObjectThatCannotBuildOneAndOfNullArguments) {
  ZYNPathElement base = PathOf({drawing.get()});
  ZYNPathElement* out = nullptr;
  // The element has neither building facet in this test, so there is nobody to ask.
  EXPECT_EQ(Toolbox::BuildPath(&base, element.get(), &out), E_FAIL);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(CountAssertions("", ""), 1);
  EXPECT_EQ(Toolbox::BuildPath(nullptr, element.get(), &out), E_UNEXPECTED);
  EXPECT_EQ(Toolbox::BuildPath(&base, nullptr, &out), E_UNEXPECTED);
  EXPECT_EQ(Toolbox::BuildPath(&base, element.get(), nullptr), E_UNEXPECTED);
  EXPECT_EQ(PointerAssertions(), 3);
}

// ---- GetViewPath ----

TEST_F(EditorToolboxTest, ViewPathOfAnObjectFromTheManager) {
  RecordingManager* manager = AttachManager();
  manager->objectViewPath = PathOf({drawing.get(), sheet, view});
  manager->answers["GetViewPath"] = 0x00040201;
  ZYNPathElement path;
  // The manager gets the object, the window and the flag as given, and its unusual success code
  // must come back unchanged.
  EXPECT_EQ(Toolbox::GetViewPath(editor, ZYNBaseUnknown_var(view), path, Toolbox::FirstNonDraftingWindow, true),
            0x00040201);
  EXPECT_TRUE(path == manager->objectViewPath);
  EXPECT_TRUE(manager->Called("GetViewPath(object,1,true)"));
}

TEST_F(EditorToolboxTest, ViewPathOfAnObjectWithoutManagerIsBuiltUnderTheUIActivePath) {
  // Serves as the base path: the view adds itself to {drawing, sheet}, which gives {drawing,
  // sheet, view}.
  SetUIActive({drawing.get(), sheet});
  view->Add<sim::drafting::BuildPathFacet>();
  ZYNPathElement path;
  EXPECT_EQ(Toolbox::GetViewPath(editor, ZYNBaseUnknown_var(view), path, Toolbox::CurrentWindow, false), S_OK);
  EXPECT_TRUE(path == PathOf({drawing.get(), sheet, view}));

  ZYNPathElement none;
  // The element has no facet to build a path with, so the call fails and leaves the output empty.
  EXPECT_EQ(Toolbox::GetViewPath(editor, ZYNBaseUnknown_var(element.get()), none, Toolbox::CurrentWindow, false),
            E_UNEXPECTED);
  EXPECT_EQ(PointerAssertions(), 1);
  EXPECT_EQ(none.GetSize(), 0);
}

// The null handle and the filled output each raise their own kind of assertion, and the attached
// manager is not called for either.
TEST_F(EditorToolboxTest, ViewPathOfAnObjectRefusesANullHandleAndAFilledPath) {
  RecordingManager* manager = AttachManager();
  ZYNPathElement path;
  EXPECT_EQ(Toolbox::GetViewPath(editor, ZYNBaseUnknown_var(), path, Toolbox::CurrentWindow, false), E_UNEXPECTED);
  EXPECT_EQ(NullHandlerAssertions(), 1);
  ZYNPathElement filled = PathOf({drawing.get()});
  EXPECT_EQ(Toolbox::GetViewPath(editor, ZYNBaseUnknown_var(view), filled, Toolbox::CurrentWindow, false),
            E_UNEXPECTED);
  EXPECT_EQ(FalseAssertions(), 1);
  EXPECT_TRUE(manager->calls.empty());
}

// ---- IsInCurrentView / IsInVisibleSheet ----

TEST_F(EditorToolboxTest, IsInCurrentViewComparesThePathWithTheActiveViewPathFromTheRoot) {
  GiveDraftingContext()->viewPath = {drawing.get(), sheet, view};
  sim::Ref<sim::Object> deeper = sim::Object::Make("DrwTextPart");
  struct Case {
    // Kept as a plain chain of objects and turned into a path inside the loop, so each case gets a
    // fresh one.
    Chain path;
    HRESULT expected;
    int falseAssertions;
  };
  // The active view path has three elements. A path is in the view when it starts with those three
  // and goes on, so four or five elements match and exactly three do not. A path with no view in
  // it, or an empty one, is a misuse and gives an error rather than a "no".
  const Case cases[] = {
      {{drawing.get(), sheet, view, element.get()}, S_OK, 0},
      {{drawing.get(), sheet, view, element.get(), deeper.get()}, S_OK, 0},
      {{drawing.get(), otherSheet, otherView, element.get()}, S_FALSE, 0},
      {{drawing.get(), sheet, otherView, element.get()}, S_FALSE, 0},
      {{drawing.get(), sheet, view}, S_FALSE, 0},  // a view is not in a view
      {{drawing.get(), sheet, element.get()}, E_UNEXPECTED, 1},
      {{}, E_UNEXPECTED, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.size());
    // The false assertions are counted per case, so those of earlier cases have to go.
    sim::Journal::Clear();
    ZYNPathElement path = PathOf(c.path);
    EXPECT_EQ(Toolbox::IsInCurrentView(editor, path), c.expected);
    EXPECT_EQ(FalseAssertions(), c.falseAssertions);
  }
}

// The applicative view hangs below the real view, and the objects to test lie under the real one.
TEST_F(EditorToolboxTest, IsInCurrentViewLooksThroughAnApplicativeView) {
  sim::Ref<sim::Object> applicative = sim::Object::Make("DifView", {"DifApplicativeView"});
  applicative->Add<sim::drafting::DibViewFacet>();
  // Compared in full, the fourth element would be the applicative view against the element, and
  // the answer would be "no". Leaving out the last element lets the first three match.
  GiveDraftingContext()->viewPath = {drawing.get(), sheet, view, applicative.get()};
  ZYNPathElement path = PathOf({drawing.get(), sheet, view, element.get()});
  EXPECT_EQ(Toolbox::IsInCurrentView(editor, path), S_OK);
  ZYNPathElement elsewhere = PathOf({drawing.get(), otherSheet, otherView, element.get()});
  EXPECT_EQ(Toolbox::IsInCurrentView(editor, elsewhere), S_FALSE);
}

TEST_F(EditorToolboxTest, IsInCurrentViewWithoutActiveViewOrEditorIsAnError) {
  ZYNPathElement path = PathOf({drawing.get(), sheet, view, element.get()});
  // Neither a drafting context nor a manager is set up, so there is no active view to compare
  // with; this is an error and not S_FALSE.
  EXPECT_EQ(Toolbox::IsInCurrentView(editor, path), E_UNEXPECTED);
  EXPECT_EQ(FalseAssertions(), 1);
  EXPECT_EQ(Toolbox::IsInCurrentView(nullptr, path), E_UNEXPECTED);
  EXPECT_EQ(PointerAssertions(), 1);
}

TEST_F(EditorToolboxTest, IsInVisibleSheetWithoutManagerComparesWithTheActiveSheetPath) {
  ZYNPathElement anywhere = PathOf({drawing.get(), otherSheet, otherView});
  // With no active sheet nothing is ruled out, so every path passes as visible.
  EXPECT_EQ(Toolbox::IsInVisibleSheet(editor, anywhere), S_OK);  // no active sheet

  GiveDraftingContext()->sheetPath = {drawing.get(), sheet};
  struct Case {
    Chain path;
    HRESULT expected;
  };
  // Only the first two elements, drawing and sheet, have to match. The sheet itself counts as
  // being in the sheet, while a view does not count as being in itself in IsInCurrentView.
  const Case cases[] = {
      {{drawing.get(), sheet, view, element.get()}, S_OK},
      {{drawing.get(), sheet}, S_OK},
      {{drawing.get(), otherSheet, otherView}, S_FALSE},
      // Shorter than the sheet path: it cannot run through the sheet.
      {{drawing.get()}, S_FALSE},
      {{}, S_FALSE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.size());
    ZYNPathElement path = PathOf(c.path);
    EXPECT_EQ(Toolbox::IsInVisibleSheet(editor, path), c.expected);
  }
  // The journal is not cleared inside the loop, so this covers all cases: a path that is too short
  // or empty is a quiet "no" here.
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(EditorToolboxTest, IsInVisibleSheetFromTheManagerAndOfANullEditor) {
  RecordingManager* manager = AttachManager();
  // The path holds the fixture's sheet, so S_FALSE can only be the manager's own answer. The 3 in
  // the recorded call is the path's length.
  manager->answers["IsInVisibleSheet"] = S_FALSE;
  ZYNPathElement path = PathOf({drawing.get(), sheet, view});
  EXPECT_EQ(Toolbox::IsInVisibleSheet(editor, path), S_FALSE);
  EXPECT_TRUE(manager->Called("IsInVisibleSheet(3)"));
  // The attached manager does not help here, because a null editor is refused first.
  EXPECT_EQ(Toolbox::IsInVisibleSheet(nullptr, path), E_UNEXPECTED);
  EXPECT_EQ(PointerAssertions(), 1);
}

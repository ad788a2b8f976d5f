// The editor's selection sets and the warning for a missing annotation
// container.
#include "EditorToolboxFixture.h"
#include "SimCommand.h"

using zyntest::CountAssertions;
using zyntest::FalseAssertions;
using zyntest::PointerAssertions;

namespace {
// The sets named in the journal's "so.*" entries, in order.
std::vector<std::string> SetsTouched(const std::string& channel) {
  // Entries are collected in journal order and repeats are kept, so comparing the result with a
  // literal list checks which sets were touched, how often and in what sequence.
  std::vector<std::string> sets;
  for (const sim::Entry& e : sim::Journal::Of(channel)) sets.push_back(e["set"]);
  return sets;
}
// Sets keep references to the paths put in them: the paths live on the heap.
sim::Ref<ZYNPathElement> NewPath(const Chain& chain) { return sim::Ref<ZYNPathElement>::Adopt(PathOf(chain).Clone()); }
// Elements are compared by value with ==, not by address, so an equal path held in another object
// counts too. Set indices run from 1 to GetSize(), and an element that is not a path gives a null
// cast and is skipped.
bool Holds(const ZYNSO* set, const ZYNPathElement& path) {
  for (int i = 1; i <= set->GetSize(); ++i) {
    auto* held = ZYNSysDynamicCast<ZYNPathElement>(set->GetElement(i));
    if (held && *held == path) return true;
  }
  return false;
}
}  // namespace

TEST_F(EditorToolboxTest, EmptySOEmptiesTheCurrentSelectionThenThePreselectionThenTheHighlight) {
  sim::Ref<ZYNPathElement> path = NewPath({drawing.get(), sheet, view});
  editor->GetCSO()->AddElement(path.get());
  editor->GetPSO()->AddElement(path.get());
  editor->GetHSO()->AddElement(path.get());
  EXPECT_EQ(Toolbox::EmptySO(editor), S_OK);
  // The three sizes are added, so one set left filled is enough to make the sum differ from 0.
  EXPECT_EQ(editor->GetCSO()->GetSize() + editor->GetPSO()->GetSize() + editor->GetHSO()->GetSize(), 0);
  EXPECT_EQ(SetsTouched("so.empty"), (std::vector<std::string>{"ZYNCSO", "ZYNPSO", "ZYNHSO"}));
  EXPECT_EQ(Toolbox::EmptySO(nullptr), E_UNEXPECTED);
  // The count covers both calls: the one with an editor raised no pointer assertion, the one
  // without raised one.
  EXPECT_EQ(PointerAssertions(), 1);
}

TEST_F(EditorToolboxTest, PutElemInEditorSOChangesTheNamedSetsCurrentSelectionFirst) {
  sim::Ref<ZYNPathElement> path = NewPath({drawing.get(), sheet, view});
  // The flags are or-ed into a single value, so the order they are written in here is lost. The
  // order checked next, ZYNCSO, ZYNHSO, ZYNPSO, is therefore the service's own, and it differs
  // from the order in which EmptySO empties the sets.
  EXPECT_EQ(Toolbox::PutElemInEditorSO(editor, path, Toolbox::PSO | Toolbox::HSO | Toolbox::CSO, Toolbox::Add), S_OK);
  EXPECT_EQ(SetsTouched("so.add"), (std::vector<std::string>{"ZYNCSO", "ZYNHSO", "ZYNPSO"}));
  EXPECT_TRUE(Holds(editor->GetCSO(), *path));
  EXPECT_TRUE(Holds(editor->GetHSO(), *path));
  EXPECT_TRUE(Holds(editor->GetPSO(), *path));

  // Any value but 0 removes.
  EXPECT_EQ(Toolbox::PutElemInEditorSO(editor, path, Toolbox::HSO | Toolbox::CSO, static_cast<Toolbox::AddRemove>(5)),
            S_OK);
  // Removals are journalled on their own channel, so the three additions above do not show here.
  // The preselection was not named in the mask and must still hold the path.
  EXPECT_EQ(SetsTouched("so.remove"), (std::vector<std::string>{"ZYNCSO", "ZYNHSO"}));
  EXPECT_FALSE(Holds(editor->GetCSO(), *path));
  EXPECT_FALSE(Holds(editor->GetHSO(), *path));
  EXPECT_TRUE(Holds(editor->GetPSO(), *path));
}

TEST_F(EditorToolboxTest, PutElemInEditorSOTouchesOnlyTheNamedSet) {
  struct Case {
    Toolbox::SetOfObjects sets;
    const char* expected;
  };
  for (const Case& c : {Case{Toolbox::PSO, "ZYNPSO"}, Case{Toolbox::HSO, "ZYNHSO"}, Case{Toolbox::CSO, "ZYNCSO"}}) {
    // Without this the second case would also see the first case's addition and get {"ZYNPSO",
    // "ZYNHSO"} instead of one name.
    sim::Journal::Clear();
    sim::Ref<ZYNPathElement> path = NewPath({drawing.get(), sheet});
    EXPECT_EQ(Toolbox::PutElemInEditorSO(editor, path, c.sets, Toolbox::Add), S_OK);
    EXPECT_EQ(SetsTouched("so.add"), (std::vector<std::string>{c.expected}));
  }
  sim::Journal::Clear();
  sim::Ref<ZYNPathElement> path = NewPath({drawing.get()});
  // A mask of 0 names no set. The call still succeeds, so S_OK alone does not tell a caller that
  // something was added.
  EXPECT_EQ(Toolbox::PutElemInEditorSO(editor, path, static_cast<Toolbox::SetOfObjects>(0), Toolbox::Add), S_OK);
  EXPECT_EQ(sim::Journal::Count("so.add"), 0);
  EXPECT_EQ(Toolbox::PutElemInEditorSO(nullptr, path, Toolbox::CSO, Toolbox::Add), E_UNEXPECTED);
  EXPECT_EQ(Toolbox::PutElemInEditorSO(editor, nullptr, Toolbox::CSO, Toolbox::Add), E_UNEXPECTED);
  EXPECT_EQ(PointerAssertions(), 2);
  // The journal was last cleared before the mask of 0 was tried, so this also covers the two calls
  // with a null argument: they fail before any set is changed.
  EXPECT_EQ(sim::Journal::Count("so.add"), 0);
}

TEST_F(EditorToolboxTest, PutElemInEditorSOOfAnObjectPutsThePathBuiltUnderTheBase) {
  // This facet lets the element build its path. Without it the object form fails, as the next test
  // shows with the same element.
  element->Add<sim::drafting::BuildPathFacet>();
  ZYNPathElement base = PathOf({drawing.get(), sheet, view});
  EXPECT_EQ(Toolbox::PutElemInEditorSO(editor, &base, element.get(), Toolbox::CSO, Toolbox::Add), S_OK);
  // The base has three steps, and the element is expected as the fourth, after the view.
  EXPECT_TRUE(Holds(editor->GetCSO(), PathOf({drawing.get(), sheet, view, element.get()})));
}

TEST_F(EditorToolboxTest, PutElemInEditorSOOfAnObjectRefusesPathsNullsAndObjectsWithoutPath) {
  ZYNPathElement base = PathOf({drawing.get()});
  // The new path already carries its first reference, so it is adopted rather than counted again.
  // It is then passed where an object is expected, which raises a false assertion and not a
  // pointer assertion.
  sim::Ref<ZYNPathElement> path = sim::Ref<ZYNPathElement>::Adopt(new ZYNPathElement(PathOf({drawing.get()})));
  EXPECT_EQ(Toolbox::PutElemInEditorSO(editor, &base, path.get(), Toolbox::CSO, Toolbox::Add), E_UNEXPECTED);
  EXPECT_EQ(FalseAssertions(), 1);
  EXPECT_EQ(Toolbox::PutElemInEditorSO(nullptr, &base, element.get(), Toolbox::CSO, Toolbox::Add), E_UNEXPECTED);
  EXPECT_EQ(Toolbox::PutElemInEditorSO(editor, nullptr, element.get(), Toolbox::CSO, Toolbox::Add), E_UNEXPECTED);
  EXPECT_EQ(Toolbox::PutElemInEditorSO(editor, &base, nullptr, Toolbox::CSO, Toolbox::Add), E_UNEXPECTED);
  // Assertion counts add up within the test: the three null arguments give 3 here, and the object
  // without a path brings the count to 4 below.
  EXPECT_EQ(PointerAssertions(), 3);
  // No path can be built: BuildPath reports, then the path form.
  EXPECT_EQ(Toolbox::PutElemInEditorSO(editor, &base, element.get(), Toolbox::CSO, Toolbox::Add), E_UNEXPECTED);
  EXPECT_EQ(CountAssertions("", ""), 1);
  EXPECT_EQ(PointerAssertions(), 4);
  // None of the five refused calls may leave something behind in the current selection.
  EXPECT_EQ(editor->GetCSO()->GetSize(), 0);
}

TEST_F(EditorToolboxTest, PutElemsInEditorSOWalksFromTheLastAndReportsAFailedElement) {
  sim::Ref<sim::Object> first = sim::Object::Make("DrwText");
  first->Add<sim::drafting::BuildPathFacet>();
  // Different object types at both ends of the list make the order of insertion visible; the path
  // between them is the element that must fail.
  sim::Ref<sim::Object> third = sim::Object::Make("DrwDimension");
  third->Add<sim::drafting::BuildPathFacet>();
  ZYNPathElement base = PathOf({drawing.get(), sheet, view});
  ZYNListValZYNBaseUnknown_var objects;
  objects.Append(ZYNBaseUnknown_var(first.get()));
  objects.Append(ZYNBaseUnknown_var(base.Clone()));  // a path among the objects
  objects[2]->Release();                             // the list keeps the only reference
  objects.Append(ZYNBaseUnknown_var(third.get()));

  // The result is kept and checked last because a failure does not mean that nothing was added:
  // two of the three elements still reach the set.
  HRESULT hr = Toolbox::PutElemsInEditorSO(editor, &base, &objects, Toolbox::CSO, Toolbox::Add);
  ZYNCSO* cso = editor->GetCSO();
  // This has to stop the test when it fails, since the next lines dereference elements 1 and 2.
  // The walk goes from list position 3 down to 1, so the third object becomes element 1 and the
  // first object element 2; the failure at position 2 does not end the walk.
  ASSERT_EQ(cso->GetSize(), 2);
  EXPECT_TRUE(*ZYNSysDynamicCast<ZYNPathElement>(cso->GetElement(1)) ==
              PathOf({drawing.get(), sheet, view, third.get()}));
  EXPECT_TRUE(*ZYNSysDynamicCast<ZYNPathElement>(cso->GetElement(2)) ==
              PathOf({drawing.get(), sheet, view, first.get()}));
  // The path element is refused by the object form and reported by the walk.
  EXPECT_EQ(FalseAssertions(), 2);
  // The caller learns that an element failed.
  EXPECT_EQ(hr, E_UNEXPECTED);
}

TEST_F(EditorToolboxTest, PutElemsInEditorSOOfAnEmptyListSucceedsAndOfNoListFails) {
  ZYNPathElement base = PathOf({drawing.get()});
  ZYNListValZYNBaseUnknown_var none;
  // An empty list has no element that could fail, so the result stays S_OK and no assertion is
  // raised. A null list is an error of the caller.
  EXPECT_EQ(Toolbox::PutElemsInEditorSO(editor, &base, &none, Toolbox::CSO, Toolbox::Add), S_OK);
  EXPECT_TRUE(zyntest::Assertions().empty());
  EXPECT_EQ(Toolbox::PutElemsInEditorSO(editor, &base, nullptr, Toolbox::CSO, Toolbox::Add), E_UNEXPECTED);
  EXPECT_EQ(PointerAssertions(), 1);
  // Without an editor every element fails: that is not a success either.
  ZYNListValZYNBaseUnknown_var one;
  one.Append(ZYNBaseUnknown_var(element.get()));
  EXPECT_EQ(Toolbox::PutElemsInEditorSO(nullptr, &base, &one, Toolbox::CSO, Toolbox::Add), E_UNEXPECTED);
}

// ---- Warning for a missing annotation container ----

TEST_F(EditorToolboxTest, NoAnnotationContainerWarnsWithTheToolboxCatalogWhenAsked) {
  // Without the flag the question is answered silently. This call comes first so that the single
  // box counted below can only be from the second call.
  EXPECT_FALSE(Toolbox::IsThereAnActiveAnnotationContainerAvailable(editor, false));
  EXPECT_EQ(sim::Journal::Count("notify"), 0);

  EXPECT_FALSE(Toolbox::IsThereAnActiveAnnotationContainerAvailable(editor, true));
  auto boxes = sim::Journal::Of("notify");
  // Indexing boxes[0] is valid only once the size is known, so a wrong count ends the test here.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]["class"], "ZYNDlgNotify");
  EXPECT_EQ(boxes[0]["parent"], "MainWindow");
  EXPECT_EQ(boxes[0]["name"], "NoActiveViewAvailable");
  EXPECT_EQ(boxes[0]["style"], "0x10040000");
  EXPECT_EQ(boxes[0]["title"], "ZYNQrlEditorToolbox.NoActiveViewTitle");
  EXPECT_EQ(boxes[0]["text"], "ZYNQrlEditorToolbox.NoActiveViewMessage");
  // The dialog is not destroyed inside the call but put up for delayed destruction. It must be run
  // before the main window is examined, and afterwards no child may remain.
  auto destroyed = sim::Journal::Of("command.delayedDestruction");
  ASSERT_EQ(destroyed.size(), 1u);
  EXPECT_EQ(destroyed[0]["name"], "NoActiveViewAvailable");
  EXPECT_EQ(sim::RunDelayedDestructions(), 1);
  EXPECT_TRUE(sim::frame::Frame()->GetMainWindow()->GetChildren().empty());
}

TEST_F(EditorToolboxTest, NoAnnotationContainerWithoutFrameWarnsNobody) {
  // Without a frame there is no main window to serve as parent for the box, so a pointer assertion
  // takes the place of the warning. The answer is still false.
  sim::frame::SetFrameAvailable(false);
  EXPECT_FALSE(Toolbox::IsThereAnActiveAnnotationContainerAvailable(editor, true));
  EXPECT_EQ(sim::Journal::Count("notify"), 0);
  EXPECT_EQ(PointerAssertions(), 1);
}

TEST_F(EditorToolboxTest, AManagersContainerIsAvailableWithoutWarning) {
  RecordingManager* manager = AttachManager();
  manager->container = element.get();
  EXPECT_TRUE(Toolbox::IsThereAnActiveAnnotationContainerAvailable(editor, true));
  // The recorded text includes the argument, so this also fixes that the manager is asked with
  // false, even though the caller asked for a warning.
  EXPECT_TRUE(manager->Called("GetActiveWorkingAnnotationContainer(false)"));
  EXPECT_EQ(sim::Journal::Count("notify"), 0);
}

// The active working sheet and view, and the annotation and geometry
// containers with the part rule.
#include "EditorToolboxFixture.h"

#include "ZYNIView.h"

using zyntest::FalseAssertions;
using zyntest::NullHandlerAssertions;
using zyntest::PointerAssertions;

// The drafting context and the manager name different views, so the returned view shows which
// source answered. The context is asked first, and once it answers the manager must not be called
// at all.
TEST_F(EditorToolboxTest, ActiveViewComesFromTheUIActiveDraftingObjectBeforeTheManager) {
  sim::drafting::ContextManagerFacet* context = GiveDraftingContext();
  context->view = view;
  RecordingManager* manager = AttachManager();
  manager->view = otherView;

  Out<ZYNIView> out;
  EXPECT_EQ(Toolbox::GetActiveWorkingView(editor, IID_ZYNIView, &out), S_OK);
  EXPECT_TRUE(out.Is(view));
  // Comparing the view alone would not show that the manager was left out; the recorded calls do.
  EXPECT_FALSE(manager->Called("GetActiveWorkingView()"));
}

// A view from the drafting context is checked to be a view even when the caller asks for an
// interface that a sheet has too. Here the context names a sheet, so the answer is S_FALSE with a
// null out pointer instead of the sheet.
TEST_F(EditorToolboxTest, ActiveViewOfTheDraftingObjectMustBeAView) {
  sim::drafting::ContextManagerFacet* context = GiveDraftingContext();
  context->view = sheet;  // names a sheet as its active view
  Out<ZYNBaseUnknown> fromContext;
  fromContext.p = reinterpret_cast<void*>(0x1);  // cleared by the call
  EXPECT_EQ(Toolbox::GetActiveWorkingView(editor, IID_ZYNBaseUnknown, &fromContext), S_FALSE);
  EXPECT_EQ(fromContext.p, nullptr);

  // The manager's object is not tested.
  drawing->Remove(IID_ZYNIDftContextManager);
  // With the context removed, the same sheet comes back with S_OK, because the manager's object is
  // just queried for the requested interface.
  AttachManager()->view = sheet;
  Out<ZYNBaseUnknown> fromManager;
  EXPECT_EQ(Toolbox::GetActiveWorkingView(editor, IID_ZYNBaseUnknown, &fromManager), S_OK);
  EXPECT_TRUE(fromManager.Is(sheet));
}

// Separates two ways of getting nothing: a manager without a view answers S_FALSE, while a view
// that lacks the requested interface gives a failure code. Neither case raises an assertion.
TEST_F(EditorToolboxTest, ActiveViewFromTheManagerIsQueriedForTheCallersInterface) {
  RecordingManager* manager = AttachManager();
  Out<ZYNIView> none;
  EXPECT_EQ(Toolbox::GetActiveWorkingView(editor, IID_ZYNIView, &none), S_FALSE);  // null handle
  manager->view = view;
  Out<ZYNIView> asView;
  EXPECT_EQ(Toolbox::GetActiveWorkingView(editor, IID_ZYNIView, &asView), S_OK);
  EXPECT_TRUE(asView.Is(view));
  Out<ZYNISheet> asSheet;
  // The view exists but is no sheet, so the failed query reaches the caller and the out pointer
  // stays null.
  EXPECT_TRUE(FAILED(Toolbox::GetActiveWorkingView(editor, IID_ZYNISheet, &asSheet)));
  EXPECT_EQ(asSheet.p, nullptr);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

// No active view or sheet is an ordinary state, answered with S_FALSE and without assertions, so
// callers can ask at any time.
TEST_F(EditorToolboxTest, ActiveViewAndSheetWithoutAnyContext) {
  Out<ZYNBaseUnknown> viewOut, sheetOut;
  EXPECT_EQ(Toolbox::GetActiveWorkingView(editor, IID_ZYNBaseUnknown, &viewOut), S_FALSE);
  EXPECT_EQ(Toolbox::GetActiveWorkingSheet(editor, IID_ZYNBaseUnknown, &sheetOut), S_FALSE);
  // A drafting object without an active view answers for itself: the manager
  // is not asked.
  GiveDraftingContext();
  AttachManager()->view = view;
  // The manager does have a view here, so S_OK would mean that the call had wrongly gone on to it
  // after the context had answered with nothing.
  EXPECT_EQ(Toolbox::GetActiveWorkingView(editor, IID_ZYNBaseUnknown, &viewOut), S_FALSE);
  EXPECT_EQ(viewOut.p, nullptr);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

// The sheet getter draws on the same two sources as the view getter. Each half uses its own sheet,
// so a result left over from the first half could not pass in the second.
TEST_F(EditorToolboxTest, ActiveSheetFromEitherContext) {
  sim::drafting::ContextManagerFacet* context = GiveDraftingContext();
  context->sheet = sheet;
  Out<ZYNISheet> fromContext;
  EXPECT_EQ(Toolbox::GetActiveWorkingSheet(editor, IID_ZYNISheet, &fromContext), S_OK);
  EXPECT_TRUE(fromContext.Is(sheet));

  // Takes the drafting context away so that the manager is the one source left.
  drawing->Remove(IID_ZYNIDftContextManager);
  RecordingManager* manager = AttachManager();
  manager->sheet = otherSheet;
  Out<ZYNISheet> fromManager;
  EXPECT_EQ(Toolbox::GetActiveWorkingSheet(editor, IID_ZYNISheet, &fromManager), S_OK);
  EXPECT_TRUE(fromManager.Is(otherSheet));
}

TEST_F(EditorToolboxTest, ActiveObjectGettersRefuseNullEditorsAndOutPointers) {
  using Getter = HRESULT (*)(ZYNFrmEditor*, const IID&, void**);
  // The three getters share one signature, so one loop holds them to the same rule for null
  // arguments.
  for (Getter get : {&Toolbox::GetActiveWorkingView, &Toolbox::GetActiveWorkingSheet, &Toolbox::GetUIActiveObject}) {
    // Restarts the assertion count for each getter; without it the expected 2 would grow to 4 and
    // then 6.
    sim::Journal::Clear();
    Out<ZYNBaseUnknown> out;
    EXPECT_EQ(get(nullptr, IID_ZYNBaseUnknown, &out), E_UNEXPECTED);
    EXPECT_EQ(get(editor, IID_ZYNBaseUnknown, nullptr), E_UNEXPECTED);
    EXPECT_EQ(PointerAssertions(), 2);
  }
}

// With no manager, the annotation container falls back to the active working view, and the
// availability question agrees with the getter. This fallback belongs to annotations: the geometry
// container has none.
TEST_F(EditorToolboxTest, AnnotationContainerWithoutManagerIsTheActiveWorkingView) {
  GiveDraftingContext()->view = view;
  Out<ZYNIView> out;
  EXPECT_EQ(Toolbox::GetActiveWorkingAnnotationContainer(editor, IID_ZYNIView, &out, false), S_OK);
  EXPECT_TRUE(out.Is(view));
  EXPECT_TRUE(Toolbox::IsThereAnActiveAnnotationContainerAvailable(editor, true));
  EXPECT_EQ(sim::Journal::Count("notify"), 0);
}

// Once a manager is attached, its container replaces the view fallback and the caller's flag must
// reach it unchanged.
TEST_F(EditorToolboxTest, AnnotationContainerFromTheManagerWithItsFlag) {
  GiveDraftingContext()->view = view;  // not used once there is a manager
  RecordingManager* manager = AttachManager();
  manager->container = otherView;
  Out<ZYNBaseUnknown> out;
  EXPECT_EQ(Toolbox::GetActiveWorkingAnnotationContainer(editor, IID_ZYNBaseUnknown, &out, true), S_OK);
  EXPECT_TRUE(out.Is(otherView));
  EXPECT_TRUE(manager->Called("GetActiveWorkingAnnotationContainer(true)"));

  manager->container = nullptr;
  Out<ZYNBaseUnknown> none;
  // A manager without a container ends the search with S_FALSE. The context still names a view, so
  // a fallback at this point would show up as S_OK.
  EXPECT_EQ(Toolbox::GetActiveWorkingAnnotationContainer(editor, IID_ZYNBaseUnknown, &none, false), S_FALSE);
  EXPECT_EQ(none.p, nullptr);
}

// The part rule for the three container getters.
TEST_F(EditorToolboxTest, UIActivePartIsItsOwnContainerUnlessItHoldsSupplementalGeometry) {
  sim::Ref<sim::Object> product = sim::Object::Make("Product");
  sim::Ref<sim::Object> part = sim::Object::Make("Part");
  part->Add<sim::drafting::PartFacet>();
  sim::Ref<sim::Object> geometry = sim::Object::Make("SupplementalGeometry");
  geometry->Add<sim::drafting::SupplementalGeometryFacet>();
  // The manager gets containers and a path that differ from the part, so each answer below shows
  // whether the part rule or the manager produced it.
  RecordingManager* manager = AttachManager();
  manager->container = view;
  manager->geometry = otherView;
  manager->containerPath = PathOf({drawing.get(), sheet, view});

  // The UI-active path ends in a part and holds no supplemental geometry, so the part itself is
  // the container for annotations and geometry, and the UI-active path is the container path.
  SetUIActive({product.get(), part.get()});
  {
    Out<ZYNBaseUnknown> annotation, geometryOut;
    EXPECT_EQ(Toolbox::GetActiveWorkingAnnotationContainer(editor, IID_ZYNBaseUnknown, &annotation, false), S_OK);
    EXPECT_TRUE(annotation.Is(part));
    EXPECT_EQ(Toolbox::GetActiveWorkingGeometryContainer(editor, IID_ZYNBaseUnknown, &geometryOut, false), S_OK);
    EXPECT_TRUE(geometryOut.Is(part));
    ZYNPathElement path;
    EXPECT_EQ(Toolbox::GetActiveWorkingAnnotationContainerPath(editor, path, false), S_OK);
    EXPECT_TRUE(path == PathOf({product.get(), part.get()}));
    Out<ZYNIView> notAView;
    // The part rule does not give way when the part lacks the requested interface: the call fails
    // even though the manager could have offered a view.
    EXPECT_TRUE(FAILED(Toolbox::GetActiveWorkingAnnotationContainer(editor, IID_ZYNIView, &notAView, false)));
    EXPECT_TRUE(manager->calls.empty());
  }

  // The path still ends in the part, but supplemental geometry earlier in it switches the part
  // rule off, so all three getters go to the manager.
  SetUIActive({geometry.get(), part.get()});
  {
    Out<ZYNBaseUnknown> annotation, geometryOut;
    EXPECT_EQ(Toolbox::GetActiveWorkingAnnotationContainer(editor, IID_ZYNBaseUnknown, &annotation, false), S_OK);
    EXPECT_TRUE(annotation.Is(view));
    EXPECT_EQ(Toolbox::GetActiveWorkingGeometryContainer(editor, IID_ZYNBaseUnknown, &geometryOut, true), S_OK);
    EXPECT_TRUE(geometryOut.Is(otherView));
    ZYNPathElement path;
    EXPECT_EQ(Toolbox::GetActiveWorkingAnnotationContainerPath(editor, path, true), S_OK);
    EXPECT_TRUE(path == manager->containerPath);
    // The flags differ between the calls, which shows that each getter hands on its own.
    EXPECT_TRUE(manager->Called("GetActiveWorkingGeometryContainer(true)"));
    EXPECT_TRUE(manager->Called("GetActiveWorkingAnnotationContainerPath(true)"));
  }
}

// A missing manager is a failure for the geometry container, while a manager without a container
// is the normal answer S_FALSE.
TEST_F(EditorToolboxTest, GeometryContainerWithoutManagerFailsAndANullOneIsNone) {
  Out<ZYNBaseUnknown> out;
  EXPECT_EQ(Toolbox::GetActiveWorkingGeometryContainer(editor, IID_ZYNBaseUnknown, &out, false), E_FAIL);
  AttachManager();
  EXPECT_EQ(Toolbox::GetActiveWorkingGeometryContainer(editor, IID_ZYNBaseUnknown, &out, false), S_FALSE);
  EXPECT_EQ(out.p, nullptr);
}

// The path getter has the same fallback as the container getter, but takes the full path from
// drawing to view, not just the view.
TEST_F(EditorToolboxTest, AnnotationContainerPathWithoutManagerIsTheActiveWorkingViewPath) {
  GiveDraftingContext()->viewPath = {drawing.get(), sheet, view};
  ZYNPathElement path;
  EXPECT_EQ(Toolbox::GetActiveWorkingAnnotationContainerPath(editor, path, false), S_OK);
  EXPECT_TRUE(path == PathOf({drawing.get(), sheet, view}));
}

// The code for a null editor depends on the getter: E_UNEXPECTED for annotations, E_FAIL for
// geometry, and plain false for the availability question.
TEST_F(EditorToolboxTest, ContainersOfANullEditor) {
  Out<ZYNBaseUnknown> out;
  EXPECT_EQ(Toolbox::GetActiveWorkingAnnotationContainer(nullptr, IID_ZYNBaseUnknown, &out, false), E_UNEXPECTED);
  EXPECT_EQ(Toolbox::GetActiveWorkingGeometryContainer(nullptr, IID_ZYNBaseUnknown, &out, false), E_FAIL);
  EXPECT_FALSE(Toolbox::IsThereAnActiveAnnotationContainerAvailable(nullptr, false));
  // A lower bound, since one call may report the null editor more than once; each of the three has
  // to be reported.
  EXPECT_GE(PointerAssertions(), 3);
  EXPECT_EQ(NullHandlerAssertions(), 0);
}

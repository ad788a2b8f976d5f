// The 2D-layout visualisation editor and its factory: made by name through
// the editor manager beside the sheet editor, reading the selected views into
// its page and writing back, once the owners are locked, only what the user
// changed on views that are not locked.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../ZYNQrvServices.m/RecordingManager.h"
#include "SimAnnotations.h"
#include "SimDialogControls.h"
#include "SimDialogOptionsFrames.h"
#include "SimFormats.h"
#include "SimFrame.h"
#include "SimJournal.h"
#include "SimPLM.h"
#include "SimPLMLocks.h"
#include "SimSheetProperties.h"
#include "VisualizationEditFixture.h"
#include "ZYN2DLVisualizationEditor.h"
#include "ZYN2DLVisualizationEditorFactory.h"
#include "ZYN2DLVisualizationFrame.h"
#include "ZYNDictionary.h"
#include "ZYNDlgCheckButton.h"
#include "ZYNDrwEditorSheetFactory.h"
#include "ZYNEditPropertiesDialog.h"
#include "ZYNEditorPage.h"
#include "ZYNI2DLVisualizationEditorFactory.h"
#include "ZYNIDrwEditorSheetFactory.h"
#include "ZYNIPLMNavInstance.h"
#include "ZynTest.h"

namespace {

using sim::Object;
using sim::Ref;
using visuedit::Visu;
using Writes = std::vector<std::string>;

// An instance of a product-data reference that is a 2D-layout view.
class ViewInstance : public ZYNIPLMNavInstance {
 public:
  // Fails when no reference is set, and also when the reference does not provide the navigation
  // interface, since the handle is then empty.
  HRESULT GetReferenceInstanceOf(ZYNIPLMNavReference_var& out) override {
    out = ZYNIPLMNavReference_var(static_cast<ZYNBaseUnknown*>(reference));
    return out ? S_OK : E_FAIL;
  }
  Object* reference = nullptr;  // not owned
};

std::vector<std::string> Journalled(const char* channel, const char* field) {
  std::vector<std::string> out;
  for (const sim::Entry& e : sim::Journal::Of(channel)) out.push_back(e[field]);
  return out;
}

// The fixture drives the editor through the real dialog: it opens tabs by editor name, clicks
// controls on the page and presses OK. Tests that need a single step call the editor directly.
class VisualizationEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The editor has to be current with its manager attached before a page commits, because the
    // commit launches its update through that manager.
    manager = RecordingManager::AttachTo(sim::frame::NewCurrentEditor());
    drawing = sim::drafting::NewDrawing("Layout1", "Layout2DL");
    sheet = sim::drafting::AddSheet(*drawing, "Sheet.1", false, "Sheet2DL");
    a4 = sim::drafting::MakeFormat("A4", 210, 297, 1);
    source = sim::drafting::MakeFormatSource({a4});
    sim::drafting::AddSheetProperties(*sheet, a4.get(), source.get());
    dialog = Ref<ZYNEditPropertiesDialog>::Adopt(new ZYNEditPropertiesDialog());
  }
  Object* View(const std::string& name, bool locked = false) { return visuedit::AddLayoutView(*sheet, name, locked); }
  // The handle takes its own reference to the clone, so the one from Clone is released and the
  // caller's handle is left as the owner.
  static ZYNBaseUnknown_var Path(Object* leaf) {
    ZYNPathElement* path = sim::drafting::PathTo(leaf).Clone();
    ZYNBaseUnknown_var handle(path);
    path->Release();
    return handle;
  }
  // The page of the visualisation editor among the open tabs.
  ZYN2DLVisualizationFrame* Frame() {
    // Tabs are counted from 1. The page is found by the name of its frame, so it does not matter
    // which other editors are open beside it.
    for (int i = 1; i <= dialog->GetTabCount(); ++i)
      if (ZYNDialog* f = dialog->GetTabPage(i)->FindChild("ZYN2DLVisualizationFrame"))
        return dynamic_cast<ZYN2DLVisualizationFrame*>(f);
    return nullptr;
  }
  // Needs an open visualisation page, as the result of Frame() is used unchecked. A control of
  // another type gives null.
  ZYNDlgCheckButton* Check(const char* name) { return dynamic_cast<ZYNDlgCheckButton*>(Frame()->FindChild(name)); }
  bool OpenVisualization(const ZYNListValZYNBaseUnknown_var& selection) {
    // Open answers the number of tabs it made, and exactly one is required here.
    return dialog->Open({"ZYN2DLVisualizationEditor"}, selection) == 1 && Frame() != nullptr;
  }

  RecordingManager* manager = nullptr;
  Ref<Object> drawing, a4, source;
  Object* sheet = nullptr;
  Ref<ZYNEditPropertiesDialog> dialog;
};

TEST_F(VisualizationEditorTest, EachFactorySupportsItsOwnEditorNameOnly) {
  auto layout = Ref<ZYN2DLVisualizationEditorFactory>::Adopt(
      static_cast<ZYN2DLVisualizationEditorFactory*>(ZYN2DLVisualizationEditorFactory::CreateItself()));
  auto sheets = Ref<ZYNDrwEditorSheetFactory>::Adopt(
      static_cast<ZYNDrwEditorSheetFactory*>(ZYNDrwEditorSheetFactory::CreateItself()));
  struct Case {
    const char* name;
    bool layout, sheet;
  };
  // The near misses, an empty name, a longer one and one in lower case, show that the whole name
  // is compared and that case counts.
  for (const Case& c :
       {Case{"ZYN2DLVisualizationEditor", true, false}, Case{"ZYNDrwEditorSheet", false, true}, Case{"", false, false},
        Case{"ZYN2DLVisualizationEditorX", false, false}, Case{"zyn2dlvisualizationeditor", false, false}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(layout->Support(ZYNUnicodeString(c.name)), c.layout);
    EXPECT_EQ(sheets->Support(ZYNUnicodeString(c.name)), c.sheet);
  }
  // Both factory interfaces are declared to the object modeler.
  std::vector<std::string> declared;
  // Other interfaces are declared in the same list, so these two are picked out by name and then
  // sorted to be independent of the order of declaration.
  for (const ZYNInterfaceEntry& itf : ZYNListInterfaces())
    if (itf.name == "ZYNI2DLVisualizationEditorFactory" || itf.name == "ZYNIDrwEditorSheetFactory")
      declared.push_back(itf.name + " " + ZYNGUIDToString(itf.iid) + " " + itf.framework);
  std::sort(declared.begin(), declared.end());
  EXPECT_EQ(declared, (std::vector<std::string>{
                          "ZYNI2DLVisualizationEditorFactory " +
                              ZYNGUIDToString(IID_ZYNI2DLVisualizationEditorFactory) + " Quarlin",
                          "ZYNIDrwEditorSheetFactory " + ZYNGUIDToString(IID_ZYNIDrwEditorSheetFactory) + " Quarlin"}));
  // The comparison above uses the constant on both sides and would follow any change to it. The
  // literal text here does not.
  EXPECT_EQ(ZYNGUIDToString(IID_ZYNI2DLVisualizationEditorFactory), "{A9E7C204-3DF9-4602-A21F-2D329DCF86B4}");
  const ZYNMetaClass* meta = ZYN2DLVisualizationEditorFactory::MetaObject();
  EXPECT_EQ(meta->GetKind(), ZYNMetaKind_DataExtension);
  // The factory extends the editor manager, which is why asking the manager for the factory's
  // interface works in the next test.
  EXPECT_STREQ(meta->GetLateType(), "ZYNEditorManager");
  const ZYNMetaClass* editor = ZYN2DLVisualizationEditor::MetaObject();
  EXPECT_STREQ(editor->GetClassName(), "ZYN2DLVisualizationEditor");
  EXPECT_STREQ(editor->GetLateType(), "ZYNNull");
  EXPECT_EQ(editor->GetBase(), ZYNEditor::MetaObject());
}

TEST_F(VisualizationEditorTest, CreateAnswersTheEditorsInterfaceOrNothingAndLeavesNoEditor) {
  auto factory = Ref<ZYN2DLVisualizationEditorFactory>::Adopt(
      static_cast<ZYN2DLVisualizationEditorFactory*>(ZYN2DLVisualizationEditorFactory::CreateItself()));
  // Counted after the factory exists, so what remains is down to the editors that Create makes on
  // the way.
  const long before = sim::LiveObjects();
  // An unknown interface, an empty name and the editor's own class name all yield null, since
  // Create expects the name of an interface.
  for (const char* name : {"ZYNINotAnInterface", "", "ZYN2DLVisualizationEditor"})
    EXPECT_EQ(factory->Create(ZYNUnicodeString(name)), nullptr) << name;
  EXPECT_EQ(sim::LiveObjects(), before);
  ZYNBaseUnknown_var made;
  // Create hands over a reference, and Attach takes it without adding another.
  made.Attach(factory->Create(ZYNUnicodeString("ZYNIEditProperties")));
  ZYNIEditProperties_var editor(made.get());
  ASSERT_TRUE(editor);
  // The editor's forwarder is chained: one per editor.
  EXPECT_EQ(ZYNIEditProperties_var(made.get()).get(), editor.get());
  EXPECT_EQ(editor->GetEditorTitle().ToUTF8(),
            ZYNMsgCatalog::BuildMessage("ZYN2DLVisualizationFrame", "TabTitle").ToUTF8());

  // The factory's forwarder on the editor manager is plain: a new one at
  // every request.
  ZYNBaseUnknown_var manager;
  manager.Attach(ZYNObject("ZYNEditorManager"));
  ASSERT_TRUE(manager);
  void* first = nullptr;
  void* second = nullptr;
  ASSERT_EQ(manager->QueryInterface(IID_ZYNI2DLVisualizationEditorFactory, &first), S_OK);
  ASSERT_EQ(manager->QueryInterface(IID_ZYNI2DLVisualizationEditorFactory, &second), S_OK);
  EXPECT_NE(first, second);
  auto* itf = static_cast<ZYNI2DLVisualizationEditorFactory*>(first);
  EXPECT_TRUE(itf->Support(ZYNUnicodeString("ZYN2DLVisualizationEditor")));
  // Each QueryInterface added a reference, so both forwarders are released by hand.
  itf->Release();
  static_cast<ZYNBaseUnknown*>(second)->Release();
}

// An entry is kept when the leaf of its path is a 2D-layout view, or is an instance whose
// reference is one. What is appended is the selected path itself, not the view.
TEST_F(VisualizationEditorTest, FilterAppendsThePathsOfViewsAfterWhatWasKept) {
  Object* view = View("View.1");
  // A product-data instance whose reference is a 2D-layout view.
  Object* reference = View("Reference view");
  Ref<Object> instance = Object::Make("ViewInstance");
  instance->Add<ViewInstance>()->reference = reference;
  // Without this facet the instance could not answer its reference, and its path would be filtered
  // out.
  reference->Add<sim::plm::NavReferenceFacet>();
  Ref<ZYNPathElement> instancePath = Ref<ZYNPathElement>::Adopt(new ZYNPathElement(drawing.get()));
  instancePath->AddChildElement(instance.get());
  Ref<Object> notAPath = Object::Make("Line");

  auto editor = Ref<ZYN2DLVisualizationEditor>::Adopt(new ZYN2DLVisualizationEditor());
  ZYNListValZYNBaseUnknown_var kept;
  // Something that would not pass the filter is already in the list, which shows that earlier
  // entries are not examined again.
  kept.Append(ZYNBaseUnknown_var(notAPath.get()));
  // Of the five entries, a view, a sheet, an object that is no path, an instance and a null, the
  // first and the fourth are to be appended.
  ZYNListValZYNBaseUnknown_var selection{Path(view), Path(sheet), ZYNBaseUnknown_var(notAPath.get()),
                                         ZYNBaseUnknown_var(instancePath.get()), ZYNBaseUnknown_var()};
  editor->FilterSelection(kept, &selection);
  ASSERT_EQ(kept.Size(), 3);
  EXPECT_EQ(kept[1].get(), static_cast<ZYNBaseUnknown*>(notAPath.get()));
  EXPECT_EQ(kept[2], selection[1]);
  EXPECT_EQ(kept[3], selection[4]);
  EXPECT_EQ(zyntest::PointerAssertions(), 2);
  // A null selection is reported and leaves the kept list as it is.
  editor->FilterSelection(kept, nullptr);
  EXPECT_EQ(kept.Size(), 3);
  EXPECT_EQ(zyntest::PointerAssertions(), 3);

  // The instance is edited through its reference's interface.
  ASSERT_TRUE(OpenVisualization({ZYNBaseUnknown_var(instancePath.get())}));
  sim::dialog::Click(Check("pForceAnnotation"));
  dialog->OK();
  // The click took the box from 0 to 1, and the value arrived at the reference, which is not
  // itself in the selected path.
  EXPECT_EQ(Visu(reference).annotation, 1);
}

TEST_F(VisualizationEditorTest, BothEditorsByNameLockThenWriteOnlyChangedGroupsOfUnlockedViews) {
  Object* locked = View("View.1", true);
  Object* open = View("View.2");
  // Both views agree on the annotation, so the page can show it as checked and the group counts as
  // defined.
  Visu(open).annotation = Visu(locked).annotation = 1;
  Visu(open).backgroundIndex = 1;
  Visu(locked).backgroundIndex = 2;  // mixed: not written unless changed
  // One mixed selection serves both editors: each filters its own objects from it, one sheet for
  // the first tab and two views for the second.
  ZYNListValZYNBaseUnknown_var selection{Path(sheet), Path(locked), Path(open)};
  ASSERT_EQ(dialog->Open({"ZYNDrwEditorSheet", "ZYN2DLVisualizationEditor"}, selection), 2);
  ASSERT_NE(Frame(), nullptr);
  EXPECT_EQ(dialog->GetTabObjects(1)->Size(), 1);
  EXPECT_EQ(dialog->GetTabObjects(2)->Size(), 2);
  // The page shows what the views hold.
  EXPECT_EQ(Check("pHideIn3D")->GetState(), ZYNDlgUncheck);
  EXPECT_EQ(Check("pForceAnnotation")->GetState(), ZYNDlgCheck);

  ASSERT_TRUE(sim::dialog::Click(Check("pHideIn3D")));
  // Cleared after the tabs are open, so the entries checked below come from OK alone.
  sim::Journal::Clear();
  dialog->OK();
  // Every tab locks its owners before it writes.
  EXPECT_EQ(Journalled("plm.lock", "owners"), (std::vector<std::string>{"Sheet.1", "View.1,View.2"}));
  EXPECT_EQ(Visu(locked).writes, (Writes{"SetVisibleIn3D(0)"}));
  // The groups both views agree on are defined and written again; the
  // mixed background mode is not.
  EXPECT_EQ(Visu(open).writes, (Writes{"SetVisibleIn3D(0)", "SetVisuModeOfAnnotation(1)", "SetBckgnd2DMode(0)",
                                       "SetFilter(none)", "ResetRenderingMode()"}));
  EXPECT_EQ(Journalled("visu.dib.modify", "object"), (std::vector<std::string>{"View.2"}));
  EXPECT_TRUE(manager->Called("LaunchDifUpdate(true,false)"));
}

// Three separate conditions must hold before a commit writes: the page is modified, it may be
// edited, and the lock is granted. Each part breaks one of them.
TEST_F(VisualizationEditorTest, CommitWritesNothingUnmodifiedReadOnlyOrRefused) {
  Object* view = View("View.1");
  // Not modified.
  ASSERT_TRUE(OpenVisualization({Path(view)}));
  dialog->OK();
  EXPECT_TRUE(Visu(view).writes.empty());
  EXPECT_TRUE(Journalled("visu.dib.modify", "object").empty());

  // Read-only page: the owner may not be changed.
  sim::plm::SetReadOnly(*view);
  ASSERT_TRUE(OpenVisualization({Path(view)}));
  EXPECT_EQ(Frame()->GetSensitivity(), ZYNDlgDisable);
  // Marked as modified by hand, so that being read-only is the one thing left to stop the write.
  Frame()->_modified = 1;
  dialog->OK();
  EXPECT_TRUE(Visu(view).writes.empty());
  // Taken back before the next part, where the refused lock has to be the reason.
  sim::plm::SetReadOnly(*view, false);

  // Refused lock.
  ASSERT_TRUE(OpenVisualization({Path(view)}));
  sim::dialog::Click(Check("pHideIn3D"));
  sim::plm::RefuseLock(*view);
  // The count is compared with its value before OK, as reports add up over the whole test.
  const int before = zyntest::CountAssertions("", "Failed to lock all reps!");
  dialog->OK();
  EXPECT_TRUE(Visu(view).writes.empty());
  EXPECT_EQ(zyntest::CountAssertions("", "Failed to lock all reps!") - before, 1);
}

// The lock is looked up again when the page is committed, so a state read at opening time is not
// relied on.
TEST_F(VisualizationEditorTest, ASelectionLockedMeanwhileGetsOnlyTheVisibilityIn3D) {
  Object* view = View("View.1");
  ASSERT_TRUE(OpenVisualization({Path(view)}));
  sim::dialog::Click(Check("pHideIn3D"));
  sim::dialog::Click(Check("pForceAnnotation"));
  ZYNIEditProperties_var editor(dialog->GetTabEditor(1));
  // Changed after the page was filled and the boxes were clicked.
  view->Get<sim::drafting::InheritedViewLockFacet>()->locked = 1;
  // A copy, because the commit removes the locked view from the list it is given.
  ZYNListValZYNBaseUnknown_var kept = *dialog->GetTabObjects(1);
  sim::Journal::Clear();
  editor->CommitModification(kept);
  EXPECT_EQ(Visu(view).writes, (Writes{"SetVisibleIn3D(0)"}));
  EXPECT_TRUE(Journalled("visu.dib.modify", "object").empty());
  // The apply pruned the locked view: nothing is read back, the page keeps
  // what the user set, and the modified flag is left as it was.
  EXPECT_EQ(Check("pForceAnnotation")->GetState(), ZYNDlgCheck);
  EXPECT_EQ(Frame()->_modified, 1);
}

TEST_F(VisualizationEditorTest, AnUnfinishedPageWritesNothing) {
  Object* view = View("View.1");
  // A value the page could read, so an unfinished page that went on to write would have something
  // to give back.
  Visu(view).annotation = 1;
  // The grid group cannot be completed: the page lacks its later controls.
  sim::dialog::SetOptionsFrameMissing("p3DGrid");
  ASSERT_TRUE(OpenVisualization({Path(view)}));
  // Its callbacks are not registered either: mark it as a change would.
  Frame()->_modified = 1;
  sim::Journal::Clear();
  dialog->OK();
  EXPECT_TRUE(Visu(view).writes.empty());
  EXPECT_TRUE(Journalled("visu.dib.modify", "object").empty());
}

// The editor's entry points are called out of their usual order here, first with no frame built
// and then with lists that contain no view.
TEST_F(VisualizationEditorTest, SelectionsWithoutViewsShowNothingAndWriteNothing) {
  auto editor = Ref<ZYN2DLVisualizationEditor>::Adopt(new ZYN2DLVisualizationEditor());
  ZYNListValZYNBaseUnknown_var none;
  // Without a frame.
  editor->SetPropertyValue(none, ZYNModeReadWrite);
  editor->ApplyModification(none);
  EXPECT_EQ(zyntest::PointerAssertions(), 2);
  // No parent, no frame: null comes back with a third report.
  EXPECT_EQ(editor->BuildEditorFrame(nullptr), nullptr);
  EXPECT_EQ(zyntest::PointerAssertions(), 3);

  // A view path and then a list whose leaves have no interface.
  Object* view = View("View.1");
  ASSERT_TRUE(OpenVisualization({Path(view)}));
  ZYNIEditProperties_var page(dialog->GetTabEditor(1));
  // This is a proper path, but its leaf is a sheet and has no visualisation interface.
  ZYNListValZYNBaseUnknown_var sheets{Path(sheet)};
  const int before = zyntest::FalseAssertions();
  page->SetPropertyValue(none, ZYNModeReadWrite);
  page->SetPropertyValue(sheets, ZYNModeReadWrite);
  // Set so that the commit does not stop early for want of a change and actually gets to the list.
  Frame()->_modified = 1;
  page->CommitModification(sheets);
  EXPECT_EQ(zyntest::FalseAssertions() - before, 2);
  // The view the page was first opened on is not written in place of the list that was passed.
  EXPECT_TRUE(Visu(view).writes.empty());
}

}  // namespace

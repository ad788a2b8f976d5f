// The property-editor base as the Edit-Properties dialog drives it: the
// editability of the selection's product-data owners, the read-only page,
// the all-or-nothing lock before writing and the drafting update after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ZYNQrvServices.m/RecordingManager.h"
#include "SimDrafting.h"
#include "SimFrame.h"
#include "SimJournal.h"
#include "SimPLM.h"
#include "SimPLMLocks.h"
#include "TIE_ZYNIEditProperties.h"
#include "ZYNDictionary.h"
#include "ZYNEditPropertiesDialog.h"
#include "ZYNIGenericFactory.h"
#include "ZYNQrlEditPropAdapt.h"
#include "ZynTest.h"

// Drives a concrete page derived from ZYNQrlEditPropAdapt, mostly through the dialog and in the
// last two tests by direct calls. SetUpTestSuite enters a factory and a tie in the dictionary, so
// that opening "TestDraftingPage" by name yields a TestPage, which the tests reach through
// TestPage::last. Each test that opens the dialog selects paths built from simulated objects.
// Results are read from the page's own call log, the plm.status and plm.lock journals and the
// recording manager.
extern const IID IID_TestPageFactory;
// A namespace-scope const has internal linkage by default; the extern declaration above gives this
// identifier external linkage.
const IID IID_TestPageFactory = {0x7E574201, 0x0000, 0x0000, {0, 0, 0, 0, 0, 0, 0x42, 1}};

class TestPageFactory : public ZYNIGenericFactory {
  ZYN_INTERFACE(TestPageFactory, ZYNIGenericFactory)
};

namespace {
// A drafting page over the base: it keeps every selected element, builds a
// plain frame (or none) and records what the base lets it do.
class TestPage : public ZYNQrlEditPropAdapt {
  ZYN_DECLARE_CLASS(TestPage)
 public:
  // The editor manager creates the page, so a test never receives the pointer from new; last is
  // how it gets hold of the instance.
  TestPage() { last = this; }
  ~TestPage() override {
    // An older page may be destroyed after a newer one was built; last must then go on naming the
    // newer one.
    if (last == this) last = nullptr;
  }
  ZYNDialog* BuildEditorFrame(ZYNEditorPage* page) override {
    // Logged before the noFrame check, so the log shows that the hook was reached even when it
    // returns null.
    calls.push_back("BuildEditorFrame");
    if (noFrame) return nullptr;
    frame = new ZYNDlgFrame(page, "TestFrame");
    return frame;
  }
  // Dereferences selected unchecked, so the caller must pass a list, if only an empty one. Keeping
  // everything means that the size logged by ApplyModification can be compared with the size of
  // the selection.
  void FilterSelection(ZYNListValZYNBaseUnknown_var& kept, const ZYNListValZYNBaseUnknown_var* selected) override {
    calls.push_back("FilterSelection");
    kept = *selected;
  }
  void ApplyModification(ZYNListValZYNBaseUnknown_var& paths) override {
    // The list size goes into the entry: a commit of two paths logs "ApplyModification:2".
    calls.push_back("ApplyModification:" + std::to_string(paths.Size()));
  }
  // Exposes the base's _editable flag, which the base sets while it extracts the selection.
  bool Editable() const { return _editable; }

  static TestPage* last;
  // Static, so it outlives a test; SetUp resets it, or one test's missing frame would carry over
  // into the next.
  static bool noFrame;
  std::vector<std::string> calls;
  ZYNDialog* frame = nullptr;
};
TestPage* TestPage::last = nullptr;
bool TestPage::noFrame = false;
// The late type given here must stay the same string as in Support, in the dictionary row of
// SetUpTestSuite and in the names passed to the dialog's Open.
ZYN_IMPLEMENT_CLASS(TestPage, ZYNMetaKind_Class, ZYNQrlEditPropAdapt::MetaObject(), "TestDraftingPage", "Test")
using PageTie = ZYNTie<TIEZYNIEditProperties, TestPage, ZYNTieKind::Chained>;

class PageFactory : public TestPageFactory {
  ZYN_DECLARE_CLASS(PageFactory)
 public:
  bool Support(const ZYNUnicodeString& name) override { return name.ToUTF8() == "TestDraftingPage"; }
  ZYNBaseUnknown* Create(const ZYNUnicodeString& interfaceName) override {
    auto* page = new TestPage();
    void* answer = nullptr;
    page->QueryInterfaceByName(interfaceName.ToUTF8().c_str(), &answer);
    // Drops the reference that new gave. After a successful query the answer's own reference keeps
    // the page alive; after a failed one the page is destroyed here and null is returned.
    page->Release();
    return static_cast<ZYNBaseUnknown*>(answer);
  }
};
ZYN_IMPLEMENT_CLASS(PageFactory, ZYNMetaKind_DataExtension, ZYNBaseUnknown::MetaObject(), "ZYNEditorManager", "Test")
ZYNBaseUnknown* MakePageFactory() { return new PageFactory(); }

class EditPropAdaptTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ZYNFillDictionary("ZYNEditorManager", IID_TestPageFactory, &MakePageFactory, PageFactory::MetaObject());
    // The page's row has no creation function, unlike the factory's: it passes the tie's Create
    // instead, which connects ZYNIEditProperties to TestPage.
    ZYNFillDictionary("TestDraftingPage", IID_ZYNIEditProperties, nullptr, TestPage::MetaObject(), &PageTie::Create);
  }
  void SetUp() override {
    TestPage::noFrame = false;
    // Each test gets a new editor with its own recording manager, so the launches it finds are
    // those of this test alone.
    manager = RecordingManager::AttachTo(sim::frame::NewCurrentEditor());
    document = sim::Object::Make("Document");
    document->name = "doc";
    dialog = sim::Ref<ZYNEditPropertiesDialog>::Adopt(new ZYNEditPropertiesDialog());
  }
  // An element of a path: a product reference, a feature object or a
  // plain object.
  sim::Ref<sim::Object> Element(const std::string& name, const std::string& kind) {
    auto o = sim::Object::Make("Element");
    o->name = name;
    if (kind == "reference") o->Add<sim::plm::NavReferenceFacet>();
    if (kind == "feature") o->Add<sim::drafting::SpecObjectFacet>();
    // Path receives raw pointers, so the fixture holds a reference to each element until the test
    // ends.
    elements.push_back(o);
    return o;
  }
  // Builds a path from the document down: the first object of chain is nearest the root and the
  // last is the leaf.
  ZYNBaseUnknown_var Path(std::initializer_list<sim::Object*> chain) {
    auto* path = new ZYNPathElement(document.get());
    for (sim::Object* o : chain) path->AddChildElement(o);
    ZYNBaseUnknown_var handle(path);
    // The handle has taken its own reference by now; releasing before that would destroy the path.
    path->Release();
    return handle;
  }
  // Opens the page for the selection through the editor manager.
  TestPage* Open(const ZYNListValZYNBaseUnknown_var& selection) {
    // EXPECT and not ASSERT, because gtest's ASSERT macros need a function returning void. Callers
    // therefore check the returned pointer themselves.
    EXPECT_EQ(dialog->Open({"TestDraftingPage"}, selection), 1);
    return TestPage::last;
  }
  std::vector<std::string> Journalled(const char* channel, const char* field) {
    std::vector<std::string> out;
    for (const sim::Entry& e : sim::Journal::Of(channel)) out.push_back(e[field]);
    return out;
  }
  RecordingManager* manager = nullptr;
  sim::Ref<sim::Object> document;
  std::vector<sim::Ref<sim::Object>> elements;
  sim::Ref<ZYNEditPropertiesDialog> dialog;
};

TEST_F(EditPropAdaptTest, MetaClassIsAPlainClassOverTheEditorThatCannotBeMadeByName) {
  const ZYNMetaClass* meta = ZYNQrlEditPropAdapt::MetaObject();
  EXPECT_STREQ(meta->GetClassName(), "ZYNQrlEditPropAdapt");
  EXPECT_EQ(meta->GetKind(), ZYNMetaKind_Class);
  EXPECT_EQ(meta->GetBase(), ZYNEditor::MetaObject());
  EXPECT_STREQ(meta->GetLateType(), "ZYNNull");
  EXPECT_STREQ(meta->GetFramework(), "Quarlin");
  EXPECT_EQ(ZYNQrlEditPropAdapt::CreateItself(), nullptr);
}

TEST_F(EditPropAdaptTest, EditableSelectionIsLockedOwnerByOwnerWrittenAndUpdated) {
  auto part = Element("part", "reference");
  auto sheet = Element("sheet", "feature");
  auto view = Element("view", "plain");
  // The owners come out as sheet for the first path, part for the second, where the plain view is
  // passed over on the way up, and sheet again for the third.
  ZYNListValZYNBaseUnknown_var selection{Path({part.get(), sheet.get()}), Path({part.get(), view.get()}),
                                         Path({part.get(), sheet.get(), view.get()})};
  TestPage* page = Open(selection);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->Editable());
  EXPECT_EQ(page->frame->GetSensitivity(), ZYNDlgEnable);
  // One question per path, about its own owner: the leaf up.
  EXPECT_EQ(Journalled("plm.status", "owners"), (std::vector<std::string>{"sheet", "part", "sheet"}));
  dialog->OK();
  // A single lock request carries all the owners in path order, and a repeated owner is not
  // merged.
  EXPECT_EQ(Journalled("plm.lock", "owners"), (std::vector<std::string>{"sheet,part,sheet"}));
  EXPECT_EQ(Journalled("plm.lock", "mode"), (std::vector<std::string>{"1"}));
  // Two because sheet owns both the first and the third path and is named twice in the one
  // request.
  EXPECT_EQ(sim::plm::LockCount(*sheet), 2);
  EXPECT_TRUE(manager->Called("LaunchDifUpdate(true,false)"));
  EXPECT_EQ(zyntest::Assertions().size(), 0u);
}

TEST_F(EditPropAdaptTest, OneRefusedOwnerMakesThePageReadOnlyAndStopsTheQuestions) {
  auto a = Element("a", "reference");
  auto b = Element("b", "reference");
  auto c = Element("c", "reference");
  sim::plm::SetReadOnly(*b);
  TestPage* page = Open({Path({a.get()}), Path({b.get()}), Path({c.get()})});
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->Editable());
  // The refusal of b ends the loop, so c is missing from the journal although it is in the
  // selection.
  EXPECT_EQ(Journalled("plm.status", "owners"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(page->frame->GetSensitivity(), ZYNDlgDisable);
  // The next selection is judged afresh.
  sim::plm::SetReadOnly(*b, false);
  ASSERT_EQ(dialog->Open({"TestDraftingPage"}, {Path({b.get()})}), 1);
  EXPECT_TRUE(TestPage::last->Editable());
}

TEST_F(EditPropAdaptTest, PathWithoutOwnerIsAskedAboutAnEmptyListAndStaysEditable) {
  auto plain = Element("plain", "plain");
  TestPage* page = Open({Path({plain.get()})});
  ASSERT_NE(page, nullptr);
  // One entry with no owner in it, which is different from no entry at all: the question is still
  // put.
  EXPECT_EQ(Journalled("plm.status", "owners"), (std::vector<std::string>{""}));
  EXPECT_TRUE(page->Editable());
  dialog->OK();
  EXPECT_EQ(Journalled("plm.lock", "owners"), (std::vector<std::string>{""}));
  EXPECT_TRUE(manager->Called("LaunchDifUpdate(true,false)"));
}

TEST_F(EditPropAdaptTest, RefusedLockWritesNothingAndLaunchesNoUpdate) {
  auto a = Element("a", "reference");
  auto b = Element("b", "reference");
  TestPage* page = Open({Path({a.get()}), Path({b.get()})});
  ASSERT_NE(page, nullptr);
  ZYNIEditProperties_var editor(dialog->GetTabEditor(1));
  // Refused only after the page was opened, so the page is editable and the failure arises in the
  // commit itself.
  sim::plm::RefuseLock(*b);
  ZYNListValZYNBaseUnknown_var kept = *dialog->GetTabObjects(1);
  // Called on the editor directly and not through OK, so that the same page can be committed again
  // below.
  editor->CommitModification(kept);
  EXPECT_EQ(zyntest::CountAssertions("", "Failed to lock all reps!"), 1);
  EXPECT_NE(zyntest::Assertions()[0].find("[File: ZYNQuarlin.m/src/ZYNQrlEditPropAdapt:"), std::string::npos);
  // a could have been locked, but the refusal of b leaves it unlocked too.
  EXPECT_EQ(sim::plm::LockCount(*a), 0);
  // Compares the prefix only, so an ApplyModification entry with any path count would be caught.
  for (const std::string& c : page->calls) EXPECT_EQ(c.rfind("ApplyModification", 0), std::string::npos);
  EXPECT_FALSE(manager->Called("LaunchDifUpdate(true,false)"));
  // Once the lock is granted the same commit writes.
  sim::plm::RefuseLock(*b, false);
  editor->CommitModification(kept);
  EXPECT_EQ(page->calls.back(), "ApplyModification:2");
  EXPECT_TRUE(manager->Called("LaunchDifUpdate(true,false)"));
}

TEST_F(EditPropAdaptTest, EmptyListsAndElementsThatAreNoPaths) {
  auto page = sim::Ref<TestPage>::Adopt(new TestPage());
  ZYNListValZYNBaseUnknown_var kept;
  ZYNListValZYNBaseUnknown_var none;
  page->ExtractFromSelection(kept, &none);
  EXPECT_TRUE(page->Editable());
  page->CommitModification(kept);
  // With no path to commit, the method returns before the lock request, the write and the update.
  // A path without an owner, by contrast, still goes through all three.
  EXPECT_EQ(sim::Journal::Count("plm.lock"), 0);
  EXPECT_EQ(page->calls, (std::vector<std::string>{"FilterSelection"}));
  EXPECT_TRUE(manager->calls.empty());

  // Elements that are no paths are reported and give no owner.
  auto a = Element("a", "reference");
  // The first entry is the element itself and the second a path holding it, so just the second can
  // give an owner.
  ZYNListValZYNBaseUnknown_var mixed{ZYNBaseUnknown_var(a.get()), Path({a.get()})};
  page->ExtractFromSelection(kept, &mixed);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
  EXPECT_EQ(Journalled("plm.status", "owners"), (std::vector<std::string>{"a"}));
  page->CommitModification(kept);
  // The counter adds up over the test: one report from the extraction and one from the commit.
  EXPECT_EQ(zyntest::PointerAssertions(), 2);
  EXPECT_EQ(Journalled("plm.lock", "owners"), (std::vector<std::string>{"a"}));
  EXPECT_EQ(page->calls.back(), "ApplyModification:2");  // the list goes on unchanged
}

TEST_F(EditPropAdaptTest, NullPageOrNullFrameIsReportedAndLeavesTheFrameAlone) {
  auto page = sim::Ref<TestPage>::Adopt(new TestPage());
  page->BuildEditor(nullptr);
  EXPECT_TRUE(page->calls.empty());  // never reaches the hook
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
  auto* editorPage = new ZYNEditorPage(dialog.get(), "Page");
  TestPage::noFrame = true;
  page->BuildEditor(editorPage);
  EXPECT_EQ(page->calls, (std::vector<std::string>{"BuildEditorFrame"}));
  // The first report came from the null page and the second from the null frame returned by the
  // hook.
  EXPECT_EQ(zyntest::PointerAssertions(), 2);
}
}  // namespace

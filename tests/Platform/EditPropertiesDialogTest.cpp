// The editor manager, the headless Edit-Properties dialog that drives the
// editors it gets by name, the query by interface name, and the product-data
// editability and lock services.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SimJournal.h"
#include "SimPLM.h"
#include "SimPLMLocks.h"
#include "TIE_ZYNIEditProperties.h"
#include "ZYNDictionary.h"
#include "ZYNEditPropertiesDialog.h"
#include "ZYNEditorManager.h"
#include "ZYNIGenericFactory.h"
#include "ZYNPLMEditabilityServices.h"

// Runs the way from an editor's name to a finished dialog, and checks the editability and lock
// services separately. The manager asks a registered factory whether it supports a name, the
// factory makes an editor, and the dialog has that editor filter the selection, build its page,
// show values and commit or cancel. Factory and editor write each step into one shared log, which
// the tests compare in order. The dictionary must be filled before the first request, and
// Factory::_next must be set before each one, because Create isn't told the editor's name.
extern const IID IID_TestEditorFactory;
// A const at namespace scope has internal linkage by default in C++. The extern declaration above
// gives this one external linkage, so it has to come first.
const IID IID_TestEditorFactory = {0x7E574101, 0x0000, 0x0000, {0, 0, 0, 0, 0, 0, 0x41, 1}};

// An interface with its own identifier, so the dictionary can register the test's factory under a
// key that belongs to this test alone.
class TestEditorFactory : public ZYNIGenericFactory {
  ZYN_INTERFACE(TestEditorFactory, ZYNIGenericFactory)
};

namespace {
// One log for both classes, so that the order of calls between factory and editor can be checked
// and not just the calls of each. SetUp empties it before each dialog test.
std::vector<std::string> g_calls;

// An editor that records what the dialog asks of it; "Picky" keeps only the
// objects named "keep".
class RecordingEditor : public ZYNEditor {
  ZYN_DECLARE_CLASS(RecordingEditor)
 public:
  explicit RecordingEditor(bool picky) : _picky(picky) {}
  // Rebuilds kept from nothing, so objects left over from an earlier call can't stay in it. The
  // selection is dereferenced without a test and must not be null.
  void ExtractFromSelection(ZYNListValZYNBaseUnknown_var& kept, const ZYNListValZYNBaseUnknown_var* selected) override {
    g_calls.push_back("Extract");
    kept.RemoveAll();
    for (const ZYNBaseUnknown_var& o : *selected) {
      auto* object = dynamic_cast<sim::Object*>(o.get());
      // The cast gives null for anything that isn't a sim::Object. A picky editor drops such an
      // object, while the other kind keeps it without looking at its name.
      if (!_picky || (object && object->name == "keep")) kept.Append(o);
    }
  }
  void BuildEditor(ZYNEditorPage* page) override {
    g_calls.push_back("Build:" + std::string(page ? page->GetName() : "null"));
  }
  // Logs the number of objects and the mode as a number, so one object shown with mode 1 reads
  // "Show:1:1" in the expected lists.
  void SetPropertyValue(ZYNListValZYNBaseUnknown_var& objects, ModeReadWrite mode) override {
    g_calls.push_back("Show:" + std::to_string(objects.Size()) + ":" + std::to_string(mode));
  }
  ZYNUnicodeString GetEditorTitle() override { return ZYNUnicodeString(_picky ? "Picky" : "All"); }
  // Declaring this overload hides the base class's other overloads of the same name. The
  // using-declarations after the next method bring them back, for this name and for
  // CancelModification.
  void CommitModification(ZYNListValZYNBaseUnknown_var& objects) override {
    g_calls.push_back("Commit:" + std::to_string(objects.Size()));
  }
  void CancelModification(ZYNListValZYNBaseUnknown_var& objects) override {
    g_calls.push_back("Cancel:" + std::to_string(objects.Size()));
  }
  using ZYNEditor::CancelModification;
  using ZYNEditor::CommitModification;

 private:
  bool _picky;
};
ZYN_IMPLEMENT_CLASS(RecordingEditor, ZYNMetaKind_Class, ZYNEditor::MetaObject(), "TestRecordingEditor", "Test")
using EditorTie = ZYNTie<TIEZYNIEditProperties, RecordingEditor, ZYNTieKind::Chained>;

// Makes "All" and "Picky" editors, and for "Bare" an object that is no editor.
class Factory : public TestEditorFactory {
  ZYN_DECLARE_CLASS(Factory)
 public:
  // Accepts a fixed set of names. For another one, such as "Unknown", the manager gets false here
  // and ends up with no editor.
  bool Support(const ZYNUnicodeString& name) override {
    std::string n = name.ToUTF8();
    g_calls.push_back("Support:" + n);
    return n == "All" || n == "Picky" || n == "Bare";
  }
  // Receives the name of the wanted interface, so the kind of object has to come from _next:
  // "Bare" gives a plain object, "Picky" a picky editor, and any other value an editor that keeps
  // everything.
  ZYNBaseUnknown* Create(const ZYNUnicodeString& interfaceName) override {
    g_calls.push_back("Create:" + interfaceName.ToUTF8());
    ZYNBaseUnknown* made = _next == "Bare" ? new sim::Object("TestBare")
                                           : static_cast<ZYNBaseUnknown*>(new RecordingEditor(_next == "Picky"));
    void* answer = nullptr;
    made->QueryInterfaceByName(interfaceName.ToUTF8().c_str(), &answer);
    // Gives up the reference held since construction; a successful query holds one of its own. For
    // "Bare" the query finds no such interface, so this release destroys the object and the method
    // returns null.
    made->Release();
    return static_cast<ZYNBaseUnknown*>(answer);
  }
  // Shared between test and factory because the manager makes the factory itself, which leaves the
  // test no instance to configure.
  static std::string _next;
};
std::string Factory::_next;
ZYN_IMPLEMENT_CLASS(Factory, ZYNMetaKind_DataExtension, ZYNBaseUnknown::MetaObject(), "ZYNEditorManager", "Test")
ZYNBaseUnknown* MakeFactory() { return new Factory(); }

class EditPropertiesDialogTest : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite. The first entry lets the manager find the
  // factory; the second tells how a RecordingEditor answers IID_ZYNIEditProperties, namely through
  // an adapter made by EditorTie::Create. Both are needed for an editor to come back.
  static void SetUpTestSuite() {
    ZYNFillDictionary("ZYNEditorManager", IID_TestEditorFactory, &MakeFactory, Factory::MetaObject());
    ZYNFillDictionary("TestRecordingEditor", IID_ZYNIEditProperties, nullptr, RecordingEditor::MetaObject(),
                      &EditorTie::Create);
  }
  void SetUp() override { g_calls.clear(); }
  // Sets the factory's choice and the requested name together, so the two can't disagree. Tests
  // that open a dialog must set _next themselves.
  static ZYNIEditProperties_var Editor(const std::string& name) {
    Factory::_next = name;
    return ZYNEditorManager::GetEditor(ZYNUnicodeString(name));
  }
};

TEST_F(EditPropertiesDialogTest, ManagerMakesTheEditorOfANameThroughTheFactoryThatSupportsIt) {
  // Taken before the inner scope. The editor variable ends with that scope and lets go of its
  // reference, so the count can be compared again right after it.
  long before = sim::LiveObjects();
  {
    ZYNIEditProperties_var editor = Editor("All");
    ASSERT_TRUE(editor);
    // The class name is that of the adapter, which shows that the manager returns the tie object
    // and not the RecordingEditor behind it.
    EXPECT_STREQ(editor->IsA(), "TIEZYNIEditPropertiesRecordingEditor");
    EXPECT_EQ(editor->GetEditorTitle().ToUTF8(), "All");
    // Create is handed the interface's name, not the editor's.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Support:All", "Create:ZYNIEditProperties"}));
  }
  EXPECT_EQ(sim::LiveObjects(), before);
  // An unsupported name, and a made object that is no editor, give nothing
  // and leave nothing alive.
  EXPECT_FALSE(Editor("Unknown"));
  EXPECT_FALSE(Editor("Bare"));
  EXPECT_EQ(sim::LiveObjects(), before);
  auto entries = sim::Journal::Of("editor.manager");
  // One entry for each of the three GetEditor calls, with or without success. "Bare" has a
  // supporting factory and still ends with "no", because what was made isn't an editor.
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0]["editor"], "yes");
  EXPECT_EQ(entries[0]["factory"], "Factory");
  EXPECT_EQ(entries[1]["factory"], "");
  EXPECT_EQ(entries[2]["editor"], "no");
}

TEST_F(EditPropertiesDialogTest, DialogDrivesEachEditorInOrderAndOkCommitsTheKeptObjects) {
  auto keep = sim::Object::Make("Thing");
  keep->name = "keep";
  auto other = sim::Object::Make("Thing");
  ZYNListValZYNBaseUnknown_var selection{ZYNBaseUnknown_var(keep.get()), ZYNBaseUnknown_var(other.get())};
  auto dialog = sim::Ref<ZYNEditPropertiesDialog>::Adopt(new ZYNEditPropertiesDialog());
  Factory::_next = "Picky";
  // Open answers the number of tabs made. Tabs count from 1, so with one tab GetTabPage(2) is
  // already null. Of the two selected objects only the one named "keep" remains in the tab's list.
  ASSERT_EQ(dialog->Open({"Picky"}, selection), 1);
  ASSERT_NE(dialog->GetTabPage(1), nullptr);
  EXPECT_EQ(dialog->GetTabPage(1)->GetTitle().ToUTF8(), "Picky");
  EXPECT_EQ(dialog->GetTabPage(1)->GetDialogParent(), dialog.get());
  EXPECT_EQ(dialog->GetTabObjects(1)->Size(), 1);
  EXPECT_EQ(dialog->GetTabPage(2), nullptr);
  dialog->Refresh();
  dialog->OK();
  // The first "Show:1:1" comes from Open and the second from Refresh. "Commit:1" shows that OK
  // passes on the filtered objects, one instead of the two selected, and the tab count afterwards
  // shows that the tabs are gone.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"Support:Picky", "Create:ZYNIEditProperties", "Extract", "Build:Picky",
                                               "Show:1:1", "Show:1:1", "Commit:1"}));
  EXPECT_EQ(dialog->GetTabCount(), 0);
}

TEST_F(EditPropertiesDialogTest, CancelCancelsAndAnEditorKeepingNothingGetsNoTab) {
  auto other = sim::Object::Make("Thing");
  ZYNListValZYNBaseUnknown_var selection{ZYNBaseUnknown_var(other.get())};
  auto dialog = sim::Ref<ZYNEditPropertiesDialog>::Adopt(new ZYNEditPropertiesDialog());
  Factory::_next = "Picky";
  // The only object has no matching name, so the picky editor keeps nothing. Open stops after the
  // extraction for this editor and counts no tab.
  EXPECT_EQ(dialog->Open({"Picky"}, selection), 0);
  EXPECT_EQ(g_calls.back(), "Extract");  // never built nor shown
  g_calls.clear();
  Factory::_next = "All";
  ASSERT_EQ(dialog->Open({"All"}, selection), 1);
  dialog->Cancel();
  EXPECT_EQ(g_calls.back(), "Cancel:1");
  // Searching backwards from position 0 can match only at the start, so a result of 0 would mean
  // that the entry begins with "Commit". No entry may do so after a cancel.
  for (const std::string& c : g_calls) EXPECT_NE(c.rfind("Commit", 0), 0u) << c;
}

TEST_F(EditPropertiesDialogTest, EditorsAnswerThePlatformInterfaceByName) {
  auto editor = sim::Ref<RecordingEditor>::Adopt(new RecordingEditor(false));
  void* p = nullptr;
  ASSERT_EQ(editor->QueryInterfaceByName("ZYNIEditProperties", &p), S_OK);
  ZYNIEditProperties_var answered;
  answered.Attach(static_cast<ZYNIEditProperties*>(p));
  EXPECT_TRUE(answered);
  // Here p still holds the pointer from the successful query. The check below therefore proves
  // that a failing query resets its output to null and doesn't just leave it alone.
  EXPECT_EQ(editor->QueryInterfaceByName("ZYNINoSuchInterface", &p), E_NOINTERFACE);
  EXPECT_EQ(p, nullptr);
}

// Provides three named owners, "a", "b" and "c", that tests address by index 0 to 2. The names are
// what the journal reports, joined by commas.
class EditabilityServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* n : {"a", "b", "c"}) {
      auto o = sim::Object::Make("Owner");
      o->name = n;
      owners.push_back(o);
    }
  }
  // Turns indexes into owner pointers. A negative index stands for a null entry, so {0, -1}
  // becomes "a" followed by null, and a repeated index puts the same owner in twice.
  ZYNListPtrIUnknown List(std::initializer_list<int> indexes) {
    ZYNListPtrIUnknown list;
    for (int i : indexes) list.Append(i < 0 ? nullptr : owners[static_cast<std::size_t>(i)].get());
    return list;
  }
  std::vector<sim::Ref<sim::Object>> owners;
};

TEST_F(EditabilityServicesTest, StatusAnswersPerOwnerAndFailsForARefusedOne) {
  ZYNListOfBoolean answers;
  EXPECT_EQ(ZYNPLMEditabilityServices::GetEditabilityStatus(List({}), answers, nullptr), S_OK);
  EXPECT_EQ(ZYNPLMEditabilityServices::GetEditabilityStatus(List({0, 1}), answers, nullptr), S_OK);
  EXPECT_EQ(answers, (ZYNListOfBoolean{1, 1}));
  sim::plm::SetReadOnly(*owners[1]);
  // One refused owner makes the whole call fail, yet the answers are still filled in for each
  // position: 1, 0, 1. A null entry is a different case and gives E_INVALIDARG.
  EXPECT_LT(ZYNPLMEditabilityServices::GetEditabilityStatus(List({0, 1, 2}), answers, nullptr), 0);
  EXPECT_EQ(answers, (ZYNListOfBoolean{1, 0, 1}));
  EXPECT_EQ(ZYNPLMEditabilityServices::GetEditabilityStatus(List({0, -1}), answers, nullptr), E_INVALIDARG);
  // Index 2 is the third status call. The call with the empty list was journalled too and takes
  // index 0.
  EXPECT_EQ(sim::Journal::Of("plm.status")[2]["owners"], "a,b,c");
}

TEST_F(EditabilityServicesTest, LocksAreAllOrNothingAndJournalledWithDuplicates) {
  ZYNRawCollint refused;
  // The owner "a" appears twice and is locked twice, so its count becomes 2 while "c" gets 1.
  // Duplicates are not merged, neither in the counts nor in the journal.
  ASSERT_EQ(ZYNPLMEditabilityServices::CheckAndLock(List({0, 2, 0}), refused, 1, nullptr), S_OK);
  EXPECT_EQ(refused.Size(), 0);
  EXPECT_EQ(sim::plm::LockCount(*owners[0]), 2);
  EXPECT_EQ(sim::plm::LockCount(*owners[2]), 1);
  sim::plm::RefuseLock(*owners[2]);
  sim::plm::SetReadOnly(*owners[1]);
  EXPECT_LT(ZYNPLMEditabilityServices::CheckAndLock(List({0, 1, 2}), refused, 1, nullptr), 0);
  // Refusals are reported as positions in the given list, counted from 1: "b" at 2 because it is
  // read-only, "c" at 3 because its lock is refused. "a" could have been locked but keeps its
  // count of 2.
  EXPECT_EQ(refused, (ZYNRawCollint{2, 3}));
  EXPECT_EQ(sim::plm::LockCount(*owners[0]), 2);  // nothing more locked
  auto locks = sim::Journal::Of("plm.lock");
  ASSERT_EQ(locks.size(), 2u);
  EXPECT_EQ(locks[0]["owners"], "a,c,a");
  EXPECT_EQ(locks[0]["mode"], "1");
  EXPECT_EQ(locks[1]["result"], "E_FAIL");
}
}  // namespace

// The 3D context page of the new-object dialog: the context the proxy holds
// shown when the page is bound, the chooser that picks another (made once,
// its window bound once), clearing, every change written at once to the
// proxy; loading a context through the open service; and finding a context
// in the current editor.
#include <gtest/gtest.h>

#include "SimDialogWindows.h"
#include "SimFrame.h"
#include "SimJournal.h"
#include "SimKnowledge.h"
#include "SimKnowledgeProxy.h"
#include "SimPLMChooser.h"
#include "SimPLMContext.h"
#include "SimStandardProductData.h"
#include "ZYN3DMasterAnnotationSetContextTabPage.h"
#include "ZYNDlgEditor.h"
#include "ZYNDlgLabel.h"
#include "ZYNDlgPushButton.h"
#include "ZYNICkeObject.h"
#include "ZYNPLMNewSpecificPage.h"
#include "ZynTest.h"

namespace {

using sim::Object;
using sim::Ref;

// Serves as both the type name and the attribute name of the annotation set page. CountingPage
// answers the same type but the attribute Context3D, so its tests prove that the base asks the
// subclass for the name.
constexpr const char* kAttribute = "DIFAnnotationSet";

// A page of the base class as another library would derive it: it names
// its own attribute and counts the calls of the hook.
class CountingPage : public ZYN3DMasterContextCreationTabPage {
 public:
  explicit CountingPage(ZYNDialog* page) : ZYN3DMasterContextCreationTabPage(page) {}
  ZYNListValZYNUnicodeString GetTypeNames() override { return {ZYNUnicodeString("DIFAnnotationSet")}; }
  ZYNUnicodeString GetAttributeName() override { return ZYNUnicodeString("Context3D"); }
  using ZYN3DMasterContextCreationTabPage::LoadContext;
  // One entry for each call of the hook: the object that was set, or null for the empty context.
  // An empty vector therefore means the hook was not called at all.
  std::vector<ZYNBaseUnknown*> updates;

 protected:
  HRESULT UpdateProxyAfterSetContext(ZYNIInstance_var& proxy, ZYNBaseUnknown_var& context) override {
    EXPECT_TRUE(proxy);
    updates.push_back(context.get() ? context->GetImpl() : nullptr);
    return S_OK;
  }
};

// The dialog is the father of the new-object page, and the page under test is made below that. The
// page reaches both: it reports its status to the new-object page and hides the dialog while its
// chooser is open. The proxy holds the attribute that the page reads and writes, and annotationSet
// is a component that can be chosen as its context.
class ContextTabPage : public ::testing::Test {
 protected:
  ContextTabPage()
      : dialog(Ref<ZYNDlgDialog>::Adopt(new ZYNDlgDialog(nullptr, "NewObjectDialog"))),
        proxy(sim::knowledge::NewProxy("NewLayout")),
        annotationSet(sim::plm::NewContextComponent("AnnotationSet.1", "DIFAnnotationSet")) {
    newObjectPage = new ZYNPLMNewSpecificPage(dialog.get(), "SpecificPage");
  }
  ZYN3DMasterAnnotationSetContextTabPage* Build() {
    // Held by a plain pointer, as the new-object page is its father and the tests do not release
    // it. BuildFrame is a second step apart from the constructor, and binding to a proxy a third,
    // left to each test.
    auto* page = new ZYN3DMasterAnnotationSetContextTabPage(newObjectPage);
    EXPECT_EQ(page->BuildFrame(), S_OK);
    return page;
  }
  static ZYNDlgPushButton* Button(ZYNDialog* page, const char* name) {
    return dynamic_cast<ZYNDlgPushButton*>(page->FindChild(name));
  }
  static ZYNDlgEditor* NameField(ZYNDialog* page) {
    return dynamic_cast<ZYNDlgEditor*>(page->FindChild("ContextDlgEditorName"));
  }
  // The open service gives another object than the component it opens; this is that second object,
  // which is what the proxy should end up with.
  ZYNBaseUnknown* Loaded() const { return sim::plm::ContextComponent(*annotationSet).loaded.get(); }
  ZYNBaseUnknown* ProxyContext() { return sim::knowledge::ProxyObject(*proxy, kAttribute); }

  Ref<ZYNDlgDialog> dialog;
  ZYNPLMNewSpecificPage* newObjectPage;
  Ref<Object> proxy;
  Ref<Object> annotationSet;
};

TEST_F(ContextTabPage, IsBuiltAsAFrameOfFourControlsWithItsClassesAndResourceFiles) {
  ZYN3DMasterAnnotationSetContextTabPage* page = Build();
  EXPECT_EQ(newObjectPage->GetPageStatus(), 0);
  EXPECT_EQ(page->GetName(), "ContextTitle");
  EXPECT_EQ(page->GetStyle(), 0xC0001);
  const char* const names[] = {"ContextCaptureLabel", "ContextDlgEditorName", "SearchChooserButton",
                               "ClearChooserButton"};
  for (int column = 0; column < 4; ++column) {
    ZYNDialog* control = page->FindChild(names[column]);
    ASSERT_NE(control, nullptr) << names[column];
    EXPECT_EQ(control->GetGridConstraints().row, 0) << names[column];
    EXPECT_EQ(control->GetGridConstraints().column, column) << names[column];
  }
  EXPECT_NE(dynamic_cast<ZYNDlgLabel*>(page->FindChild(names[0])), nullptr);
  ZYNDlgEditor* field = NameField(page);
  EXPECT_EQ(field->GetStyle(), 0x4000000);
  EXPECT_EQ(field->GetVisibleTextWidth(), 18);
  EXPECT_EQ(field->GetMaxLength(), 128);

  const ZYNMetaClass* meta = ZYN3DMasterAnnotationSetContextTabPage::MetaObject();
  EXPECT_EQ(meta->GetKind(), ZYNMetaKind_Class);
  EXPECT_STREQ(meta->GetLateType(), "ZYNNull");
  EXPECT_STREQ(meta->GetFramework(), "Quarlin");
  ASSERT_EQ(meta->GetBase(), ZYN3DMasterContextCreationTabPage::MetaObject());
  EXPECT_STREQ(meta->GetBase()->GetBase()->GetClassName(), "ZYNDlgFrame");
  EXPECT_STREQ(meta->GetBase()->GetLateType(), "ZYNNull");

  // Both classes read their texts from the base's one file.
  auto* base = new CountingPage(newObjectPage);
  // The argument is the level in the class chain, starting at the class itself. The subclass
  // answers the base's file at level 0 and again at level 1, then ZYNDialog, then an empty name
  // that ends the chain. For the base page ZYNDialog comes one level earlier.
  const std::vector<std::string> subclassChain = {page->GetResourceFilename(0), page->GetResourceFilename(1),
                                                  page->GetResourceFilename(2), page->GetResourceFilename(3)};
  EXPECT_EQ(subclassChain, (std::vector<std::string>{"ZYN3DMasterContextCreationTabPage",
                                                     "ZYN3DMasterContextCreationTabPage", "ZYNDialog", ""}));
  EXPECT_EQ(base->GetResourceFilename(0), "ZYN3DMasterContextCreationTabPage");
  EXPECT_EQ(base->GetResourceFilename(1), "ZYNDialog");
  EXPECT_EQ(page->GetTypeNames(), ZYNListValZYNUnicodeString{ZYNUnicodeString("DIFAnnotationSet")});
  EXPECT_EQ(page->GetAttributeName().ToUTF8(), kAttribute);
}

// A missing attribute and an empty one are told apart. Without the attribute the page is left as
// it is and the hook is not called; with the empty reference or no value the field is emptied and
// the hook still runs. A context without alias shows no name but sets the page status to 1 all the
// same.
TEST_F(ContextTabPage, BindingShowsTheContextTheProxyHolds) {
  Ref<Object> noAlias = sim::plm::NewContextComponent("Unnamed", "DIFAnnotationSet", false);
  struct Case {
    const char* what;
    std::function<void(Object&)> arrange;
    std::string name;
    int status;
    int updates;
  };
  const Case cases[] = {
      {"no attribute", [](Object&) {}, "", 0, 0},
      {"a named object", [&](Object& p) { sim::knowledge::SetProxyObject(p, "Context3D", annotationSet.get()); },
       "AnnotationSet.1", 1, 1},
      {"an object without alias", [&](Object& p) { sim::knowledge::SetProxyObject(p, "Context3D", noAlias.get()); }, "",
       1, 1},
      {"the empty reference", [](Object& p) { sim::knowledge::SetProxyObject(p, "Context3D", nullptr); }, "", 0, 1},
      {"an attribute without value", [](Object& p) { sim::knowledge::SetProxyNoValue(p, "Context3D"); }, "", 0, 1},
  };
  for (const Case& c : cases) {
    Ref<Object> bound = sim::knowledge::NewProxy(c.what);
    c.arrange(*bound);
    auto* page = new CountingPage(newObjectPage);
    ASSERT_EQ(page->BuildFrame(), S_OK);
    // Marks the field, so that a binding which leaves it alone can be told from one that writes an
    // empty name.
    NameField(page)->SetText("stale");
    EXPECT_EQ(page->InitialyzeWithProxy(ZYNIInstance_var(bound.get())), S_OK) << c.what;
    EXPECT_EQ(NameField(page)->GetText().ToUTF8(), c.updates ? c.name : "stale") << c.what;
    // The cases share one new-object page, so the status 1 left by the object without alias must
    // be taken back to 0 by the empty reference after it.
    EXPECT_EQ(newObjectPage->GetPageStatus(), c.status) << c.what;
    EXPECT_EQ(static_cast<int>(page->updates.size()), c.updates) << c.what;
    page->RequestDelayedDestruction();
  }
  EXPECT_TRUE(sim::knowledge::ProxyWrites(*proxy).empty());  // reading writes nothing
}

// In one search the button hides the dialog and shows the chooser, and OK brings the dialog back.
// The chosen component is opened, the opened object is written to the proxy, and field and page
// status follow. The later searches repeat the round with the chooser already made.
TEST_F(ContextTabPage, TheChooserPicksAContextThatIsLoadedWrittenAndShown) {
  ZYN3DMasterAnnotationSetContextTabPage* page = Build();
  ASSERT_EQ(page->InitialyzeWithProxy(ZYNIInstance_var(proxy.get())), S_OK);
  ASSERT_TRUE(sim::dialog::Push(Button(page, "SearchChooserButton")));
  EXPECT_EQ(dialog->GetVisibility(), ZYNDlgHide);
  ASSERT_EQ(sim::plmchooser::Choosers().size(), 1u);
  const sim::plmchooser::Record& told = sim::plmchooser::Choosers()[0];
  EXPECT_EQ(told.name, "ZYN3DMasterContextCreationTabPage");
  EXPECT_EQ(told.parent, newObjectPage);
  ASSERT_EQ(told.types.size(), 1u);
  EXPECT_EQ(sim::knowledge::TypeName(const_cast<ZYNBaseUnknown*>(told.types[0])), "DIFAnnotationSet");
  EXPECT_EQ(told.openFlags, 148);
  EXPECT_EQ(told.selectionModes, (std::vector<int>{0, 0, 1}));
  EXPECT_EQ(told.defaultSelectionMode, 0);
  EXPECT_EQ(told.dialog->GetFather(), page);
  EXPECT_EQ(told.dialog->GetVisibility(), ZYNDlgShow);

  ASSERT_TRUE(sim::plmchooser::PressOk(sim::plmchooser::Current(), {annotationSet.get()}));
  EXPECT_EQ(dialog->GetVisibility(), ZYNDlgShow);
  // The proxy holds the opened component, not the one the chooser gave.
  EXPECT_EQ(ProxyContext(), Loaded());
  ASSERT_EQ(sim::Journal::Count("plm.open"), 1);
  EXPECT_EQ(sim::Journal::Of("plm.open")[0]["mode"], "0x4240820");
  EXPECT_EQ(sim::knowledge::ProxyWrites(*proxy), (std::vector<std::string>{"DIFAnnotationSet->AnnotationSet.1"}));
  EXPECT_EQ(NameField(page)->GetText().ToUTF8(), "AnnotationSet.1");
  EXPECT_EQ(newObjectPage->GetPageStatus(), 1);

  // The second search reuses the chooser, whose OK is bound only once.
  ASSERT_TRUE(sim::dialog::Push(Button(page, "SearchChooserButton")));
  EXPECT_EQ(sim::plmchooser::Choosers().size(), 1u);
  EXPECT_EQ(sim::plmchooser::Choosers()[0].setTypesCalls, 1);
  ASSERT_TRUE(sim::plmchooser::PressOk(sim::plmchooser::Current(), {annotationSet.get()}));
  // Two OKs, two writes, although the same set was chosen again. A callback bound a second time
  // would have written twice on the second OK and given three.
  EXPECT_EQ(sim::knowledge::ProxyWrites(*proxy).size(), 2u);

  ASSERT_TRUE(sim::dialog::Push(Button(page, "SearchChooserButton")));
  ASSERT_TRUE(sim::plmchooser::PressCancel(sim::plmchooser::Current()));
  EXPECT_EQ(dialog->GetVisibility(), ZYNDlgShow);
  EXPECT_EQ(told.dialog->GetVisibility(), ZYNDlgHide);
  EXPECT_EQ(sim::knowledge::ProxyWrites(*proxy).size(), 2u);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

// Clearing is a write of its own: the attribute keeps a value, the empty reference, shown in the
// record as the attribute name with nothing after the arrow. There is nothing to load, hence no
// open.
TEST_F(ContextTabPage, ClearingWritesTheEmptyReference) {
  sim::knowledge::SetProxyObject(*proxy, kAttribute, annotationSet.get());
  ZYN3DMasterAnnotationSetContextTabPage* page = Build();
  ASSERT_EQ(page->InitialyzeWithProxy(ZYNIInstance_var(proxy.get())), S_OK);
  ASSERT_EQ(newObjectPage->GetPageStatus(), 1);
  ASSERT_TRUE(sim::dialog::Push(Button(page, "ClearChooserButton")));
  EXPECT_EQ(sim::knowledge::ProxyWrites(*proxy), (std::vector<std::string>{"DIFAnnotationSet->"}));
  EXPECT_EQ(ProxyContext(), nullptr);
  EXPECT_TRUE(sim::knowledge::ProxyText(*proxy, kAttribute).has_value());  // a value, the empty reference
  EXPECT_EQ(NameField(page)->GetText().ToUTF8(), "");
  EXPECT_EQ(newObjectPage->GetPageStatus(), 0);
  EXPECT_EQ(sim::Journal::Count("plm.open"), 0);
}

// Only a choice of exactly one object is taken. Two objects, an empty list and a list holding just
// null are each refused with one assertion, three in all, and the dialog comes back each time so
// the user is not left without a window.
TEST_F(ContextTabPage, AChoiceOfNoneOrSeveralObjectsChangesNothing) {
  Ref<Object> second = sim::plm::NewContextComponent("AnnotationSet.2", "DIFAnnotationSet");
  ZYN3DMasterAnnotationSetContextTabPage* page = Build();
  ASSERT_EQ(page->InitialyzeWithProxy(ZYNIInstance_var(proxy.get())), S_OK);
  const std::vector<std::vector<ZYNBaseUnknown*>> choices = {{annotationSet.get(), second.get()}, {}, {nullptr}};
  for (const auto& chosen : choices) {
    ASSERT_TRUE(sim::dialog::Push(Button(page, "SearchChooserButton")));
    ASSERT_TRUE(sim::plmchooser::PressOk(sim::plmchooser::Current(), chosen));
    EXPECT_EQ(dialog->GetVisibility(), ZYNDlgShow) << chosen.size();
  }
  EXPECT_TRUE(sim::knowledge::ProxyWrites(*proxy).empty());
  EXPECT_EQ(newObjectPage->GetPageStatus(), 0);
  EXPECT_EQ(zyntest::FalseAssertions(), 3);
}

// The failures follow the making of a chooser: factory, creation, types, window, showing. Each is
// reported by one assertion, and the dialog must be visible again afterwards, or the user would be
// left with neither window.
TEST_F(ContextTabPage, AChooserThatCannotBeMadeOrSetUpGivesTheDialogBack) {
  ZYN3DMasterAnnotationSetContextTabPage* page = Build();
  ASSERT_EQ(page->InitialyzeWithProxy(ZYNIInstance_var(proxy.get())), S_OK);
  struct Case {
    const char* what;
    std::function<void(bool)> fail;
  };
  const Case cases[] = {
      {"no factory", [](bool on) { sim::plmchooser::SetFactoryAvailable(!on); }},
      {"no chooser", [](bool on) { sim::plmchooser::SetCreationFails(on); }},
      {"types refused",
       [](bool on) { sim::plmchooser::SetFailure(sim::plmchooser::Operation::SetTypes, on ? E_FAIL : S_OK); }},
      {"no window",
       [](bool on) { sim::plmchooser::SetFailure(sim::plmchooser::Operation::GetDialog, on ? E_FAIL : S_OK); }},
      {"not shown",
       [](bool on) { sim::plmchooser::SetFailure(sim::plmchooser::Operation::SetVisibility, on ? E_FAIL : S_OK); }},
  };
  for (const Case& c : cases) {
    const std::size_t before = zyntest::Assertions().size();
    c.fail(true);
    ASSERT_TRUE(sim::dialog::Push(Button(page, "SearchChooserButton")));
    EXPECT_EQ(dialog->GetVisibility(), ZYNDlgShow) << c.what;
    EXPECT_EQ(zyntest::Assertions().size(), before + 1) << c.what;
    // The failure switches are global, so each is turned back before the next case and before the
    // final search that must succeed.
    c.fail(false);
  }
  // Only the chooser that was set up is kept; it serves the next search.
  EXPECT_EQ(sim::plmchooser::Alive(), 1);
  ASSERT_TRUE(sim::dialog::Push(Button(page, "SearchChooserButton")));
  ASSERT_TRUE(sim::plmchooser::PressOk(sim::plmchooser::Current(), {annotationSet.get()}));
  EXPECT_EQ(ProxyContext(), Loaded());
}

// The field follows a write that succeeded, not the click alone. Its text stays through two
// different failures: the attribute refuses the write, reported as a false assertion, and the
// volatile factory is missing, reported as a null handler assertion.
TEST_F(ContextTabPage, AFailedWriteShowsNothing) {
  ZYN3DMasterAnnotationSetContextTabPage* page = Build();
  ASSERT_EQ(page->InitialyzeWithProxy(ZYNIInstance_var(proxy.get())), S_OK);
  NameField(page)->SetText("shown");
  sim::knowledge::Proxy(*proxy).failingWrites.insert(kAttribute);
  ASSERT_TRUE(sim::dialog::Push(Button(page, "ClearChooserButton")));
  sim::knowledge::Proxy(*proxy).failingWrites.clear();
  sim::knowledge::SetVolatileFactoryAvailable(false);
  ASSERT_TRUE(sim::dialog::Push(Button(page, "ClearChooserButton")));
  EXPECT_EQ(NameField(page)->GetText().ToUTF8(), "shown");
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
  EXPECT_TRUE(sim::knowledge::ProxyWrites(*proxy).empty());
}

// A father that is not a new-object page leaves the page with nothing to report its status to and
// no dialog to hide. Each use of the absent page is reported by one pointer assertion, and the
// binding also returns E_UNEXPECTED.
TEST_F(ContextTabPage, WithoutANewObjectPageTheFailuresAreReportedNotCrashed) {
  Ref<ZYNDlgFrame> plainParent = Ref<ZYNDlgFrame>::Adopt(new ZYNDlgFrame(nullptr, "NotAPage"));
  auto* page = new ZYN3DMasterAnnotationSetContextTabPage(plainParent.get());
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
  ASSERT_EQ(page->BuildFrame(), S_OK);
  sim::knowledge::SetProxyObject(*proxy, kAttribute, annotationSet.get());
  EXPECT_EQ(page->InitialyzeWithProxy(ZYNIInstance_var(proxy.get())), E_UNEXPECTED);
  ASSERT_TRUE(sim::dialog::Push(Button(page, "SearchChooserButton")));  // no dialog to hide
  EXPECT_EQ(zyntest::PointerAssertions(), 3);                           // the construction, the binding, the hiding
  // A page never bound has no proxy to write to.
  auto* unbound = new ZYN3DMasterAnnotationSetContextTabPage(newObjectPage);
  ASSERT_EQ(unbound->BuildFrame(), S_OK);
  // This page has a proper father, so the one false assertion can only come from the missing
  // proxy.
  ASSERT_TRUE(sim::dialog::Push(Button(unbound, "ClearChooserButton")));
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
}

// The handle goes in with the component and comes out with the opened object, but only when
// exactly one was opened. S_OK alone does not prove the replacement: when the open fails, the
// answer is still S_OK and the handle keeps the component. The other failures give E_UNEXPECTED
// and keep it as well.
TEST_F(ContextTabPage, LoadingReplacesTheObjectOnlyByExactlyOneOpenedObject) {
  struct Case {
    const char* what;
    std::function<void(Object&)> arrange;
    HRESULT expected;
    bool replaced;
  };
  const Case cases[] = {
      {"opened", [](Object&) {}, S_OK, true},
      {"the open fails", [](Object& c) { sim::plm::ContextComponent(c).open = sim::plm::OpenAnswer::Fails; }, S_OK,
       false},
      {"nothing opened", [](Object& c) { sim::plm::ContextComponent(c).open = sim::plm::OpenAnswer::Nothing; },
       E_UNEXPECTED, false},
      {"two opened", [](Object& c) { sim::plm::ContextComponent(c).open = sim::plm::OpenAnswer::Two; }, E_UNEXPECTED,
       false},
      {"no identificator", [](Object& c) { sim::plm::ContextComponent(c).withIdentificator = false; }, E_UNEXPECTED,
       false},
      {"the identificator fails", [](Object& c) { sim::plm::ContextComponent(c).idAnswer = E_FAIL; }, E_UNEXPECTED,
       false},
      {"no open service", [](Object&) { sim::stdplm::SetOpenServicesAvailable(false); }, E_UNEXPECTED, false},
  };
  for (const Case& c : cases) {
    Ref<Object> component = sim::plm::NewContextComponent("Set", "DIFAnnotationSet");
    Ref<Object> loaded = sim::plm::ContextComponent(*component).loaded;
    c.arrange(*component);
    ZYNBaseUnknown_var object(component.get());
    EXPECT_EQ(CountingPage::LoadContext(object), c.expected) << c.what;
    EXPECT_EQ(object->GetImpl(), c.replaced ? loaded.get() : component.get()) << c.what;
    // This switch is global, unlike the settings kept in the component, so it is turned on again
    // before the next case.
    sim::stdplm::SetOpenServicesAvailable(true);
  }
  Ref<Object> notAComponent = Object::Make("Plain");
  ZYNBaseUnknown_var object(notAComponent.get());
  EXPECT_EQ(CountingPage::LoadContext(object), E_UNEXPECTED);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
  EXPECT_EQ(object.get(), notAComponent.get());
}

// Finding a context in the current editor: the selected path first, then
// the edited contents. The context interface here is ZYNICkeObject.
class ContextFromEditor : public ::testing::Test {
 protected:
  // Makes an object that answers the interface the search asks for, ZYNICkeObject. The Knowledge
  // call adds it, and its result is not needed; Plain leaves the call out and so gives an object
  // the search has to pass over.
  static Ref<Object> Answering(const std::string& name) {
    Ref<Object> object = Object::Make("Element");
    object->name = name;
    sim::knowledge::Knowledge(*object);
    return object;
  }
  static Ref<Object> Plain(const std::string& name) {
    Ref<Object> object = Object::Make("Element");
    object->name = name;
    return object;
  }
  static void Select(ZYNFrmEditor* editor, const std::vector<ZYNBaseUnknown*>& path) {
    Ref<ZYNPathElement> selected = Ref<ZYNPathElement>::Adopt(new ZYNPathElement());
    for (ZYNBaseUnknown* o : path) selected->AddChildElement(o);
    editor->GetCSO()->AddElement(selected.get());
  }
  // The name of what was found, "untouched" when the handle kept its object.
  std::string Find(unsigned char withOccurrences) {
    // The handle starts with the sentinel, so a search that leaves it alone can be told from one
    // that sets it to null. The search answers S_OK even when it finds nothing.
    ZYNBaseUnknown_var object(sentinel.get());
    EXPECT_EQ(ZYN3DMasterContextCreationTabPage::GetContextFromCurrentEditor(
                  IID_ZYNICkeObject, {ZYNUnicodeString("PLMCoreReference"), ZYNUnicodeString("DIFAnnotationSet")},
                  withOccurrences, object),
              S_OK);
    auto* found = object ? dynamic_cast<Object*>(object->GetImpl()) : nullptr;
    if (found == sentinel.get()) return "untouched";
    return found ? found->name : "null";
  }
  Ref<Object> sentinel = Plain("sentinel");
};

// The edited contents answer too and serve as the fallback, so the result contents means that the
// path gave nothing.
TEST_F(ContextFromEditor, TheSelectedPathIsSearchedFromItsLeaf) {
  Ref<Object> root = Plain("root");
  Ref<Object> near = Answering("near");
  Ref<Object> far = Answering("far");
  Ref<Object> behind = Answering("behind");
  Ref<Object> occurrence = sim::plm::NewOccurrence("occurrence", behind.get());
  Ref<Object> annotationSet = sim::plm::NewContextComponent("AnnotationSet.1", "DIFAnnotationSet");
  Ref<Object> standard = sim::plm::NewContextComponent("Standard.1", "DIFStandardRep");
  Ref<Object> contents = Answering("contents");
  Ref<Object> leaf = Plain("leaf");
  struct Case {
    const char* what;
    std::vector<ZYNBaseUnknown*> path;
    unsigned char withOccurrences;
    std::string expected;
  };
  // In the first case leaf does not answer and is passed over, then near is met before far. An
  // occurrence is followed to its component only with the flag set. AnnotationSet.1 is taken
  // because Find lists its type DIFAnnotationSet; DIFStandardRep is not listed, so Standard.1 is
  // passed over.
  const Case cases[] = {
      {"the element nearest the leaf", {root.get(), far.get(), near.get(), leaf.get()}, 0, "near"},
      {"an occurrence's component", {root.get(), occurrence.get()}, 1, "behind"},
      {"occurrences not asked", {root.get(), occurrence.get()}, 0, "contents"},
      {"a component of a listed type, loaded", {root.get(), annotationSet.get()}, 0, "AnnotationSet.1"},
      {"a component of another type", {root.get(), standard.get()}, 0, "contents"},
  };
  for (const Case& c : cases) {
    sim::Journal::Clear();
    ZYNFrmEditor* editor = sim::frame::NewCurrentEditor();
    editor->SetEditedContents(contents.get());
    Select(editor, c.path);
    EXPECT_EQ(Find(c.withOccurrences), c.expected) << c.what;
  }
  // The listed type's component was opened and handed over as loaded.
  ZYNFrmEditor* editor = sim::frame::NewCurrentEditor();
  Select(editor, {root.get(), annotationSet.get()});
  ZYNBaseUnknown_var object;
  ZYN3DMasterContextCreationTabPage::GetContextFromCurrentEditor(IID_ZYNICkeObject,
                                                                 {ZYNUnicodeString("DIFAnnotationSet")}, 0, object);
  // Find reports only a name, and the component and its loaded object both go by AnnotationSet.1;
  // comparing pointers shows which one came back.
  EXPECT_EQ(object->GetImpl(), sim::plm::ContextComponent(*annotationSet).loaded.get());
}

// Contents that are a set are searched member by member, and the first that answers wins: match is
// taken before other. An occurrence in the set is followed even with the flag 0, and its component
// ends the search whether or not it answers, so match is not reached behind plainBehind. An
// occurrence of nothing and a null member are passed over.
TEST_F(ContextFromEditor, TheEditedContentsAreSearchedWhenTheSelectionGivesNothing) {
  Ref<Object> behind = Answering("behind");
  Ref<Object> plainBehind = Plain("plainBehind");
  Ref<Object> match = Answering("match");
  Ref<Object> other = Answering("other");
  struct Case {
    const char* what;
    Ref<Object> contents;
    unsigned char withOccurrences;
    std::string expected;
  };
  const Case cases[] = {
      {"no contents", nullptr, 1, "untouched"},
      {"contents answering", Answering("contents"), 0, "contents"},
      {"contents not answering", Plain("contents"), 0, "untouched"},
      {"an occurrence's component", sim::plm::NewOccurrence("occurrence", behind.get()), 1, "behind"},
      {"a set: the first member answering",
       sim::plm::NewComponentsSet({nullptr, Plain("plain").get(), match.get(), other.get()}), 0, "match"},
      {"a set: an occurrence ends the search",
       sim::plm::NewComponentsSet({sim::plm::NewOccurrence("o", plainBehind.get()).get(), match.get()}), 0,
       "untouched"},
      {"a set: an occurrence of nothing is passed over",
       sim::plm::NewComponentsSet({sim::plm::NewOccurrence("o", nullptr).get(), match.get()}), 0, "match"},
  };
  for (const Case& c : cases) {
    ZYNFrmEditor* editor = sim::frame::NewCurrentEditor();
    editor->SetEditedContents(c.contents.get());
    // Here the selection has to give nothing as well, so both stages come up empty. The case is
    // recognised by its label, which must change here if it changes in the table.
    if (std::string(c.what) == "no contents") Select(editor, {Plain("unanswering").get()});
    EXPECT_EQ(Find(c.withOccurrences), c.expected) << c.what;
  }
  // With no current editor the search still answers S_OK and leaves the handle alone.
  sim::frame::SetCurrentEditor(nullptr);
  EXPECT_EQ(Find(1), "untouched");
}

}  // namespace

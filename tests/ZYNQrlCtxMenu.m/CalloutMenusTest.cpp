// The callout and callout-text menus: their registration, the items a
// selection of callouts or texts gets (reframe, reset, the text-free switch),
// the walk over the selection, bad answers and repeated requests; and the
// sub-menus of both, which answer none.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "SimAnnotationSets.h"
#include "SimAnnotations.h"
#include "SimCalloutMenu.h"
#include "SimDrafting.h"
#include "SimDraftingAvailability.h"
#include "SimFrame.h"
#include "SimMenu.h"
#include "SimPLM.h"
#include "SimWorkingContext.h"
#include "ZYNCmdContainer.h"
#include "ZYNCmdStarter.h"
#include "ZYNDftContextualMenuInfosAdapt.h"
#include "ZYNDictionary.h"
#include "ZYNEQrlCalloutCtxMenu.h"
#include "ZYNEQrlCalloutCtxSubMenu.h"
#include "ZYNEQrlCalloutTextCtxMenu.h"
#include "ZYNEQrlCalloutTextCtxSubMenu.h"
#include "ZYNIContextualMenu.h"
#include "ZYNIContextualSubMenu.h"
#include "ZynTest.h"

namespace {

using sim::Object;
using sim::Ref;
using zyntest::FalseAssertions;
using zyntest::NullHandlerAssertions;
using zyntest::PointerAssertions;

// The resulting view's answer to the reset question.
class ResetAnswer : public ZYNDftContextualMenuInfosAdapt {
 public:
  HRESULT AllowCalloutResetSizeAndPos() override {
    ++asked;
    return answer;
  }
  HRESULT answer = S_OK;
  int asked = 0;
};

const std::string kSeparator = "separator ZYNDrwCalloutSep\n";
const std::string kReframe = "starter ZYN2DLCalloutResultingViewStr -> ZYNDrwCalloutReframeHdr available\n";
const std::string kReset = "starter ZYN2DLResetSizePosCalloutStr -> ZYN2DLResetSizePosCalloutHdr available\n";
std::string TextFree(bool on) {
  return std::string("starter ZYNDrwCalloutTextFreeCheckStr -> ZYNDrwCalloutTextFreeCheckHdr available check ") +
         (on ? "on\n" : "off\n");
}

// A 2D layout and a plain drawing, each with one sheet and view; callouts
// are made in either, texts on callouts, resulting views in the layout.
class CalloutMenuTest : public ::testing::Test {
 public:
  CalloutMenuTest() {
    using namespace sim::drafting;
    layout = NewDrawing("Layout", "Layout2DL");
    layoutSheet = AddSheet(*layout, "Sheet.1", false, "Sheet2DL");
    layoutView = AddView(*layoutSheet, "View.1", ZYNDrwViewFront, "View2DL");
    drawing = NewDrawing("Drawing");
    drawingView = AddView(*AddSheet(*drawing, "Sheet.1"), "Front view");
    editor = sim::frame::NewCurrentEditor();
    sim::menu::RegisterHeaders({"ZYNDrwCalloutReframeHdr", "ZYN2DLResetSizePosCalloutHdr"});
    sim::menu::RegisterHeader("ZYNDrwCalloutTextFreeCheckHdr", sim::menu::HeaderKind::Check);
  }

  // A callout held by `view`, editable, whose text is free or bound.
  Object* NewCallout(Object* view, bool free = false) {
    Ref<Object> callout = Object::Make("AnnCallout");
    callout->Add<sim::drafting::SpecObjectFacet>()->father = view;
    callout->Add<sim::drafting::CalloutFacet>();
    callout->Add<sim::callouts::CalloutPropertiesFacet>()->free = free;
    keep.push_back(callout);
    return callout.get();
  }
  // Gives the callout a resulting view in the layout that answers the reset
  // question (no answer object when `answer` is E_NOTIMPL).
  ResetAnswer* GiveResultingView(Object* callout, HRESULT answer = S_OK) {
    Object* view = sim::drafting::AddView(*layoutSheet, "Result", ZYNDrwViewFront, "View2DL");
    auto* facet = callout->Get<sim::drafting::CalloutFacet>();
    facet->view = view;
    facet->answer = S_OK;
    if (answer == E_NOTIMPL) return nullptr;
    ResetAnswer* reset = view->Add<ResetAnswer>();
    reset->answer = answer;
    return reset;
  }
  Object* NewText(Object* callout) {
    Ref<Object> text = Object::Make("ZYNCalloutTextProxy");
    text->Add<sim::drafting::SpecObjectFacet>()->father = callout;
    keep.push_back(text);
    return text.get();
  }

  void Select(std::initializer_list<Object*> objects) {
    editor->GetCSO()->Empty();
    for (Object* o : objects) AddPath(sim::drafting::PathTo(o));
  }
  void AddPath(const ZYNPathElement& path) {
    ZYNPathElement* selected = path.Clone();
    editor->GetCSO()->AddElement(selected);
    selected->Release();
  }

  // The platform's request for the picked object's menu; the items of the
  // container it got, printed.
  struct Answer {
    HRESULT hr = E_FAIL;
    ZYNCmdContainer* menu = nullptr;
    std::string items;
  };
  Answer Request(ZYNIContextualMenu* menu) {
    Answer a;
    a.hr = menu->GetContextualMenu(a.menu);
    if (a.menu) a.items = sim::menu::Print(a.menu->GetChild());
    return a;
  }
  Answer MenuOf(Object* picked) {
    ZYNIContextualMenu_var menu(static_cast<ZYNBaseUnknown*>(picked));
    if (!menu) return Answer{E_FAIL, nullptr, "(no ZYNIContextualMenu)"};
    return Request(menu.get());
  }

  ZYNFrmEditor* editor = nullptr;
  Ref<Object> layout;
  Object* layoutSheet = nullptr;
  Object* layoutView = nullptr;
  Ref<Object> drawing;
  Object* drawingView = nullptr;
  std::vector<Ref<Object>> keep;
};

std::vector<std::string> LateTypesOf(const char* implementation, const IID& iid, bool& forwarded) {
  std::vector<std::string> out;
  for (const ZYNDictionaryEntry& e : ZYNListDictionary())
    if (e.implementation == std::string(implementation) && e.iid == iid) {
      out.push_back(e.lateType);
      forwarded = e.forwarded;
    }
  return out;
}

TEST(CalloutMenuRegistration, MenusThroughChainedForwardersAndSubMenusAsDataExtensions) {
  struct Menu {
    const char* name;
    const char* lateType;
    const ZYNMetaClass* tie;
  } menus[] = {
      {"ZYNEQrlCalloutCtxMenu", "AnnCallout", TIEZYNIContextualMenuZYNEQrlCalloutCtxMenu::MetaObject()},
      {"ZYNEQrlCalloutTextCtxMenu", "ZYNCalloutTextProxy",
       TIEZYNIContextualMenuZYNEQrlCalloutTextCtxMenu::MetaObject()},
  };
  for (const Menu& m : menus) {
    const ZYNMetaClass* meta = ZYNMetaClass::Find(m.name);
    ASSERT_NE(meta, nullptr) << m.name;
    EXPECT_EQ(meta->GetKind(), ZYNMetaKind_CodeExtension) << m.name;
    EXPECT_EQ(meta->GetBase(), ZYNBaseUnknown::MetaObject()) << m.name;
    EXPECT_STREQ(meta->GetLateType(), m.lateType);
    EXPECT_STREQ(meta->GetFramework(), "Quarlin");
    bool forwarded = false;
    EXPECT_EQ(LateTypesOf(m.name, IID_ZYNIContextualMenu, forwarded), std::vector<std::string>{m.lateType});
    EXPECT_TRUE(forwarded) << m.name;
    EXPECT_EQ(m.tie->GetKind(), ZYNMetaKind_Tie);
    EXPECT_EQ(ZYNMetaClass::Find((std::string("TIEZYNIContextualMenu") + m.name).c_str()), m.tie);
  }

  struct SubMenu {
    const char* name;
    const char* lateType;
  } subMenus[] = {{"ZYNEQrlCalloutCtxSubMenu", "AnnCallout"}, {"ZYNEQrlCalloutTextCtxSubMenu", "ZYNCalloutTextProxy"}};
  for (const SubMenu& s : subMenus) {
    const ZYNMetaClass* meta = ZYNMetaClass::Find(s.name);
    ASSERT_NE(meta, nullptr) << s.name;
    EXPECT_EQ(meta->GetKind(), ZYNMetaKind_DataExtension) << s.name;
    EXPECT_STREQ(meta->GetBase()->GetClassName(), "ZYNIContextualSubMenu") << s.name;
    bool forwarded = true;
    EXPECT_EQ(LateTypesOf(s.name, IID_ZYNIContextualSubMenu, forwarded), std::vector<std::string>{s.lateType});
    EXPECT_FALSE(forwarded) << s.name;

    // No sub-menu, from the one extension the object keeps.
    Ref<Object> object = Object::Make(s.lateType);
    ZYNIContextualSubMenu_var first(static_cast<ZYNBaseUnknown*>(object.get()));
    ZYNIContextualSubMenu_var second(static_cast<ZYNBaseUnknown*>(object.get()));
    ASSERT_TRUE(first) << s.name;
    EXPECT_EQ(first.get(), second.get()) << s.name;
    EXPECT_STREQ(first->GetMetaObject()->GetClassName(), s.name);
    EXPECT_EQ(first->GetContextualSubMenu(), nullptr) << s.name;
  }
}

TEST_F(CalloutMenuTest, CalloutAloneInALayoutGetsEveryItem) {
  Object* callout = NewCallout(layoutView, true);
  ResetAnswer* reset = GiveResultingView(callout);
  Select({callout});
  Answer a = MenuOf(callout);
  EXPECT_EQ(a.hr, S_OK);
  EXPECT_EQ(a.items, kSeparator + kReframe + kReset + TextFree(true));
  EXPECT_EQ(reset->asked, 1);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(CalloutMenuTest, CalloutOfAPlainDrawingWithoutResultingViewOffersNothing) {
  Object* callout = NewCallout(drawingView, true);
  Select({callout});
  ZYNIContextualMenu_var menu(static_cast<ZYNBaseUnknown*>(callout));
  ASSERT_TRUE(menu);
  // What the platform put in the container stays; "EditTranslation" goes
  // with the menu's own items although the menu never adds it.
  ZYNCmdContainer* container = Request(menu.get()).menu;
  ASSERT_NE(container, nullptr);
  container->AddChild(new ZYNCmdStarter("PlatformItem", ZYNCmdAccess::Transient));
  container->AddChild(new ZYNCmdStarter("EditTranslation", ZYNCmdAccess::Transient));
  Answer a = Request(menu.get());
  EXPECT_EQ(a.hr, S_FALSE);
  EXPECT_EQ(a.menu, container);
  EXPECT_EQ(a.items, "starter PlatformItem -> (no command)\n");

  // With a resulting view, alone: the reframe item, in a plain drawing too.
  GiveResultingView(callout);
  a = Request(menu.get());
  EXPECT_EQ(a.hr, S_OK);
  EXPECT_EQ(a.items, "starter PlatformItem -> (no command)\n" + kSeparator + kReframe);
}

TEST_F(CalloutMenuTest, WalkFromTheLastSelectedElementToTheFirst) {
  Object* outside = NewCallout(drawingView, true);
  Object* free = NewCallout(layoutView, true);
  Object* bound = NewCallout(layoutView, false);
  GiveResultingView(free);
  struct Case {
    const char* what;
    std::vector<Object*> selection;
    std::string textFree;  // "" for no item
  } cases[] = {
      {"bound then free", {bound, free}, TextFree(true)},
      {"free then bound", {free, bound}, TextFree(true)},
      {"bound alone", {bound}, TextFree(false)},
      // Reaching an element outside a layout forgets what was read after it.
      {"outside first", {outside, free, bound}, ""},
      {"outside between", {free, outside, bound}, TextFree(true)},
      {"outside between, bound first", {bound, outside, free}, TextFree(false)},
  };
  for (const Case& c : cases) {
    editor->GetCSO()->Empty();
    for (Object* o : c.selection) AddPath(sim::drafting::PathTo(o));
    // The reset question is the picked callout's, asked for each element
    // of a layout; the reframe item needs a selection of one.
    Answer a = MenuOf(free);
    EXPECT_EQ(a.items, kSeparator + (c.selection.size() == 1 ? kReframe : "") + kReset + c.textFree) << c.what;
    EXPECT_EQ(a.hr, S_OK) << c.what;
  }
}

TEST_F(CalloutMenuTest, ResetNeedsAResultingViewThatAllowsIt) {
  struct Case {
    const char* what;
    HRESULT answer;  // E_NOTIMPL: the view has no answers
    bool offered;
  } cases[] = {{"allowed", S_OK, true}, {"refused", S_FALSE, false}, {"no answers", E_NOTIMPL, false}};
  for (const Case& c : cases) {
    Object* callout = NewCallout(layoutView);
    Object* other = NewCallout(layoutView);
    GiveResultingView(callout, c.answer);
    Select({callout, other});
    Answer a = MenuOf(callout);
    EXPECT_EQ(a.items, kSeparator + (c.offered ? kReset : "") + TextFree(false)) << c.what;
  }
}

TEST_F(CalloutMenuTest, LockedUnreadableAndUnjudgeableTextsGiveNoTextFreeState) {
  Object* locked = NewCallout(layoutView, true);
  sim::plm::SetReadOnly(*locked);
  Select({locked});
  Answer a = MenuOf(locked);
  EXPECT_EQ(a.hr, S_FALSE);
  EXPECT_EQ(a.items, "");
  EXPECT_EQ(locked->Get<sim::callouts::CalloutPropertiesFacet>()->queries, 0);

  Object* unreadable = NewCallout(layoutView, true);
  unreadable->Get<sim::callouts::CalloutPropertiesFacet>()->answer = E_FAIL;
  Select({unreadable});
  EXPECT_EQ(MenuOf(unreadable).hr, S_FALSE);

  // A path of the layout without any owner to judge: reported, skipped.
  Ref<Object> bareLayout = Object::Make("Layout2DL");
  bareLayout->Add<sim::drafting::Layout2DFacet>();
  Ref<Object> bare = Object::Make("AnnCallout");
  bare->Add<sim::drafting::CalloutFacet>();
  bare->Add<sim::callouts::CalloutPropertiesFacet>()->free = true;
  editor->GetCSO()->Empty();
  AddPath(sim::drafting::PathOf({bareLayout.get(), bare.get()}));
  a = MenuOf(bare.get());
  EXPECT_EQ(a.hr, S_FALSE);
  EXPECT_EQ(FalseAssertions(), 1);
}

TEST_F(CalloutMenuTest, InconsistentOrFailingResultingViewAnswersAreReportedAndTakenForNone) {
  struct Case {
    const char* what;
    HRESULT answer;
    bool withView;
  } cases[] = {{"S_OK without view", S_OK, false}, {"S_FALSE with view", S_FALSE, true}, {"failure", E_FAIL, true}};
  for (const Case& c : cases) {
    sim::Journal::Clear();
    Object* callout = NewCallout(drawingView, true);
    auto* facet = callout->Get<sim::drafting::CalloutFacet>();
    facet->answer = c.answer;
    facet->view = c.withView ? layoutView : nullptr;
    Select({callout});
    Answer a = MenuOf(callout);
    EXPECT_EQ(a.hr, S_FALSE) << c.what;
    EXPECT_EQ(a.items, "") << c.what;
    // Once by the service, once by the menu.
    EXPECT_EQ(FalseAssertions(), 2) << c.what;
  }

  // An object of the callout's type that is no callout.
  Ref<Object> notACallout = Object::Make("AnnCallout");
  notACallout->Add<sim::drafting::SpecObjectFacet>()->father = layoutView;
  sim::Journal::Clear();
  Select({notACallout.get()});
  Answer a = MenuOf(notACallout.get());
  EXPECT_EQ(a.hr, S_FALSE);
  EXPECT_EQ(NullHandlerAssertions(), 2);  // the single-element question and the reset question
}

TEST_F(CalloutMenuTest, BadSelectionsAndRepeatedRequests) {
  Object* callout = NewCallout(layoutView, true);
  GiveResultingView(callout);
  Select({callout});
  ZYNIContextualMenu_var menu(static_cast<ZYNBaseUnknown*>(callout));
  ASSERT_TRUE(menu);
  const std::string full = kSeparator + kReframe + kReset + TextFree(true);
  EXPECT_EQ(Request(menu.get()).items, full);
  EXPECT_EQ(Request(menu.get()).items, full);

  // Objects that are no paths are reported and skipped.
  editor->GetCSO()->AddElement(callout);
  Answer a = Request(menu.get());
  EXPECT_EQ(PointerAssertions(), 1);
  EXPECT_EQ(a.items, kSeparator + kReset + TextFree(true));

  // Without an editor the container is handed out emptied of the items.
  sim::frame::SetCurrentEditor(nullptr);
  a = Request(menu.get());
  EXPECT_EQ(a.hr, E_UNEXPECTED);
  ASSERT_NE(a.menu, nullptr);
  EXPECT_EQ(a.items, "");
  EXPECT_EQ(PointerAssertions(), 2);
}

TEST_F(CalloutMenuTest, CalloutTextMenuOffersTheSwitchForTextsOfLayoutsAndCaptures) {
  Object* text = NewText(NewCallout(layoutView, true));
  Select({text});
  ZYNIContextualMenu_var menu(static_cast<ZYNBaseUnknown*>(text));
  ASSERT_TRUE(menu);
  Answer a = Request(menu.get());
  EXPECT_EQ(a.hr, S_OK);
  ASSERT_NE(a.menu, nullptr);
  EXPECT_EQ(a.menu->GetName(), ZYNString("ZYN2DLCalloutTextMnu"));
  EXPECT_EQ(a.menu->GetPersistence(), ZYNCmdAccess::Transient);
  EXPECT_EQ(a.items, kSeparator + TextFree(true));
  // The same container, one set of items.
  Answer again = Request(menu.get());
  EXPECT_EQ(again.menu, a.menu);
  EXPECT_EQ(again.items, a.items);

  // A text under a capture instance of a plain drawing.
  Ref<Object> capture = Object::Make("DifCaptureInstance");
  capture->Add<sim::drafting::CaptureInstanceFacet>();
  Object* captured = NewCallout(drawingView, false);
  Object* capturedText = NewText(captured);
  editor->GetCSO()->Empty();
  AddPath(sim::drafting::PathOf({drawing.get(), capture.get(), captured, capturedText}));
  EXPECT_EQ(Request(menu.get()).items, kSeparator + TextFree(false));
}

TEST_F(CalloutMenuTest, CalloutTextMenuRefusesWhenAnyTextIsOutsideLayoutsAndCaptures) {
  Object* inLayout = NewText(NewCallout(layoutView, true));
  Object* outside = NewText(NewCallout(drawingView, true));
  // The text is the owner its editability is asked for.
  Object* locked = NewText(NewCallout(layoutView, true));
  sim::plm::SetReadOnly(*locked);
  Ref<Object> loose = Object::Make("ZYNCalloutTextProxy");
  loose->Add<sim::drafting::SpecObjectFacet>()->father = layoutView;
  struct Case {
    const char* what;
    std::vector<Object*> selection;
  } cases[] = {
      {"outside first", {outside, inLayout}},
      {"outside last", {inLayout, outside}},
      {"locked", {locked}},
      {"no callout in the path", {loose.get()}},
  };
  ZYNIContextualMenu_var menu(static_cast<ZYNBaseUnknown*>(inLayout));
  ASSERT_TRUE(menu);
  for (const Case& c : cases) {
    editor->GetCSO()->Empty();
    for (Object* o : c.selection) AddPath(sim::drafting::PathTo(o));
    Answer a = Request(menu.get());
    EXPECT_EQ(a.hr, S_FALSE) << c.what;
    EXPECT_EQ(a.items, "") << c.what;
  }
  editor->GetCSO()->Empty();
  EXPECT_EQ(Request(menu.get()).hr, S_FALSE);
  sim::frame::SetCurrentEditor(nullptr);
  EXPECT_EQ(Request(menu.get()).hr, E_UNEXPECTED);
  EXPECT_EQ(PointerAssertions(), 1);
}

}  // namespace

// View texts of views: the view-text access of views and the view of a view
// text, registered with conditions named by their exported functions, and
// reached through QueryInterface as the platform reaches them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SimWorkingSupports.h"
#include "ViewTextFixture.h"
#include "ZYNDictionary.h"
#include "ZYNEAnnViewTextDbsViewText.h"
#include "ZYNEDbsViewTextAccess.h"
#include "ZYNIDbsViewText.h"
#include "ZYNQrlServices.h"

namespace {

using namespace viewtext;

// Scans in order and gives the first entry matching both names, or null. The result points into
// the caller's vector, so that vector must outlive it and stay unchanged while the pointer is
// used.
const ZYNDictionaryEntry* EntryOf(const std::vector<ZYNDictionaryEntry>& entries, const std::string& lateType,
                                  const std::string& interfaceName) {
  for (const ZYNDictionaryEntry& e : entries)
    if (e.lateType == lateType && e.interfaceName == interfaceName) return &e;
  return nullptr;
}

TEST(ViewTextRegistration, BothClassesAreDataExtensionsEnteredWithTheirNamedConditions) {
  // Held in a local for the whole test because EntryOf returns pointers into it; passing a
  // temporary list would leave them dangling.
  const std::vector<ZYNDictionaryEntry> entries = ZYNListDictionary();
  const struct {
    const char* lateType;
    const char* interfaceName;
    const char* implementation;
    const char* condition;
  } expected[] = {
      {"AnnViewText", "ZYNIDbsViewText", "ZYNEAnnViewTextDbsViewText", "ZYNDbsViewText"},
      {"View", "ZYNIDbsViewTextAccess", "ZYNEDbsViewTextAccess", "ZYNDbsViewTextAccess"},
      {"View2DL", "ZYNIDbsViewTextAccess", "ZYNEDbsViewTextAccess", "ZYNDbsViewTextAccess"},
      {"Section2DL", "ZYNIDbsViewTextAccess", "ZYNEDbsViewTextAccess", "ZYNDbsViewTextAccess"},
      {"ZYNTPSView", "ZYNIDbsViewTextAccess", "ZYNEDbsViewTextAccess", "ZYNDbsViewTextAccess"},
      {"ZYNTPSExtractionView", "ZYNIDbsViewTextAccess", "ZYNEDbsViewTextAccess", "ZYNDbsViewTextAccess"},
  };
  for (const auto& e : expected) {
    const ZYNDictionaryEntry* entry = EntryOf(entries, e.lateType, e.interfaceName);
    ASSERT_NE(entry, nullptr) << e.lateType;
    EXPECT_EQ(entry->implementation, e.implementation);
    EXPECT_EQ(entry->condition, e.condition);
    EXPECT_EQ(entry->module, "ZYNQuarlin");
    EXPECT_FALSE(entry->forwarded);
  }
  // A detail view is deliberately not entered, and the access test below relies on it: its
  // DrwDetail object carries the platform's view text and still gets no answer.
  EXPECT_EQ(EntryOf(entries, "DrwDetail", "ZYNIDbsViewTextAccess"), nullptr);

  const ZYNMetaClass* access = ZYNMetaClass::Find("ZYNEDbsViewTextAccess");
  ASSERT_NE(access, nullptr);
  EXPECT_EQ(access->GetKind(), ZYNMetaKind_DataExtension);
  // The class has one principal late type, View; the four others it serves are reported separately
  // by GetExtendedLateTypes, so a late type added to the dictionary table above belongs in that
  // list too.
  EXPECT_STREQ(access->GetLateType(), "View");
  EXPECT_STREQ(access->GetFramework(), "Quarlin");
  ASSERT_NE(access->GetBase(), nullptr);
  EXPECT_STREQ(access->GetBase()->GetClassName(), "ZYNIDbsViewTextAccess");
  EXPECT_EQ(access->GetExtendedLateTypes(),
            (std::vector<std::string>{"View2DL", "Section2DL", "ZYNTPSView", "ZYNTPSExtractionView"}));
  const ZYNMetaClass* text = ZYNMetaClass::Find("ZYNEAnnViewTextDbsViewText");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetKind(), ZYNMetaKind_DataExtension);
  EXPECT_STREQ(text->GetLateType(), "AnnViewText");
  EXPECT_TRUE(text->GetExtendedLateTypes().empty());

  // The conditions are looked up in the library that registered them.
  const ZYNOMModule* module = ZYNOMModule::Find("ZYNQuarlin");
  ASSERT_NE(module, nullptr);
  const std::string library = module->GetLibrary();
  // Searched as a substring, since the library name may come with a directory in front of it.
  EXPECT_NE(library.find("libZYNQuarlin.so"), std::string::npos) << library;
}

class ViewTextAccess : public ViewTextDocument {};

// A view editor's judge that refuses to add view names.
inline constexpr IID IID_AddViewNameJudge = {0x7E571031, 0, 0, {0, 0, 0, 0, 0, 0, 0x10, 0x31}};
// The judge is found in two steps: the view's ViewEditorFacet names this interface's IID, and the
// view itself answers that IID once the judge is added to it.
// AddingFollowsTheViewsAvailabilityAnswer sets up both.
class AddViewNameJudge : public ZYNIDftViewEditorJudge {
  ZYN_INTERFACE(AddViewNameJudge, ZYNBaseUnknown)
 public:
  HRESULT ReservedOperation1() override { return E_NOTIMPL; }
  // Just the exact item "AddViewName" is refused. Any other item is allowed, so a refusal seen in
  // a test comes from asking about that one item.
  HRESULT IsItemAllowed(ZYNUnicodeString& item) override {
    return item == ZYNUnicodeString("AddViewName") ? E_FAIL : S_OK;
  }
};

// Two things decide whether an object answers: its late type must be entered in the dictionary,
// and the condition must find the platform's view text on the object. The rows switch the second
// on and off for the same late type, and DrwDetail fails on the first alone.
TEST_F(ViewTextAccess, OnlyObjectsCarryingThePlatformsViewTextAnswer) {
  const struct {
    const char* lateType;
    bool platformText;
    bool answers;
  } cases[] = {
      {"View", true, true},
      {"View", false, false},
      {"View2DL", true, true},
      {"Section2DL", true, true},
      {"Section2DL", false, false},
      {"ZYNTPSView", true, true},
      {"ZYNTPSExtractionView", true, true},
      {"DrwDetail", true, false},  // not a late type of the class
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.lateType) + (c.platformText ? " with" : " without") + " the platform's view text");
    // A bare object without sheet, lock or standard: the condition must be satisfied by the
    // platform's view text and nothing else.
    Ref<Object> object = Object::Make(c.lateType);
    if (c.platformText) sim::drafting::AllowViewText(*object);
    ZYNIDbsViewTextAccess_var access = AccessOf(*object);
    ASSERT_EQ(static_cast<bool>(access), c.answers);
    // The handle is empty in these cases, so the calls below must not be reached.
    if (!c.answers) continue;
    EXPECT_STREQ(access->IsA(), "ZYNEDbsViewTextAccess");
    // The extension reports the object it extends as its implementation, not itself.
    EXPECT_EQ(access->GetImpl(), object.get());
    EXPECT_EQ(ZYNDbsViewTextAccess(object.get()), 1);
  }
  // Null is an ordinary "no" for the condition: 0 without an assertion, as the next check
  // confirms.
  EXPECT_EQ(ZYNDbsViewTextAccess(nullptr), 0);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(ViewTextAccess, ANamedConditionOfAModuleOfTheProgramIsFoundAmongTheProgramsLibraries) {
  // Static, so that the lambda in the table can use it without a capture; a lambda that captures
  // would not convert to the plain function pointer the table holds.
  static ZYNFactory make = &CreateBOAZYNIDbsViewTextAccessZYNEDbsViewTextAccess;
  // The table ends with a null entry. Its one function enters the late type ProbeView with the
  // condition given by name, not by address, which leaves the lookup of the function to the
  // dictionary.
  const ZYNRegistrationFunction table[] = {[] {
                                             ZYNFillDictionary("ProbeView", ZYNIDbsViewTextAccess::ClassId(), make,
                                                               ZYNEDbsViewTextAccess::MetaObject(), nullptr, nullptr,
                                                               "ZYNDbsViewTextAccess");
                                           },
                                           nullptr};
  ZYNOMModule module("ProbeModule", table);
  // This module has no library of its own, so the condition's name cannot be looked up there and
  // has to be found among the libraries the program has loaded.
  EXPECT_STREQ(module.GetLibrary(), "");
  Ref<Object> with = Object::Make("ProbeView");
  sim::drafting::AllowViewText(*with);
  // Same late type, but no platform text. Its refusal shows that the named condition was really
  // found and run, since an entry with an ignored condition would answer for both objects.
  Ref<Object> without = Object::Make("ProbeView");
  EXPECT_TRUE(AccessOf(*with));
  EXPECT_FALSE(AccessOf(*without));
  EXPECT_TRUE(sim::ErrorLines().empty());
}

TEST_F(ViewTextAccess, DraftingViewsAreAllButTheThreeDAnnotationViews) {
  const struct {
    const char* lateType;
    bool drafting;
  } cases[] = {
      {"View", true}, {"View2DL", true}, {"Section2DL", true}, {"ZYNTPSView", false}, {"ZYNTPSExtractionView", false}};
  for (const auto& c : cases) {
    // Comparing rfind at position 0 with 0 is a prefix test: late types beginning with "ZYNTPS"
    // are made as annotation views, the others as drafting views of the sheet.
    Object* v = std::string(c.lateType).rfind("ZYNTPS", 0) == 0
                    ? sim::drafting::AddAnnotationView(*sheet, c.lateType, c.lateType)
                    : sim::drafting::AddView(*sheet, c.lateType, ZYNDrwViewFront, c.lateType);
    sim::drafting::AllowViewText(*v);
    ZYNIDbsViewTextAccess_var access = AccessOf(*v);
    ASSERT_TRUE(access) << c.lateType;
    EXPECT_EQ(access->IsDraftingView(), c.drafting) << c.lateType;
  }
}

TEST_F(ViewTextAccess, AddedViewTextIsTheOneGetViewTextGivesAndOnlyOneIsMade) {
  ZYNIDbsViewTextAccess_var access = AccessOf(*view);
  ASSERT_TRUE(access);
  EXPECT_EQ(access->HasViewText(), S_FALSE);
  // The handle starts out filled with the sheet, so the check after the call can tell an emptied
  // handle from one that was never touched.
  ZYNBaseUnknown_var none = Handle(sheet);
  EXPECT_EQ(access->GetViewText(none), S_FALSE);
  EXPECT_FALSE(none);  // emptied first

  ZYNBaseUnknown_var added;
  ASSERT_EQ(access->AddViewText(added, nullptr), S_OK);
  ASSERT_TRUE(added);
  EXPECT_EQ(added.get(), static_cast<ZYNBaseUnknown*>(TextOf(*view)));
  EXPECT_EQ(access->HasViewText(), S_OK);
  ZYNBaseUnknown_var got;
  EXPECT_EQ(access->GetViewText(got), S_OK);
  EXPECT_TRUE(got == added);

  // Not the existing text: S_FALSE with an empty handle.
  ZYNBaseUnknown_var again = Handle(sheet);
  EXPECT_EQ(access->AddViewText(again, nullptr), S_FALSE);
  EXPECT_FALSE(again);
  // Still 1 after two calls: the second one stopped before it reached the platform's creation.
  EXPECT_EQ(Access(*view).created, 1);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(ViewTextAccess, AddingFollowsTheViewsAvailabilityAnswer) {
  struct Case {
    const char* what;
    ZYNDrwViewType type;
    bool locked;
    bool editorVetoes;
    HRESULT expected;
  };
  const Case cases[] = {
      {"an unlocked front view", ZYNDrwViewFront, false, false, S_OK},
      // A refusal is a success code: the menus and the placement rely on it.
      {"a locked view", ZYNDrwViewFront, true, false, kNotModifiable},
      {"the view editor refuses AddViewName", ZYNDrwViewFront, false, true, kNotModifiable},
      {"a view type without view texts", 12, false, false, E_NOTIMPL},
      {"view type 0", 0, false, false, E_NOTIMPL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Object* v = MakeView(c.what, c.type);
    // MakeView has already put the lock facet on the view, so Get cannot give null here.
    v->Get<sim::drafting::DrwLockFacet>()->locked = c.locked;
    if (c.editorVetoes) {
      v->Add<sim::drafting::ViewEditorFacet>()->judge = IID_AddViewNameJudge;
      v->Add<AddViewNameJudge>();
    }
    ZYNBaseUnknown_var text;
    // SUCCEEDED would also hold for kNotModifiable, since 0x00040201 has its top bit clear. The
    // exact code is therefore compared, and the handle and the creation count are checked as well.
    EXPECT_EQ(AccessOf(*v)->AddViewText(text, nullptr), c.expected);
    EXPECT_EQ(static_cast<bool>(text), c.expected == S_OK);
    EXPECT_EQ(Access(*v).created, c.expected == S_OK ? 1 : 0);
  }
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(ViewTextAccess, AFailingCreationIsReported) {
  Access(*view).createAnswer = E_FAIL;
  ZYNBaseUnknown_var text;
  // The platform's E_FAIL is not passed on: the caller sees E_UNEXPECTED, an empty handle and one
  // failed assertion. A refusal by the availability answer, in contrast, raises no assertion.
  EXPECT_EQ(AccessOf(*view)->AddViewText(text, nullptr), E_UNEXPECTED);
  EXPECT_FALSE(text);
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
}

// The 2D-layout and 3D-annotation views get their availability answers from
// other libraries: without them no view text is added.
TEST_F(ViewTextAccess, ViewsOfOtherLibrariesNeedTheirAvailabilityAnswers) {
  struct Case {
    const char* lateType;
    // An absent value and E_NOTIMPL are different cases. Without a value the view has no
    // availability interface, which is reported as a null handler; with E_NOTIMPL the interface
    // exists and has no opinion, and that answer is handed back.
    std::optional<HRESULT> answer;  // none: no availability answers at all
    HRESULT expected;
    int nullHandlers;
  };
  const Case cases[] = {
      {"View2DL", std::nullopt, E_UNEXPECTED, 1},    {"Section2DL", std::nullopt, E_UNEXPECTED, 1},
      {"ZYNTPSView", std::nullopt, E_UNEXPECTED, 1}, {"View2DL", S_OK, S_OK, 0},
      {"ZYNTPSExtractionView", S_OK, S_OK, 0},       {"Section2DL", E_NOTIMPL, E_NOTIMPL, 0},
      {"View2DL", S_FALSE, kNotModifiable, 0},       {"View2DL", E_FAIL, E_FAIL, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lateType) + " answering " + (c.answer ? std::to_string(*c.answer) : "nothing"));
    // The null handler assertions are counted per case, so those of earlier cases must go first.
    sim::Journal::Clear();
    Object* v = MakeView(c.lateType, ZYNDrwViewFront, c.lateType);
    if (c.answer) v->Add<ForeignViewAnswers>()->addViewText = *c.answer;
    ZYNBaseUnknown_var text;
    // Of the answers tried, S_FALSE is the one that gets translated, to kNotModifiable. E_NOTIMPL
    // and E_FAIL come back as they are, and S_OK lets the text be made.
    EXPECT_EQ(AccessOf(*v)->AddViewText(text, nullptr), c.expected);
    EXPECT_EQ(Access(*v).created, c.expected == S_OK ? 1 : 0);
    EXPECT_EQ(zyntest::NullHandlerAssertions(), c.nullHandlers);
  }
}

TEST_F(ViewTextAccess, AccessThatLostThePlatformsViewTextReportsIt) {
  ZYNIDbsViewTextAccess_var access = AccessOf(*view);
  ASSERT_TRUE(access);
  // Removed after the access was obtained. The condition was checked when the interface was asked
  // for, so the handle already held stays usable and each of its methods has to notice the loss
  // itself.
  view->Remove(IID_ZYNIDrwViewTextAccess);
  ZYNBaseUnknown_var text = Handle(sheet);
  EXPECT_EQ(access->GetViewText(text), E_UNEXPECTED);
  EXPECT_FALSE(text);
  EXPECT_EQ(access->HasViewText(), E_UNEXPECTED);
  // One from GetViewText and one from HasViewText; neither may take the missing interface for "no
  // text", which would be S_FALSE.
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 2);
  // The view's own availability answer can no longer find the access.
  EXPECT_EQ(access->AddViewText(text, nullptr), E_UNEXPECTED);
  EXPECT_FALSE(text);
}

class ViewOfViewText : public ViewTextDocument {};

TEST_F(ViewOfViewText, TheViewsOwnTextGivesTheViewWhoseTextItIs) {
  ZYNBaseUnknown_var added;
  ASSERT_EQ(AccessOf(*view)->AddViewText(added, nullptr), S_OK);
  // The assignment asks the text for the other interface, which runs the condition ZYNDbsViewText;
  // an empty handle would mean that the text was not recognised.
  ZYNIDbsViewText_var text = added;
  ASSERT_TRUE(text);
  EXPECT_STREQ(text->IsA(), "ZYNEAnnViewTextDbsViewText");
  EXPECT_TRUE(ZYNQrlServices::IsAViewText(added));
  ZYNBaseUnknown_var of = Handle(sheet);
  EXPECT_EQ(text->GetView(of), S_OK);
  EXPECT_EQ(of.get(), static_cast<ZYNBaseUnknown*>(view));

  // The text finds its view through its context interface. With that gone GetView must fail, and
  // it must also empty the handle still holding the view from the call above.
  TextOf(*view)->Remove(IID_ZYNIAnnEltInContext);
  EXPECT_EQ(text->GetView(of), E_UNEXPECTED);
  EXPECT_FALSE(of);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
}

// The condition goes from the text to its view and back to that view's own text, and accepts when
// both are the same object. The rows break this round trip at different places; only a view with a
// different text of its own is a silent no, the others assert once.
TEST_F(ViewOfViewText, ConditionAcceptsOnlyTheViewTextOfItsOwnView) {
  Object* withText = MakeView("With text");
  Access(*withText).CreateViewText();
  Object* withoutText = MakeView("Without text");
  // Passing true gives the section its text at once, so TextOf(*section) in the table below is a
  // real text.
  Object* section = sim::drafting::AddView(*sheet, "Section", ZYNDrwViewFront, "Section2DL");
  sim::drafting::AllowViewText(*section, true);

  Object* outOfContext = sim::drafting::AddViewTextElement(*withText, "stray");
  // Here the interface is still there but names no view, while the next object loses the interface
  // altogether. Both are expected to end the same way.
  outOfContext->Get<sim::drafting::EltInContextFacet>()->context = nullptr;
  Object* noContextInterface = sim::drafting::AddViewTextElement(*withText, "bare");
  noContextInterface->Remove(IID_ZYNIAnnEltInContext);
  struct Case {
    const char* what;
    Object* text;
    int accepted;
    int nullHandlers;
  };
  const Case cases[] = {
      {"the view's own text", TextOf(*withText), 1, 0},
      {"another text of a view that has its own", sim::drafting::AddViewTextElement(*withText, "other"), 0, 0},
      {"a text of a view without a view text", sim::drafting::AddViewTextElement(*withoutText, "other"), 0, 1},
      {"a text in no view", outOfContext, 0, 1},
      {"a text that cannot tell its context", noContextInterface, 0, 1},
      // A 2D-layout section has no master view object of this library.
      {"the text of a section", TextOf(*section), 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sim::Journal::Clear();
    EXPECT_EQ(ZYNDbsViewText(c.text), c.accepted);
    EXPECT_EQ(zyntest::NullHandlerAssertions(), c.nullHandlers);
    // Cleared again so the count above belongs to the condition alone; IsAViewText is asked about
    // the same text and must agree with it.
    sim::Journal::Clear();
    EXPECT_EQ(ZYNQrlServices::IsAViewText(c.text), c.accepted == 1);
  }
}

}  // namespace

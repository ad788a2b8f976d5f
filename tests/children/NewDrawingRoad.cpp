// Run by the new-drawing suite under each load-time switch ("ZYN_NO_NVexa_LA",
// "ZYN_NVexa_LayoutWithASTab_LA", "ActivateStreamOnLayoutAndOnAS"); not a
// suite of its own. The attributes of new drafting objects, their tab pages
// and the new-object dialog's road, with a delegate registered here as
// another library would, which a test may take away or make fail.
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "SimDrafting.h"
#include "SimFrame.h"
#include "SimJournal.h"
#include "SimKnowledge.h"
#include "SimKnowledgeProxy.h"
#include "SimNamedStandards.h"
#include "SimNewObject.h"
#include "SimReset.h"
#include "SimSettings.h"
#include "SimStandardProductData.h"
#include "ZYNCkeTypeProtectedServices.h"
#include "ZYNDibKBENewAttributes.h"
#include "ZYNDifDelegateForNew.h"
#include "ZYNDifFrameForNew.h"
#include "ZYNDlgCombo.h"
#include "ZYNDlgEditor.h"
#include "ZYNEnv.h"
#include "ZYNFrmEditor.h"
#include "ZYNIDelegateAttributesDescription2.h"
#include "ZYNIDelegateAttributesUI.h"
#include "ZYNPLMNewObjectDialog.h"
#include "ZYNPLMNewSpecificPage.h"
#include "ZynTest.h"

namespace {

using Strings = std::vector<std::string>;

// Read now, as the library read them at load.
std::optional<std::string> Variable(const char* name) {
  // A null answer becomes nullopt, so a variable set to empty text still counts as set for the
  // has_value() tests below.
  const char* value = ZYNGetEnv(name);
  return value ? std::optional<std::string>(value) : std::nullopt;
}
const bool g_noDelegate = Variable("ZYN_NO_NVexa_LA").has_value();
const bool g_stream = Variable("ActivateStreamOnLayoutAndOnAS").has_value();
// Kept as text and not as a flag: most expectations ask whether it is set, but the layout page
// test also compares its exact value with "Only3DM".
const std::optional<std::string> g_layoutTab = Variable("ZYN_NVexa_LayoutWithASTab_LA");

// The library creates the instances itself, through MakeDelegate, so a test has no instance to
// configure. It steers them through the static members instead, which are read at the moment of
// each call and put back by SetUp.
class Delegate : public ZYNIDifDelegateAttributesForNew {
  ZYN_DECLARE_CLASS(Delegate)
 public:
  HRESULT GetContextTypes(IID& iid, ZYNListValZYNUnicodeString& types) override {
    // This failure returns before either output is touched, so the caller is left with no type
    // names at all.
    if (failing.contains("types")) return E_FAIL;
    iid = IID_ZYNICkeObject;
    types.Append(ZYNUnicodeString("DIFAnnotationSet"));
    return S_OK;
  }
  HRESULT GetStandardSettingLocation(ZYNString& repository, ZYNString& key) override {
    // The outputs are filled even when the answer is a failure. A caller that used them regardless
    // would find the Company standard, and the test expecting empty attributes would notice.
    repository = "DelegateRepository";
    key = "delegateStandard";
    return failing.contains("standard") ? E_FAIL : S_OK;
  }
  HRESULT GetSheetStylePreferenceLocation(ZYNString& repository, ZYNString& key) override {
    repository = "DelegatePreferences";
    key = "delegateStyle";
    return failing.contains("style") ? E_FAIL : S_OK;
  }
  // The answer has three meanings: 0 for nothing imposed, 1 for a standard filled in, and a
  // failure code. Both 0 and 1 pass a SUCCEEDED test, so the value itself has to be looked at.
  HRESULT GetImposedStandard(ZYNBaseUnknown_var& standard) override {
    if (failing.contains("imposed")) return E_FAIL;
    if (!imposed) return 0;
    standard = imposed;
    return 1;
  }
  // Asked by MakeDelegate at creation time, so switching it off makes the registered factory
  // answer null while the registration stays in place.
  static bool available;
  // Holds the names of the calls that are to fail: "types", "standard", "style" or "imposed". A
  // name outside these four makes nothing fail and gives no warning.
  static std::set<std::string> failing;
  // A borrowed pointer: the test that sets it must keep the object alive while the library may ask
  // for it. SetUp clears it, so it does not carry over to the next test.
  static ZYNBaseUnknown* imposed;
};
bool Delegate::available = true;
std::set<std::string> Delegate::failing;
ZYNBaseUnknown* Delegate::imposed = nullptr;
// The extended name here is the same one that SetUpTestSuite gives to ZYNFillDictionary together
// with this class's meta object; change both together.
ZYN_IMPLEMENT_CLASS(Delegate, ZYNMetaKind_DataExtension, ZYNBaseUnknown::MetaObject(),
                    "ZYNDifDelegateAttributesForNew_3DM", "Test")
ZYNBaseUnknown* MakeDelegate() { return Delegate::available ? new Delegate() : nullptr; }

// "attribute=text" for strings, "attribute->name" for object references.
std::string Describe(ZYNBaseUnknown* attribute) {
  // A null attribute also ends up as "<not a value>", since dynamic_cast of a null pointer gives
  // null. A list with a hole therefore shows as a mismatch and not as a crash.
  auto* value = dynamic_cast<sim::knowledge::ParmValueFacet*>(attribute);
  if (!value) return "<not a value>";
  if (!value->isObject) return value->name + "=" + value->text.ToUTF8();
  // A reference that holds no object is described with an empty name, as in "DIBStandardRep->",
  // which keeps it distinct from an attribute missing from the list.
  auto* object = dynamic_cast<sim::Object*>(value->object.get() ? value->object->GetImpl() : nullptr);
  return value->name + "->" + (object ? object->name : "");
}

// Sets up two rival sources for the standard: the fixed settings name ISO, the delegate's settings
// point to the product-data object CompanyRep. Their standards, styles and orientations all
// differ, so the attribute texts alone show which source was used.
class NewDrawing : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Googletest runs this once for each suite, so also for the derived dialog fixture, with the
    // same arguments. Taking the delegate away is left to the factory's null answer, because
    // nothing here undoes the registration.
    ZYNFillDictionary("ZYNDifDelegateAttributesForNew_3DM", IID_ZYNIDifDelegateAttributesForNew, &MakeDelegate,
                      Delegate::MetaObject());
  }
  // Tests also call this by hand after sim::Reset() to start a case from fresh state, so it must
  // set up everything a case relies on, the delegate's static members included.
  void SetUp() override {
    using sim::standards::SheetStyle;
    Delegate::available = true;
    Delegate::failing.clear();
    Delegate::imposed = nullptr;
    // The third value is the orientation: 0 reads back as Portrait and 1 as Landscape. ISO A4
    // therefore yields "DIBSheetOrientation=Portrait", and picking ISO A0 later yields orientation
    // 1.
    styles["ISO"] = {SheetStyle{"ISO A4", 1.0, 0, true, "A4", 210, 297, 0, 0},
                     SheetStyle{"ISO A0", 0.5, 1, true, "A0", 1189, 841, 0, 1}};
    styles["ANSI"] = {SheetStyle{"ANSI B", 2.0, 1, true, "B", 432, 279}};
    sim::standards::AddNamedStandard({"ISO", true, "ISO", styles["ISO"], 0});
    sim::standards::AddNamedStandard({"ANSI", false, "ANSI", styles["ANSI"], 0});
    sim::stdplm::StandardComponent c;
    c.physicalId = "00000000000000000000000000000001";
    // The same key text goes into the delegate's settings below, which is how the current standard
    // there leads to this component. Build it from the id in both places or the link is lost.
    c.keyText = "PCCMemDIFStandardRep/" + c.physicalId;
    c.alias = "Company";
    rep = sim::stdplm::AddStandard(c);
    // The object's name differs from its alias on purpose of the checks: attributes and sheet
    // records show "CompanyRep", while the page lists the standard as "Company".
    rep->name = "CompanyRep";
    sim::knowledge::Knowledge(*rep);
    // Keyed by the object's name, not the alias, because this map also goes to the dialog's
    // creation step, whose records name the standard "CompanyRep".
    styles["CompanyRep"] = {SheetStyle{"Company sheet", 1.0, 1, true, "C", 559, 432}};
    sim::standards::SheetStylesOf(*rep).styles = styles["CompanyRep"];
    // The FL mode's settings: a named current standard.
    sim::settings::SetText("PLMEditorColor", "standard", "ISO");
    sim::settings::SetInt("PLMEditorColor", "IsStandardPLM", 0);
    sim::settings::Preferences("FLEditor").WritePreference("DrawingStyleName", ZYNString("ISO A4"));
    // The delegate's settings: the product-data standard is current.
    sim::settings::SetText("DelegateRepository", "delegateStandard", c.keyText);
    // This flag separates the two forms of a standard. With 0 it is a text in DIBStandard; with 1
    // that text stays empty and DIBStandardRep refers to the object. The count and the two lists
    // that follow describe the same single entry.
    sim::settings::SetInt("DelegateRepository", "IsStandardPLM", 1);
    sim::settings::SetInt("DelegateRepository", "NumOfStandardPLM", 1);
    sim::settings::SetText("DelegateRepository", "StandardPLMID", std::vector<std::string>{c.keyText});
    sim::settings::SetText("DelegateRepository", "StandardPLM", std::vector<std::string>{"Company"});
    // No style name is written here, unlike for "FLEditor". The expected "Company sheet" thus
    // comes from the standard's own single style and not from a stored preference.
    sim::settings::Preferences("DelegatePreferences");
    // The current editor shows an annotation set, selected.
    annotationSet = sim::Object::Make("Element");
    annotationSet->name = "AnnotationSet.1";
    sim::knowledge::Knowledge(*annotationSet);
    // Name and alias differ so that tests can tell them apart: the attributes refer to
    // "AnnotationSet.1", the layout page shows "Front annotations".
    sim::knowledge::SetAlias(*annotationSet, "Front annotations");
    ZYNFrmEditor* editor = sim::frame::NewCurrentEditor();
    sim::Ref<ZYNPathElement> path = sim::Ref<ZYNPathElement>::Adopt(new ZYNPathElement());
    // The set is placed in the current editor's selection as a path. That selection is where the
    // expected DIFAnnotationSet value comes from, since no test passes the set to the description
    // itself.
    path->AddChildElement(annotationSet.get());
    editor->GetCSO()->AddElement(path.get());
    drawing = sim::drafting::NewDrawing();
  }
  static ZYNIType_var Type(const char* name) {
    ZYNIType_var type;
    ZYNCkeTypeProtectedServices::RetrieveKnowledgeType(name, type);
    return type;
  }
  // One named object serves both roles: tests ask it for the attribute description or for the tab
  // pages, depending on the interface given here.
  template <class Itf>
  static ZYNVar<Itf> Implementation() {
    ZYNBaseUnknown_var object;
    object.Attach(ZYNObject("ZYNDifKBEDelegateInstanciation"));
    return ZYNVar<Itf>(object.get());
  }
  // The attributes the description gives for a type, and its answer.
  static Strings Attributes(const char* type, HRESULT* answer = nullptr) {
    ZYNIDelegateAttributesDescription2_var description = Implementation<ZYNIDelegateAttributesDescription2>();
    ZYNListValZYNBaseUnknown_var attributes;
    const HRESULT result = description->GetNonDicoAttributes2(Type(type), ZYNBaseUnknown_var(), attributes, 0);
    // The answer is handed back and not checked here, because a failing call can still leave
    // attributes in the list and tests compare both.
    if (answer) *answer = result;
    Strings out;
    // The library's lists count from 1, so the last index is Size() itself.
    for (int i = 1; i <= attributes.Size(); ++i) out.push_back(Describe(attributes[i].get()));
    return out;
  }
  // The standard attributes the list starts with, by where the settings lie.
  static Strings Named(const std::string& standard, const std::string& style, const std::string& orientation) {
    // The order is part of the expectation, since lists are compared element by element. A named
    // standard leaves the object reference and EmbeddedStandard empty; with three empty arguments
    // the same five entries describe having no standard.
    return {"DIBStandard=" + standard, "DIBStandardRep->", "EmbeddedStandard=", "DIBSheetStyle=" + style,
            "DIBSheetOrientation=" + orientation};
  }
  static Strings FixedNames() { return Named("ISO", "ISO A4", "Portrait"); }
  static Strings Delegated() {
    return {"DIBStandard=", "DIBStandardRep->CompanyRep", "EmbeddedStandard=", "DIBSheetStyle=Company sheet",
            "DIBSheetOrientation=Landscape"};
  }
  // Without the delegate the fixed names hold, but named standards are
  // listed only with the stream switch: otherwise there is no standard.
  static Strings WithoutDelegate() { return g_stream ? FixedNames() : Named("", "", ""); }
  // Takes the head by value, so the lists that callers reuse across cases stay unchanged.
  static Strings Plus(Strings head, const Strings& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
  }
  // The count keeps growing within a test. Compare it with an earlier reading unless the test has
  // made no checks before.
  static int Checks() { return sim::Journal::Count("check"); }

  std::map<std::string, std::vector<sim::standards::SheetStyle>> styles;
  // These references keep the objects alive for the whole test, beyond the raw pointers handed to
  // the selection path and the proxies.
  sim::Ref<sim::Object> rep, annotationSet, drawing;
};

TEST_F(NewDrawing, TheAttributesOfEachTypeWithAndWithoutTheDelegate) {
  struct Case {
    const char* type;
    bool delegate;
    Strings expected;
  };
  const Strings context = {"Context="};
  // With the delegate switched off the attribute is still there but refers to nothing; it is not
  // left out.
  const Strings layoutSet = g_noDelegate ? Strings{"Context=", "DIFAnnotationSet->"}
                                         : Strings{"Context=", "DIFAnnotationSet->AnnotationSet.1"};
  // A layout has three outcomes: a filled annotation set with the delegate, an empty one when the
  // delegate is switched off by variable, and no such attribute when the delegate is wanted but
  // cannot be made.
  const Case cases[] = {
      {"DIFSheet", true, Plus(g_noDelegate ? FixedNames() : Delegated(), context)},
      {"MBDView", true, Plus(g_noDelegate ? FixedNames() : Delegated(), context)},
      {"DIFLayout", true, Plus(g_noDelegate ? FixedNames() : Delegated(), layoutSet)},
      // Not a drafting type: the fixed names, whatever the switches.
      {"PxrReference", true, Plus(FixedNames(), context)},
      {"DIFSheet", false, Plus(g_noDelegate ? FixedNames() : WithoutDelegate(), context)},
      {"DIFLayout", false,
       g_noDelegate ? Plus(FixedNames(), {"Context=", "DIFAnnotationSet->"}) : Plus(WithoutDelegate(), context)},
      {"PxrReference", false, Plus(FixedNames(), context)},
  };
  // Availability changes between cases without a reset, so this also requires that a delegate, or
  // its absence, is not remembered from one call to the next.
  for (const Case& c : cases) {
    Delegate::available = c.delegate;
    HRESULT answer = E_FAIL;
    EXPECT_EQ(Attributes(c.type, &answer), c.expected) << c.type << " delegate " << c.delegate;
    EXPECT_EQ(answer, S_OK) << c.type;
  }
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(NewDrawing, AnImposedStandardComesFromTheDelegateOnlyWhenDelegated) {
  sim::stdplm::StandardComponent c;
  // A second id keeps this standard apart from Company, which stays the current one in the
  // delegate's settings. Seeing ImposedRep therefore means that the imposed standard won over the
  // settings.
  c.physicalId = "00000000000000000000000000000002";
  c.keyText = "PCCMemDIFStandardRep/" + c.physicalId;
  c.alias = "Imposed";
  sim::Ref<sim::Object> imposed = sim::stdplm::AddStandard(c);
  imposed->name = "ImposedRep";
  sim::knowledge::Knowledge(*imposed);
  // The size is wider than high, 841 by 594, while the orientation is 0. The expected Portrait
  // shows that the orientation is taken from that value and not worked out from the size.
  sim::standards::SheetStylesOf(*imposed).styles =
      std::vector<sim::standards::SheetStyle>{{"Imposed sheet", 1.0, 0, true, "D", 841, 594}};
  Delegate::imposed = imposed.get();
  const Strings fromDelegate = {"DIBStandard=",
                                "DIBStandardRep->ImposedRep",
                                "EmbeddedStandard=",
                                "DIBSheetStyle=Imposed sheet",
                                "DIBSheetOrientation=Portrait",
                                "Context="};
  EXPECT_EQ(Attributes("DIFSheet"), g_noDelegate ? Plus(FixedNames(), {"Context="}) : fromDelegate);
  // The type matters as well as the switch: for a type outside drafting the imposed standard is
  // ignored even while the delegate is available.
  EXPECT_EQ(Attributes("PxrReference"), Plus(FixedNames(), {"Context="}));
}

TEST_F(NewDrawing, AFailingDelegateLeavesTheStandardOutAndTheDraftingAttributesFollow) {
  if (g_noDelegate) GTEST_SKIP() << "the delegate is not asked";
  // Either location failing: reported, no standard, empty sheet style.
  for (const char* failing : {"standard", "style"}) {
    Delegate::failing = {failing};
    // Assertions add up over the two passes, so each pass compares with its own starting count and
    // demands exactly one more.
    const int before = zyntest::FalseAssertions();
    HRESULT answer = E_FAIL;
    EXPECT_EQ(Attributes("DIFSheet", &answer), Plus(Named("", "", ""), {"Context="})) << failing;
    EXPECT_EQ(answer, S_OK) << failing;
    EXPECT_EQ(zyntest::FalseAssertions(), before + 1) << failing;
  }
  // A failing answer is non-zero: imposed, but no standard to impose.
  Delegate::failing = {"imposed"};
  EXPECT_EQ(Attributes("DIFSheet"), Plus(Named("", "", ""), {"Context="}));
  // No context types: the layout gets the empty annotation set.
  Delegate::failing = {"types"};
  EXPECT_EQ(Attributes("DIFLayout"), Plus(Delegated(), {"Context=", "DIFAnnotationSet->"}));
}

TEST_F(NewDrawing, WhatTheFactoryDoesNotMakeIsReportedAndTheAppendedAttributesStay) {
  struct Case {
    const char* refused;
    Strings expected;
    HRESULT answer;
  };
  const Strings standard = g_noDelegate ? FixedNames() : Delegated();
  // Refusing DIBSheetStyle keeps three standard attributes and also loses the orientation that
  // would follow, yet the call succeeds. Refusing Context keeps all five standard attributes but
  // turns the answer into E_UNEXPECTED.
  const Case cases[] = {
      // The standard attributes stop at the refused value; the drafting ones go on.
      {"EmbeddedStandard", {standard[0], standard[1], "Context="}, S_OK},
      {"DIBSheetStyle", {standard[0], standard[1], standard[2], "Context="}, S_OK},
      {"Context", {standard[0], standard[1], standard[2], standard[3], standard[4]}, E_UNEXPECTED},
  };
  for (const Case& c : cases) {
    // A refusal must not reach the next case: the second one expects EmbeddedStandard, which the
    // first one refused. The reset also brings the assertion count back to zero, so the lower
    // bound below is about this case alone.
    sim::Reset();
    SetUp();
    sim::knowledge::RefuseParameter(c.refused);
    HRESULT answer = S_OK;
    EXPECT_EQ(Attributes("DIFSheet", &answer), c.expected) << c.refused;
    EXPECT_EQ(answer, c.answer) << c.refused;
    EXPECT_GE(zyntest::NullHandlerAssertions(), 1) << c.refused;
  }
  sim::Reset();
  SetUp();
  sim::knowledge::SetVolatileFactoryAvailable(false);
  HRESULT answer = S_OK;
  EXPECT_TRUE(Attributes("DIFLayout", &answer).empty());
  EXPECT_EQ(answer, E_UNEXPECTED);
  // An exact count is possible because of the reset just before. Without it, the reports of the
  // refused parameters above would be included.
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 2);
}

TEST_F(NewDrawing, FailedTypeTestsCountAsNoDraftingType) {
  sim::knowledge::FailSortTests("DIFSheet");
  EXPECT_EQ(Attributes("DIFSheet"), Plus(FixedNames(), {"Context="}));
  // Counted before the tab titles are asked for, because that call runs type tests of its own,
  // which are covered by the check count at the end.
  EXPECT_EQ(zyntest::FalseAssertions(), 3);
  ZYNIDelegateAttributesUI_var ui = Implementation<ZYNIDelegateAttributesUI>();
  ZYNListValZYNUnicodeString titles;
  EXPECT_EQ(ui->GetTabTitles(Type("DIFSheet"), titles), E_FAIL);
  EXPECT_EQ(titles.Size(), 0);
  // The layout test too, when layouts have a tab.
  EXPECT_EQ(Checks(), g_layoutTab ? 2 : 1);
}

TEST_F(NewDrawing, OneTabForSheetsAndForLayoutsOnlyWithTheirSwitch) {
  ZYNIDelegateAttributesUI_var ui = Implementation<ZYNIDelegateAttributesUI>();
  struct Case {
    const char* type;
    HRESULT answer;
    std::string title;
  };
  const Case cases[] = {
      {"DIFSheet", S_OK, "ZYNDifKBEDelegateInstanciationUI.StandardTitle"},
      {"DIFLayout", g_layoutTab ? S_OK : E_FAIL,
       g_layoutTab ? "ZYNDifKBEDelegateInstanciationUI.AnnotationSetTitle" : ""},
      {"MBDView", E_FAIL, ""},
      {"PxrReference", E_FAIL, ""},
  };
  for (const Case& c : cases) {
    ZYNListValZYNUnicodeString titles;
    EXPECT_EQ(ui->GetTabTitles(Type(c.type), titles), c.answer) << c.type;
    // The first title is read only if there is one. A failing answer has to leave the list empty,
    // so its expected text is the empty string.
    EXPECT_EQ(titles.Size() ? titles[1].ToUTF8() : "", c.title) << c.type;
  }
}

TEST_F(NewDrawing, ThePageFactoryRefusesWhatItCannotBuildIn) {
  ZYNIDelegateAttributesUI_var ui = Implementation<ZYNIDelegateAttributesUI>();
  sim::Ref<sim::Object> proxy = sim::knowledge::NewProxy();
  ZYNIInstance_var instance(proxy.get());
  sim::Ref<ZYNDialog> first = sim::Ref<ZYNDialog>::Adopt(new ZYNPLMNewSpecificPage(nullptr, "First"));
  sim::Ref<ZYNDialog> second = sim::Ref<ZYNDialog>::Adopt(new ZYNPLMNewSpecificPage(nullptr, "Second"));
  // Builds a container list from base pointers. The static_cast requires that they really are
  // specific pages; a null pointer stays null, which is how the null container case is made.
  auto list = [&](std::vector<ZYNDialog*> pages) {
    ZYNListPtr<ZYNPLMNewSpecificPage> out;
    for (ZYNDialog* p : pages) out.Append(static_cast<ZYNPLMNewSpecificPage*>(p));
    return out;
  };
  // The cases below hold pointers to these lists, so the lists must outlive the table.
  ZYNListPtr<ZYNPLMNewSpecificPage> one = list({first.get()}), none = list({}), two = list({first.get(), second.get()}),
                                    null = list({nullptr});
  struct Case {
    const char* what;
    ZYNIInstance_var proxy;
    ZYNListPtr<ZYNPLMNewSpecificPage>* containers;
    HRESULT answer;
  };
  const Case cases[] = {
      {"no proxy", ZYNIInstance_var(), &one, E_UNEXPECTED}, {"no list", instance, nullptr, E_UNEXPECTED},
      {"an empty list", instance, &none, E_UNEXPECTED},     {"two containers", instance, &two, E_UNEXPECTED},
      {"a null container", instance, &null, E_FAIL},
  };
  for (const Case& c : cases) {
    const int before = Checks();
    // Four malformed calls answer E_UNEXPECTED and a null container E_FAIL, but each must add
    // exactly one check to the journal, hence the count taken before.
    EXPECT_EQ(ui->BuildTabPages(Type("DIFSheet"), c.proxy, c.containers), c.answer) << c.what;
    EXPECT_EQ(Checks(), before + 1) << c.what;
  }
  // The first page was passed in the "no proxy" and "two containers" cases, so this shows that a
  // refusal leaves no half-built frame behind.
  EXPECT_EQ(first->FindChild("DifFrameForNew"), nullptr);
}

TEST_F(NewDrawing, TheSheetPageTakesItsModeFromTheContext) {
  ZYNIDelegateAttributesUI_var ui = Implementation<ZYNIDelegateAttributesUI>();
  struct Case {
    std::optional<std::string> context;
    bool fl;
  };
  // The two known contexts decide the mode by themselves. An empty, absent or unknown one falls
  // back to the load-time switch, so it gives the FL mode only when the delegate is switched off.
  const Case cases[] = {
      {"FL", true},
      {"3DM", false},  // even with ZYN_NO_NVexa_LA
      {"", g_noDelegate},
      {std::nullopt, g_noDelegate},
      {"Other", g_noDelegate},
  };
  for (const Case& c : cases) {
    sim::Ref<sim::Object> proxy = sim::knowledge::NewProxy();
    // No context leaves the proxy without the attribute, which is a different state from an empty
    // text, although both are expected to give the same mode.
    if (c.context) sim::knowledge::SetProxyString(*proxy, "Context", *c.context);
    sim::Ref<ZYNDialog> page = sim::Ref<ZYNDialog>::Adopt(new ZYNPLMNewSpecificPage(nullptr, "Page"));
    ZYNListPtr<ZYNPLMNewSpecificPage> containers;
    containers.Append(static_cast<ZYNPLMNewSpecificPage*>(page.get()));
    const std::string what = c.context.value_or("<none>");
    EXPECT_EQ(ui->BuildTabPages(Type("DIFSheet"), ZYNIInstance_var(proxy.get()), &containers), S_OK) << what;
    auto* frame = dynamic_cast<ZYNDifFrameForNew*>(page->FindChild("DifFrameForNew"));
    ASSERT_NE(frame, nullptr) << what;
    // The FL mode skips the maturity check of added standards.
    EXPECT_EQ(frame->IsMaturityCheckSkipped(), c.fl ? 1 : 0) << what;
    ASSERT_NE(frame->FindChild("standardCombo"), nullptr) << what;
  }
}

TEST_F(NewDrawing, TheLayoutPageIsCompleteAndInsensitiveOrSkippedInTheFLMode) {
  ZYNIDelegateAttributesUI_var ui = Implementation<ZYNIDelegateAttributesUI>();
  for (const char* context : {"FL", "3DM"}) {
    sim::Ref<sim::Object> proxy = sim::knowledge::NewProxy();
    sim::knowledge::SetProxyString(*proxy, "Context", context);
    sim::knowledge::SetProxyObject(*proxy, "DIFAnnotationSet", annotationSet.get());
    auto* newPage = new ZYNPLMNewSpecificPage(nullptr, "Page");
    sim::Ref<ZYNDialog> page = sim::Ref<ZYNDialog>::Adopt(newPage);
    // Starts from 0 so that a later 1 must come from the builder, and a 0 on a dropped page shows
    // that it was left alone.
    newPage->SetPageStatus(0);
    ZYNListPtr<ZYNPLMNewSpecificPage> containers;
    containers.Append(newPage);
    // The answer is S_OK even when the page is dropped, and also without the layout switch, which
    // affects the tab titles and not this call. The child and the page status are what tell the
    // outcomes apart.
    EXPECT_EQ(ui->BuildTabPages(Type("DIFLayout"), ZYNIInstance_var(proxy.get()), &containers), S_OK) << context;
    ZYNDialog* tab = page->FindChild("ContextTitle");
    const bool fl = std::string(context) == "FL";
    // Only an exact "Only3DM" drops the page in the FL mode.
    if (fl && g_layoutTab == std::optional<std::string>("Only3DM")) {
      EXPECT_EQ(tab, nullptr);
      EXPECT_EQ(newPage->GetPageStatus(), 0);
      continue;
    }
    ASSERT_NE(tab, nullptr) << context;
    auto* name = dynamic_cast<ZYNDlgEditor*>(tab->FindChild("ContextDlgEditorName"));
    if (fl) {
      EXPECT_EQ(name, nullptr) << "not built";
      EXPECT_EQ(newPage->GetPageStatus(), 1);
      // The two modes disable different levels: here the whole page, in the other mode just the
      // tab inside it.
      EXPECT_EQ(newPage->GetSensitivity(), ZYNDlgDisable);
    } else {
      ASSERT_NE(name, nullptr);
      EXPECT_EQ(name->GetText().ToUTF8(), "Front annotations");
      EXPECT_EQ(newPage->GetPageStatus(), 1);
      EXPECT_EQ(tab->GetSensitivity(), ZYNDlgDisable);
    }
  }
}

// The dialog's road: the attributes on the proxy, the pages, OK once the
// page is complete, and the object made from what the proxy holds.
class NewDrawingDialog : public NewDrawing {
 protected:
  // Context and creation step are set before opening, since opening already writes the context to
  // the proxy. The returned pointer is borrowed from the dialog member and ends with the next
  // call, so finish with one dialog before opening another.
  ZYNPLMNewObjectDialog* Open(const char* type, std::optional<std::string> context) {
    dialog = sim::Ref<ZYNDialog>::Adopt(new ZYNPLMNewObjectDialog(nullptr, type));
    auto* d = static_cast<ZYNPLMNewObjectDialog*>(dialog.get());
    if (context) d->SetContext(ZYNUnicodeString(*context));
    d->SetCreation(sim::newobject::Creation(*drawing, styles, layouts));
    // An EXPECT, because googletest's ASSERT macros cannot be used in a function that returns a
    // value.
    EXPECT_EQ(d->Open(), S_OK);
    return d;
  }
  // Needs a dialog that has opened successfully: the proxy and its implementation are dereferenced
  // without a test.
  sim::Object& Proxy(ZYNPLMNewObjectDialog* d) { return *dynamic_cast<sim::Object*>(d->GetProxy()->GetImpl()); }
  sim::Object* LastSheet() {
    auto& sheets = drawing->Get<sim::drafting::DrawingFacet>()->sheets;
    return sheets.empty() ? nullptr : sheets.back().get();
  }
  sim::Ref<ZYNDialog> dialog;
  // Filled by the creation step when OK makes a layout. It grows over the passes of a loop, so the
  // newest layout is at the back.
  std::vector<sim::Ref<sim::Object>> layouts;
};

TEST_F(NewDrawingDialog, ANewSheetInEachModeMadeFromWhatThePageShows) {
  for (const char* context : {"FL", "3DM"}) {
    const bool fl = std::string(context) == "FL";
    ZYNPLMNewObjectDialog* d = Open("DIFSheet", context);
    ASSERT_EQ(d->GetTabTitles().Size(), 1) << context;
    ZYNPLMNewSpecificPage* page = d->GetSpecificPage();
    ASSERT_NE(page, nullptr);
    auto* frame = dynamic_cast<ZYNDifFrameForNew*>(page->FindChild("DifFrameForNew"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(sim::knowledge::ProxyText(Proxy(d), "Context"), std::optional<std::string>(context));
    // The FL page starts from the fixed settings, the 3DM one from the
    // delegate's. With ZYN_NO_NVexa_LA the attributes name the fixed
    // settings' standard, which the 3DM page does not list: it shows its own
    // current one, and the proxy keeps the attributes' standard.
    ZYNDrwStdItem shown;
    ASSERT_EQ(frame->GetStandard(shown), S_OK) << context;
    EXPECT_EQ(shown.GetName().ToUTF8(), fl ? "ISO" : "Company") << context;
    EXPECT_EQ(d->IsOKOffered(), 1) << context;
    // This pass ends before OK is pressed, which is why the sheet count at the end is 1 with the
    // switch and 2 without.
    if (!fl && g_noDelegate) {
      EXPECT_EQ(sim::knowledge::ProxyText(Proxy(d), DIB_STANDARD), std::optional<std::string>("ISO"));
      continue;
    }
    // The user picks another sheet style; it reaches the proxy and the sheet.
    auto* combo = dynamic_cast<ZYNDlgCombo*>(frame->FindChild("sheetStyleCombo"));
    ASSERT_NE(combo, nullptr);
    // ISO A0 differs from the preferred ISO A4, so a lost pick would show in the record. The
    // Company standard has a single style, so there the pick just confirms it.
    const std::string picked = fl ? "ISO A0" : "Company sheet";
    combo->SetSelect(ZYNUnicodeString(picked), 1);
    EXPECT_EQ(sim::knowledge::ProxyText(Proxy(d), DIB_SHEETSTYLE), std::optional<std::string>(picked)) << context;
    ASSERT_EQ(d->PressOK(), S_OK) << context;
    sim::Object* sheet = LastSheet();
    ASSERT_NE(sheet, nullptr);
    const sim::newobject::SheetRecord made = sim::newobject::RecordOf(*sheet);
    EXPECT_EQ(made.standard, fl ? "ISO" : "CompanyRep") << context;
    EXPECT_EQ(made.style, picked);
    EXPECT_EQ(made.format, fl ? "A0" : "C");
    // Both picked styles are landscape. Had the FL pass kept its initial ISO A4, this would be 0.
    EXPECT_EQ(made.orientation, 1) << context;
  }
  EXPECT_EQ(drawing->Get<sim::drafting::DrawingFacet>()->sheets.size(), g_noDelegate ? 1u : 2u);
}

TEST_F(NewDrawingDialog, WithoutADelegateTheProxyKeepsTheAttributesStandard) {
  Delegate::available = false;
  ZYNPLMNewObjectDialog* d = Open("DIFSheet", std::string("3DM"));
  // The attributes fell back to the fixed names; the page, whose hooks
  // fail without a delegate, lists nothing and writes nothing back.
  const Strings put = Plus(g_noDelegate ? FixedNames() : WithoutDelegate(), {"Context=3DM"});
  EXPECT_EQ(sim::knowledge::ProxyWrites(Proxy(d)), put);
  // A named standard read from the proxy completes the page although the
  // page could not show it; an empty one leaves OK refused.
  const bool named = g_noDelegate || g_stream;
  // Two ways lead to a named standard here: the delegate switched off, or the stream switch making
  // named standards listed. With neither, the attributes carry an empty standard.
  EXPECT_EQ(d->IsOKOffered(), named ? 1 : 0);
  // A refused OK answers S_FALSE, which SUCCEEDED accepts, so compare the exact value; the sheet
  // count below confirms that nothing was made.
  EXPECT_EQ(d->PressOK(), named ? S_OK : S_FALSE);
  auto& sheets = drawing->Get<sim::drafting::DrawingFacet>()->sheets;
  ASSERT_EQ(sheets.size(), named ? 1u : 0u);
  if (named) {
    EXPECT_EQ(sim::newobject::RecordOf(*sheets[0]).standard, "ISO");
    // Nobody picked a style here, so the format is that of the preferred ISO A4.
    EXPECT_EQ(sim::newobject::RecordOf(*sheets[0]).format, "A4");
  }
}

TEST_F(NewDrawingDialog, ANewLayoutCarriesTheAnnotationSetOfTheEditor) {
  for (const char* context : {"FL", "3DM"}) {
    ZYNPLMNewObjectDialog* d = Open("DIFLayout", context);
    EXPECT_EQ(d->GetTabTitles().Size(), g_layoutTab ? 1 : 0) << context;
    EXPECT_EQ(d->GetSpecificPage() != nullptr, g_layoutTab.has_value());
    // The 3DM page reads the annotation set from the proxy: without one
    // (ZYN_NO_NVexa_LA) it is not complete, and being insensitive it stays so.
    const bool complete = std::string(context) == "FL" || !g_layoutTab || !g_noDelegate;
    ASSERT_EQ(d->IsOKOffered(), complete ? 1 : 0) << context;
    if (!complete) continue;
    ASSERT_EQ(d->PressOK(), S_OK);
    ASSERT_FALSE(layouts.empty());
    sim::Object& layout = *layouts.back();
    // Looking up a missing key in a map gives an empty text, so the switched-off case accepts both
    // an absent and an empty attribute.
    EXPECT_EQ(sim::knowledge::Knowledge(layout).attributes["AnnotationSet"], g_noDelegate ? "" : "AnnotationSet.1");
    auto& sheets = layout.Get<sim::drafting::DrawingFacet>()->sheets;
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sim::newobject::RecordOf(*sheets[0]).standard, g_noDelegate ? "ISO" : "CompanyRep");
  }
  // One layout is made per completed pass. With the layout tab and no delegate the 3DM pass stops
  // before OK, leaving the one from the FL pass.
  EXPECT_EQ(layouts.size(), g_layoutTab && g_noDelegate ? 1u : 2u);
}

TEST_F(NewDrawingDialog, AModelBasedViewHasNoTabAndNothingIsMadeOfIt) {
  for (bool delegate : {true, false})
    for (const char* context : {"FL", "3DM"}) {
      Delegate::available = delegate;
      ZYNPLMNewObjectDialog* d = Open("MBDView", std::string(context));
      const Strings expected = Plus(g_noDelegate ? FixedNames() : (delegate ? Delegated() : WithoutDelegate()),
                                    {"Context=" + std::string(context)});
      EXPECT_EQ(sim::knowledge::ProxyWrites(Proxy(d)), expected) << context << delegate;
      EXPECT_EQ(d->GetTitlesResult(), E_FAIL);
      EXPECT_EQ(d->GetSpecificPage(), nullptr);
      // With no page there is nothing left to complete, so OK is offered although the type cannot
      // be made.
      EXPECT_EQ(d->IsOKOffered(), 1);
      // E_FAIL comes from an OK that was accepted but made nothing, as opposed to the S_FALSE of
      // an OK that was refused.
      EXPECT_EQ(d->PressOK(), E_FAIL);
    }
  EXPECT_TRUE(drawing->Get<sim::drafting::DrawingFacet>()->sheets.empty());
  EXPECT_TRUE(layouts.empty());
}

TEST_F(NewDrawingDialog, ALayoutWithoutDelegateHasNoAnnotationSet) {
  Delegate::available = false;
  for (const char* context : {"FL", "3DM"}) {
    ZYNPLMNewObjectDialog* d = Open("DIFLayout", std::string(context));
    // Switched off by variable, the attribute is written without an object; with a delegate that
    // cannot be made, it is not written at all.
    const Strings annotationSet = g_noDelegate ? Strings{"DIFAnnotationSet->"} : Strings{};
    EXPECT_EQ(
        sim::knowledge::ProxyWrites(Proxy(d)),
        Plus(Plus(g_noDelegate ? FixedNames() : WithoutDelegate(), {"Context=" + std::string(context)}), annotationSet))
        << context;
    // The 3DM tab reads no annotation set: not complete.
    const bool complete = std::string(context) == "FL" || !g_layoutTab;
    EXPECT_EQ(d->IsOKOffered(), complete ? 1 : 0) << context;
  }
}

TEST_F(NewDrawingDialog, OpensOnceAndOnlyForAKnownType) {
  // Built by hand because the Open helper expects opening to succeed.
  dialog = sim::Ref<ZYNDialog>::Adopt(new ZYNPLMNewObjectDialog(nullptr, "NoSuchType"));
  auto* unknown = static_cast<ZYNPLMNewObjectDialog*>(dialog.get());
  EXPECT_EQ(unknown->Open(), E_FAIL);
  EXPECT_EQ(unknown->IsOKOffered(), 0);
  EXPECT_EQ(unknown->PressOK(), S_FALSE);
  ZYNPLMNewObjectDialog* d = Open("DIFSheet", std::string("FL"));
  // Copied before the second attempt, so the comparison below would reveal attributes written
  // twice or changed by it.
  const Strings first = sim::knowledge::ProxyWrites(Proxy(d));
  EXPECT_EQ(d->Open(), E_FAIL);
  EXPECT_EQ(sim::knowledge::ProxyWrites(Proxy(d)), first);
}

}  // namespace

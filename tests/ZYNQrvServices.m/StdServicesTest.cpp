// The standard services of the current editor's working view: the standard,
// style manager and annotation standard, and the fonts, sizes, descriptions,
// tolerance values and fixed-size frames read from them.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <climits>
#include <cstdio>
#include <string>

#include "ChildProcess.h"
#include "StdServicesFixture.h"
#include "ZYNDrwStdServices.h"
#include "ZYNEnv.h"
#include "ZynTest.h"

namespace {

using sim::Object;
using sim::Ref;
using stdtest::StdServicesFixture;
using Std = ZYNDrwStdServices;

// The order given is kept. It matters to the tests below, because several services fall back to
// the first name in the list they receive.
ZYNListValZYNUnicodeString Names(std::initializer_list<const char*> names) {
  ZYNListValZYNUnicodeString list;
  for (const char* n : names) list.Append(ZYNUnicodeString(n));
  return list;
}

// Plain strings let the lists be compared with literals. Order, repeats and trailing blanks are
// kept, which the padded names below depend on.
std::vector<std::string> Texts(const ZYNListValZYNUnicodeString& list) {
  std::vector<std::string> out;
  for (const ZYNUnicodeString& s : list) out.push_back(s.ToUTF8());
  return out;
}

// ---- The standard, style manager and annotation standard of the view ----

using StandardOfView = StdServicesFixture;

TEST_F(StandardOfView, TheWorkingViewsStandardIsGivenWithOneReference) {
  // The count is taken just before the call, so the later comparison measures only the reference
  // handed out. The caller owns that one and has to release it.
  ULONG before = standard->GetRefCount();
  ZYNIDrwStandard* out = nullptr;
  ASSERT_EQ(Std::GetStandardFromCurrentView(&out), S_OK);
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(out->IsEqual(standard.get()), 1);
  EXPECT_EQ(standard->GetRefCount(), before + 1);
  out->Release();
  EXPECT_EQ(zyntest::Assertions().size(), 0u);
}

TEST_F(StandardOfView, TheAnnotationContainerAnswersWhenTheViewHasNoStandard) {
  Ref<Object> other = sim::standard::NewStandard(200);
  Object* container = sim::drafting::AddView(*sheet, "Container");
  sim::standard::SetStandard(*container, other.get());
  // The manager still names the view, but the view can no longer give a standard, so the search
  // goes on to the container. The container's standard has version 200 and the view's has 120, so
  // the version tells which of them answered.
  view->Remove(IID_ZYNIDftElementWithStandard);
  SetWorkingContainer(container);
  ZYNIDrwStandard* out = nullptr;
  ASSERT_EQ(Std::GetStandardFromCurrentView(&out), S_OK);
  ZYNIDrwStandard_var got;
  // The pointer handed out already carries a reference for the caller. It is attached, not
  // assigned, so that the smart pointer takes over that reference.
  got.Attach(out);
  EXPECT_EQ(got->GetVersion(), 200);
}

TEST_F(StandardOfView, MissingContextAndBrokenStandardsGiveTheirCodes) {
  ZYNIDrwStandard* out = reinterpret_cast<ZYNIDrwStandard*>(this);  // must be cleared
  EXPECT_EQ(Std::GetStandardFromCurrentView(nullptr), E_UNEXPECTED);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);

  sim::Journal::Clear();
  // Here the view can be asked for its standard but has none, which raises a pointer assertion.
  // The next case gives it an object that is no standard, which raises a false assertion. Both
  // return E_UNEXPECTED, so only the kind of assertion tells them apart.
  view->Get<sim::standard::ElementWithStandardFacet>()->standard = nullptr;
  EXPECT_EQ(Std::GetStandardFromCurrentView(&out), E_UNEXPECTED);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);

  sim::Journal::Clear();
  Ref<Object> notAStandard = Object::Make("SomethingElse");
  sim::standard::SetStandard(*view, notAStandard.get());
  EXPECT_EQ(Std::GetStandardFromCurrentView(&out), E_UNEXPECTED);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(zyntest::FalseAssertions(), 1);

  sim::Journal::Clear();
  // With neither a view nor a container the answer is E_FAIL. A caller can thus tell a missing
  // working context from a broken standard or a missing editor, which give E_UNEXPECTED.
  ClearWorkingView();
  EXPECT_EQ(Std::GetStandardFromCurrentView(&out), E_FAIL);
  EXPECT_EQ(out, nullptr);

  sim::Journal::Clear();
  sim::frame::SetCurrentEditor(nullptr);
  EXPECT_EQ(Std::GetStandardFromCurrentView(&out), E_UNEXPECTED);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
}

TEST_F(StandardOfView, StyleManagersComeFromTheViewsStandard) {
  // Both getters have the same signature, so one loop over their addresses holds them to the same
  // results.
  for (auto get : {&Std::GetStyleManagerFromCurrentView, &Std::GetStyleManagerFromEditor}) {
    ZYNIDftStyleManager* out = nullptr;
    ASSERT_EQ(get(&out), S_OK);
    ASSERT_NE(out, nullptr);
    // The fixture's standard is its own style manager, so the object behind the returned interface
    // must be the standard itself.
    EXPECT_EQ(out->IsEqual(standard.get()), 1);
    out->Release();
  }
  // The standard is still found but no longer offers this interface. That counts as an ordinary
  // answer: E_FAIL, a cleared pointer and no assertion.
  standard->Remove(IID_ZYNIDftStyleManager);
  for (auto get : {&Std::GetStyleManagerFromCurrentView, &Std::GetStyleManagerFromEditor}) {
    ZYNIDftStyleManager* out = nullptr;
    EXPECT_EQ(get(&out), E_FAIL);
    EXPECT_EQ(out, nullptr);
  }
  EXPECT_EQ(zyntest::Assertions().size(), 0u);
}

TEST_F(StandardOfView, StyleManagerErrorsDifferBetweenTheTwoGetters) {
  EXPECT_EQ(Std::GetStyleManagerFromCurrentView(nullptr), E_UNEXPECTED);
  EXPECT_EQ(Std::GetStyleManagerFromEditor(nullptr), E_UNEXPECTED);
  EXPECT_EQ(zyntest::PointerAssertions(), 2);

  // Without a working view the editor form passes the standard's answer on.
  ClearWorkingView();
  ZYNIDftStyleManager* out = nullptr;
  EXPECT_EQ(Std::GetStyleManagerFromCurrentView(&out), E_FAIL);
  EXPECT_EQ(Std::GetStyleManagerFromEditor(&out), E_FAIL);

  // Without an editor: the current-view form asserts nothing itself.
  sim::frame::SetCurrentEditor(nullptr);
  // Clearing removes the two pointer assertions of the null arguments above, so the counts that
  // follow belong to the calls without an editor.
  sim::Journal::Clear();
  EXPECT_EQ(Std::GetStyleManagerFromCurrentView(&out), E_UNEXPECTED);
  EXPECT_EQ(zyntest::Assertions().size(), 0u);
  EXPECT_EQ(Std::GetStyleManagerFromEditor(&out), E_UNEXPECTED);
  // The count was 0 after the current-view form, so this one assertion comes from the editor form.
  // The return codes are equal, and the assertion is the only difference between the two.
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
  EXPECT_EQ(out, nullptr);
}

TEST_F(StandardOfView, TheAnnotationStandardIsTheOneTheStandardRefersTo) {
  Ref<Object> annotation = sim::standard::NewAnnotationStandard();
  Facet().annotationStandard = annotation.get();
  ZYNBaseUnknown* out = nullptr;
  ASSERT_EQ(Std::GetAnnotStdFromEditor(&out), S_OK);
  ZYNBaseUnknown_var got;
  got.Attach(out);
  EXPECT_EQ(got->IsEqual(annotation.get()), 1);

  // A standard that refers to none gives S_FALSE.
  Facet().annotationStandard = nullptr;
  // S_FALSE is a success code in COM, so a caller that tests only for failure would go on with a
  // null pointer. The pointer or the exact code has to be checked.
  out = nullptr;
  EXPECT_EQ(Std::GetAnnotStdFromEditor(&out), S_FALSE);
  EXPECT_EQ(out, nullptr);
}

TEST_F(StandardOfView, StandardsOfTheNewerKindsAreTheirOwnAnnotationStandard) {
  Ref<Object> annotation = sim::standard::NewAnnotationStandard();
  for (const char* kind : {"PCCMemDIFStandardRep", "DifStandard"}) {
    Ref<Object> newer = sim::standard::NewStandard(130, true, {kind});
    // The newer standard also refers to a separate annotation standard. Getting the standard
    // itself back shows that its kind is decided on before that reference is followed.
    sim::standard::StandardOf(*newer).annotationStandard = annotation.get();
    sim::standard::SetStandard(*view, newer.get());
    ZYNBaseUnknown* out = nullptr;
    ASSERT_EQ(Std::GetAnnotStdFromEditor(&out), S_OK) << kind;
    ZYNBaseUnknown_var got;
    got.Attach(out);
    EXPECT_EQ(got->IsEqual(newer.get()), 1) << kind;
  }
}

TEST_F(StandardOfView, AStandardThatIsNoStyleManagerHasNoAnnotationStandard) {
  Facet().annotationStandard = sim::standard::NewAnnotationStandard().get();
  // The annotation standard was set just above, yet it is not reached once the standard offers no
  // style manager. The result is S_FALSE with a cleared pointer, the same as for a standard that
  // refers to none.
  standard->Remove(IID_ZYNIDftStyleManager);
  ZYNBaseUnknown* out = reinterpret_cast<ZYNBaseUnknown*>(this);
  EXPECT_EQ(Std::GetAnnotStdFromEditor(&out), S_FALSE);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(Std::GetAnnotStdFromEditor(nullptr), E_UNEXPECTED);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
}

// A standard whose style manager is another object, one that is no standard.
class SplitStandardFacet : public sim::standard::StandardFacet {
 public:
  // Only the style manager interface is passed on to the other object; other requests get the
  // answers of an ordinary standard. Going from the standard to its style manager therefore works,
  // but the object reached is no standard itself.
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (iid == IID_ZYNIDftStyleManager) return styleManager->QueryInterface(iid, out);
    return StandardFacet::QueryInterface(iid, out);
  }
  Ref<Object> styleManager = Object::Make("DrwStyleManager");
};

TEST_F(StandardOfView, AStyleManagerThatIsNoStandardIsReported) {
  Ref<Object> split = Object::Make("DrwStandard");
  // The object behind the facet starts without facets, so it must be given the style manager facet
  // before the service asks for that interface.
  split->Add<SplitStandardFacet>()->styleManager->Add<sim::standard::StyleManagerFacet>();
  sim::standard::SetStandard(*view, split.get());
  ZYNBaseUnknown* out = reinterpret_cast<ZYNBaseUnknown*>(this);  // must be cleared
  EXPECT_EQ(Std::GetAnnotStdFromEditor(&out), E_UNEXPECTED);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
  // Together with the line above this shows that the null handler is reported once and that no
  // further assertion follows from it.
  EXPECT_EQ(zyntest::Assertions().size(), 1u);
}

// The switch is read once when the library loads: a second process, started
// with the variable set, checks what the library then answers.
TEST_F(StandardOfView, TheLoadTimeSwitchMakesEveryStandardItsOwnAnnotationStandard) {
  // With the variable already set, this process would answer like the child, and the second half
  // of the test would fail for a reason outside the code under test. The test stops here instead.
  ASSERT_EQ(ZYNGetEnv("ZYN_Force_Use_ZYNIDibStandardContent"), nullptr)
      << "run the suite without ZYN_Force_Use_ZYNIDibStandardContent";
  // The child executable holds the checks made with the switch set (an empty
  // value counts as set).
  zyntest::ExpectChildPassed(
      zyntest::RunChild("ZYN_Force_Use_ZYNIDibStandardContent= ", "child_StdServicesForcedSwitch"), 1);

  // Here, without the switch, the standard refers to its annotation standard.
  Ref<Object> annotation = sim::standard::NewAnnotationStandard();
  // The same setup as in the plain annotation standard test, repeated here as the counterpart to
  // the child's result.
  Facet().annotationStandard = annotation.get();
  ZYNBaseUnknown* out = nullptr;
  ASSERT_EQ(Std::GetAnnotStdFromEditor(&out), S_OK);
  ZYNBaseUnknown_var got;
  got.Attach(out);
  EXPECT_EQ(got->IsEqual(annotation.get()), 1);
}

// ---- Fonts and sizes ----

using Fonts = StdServicesFixture;

TEST_F(Fonts, WithAnEmptyListTheInstalledDefaultIsGivenWithoutReadingTheStandard) {
  Facet().SetTexts("General.DefaultTextFont", {"Standard font"});
  // With no font installed the built-in name SSS1 is given. Once fonts are installed, the result
  // is the second string of the pair whose first string is the installed default, here SSN.
  EXPECT_EQ(Std::GetStdFontName({}, nullptr).ToUTF8(), "SSS1");
  sim::standard::InstallFonts({{"Stroke Sans (installed)", "SSN"}, {"Gothic", "GOT"}}, "Stroke Sans (installed)");
  EXPECT_EQ(Std::GetStdFontName({}, nullptr).ToUTF8(), "SSN");
  EXPECT_EQ(zyntest::Assertions().size(), 0u);
}

TEST_F(Fonts, TheStandardsDefaultFontIsChosenWhenTheListHoldsIt) {
  sim::standard::InstallFonts({{"Stroke Sans", "SSN"}}, "Stroke Sans");
  struct Case {
    const char* what;
    int type;
    // The count is kept apart from the values so that a row can claim more values than it holds,
    // as the last one does.
    int count;
    std::vector<std::string> values;
    ZYNListValZYNUnicodeString allowed;
    const char* expected;
  } cases[] = {
      {"in the list", 6, 1, {"GOT"}, Names({"SSN", "GOT"}), "GOT"},
      {"not in the list", 6, 1, {"XYZ"}, Names({"ABC", "SSN"}), "ABC"},
      {"no default: installed default", 6, 0, {}, Names({"ABC", "SSN"}), "SSN"},
      {"empty value", 6, 1, {""}, Names({"ABC", "SSN"}), "SSN"},
      {"wrong type", 4, 1, {"GOT"}, Names({"SSN", "GOT"}), "SSN"},
      {"two values", 6, 2, {"GOT", "SSN"}, Names({"ABC", "GOT"}), "ABC"},
      {"count without a value", 6, 1, {}, Names({"SSN", "GOT"}), "SSN"},
  };
  // Three outcomes are told apart. A usable default in the list is taken. A usable default that is
  // not in the list gives the first entry: XYZ against {ABC, SSN} gives ABC. Without a usable
  // default the installed SSN is given if the list holds it, else the first entry: in the row with
  // two values GOT is ignored and SSN is not offered, so ABC results.
  for (const Case& c : cases) {
    sim::standard::Parameter p;
    p.typeCode = c.type;
    p.valueCount = c.count;
    for (const std::string& v : c.values) p.texts.emplace_back(v);
    // The whole parameter is replaced, so no type, count or text of the previous row remains.
    Facet().parameters["General.DefaultTextFont"] = p;
    EXPECT_EQ(Std::GetStdFontName(c.allowed, nullptr).ToUTF8(), c.expected) << c.what;
  }
}

TEST_F(Fonts, AnElementGivenChoosesItsOwnStandard) {
  Facet().SetTexts("General.DefaultTextFont", {"VIEW"});
  Ref<Object> own = sim::standard::NewStandard();
  sim::standard::StandardOf(*own).SetTexts("General.DefaultTextFont", {"OWN"});
  Ref<Object> element = Object::Make("DrwText");
  sim::standard::SetStandard(*element, own.get());
  ZYNIDftElementWithStandard_var withStandard(element.get());
  // Both names are in the list, so the result depends only on which standard was read: the
  // element's own when one is given, the view's when the argument is null.
  EXPECT_EQ(Std::GetStdFontName(Names({"VIEW", "OWN"}), withStandard).ToUTF8(), "OWN");
  EXPECT_EQ(Std::GetStdFontName(Names({"VIEW", "OWN"}), nullptr).ToUTF8(), "VIEW");
}

TEST_F(Fonts, TheAllowedFontsAreThoseOfTheStandardThatAreInstalled) {
  // With nothing installed the result is empty; there is no built-in name here as there is for the
  // single default font.
  EXPECT_TRUE(Texts(Std::GetStdFontNameList()).empty());  // no font list at all
  sim::standard::InstallFonts({{"A font", "A"}, {"B font", "B"}, {"C font", "C"}}, "A font");
  const std::vector<std::string> installed = {"A", "B", "C"};
  EXPECT_EQ(Texts(Std::GetStdFontNameList()), installed);  // the standard allows nothing

  // The standard sets the order and its repeats are kept, while names that are not installed are
  // dropped: C, X, empty, A, C becomes C, A, C. The installed order A, B, C plays no part.
  Facet().SetTexts("General.AllowedTextFonts", {"C", "X", "", "A", "C"});
  EXPECT_EQ(Texts(Std::GetStdFontNameList()), (std::vector<std::string>{"C", "A", "C"}));

  // When nothing of the standard's list is left, the full installed list is given, so a standard
  // naming only unknown fonts does not leave the user without a choice. A list of reals is treated
  // the same way.
  Facet().SetTexts("General.AllowedTextFonts", {"X", "Y"});
  EXPECT_EQ(Texts(Std::GetStdFontNameList()), installed);

  Facet().SetReals("General.AllowedTextFonts", {1, 2});
  EXPECT_EQ(Texts(Std::GetStdFontNameList()), installed);

  sim::frame::SetCurrentEditor(nullptr);
  sim::Journal::Clear();
  // A missing editor gives the installed fonts too, and without an assertion, unlike the getters
  // tested above.
  EXPECT_EQ(Texts(Std::GetStdFontNameList()), installed);
  EXPECT_EQ(zyntest::Assertions().size(), 0u);
}

TEST_F(Fonts, TheDefaultSizeIsTheStandardsWhenTheListHoldsIt) {
  ZYNRawColldouble sizes = {2.5, 5, 7};
  EXPECT_EQ(Std::GetStdFontSize({}), 3.5);
  // The built-in 3.5 is subject to the offered list as well: it is not in {2.5, 5, 7}, so the
  // first size is taken.
  EXPECT_EQ(Std::GetStdFontSize(sizes), 2.5);  // no default: 3.5 is not offered
  EXPECT_EQ(Std::GetStdFontSize(ZYNRawColldouble{1, 3.5}), 3.5);
  Facet().SetReals("General.DefaultTextFontSize", {5});
  EXPECT_EQ(Std::GetStdFontSize(sizes), 5);
  Facet().SetReals("General.DefaultTextFontSize", {5.0000001});
  EXPECT_EQ(Std::GetStdFontSize(sizes), 2.5);  // compared exactly
  Facet().SetReals("General.DefaultTextFontSize", {5, 7});
  // This list separates the possible outcomes: 1 would be the first entry, 3.5 the built-in size
  // and 5 the standard's value.
  EXPECT_EQ(Std::GetStdFontSize(ZYNRawColldouble{1, 3.5, 5}), 3.5);  // two values: ignored
  Facet().SetReals("General.DefaultTextFontSize", {5});
  // A single value is stored again first, because the two values before it would be ignored anyway
  // and the failed read would not be what is tested.
  Facet().parameters["General.DefaultTextFontSize"].failReads = true;
  EXPECT_EQ(Std::GetStdFontSize(ZYNRawColldouble{1, 3.5, 5}), 3.5);  // not read: the built-in default
}

TEST_F(Fonts, SizesAtOrBelowTwoTenthsAreDroppedElseTheBuiltInSizesAreGiven) {
  const std::vector<double> builtIn = {0.25, 0.35, 0.5, 0.7, 1, 1.4, 2,  2.24, 2.5, 3.15,
                                       3.5,  4.5,  5,   6.3, 7, 9,   10, 14,   20};
  EXPECT_EQ(Std::GetStdFontSizeList().Items(), builtIn);
  struct Case {
    const char* what;
    // The fields are the type code, the count, the texts, the reals and whether reading fails. In
    // these rows code 4 goes with reals and code 6 with texts.
    sim::standard::Parameter p;
    std::vector<double> expected;
  } cases[] = {
      {"small sizes", {4, 5, {}, {0.1, 0.2, 0.25, 0.2000001, 5}, false}, {0.25, 0.2000001, 5}},
      {"all too small", {4, 3, {}, {0.2, 0, -7}, false}, builtIn},
      {"fewer values than counted", {4, 3, {}, {7}, false}, {7, 3.5, 3.5}},
      {"unreadable", {4, 2, {}, {7, 8}, true}, {3.5, 3.5}},
      {"text sizes", {6, 2, {}, {7, 8}, false}, builtIn},
      {"no value", {4, 0, {}, {}, false}, builtIn},
      {"negative count", {4, -4, {}, {7}, false}, builtIn},
      {"absurd count", {4, INT_MAX, {}, {7}, false}, builtIn},
  };
  // The limit of 0.2 is exclusive and the order is kept: 0.1, 0.2, 0.25, 0.2000001, 5 gives 0.25,
  // 0.2000001, 5. A value that is counted but cannot be read becomes 3.5, so a count of 3 with
  // only 7 stored gives 7, 3.5, 3.5. A count of 0, a negative one or INT_MAX is not followed at
  // all, and the built-in sizes are given.
  for (const Case& c : cases) {
    Facet().parameters["General.AllowedTextFontSizes"] = c.p;
    EXPECT_EQ(Std::GetStdFontSizeList().Items(), c.expected) << c.what;
  }
  // The parameter of the last row is still stored, so the built-in sizes now follow from the
  // missing view and, further down, from the missing editor.
  ClearWorkingView();
  EXPECT_EQ(Std::GetStdFontSizeList().Items(), builtIn);
  sim::frame::SetCurrentEditor(nullptr);
  EXPECT_EQ(Std::GetStdFontSizeList().Items(), builtIn);
}

// ---- Numerical-display and tolerance descriptions ----

using Descriptions = StdServicesFixture;

TEST_F(Descriptions, TheDefaultNumericalDisplayIsTheStandardsPaddedWhenOffered) {
  // Names are 16 characters long, filled up with blanks. A default from the standard is brought to
  // that length before it is looked up, so the 8 characters of NUM.3DEC match the padded entry,
  // and a longer text is cut after 16.
  const ZYNListValZYNUnicodeString names = Names({"NUM,DIMM        ", "ANGLEDMS        ", "NUM.3DEC        "});
  struct Case {
    const char* what;
    Std::NumDispType kind;
    const char* lengthDefault;  // null: none
    const char* angleDefault;
    const char* expected;
    // True when the standard gave no usable default. It does not say that the returned name
    // differs from the standard's: NUM.9DEC is not offered, the built-in name is returned, and the
    // flag is still false.
    bool builtIn;
  } cases[] = {
      {"no default, all", Std::AllNumDisp, nullptr, nullptr, "NUM,DIMM        ", true},
      {"no default, length", Std::LengthNumDisp, nullptr, nullptr, "NUM,DIMM        ", true},
      {"no default, angle", Std::AngleNumDisp, nullptr, nullptr, "ANGLEDMS        ", true},
      {"length default offered", Std::LengthNumDisp, "NUM.3DEC", "ANGLEDMS", "NUM.3DEC        ", false},
      {"long default is cut", Std::AllNumDisp, "NUM.3DEC        AND MORE", nullptr, "NUM.3DEC        ", false},
      {"angle reads its own key", Std::AngleNumDisp, "NUM.3DEC", nullptr, "ANGLEDMS        ", true},
      // The flag tells the standard had a default, even one not offered.
      {"default not offered", Std::LengthNumDisp, "NUM.9DEC", nullptr, "NUM,DIMM        ", false},
      {"empty default", Std::LengthNumDisp, "", nullptr, "NUM,DIMM        ", true},
  };
  for (const Case& c : cases) {
    // Cleared for each row, since a row with a null default sets nothing and would otherwise read
    // the value left by an earlier one.
    Facet().parameters.clear();
    if (c.lengthDefault) Facet().SetTexts("General.DefaultNumericalFormatLength", {c.lengthDefault});
    if (c.angleDefault) Facet().SetTexts("General.DefaultNumericalFormatAngle", {c.angleDefault});
    // The flag starts with the opposite of what is expected, so a call that leaves it untouched
    // fails the check.
    bool builtIn = !c.builtIn;
    EXPECT_EQ(Std::GetStdNumDispDescr(names, c.kind, builtIn).ToUTF8(), c.expected) << c.what;
    EXPECT_EQ(builtIn, c.builtIn) << c.what;
    EXPECT_EQ(Std::GetStdNumDispDescr(names, c.kind).ToUTF8(), c.expected) << c.what;
  }
  // An empty list gives the built-in name without reading the standard.
  bool builtIn = false;
  EXPECT_EQ(Std::GetStdNumDispDescr({}, Std::LengthNumDisp, builtIn).ToUTF8(), "NUM,DIMM        ");
  EXPECT_TRUE(builtIn);
}

TEST_F(Descriptions, TheDefaultToleranceIsTheStandardsPaddedWhenOffered) {
  const ZYNListValZYNUnicodeString names = Names({"TOL_NUM2        ", "TOL_ALP1        ", "TOL_1.0         "});
  // The numerical and alphanumerical kinds have keys of their own, and the other three kinds share
  // the general one. TOL_1.0 has 7 characters and is found only after padding to 16.
  Facet().SetTexts("General.DefaultNumericalToleranceFormat", {"TOL_1.0"});
  Facet().SetTexts("General.DefaultAlphanumericalToleranceFormat", {"TOL_XX"});
  Facet().SetTexts("General.DefaultToleranceFormat", {"TOL_ALP1"});
  struct Case {
    Std::TolerType kind;
    const char* expected;
  } cases[] = {{Std::NumericalToler, "TOL_1.0         "},
               {Std::AlphanumericalToler, "TOL_ALP1        "},  // not offered: built-in
               {Std::AllToler, "TOL_ALP1        "},
               {Std::BiAlphanumericalToler, "TOL_ALP1        "},
               {Std::MultipleToler, "TOL_ALP1        "}};
  for (const Case& c : cases) EXPECT_EQ(Std::GetStdTolerDescr(names, c.kind).ToUTF8(), c.expected) << c.kind;

  // Kinds without a built-in name give an empty name when the default is not offered.
  Facet().SetTexts("General.DefaultToleranceFormat", {"TOL_NONE"});
  // TOL_NONE is not in the list and this kind has no built-in name. The result is empty rather
  // than the first entry of the list, which is what the font services would give.
  EXPECT_EQ(Std::GetStdTolerDescr(names, Std::BiAlphanumericalToler).ToUTF8(), "");
  Facet().parameters.clear();
  EXPECT_EQ(Std::GetStdTolerDescr(names, Std::NumericalToler).ToUTF8(), "TOL_NUM2        ");
  EXPECT_EQ(Std::GetStdTolerDescr(names, Std::MultipleToler).ToUTF8(), "");
  // An empty list still gives the built-in name, here for the alphanumerical kind.
  EXPECT_EQ(Std::GetStdTolerDescr({}, Std::AlphanumericalToler).ToUTF8(), "TOL_ALP1        ");
}

// Description lists from an older annotation standard or the newer content.
class DescriptionLists : public StdServicesFixture {
 protected:
  // The member initializer has already created the annotation standard when this body runs, so the
  // view's standard can refer to it from the start of each test.
  DescriptionLists() { Facet().annotationStandard = annotation.get(); }
  sim::standard::AnnotationStandardFacet& Sections() {
    return *annotation->Get<sim::standard::AnnotationStandardFacet>();
  }
  Ref<Object> annotation = sim::standard::NewAnnotationStandard();
};

TEST_F(DescriptionLists, NumericalDisplaysOfTheRequestedKindComeFromTheSection) {
  // The number after the name is the kind: 1 is listed for lengths and 2 for angles. The 5 matches
  // neither and is left out even when all kinds are asked for. The last two rows, an unreadable
  // entry and a null one, are skipped without ending the list.
  Sections().sections["NUMERICAL_DISPLAY"].entries = {
      {"LEN1            ", 1}, {"ANG1            ", 2},        {"ODD             ", 5},
      {"LEN2            ", 1}, {"UNREADABLE      ", 1, false}, {"NULL            ", 1, true, true}};
  EXPECT_EQ(Texts(Std::GetStdNumDispDescrList(Std::AllNumDisp)),
            (std::vector<std::string>{"LEN1            ", "ANG1            ", "LEN2            "}));
  EXPECT_EQ(Texts(Std::GetStdNumDispDescrList(Std::LengthNumDisp)),
            (std::vector<std::string>{"LEN1            ", "LEN2            "}));
  EXPECT_EQ(Texts(Std::GetStdNumDispDescrList(Std::AngleNumDisp)), (std::vector<std::string>{"ANG1            "}));
  // A value outside the enumeration matches no entry and gives an empty list, not the full one.
  EXPECT_TRUE(Texts(Std::GetStdNumDispDescrList(static_cast<Std::NumDispType>(7))).empty());
  EXPECT_EQ(sim::standard::LiveEntries(), 0);  // every entry read was deleted

  // The standard's allowed formats restrict and order the list, padded.
  Facet().SetTexts("General.AllowedNumericalFormats", {"LEN2", "", "NONE", "LEN1", "LEN2            "});
  EXPECT_EQ(Texts(Std::GetStdNumDispDescrList(Std::AllNumDisp)),
            (std::vector<std::string>{"LEN2            ", "LEN1            ", "LEN2            "}));
  // None of them offered: all candidates.
  EXPECT_EQ(Texts(Std::GetStdNumDispDescrList(Std::AngleNumDisp)), (std::vector<std::string>{"ANG1            "}));
}

TEST_F(DescriptionLists, TolerancesOfValueZeroMatchEveryKind) {
  // Values 1 and 4 are listed as numerical, 5 and 7 as alphanumerical, and 8 under no kind, not
  // even when all are asked for. TXT is marked unreadable but appears under each kind, like the
  // entry with value 0. The numerical displays differ here: they drop such an entry.
  Sections().sections["TOLERANCE"].entries = {{"ANY", 0},  {"NUM1", 1}, {"NUM4", 4},      {"ALP5", 5},
                                              {"ALP7", 7}, {"ODD8", 8}, {"TXT", 3, false}};
  struct Case {
    Std::TolerType kind;
    std::vector<std::string> expected;
  } cases[] = {{Std::AllToler, {"ANY", "NUM1", "NUM4", "ALP5", "ALP7", "TXT"}},
               {Std::NumericalToler, {"ANY", "NUM1", "NUM4", "TXT"}},
               {Std::AlphanumericalToler, {"ANY", "ALP5", "ALP7", "TXT"}},
               {Std::BiAlphanumericalToler, {"ANY", "TXT"}},
               {Std::MultipleToler, {"ANY", "TXT"}}};
  for (const Case& c : cases) EXPECT_EQ(Texts(Std::GetStdTolerDescrList(c.kind)), c.expected) << c.kind;
  EXPECT_EQ(sim::standard::LiveEntries(), 0);
}

TEST_F(DescriptionLists, ASectionClaimingMoreEntriesThanItHoldsGivesWhatItHolds) {
  auto& section = Sections().sections["TOLERANCE"];
  section.entries = {{"A", 1}, {"B", 5}};
  // The section claims 6 entries but holds 2. A matches the kind, B with value 5 does not, and the
  // four missing ones add nothing.
  section.countOverride = 6;
  EXPECT_EQ(Texts(Std::GetStdTolerDescrList(Std::NumericalToler)), (std::vector<std::string>{"A"}));
  // The claimed count also limits the reading: with 0 the list is empty although two entries are
  // stored.
  section.countOverride = 0;
  EXPECT_TRUE(Texts(Std::GetStdTolerDescrList(Std::NumericalToler)).empty());
  EXPECT_EQ(sim::standard::LiveEntries(), 0);
}

TEST_F(DescriptionLists, AnEntryWhoseNameCannotBeReadIsLeftOut) {
  sim::standard::Entry lost{"LOST            ", 1};
  // The entry can be obtained and its kind matches; only the name is lost. It must be dropped
  // without leaving a blank row, and still be deleted.
  lost.failName = true;
  Sections().sections["NUMERICAL_DISPLAY"].entries = {{"LEN1            ", 1}, lost, {"LEN2            ", 1}};
  EXPECT_EQ(Texts(Std::GetStdNumDispDescrList(Std::LengthNumDisp)),
            (std::vector<std::string>{"LEN1            ", "LEN2            "}));
  EXPECT_EQ(sim::standard::LiveEntries(), 0);
}

TEST_F(DescriptionLists, TheNewerContentIsReadOnlyWithoutAnOlderSection) {
  auto* content = annotation->Add<sim::standard::StandardContentFacet>();
  content->AddNumericalDisplay("NEWLEN", 1);
  content->AddNumericalDisplay("", 2, true);
  content->AddNumericalDisplay("NEWANG", 2);
  content->AddTolerance("NEWTOL", 6);
  // Both sources are filled for the same section. The lists are not merged: the older section
  // alone answers while it is there.
  Sections().sections["NUMERICAL_DISPLAY"].entries = {{"OLDLEN", 1}};
  EXPECT_EQ(Texts(Std::GetStdNumDispDescrList(Std::AllNumDisp)), (std::vector<std::string>{"OLDLEN"}));

  // Once the older interface is gone, the same calls read the newer content. The numbers keep
  // their meaning there: 2 is an angle display, and a tolerance of 6 is listed as alphanumerical.
  annotation->Remove(IID_ZYNIAnnotationStandard);
  EXPECT_EQ(Texts(Std::GetStdNumDispDescrList(Std::AllNumDisp)), (std::vector<std::string>{"NEWLEN", "NEWANG"}));
  EXPECT_EQ(Texts(Std::GetStdNumDispDescrList(Std::AngleNumDisp)), (std::vector<std::string>{"NEWANG"}));
  EXPECT_EQ(Texts(Std::GetStdTolerDescrList(Std::AlphanumericalToler)), (std::vector<std::string>{"NEWTOL"}));
  EXPECT_TRUE(Texts(Std::GetStdTolerDescrList(Std::NumericalToler)).empty());
}

TEST_F(DescriptionLists, WithoutAnAnnotationStandardTheListsAreEmpty) {
  Facet().annotationStandard = nullptr;
  // The allowed formats only filter the candidates of the annotation standard. With no candidates,
  // an allowed name does not enter the list by itself.
  Facet().SetTexts("General.AllowedToleranceFormats", {"TOL_NUM2"});
  EXPECT_TRUE(Texts(Std::GetStdTolerDescrList(Std::AllToler)).empty());
  sim::frame::SetCurrentEditor(nullptr);
  EXPECT_TRUE(Texts(Std::GetStdNumDispDescrList(Std::AllNumDisp)).empty());
}

// ---- Tolerance values ----

using ToleranceValues = StdServicesFixture;

TEST_F(ToleranceValues, TheLastValueNamesTheDefaultWithinTheList) {
  struct Case {
    std::vector<std::string> values;
    std::vector<std::string> expected;
    // Counted from 1 within the returned list; 0 means that the default is not in it.
    int position;
  } cases[] = {
      {{"0.1", "0.2", "0.2"}, {"0.1", "0.2"}, 2},
      {{"0.1", "", "0.3", "0.1"}, {"0.1"}, 1},
      {{"0.1", "0.2", "0.5"}, {"0.1", "0.2"}, 0},
      {{"0.1"}, {}, 0},
      {{"", "0.1"}, {}, 0},
      {{"0.1", "0.2", ""}, {"0.1", "0.2"}, 0},
  };
  // The last value is the default and the ones before it form the list, which ends at the first
  // empty text. From 0.1, empty, 0.3, 0.1 the list is just 0.1, and the default 0.1 stands at
  // position 1. A single value is only a default, so its list is empty and the position 0.
  for (const Case& c : cases) {
    Facet().SetTexts("General.ToleranceValue.NumericalToleranceValues", c.values);
    // Neither 0 nor a valid position, so the check also shows that the service writes the position
    // when the default is not found.
    int position = -7;
    EXPECT_EQ(Texts(Std::GetStdToleranceList(Std::NumericalToler, position)), c.expected);
    EXPECT_EQ(position, c.position) << c.values.size();
  }
}

TEST_F(ToleranceValues, EachKindReadsItsKeyAndAllKindsConcatenate) {
  Facet().SetTexts("General.ToleranceValue.NumericalToleranceValues", {"0.1", "0.2", "0.2"});
  Facet().SetTexts("General.ToleranceValue.AlphanumericalToleranceValues", {"H7", "g6", "H7"});
  Facet().SetTexts("General.ToleranceValue.BiAlphanumericalToleranceValues", {"H7/g6", "H7/g6"});
  Facet().SetTexts("General.ToleranceValue.MultipleToleranceValues", {"M1", "M2", "M3", "M3"});
  struct Case {
    Std::TolerType kind;
    std::vector<std::string> expected;
    int position;
  } cases[] = {
      {Std::NumericalToler, {"0.1", "0.2"}, 2},
      {Std::AlphanumericalToler, {"H7", "g6"}, 1},
      {Std::BiAlphanumericalToler, {"H7/g6"}, 1},
      {Std::MultipleToler, {"M1", "M2", "M3"}, 3},
      // All kinds: the position left is the one within the last list.
      {Std::AllToler, {"0.1", "0.2", "H7", "g6", "H7/g6", "M1", "M2", "M3"}, 3},
  };
  // For all kinds the lists are joined in the order numerical, alphanumerical, double
  // alphanumerical, multiple. The position is not shifted to match: M3 is the eighth entry of the
  // joined list, but 3 is returned.
  for (const Case& c : cases) {
    int position = 0;
    EXPECT_EQ(Texts(Std::GetStdToleranceList(c.kind, position)), c.expected) << c.kind;
    EXPECT_EQ(position, c.position) << c.kind;
  }
}

TEST_F(ToleranceValues, UnusableKeysAndMissingStandardsGiveEmptyLists) {
  struct Case {
    const char* what;
    sim::standard::Parameter p;
  } cases[] = {
      {"reals", {4, 3, {}, {0.1, 0.2, 0.2}, false}},
      {"no value", {6, 0, {ZYNUnicodeString("0.1")}, {}, false}},
      {"negative count", {6, -3, {ZYNUnicodeString("0.1")}, {}, false}},
      {"absurd count", {6, INT_MAX, {ZYNUnicodeString("0.1"), ZYNUnicodeString("0.1")}, {}, false}},
  };
  // The type and count decide, not what is stored: with a count of 0 the text 0.1 is there but not
  // read. A negative count or INT_MAX gives an empty list as well, and in each case the position
  // is reset from 5 to 0.
  for (const Case& c : cases) {
    Facet().parameters["General.ToleranceValue.NumericalToleranceValues"] = c.p;
    int position = 5;
    EXPECT_TRUE(Texts(Std::GetStdToleranceList(Std::NumericalToler, position)).empty()) << c.what;
    EXPECT_EQ(position, 0) << c.what;
  }
  // Fewer texts than counted: the missing ones read as empty and end the list.
  Facet().parameters["General.ToleranceValue.NumericalToleranceValues"] = {
      6, 4, {ZYNUnicodeString("0.1"), ZYNUnicodeString("0.2")}, {}, false};
  int position = 5;
  // The count of 4 makes the values 0.1, 0.2, empty, empty. The list ends at the third, and the
  // default, read as empty, is not in it.
  EXPECT_EQ(Texts(Std::GetStdToleranceList(Std::NumericalToler, position)), (std::vector<std::string>{"0.1", "0.2"}));
  EXPECT_EQ(position, 0);

  ClearWorkingView();
  // These texts would give one entry and position 1 if they were read, so the empty result is due
  // to the missing view.
  Facet().SetTexts("General.ToleranceValue.NumericalToleranceValues", {"0.1", "0.1"});
  position = 5;
  EXPECT_TRUE(Texts(Std::GetStdToleranceList(Std::NumericalToler, position)).empty());
  EXPECT_EQ(position, 0);
}

// ---- Fixed-size frames ----

class FixedFrames : public StdServicesFixture {
 protected:
  // The facet belongs to the view's standard, which is where the service looks for frames. The
  // plain pointer is kept so that tests can add frames and make single reads fail.
  FixedFrames() { data = standard->Add<sim::standard::AnnDataFromStdFacet>(); }
  void AddFrame(const std::string& name, int type, double a, double b, double c, double d) {
    sim::standard::Frame f;
    f.name = name;
    f.type = type;
    f.lengths[0] = a;
    f.lengths[1] = b;
    f.lengths[2] = c;
    f.lengths[3] = d;
    data->frames.push_back(f);
  }
  // The three lists run in parallel, with one entry per listed frame, and are filled anew by each
  // call.
  HRESULT List() { return Std::GetStdFixedFrameList(names, types, sizeTexts); }
  sim::standard::AnnDataFromStdFacet* data = nullptr;
  // The lists start with leftover content, so a service that appended without emptying them first
  // would be noticed.
  ZYNListValZYNUnicodeString names = Names({"stale"});
  ZYNRawCollint types = {99};
  ZYNListValZYNUnicodeString sizeTexts = Names({"stale"});
};

TEST_F(FixedFrames, SizeTextsNameOnlyTheLengthsThatTellFramesOfATypeApart) {
  AddFrame("Circle small", 52, 5, 7.5, 1.25, 3);
  AddFrame("Circle large", 52, 5, 10, 1.25, 3);
  AddFrame("Square", 53, 4, 4, 4, 4);
  ASSERT_EQ(List(), S_OK);
  // The types returned are the stored ones less 50: 52 becomes 2 and 53 becomes 3. The two circles
  // differ only in the second length, so just 7.5 and 10 are written, each followed by a blank.
  // The square has no other frame of its type to be told apart from and gets an empty text.
  EXPECT_EQ(Texts(names), (std::vector<std::string>{"Circle small", "Circle large", "Square"}));
  EXPECT_EQ(types.Items(), (std::vector<int>{2, 2, 3}));
  EXPECT_EQ(Texts(sizeTexts), (std::vector<std::string>{"7.5 ", "10 ", ""}));
  EXPECT_EQ(zyntest::Assertions().size(), 0u);
}

TEST_F(FixedFrames, TheThirdLengthIsDoubledAndSizesShowInTheUsersUnit) {
  // The first and third lengths vary within the type, so both are shown for all three frames, even
  // where two of them agree, as the first lengths of A and C do. The third is written doubled:
  // 1.25 becomes 2.5.
  AddFrame("A", 60, 25.4, 1, 1.25, 1);
  AddFrame("B", 60, 50.8, 1, 2.5, 1);
  AddFrame("C", 60, 25.4, 1, 2.5, 1);
  ASSERT_EQ(List(), S_OK);
  EXPECT_EQ(Texts(sizeTexts), (std::vector<std::string>{"25.4 2.5 ", "50.8 5 ", "25.4 5 "}));
  // Doubling and conversion come before rounding. The third length of B is 5 mm, or 0.19685 in,
  // and shows as 0.197; rounding 2.5 mm to 0.098 first and then doubling would give 0.196.
  sim::standard::SetLengthUnit(ZYNDfuInch);
  ASSERT_EQ(List(), S_OK);
  // 2.5 mm is 0.0984 in, rounded to three digits.
  EXPECT_EQ(Texts(sizeTexts), (std::vector<std::string>{"1 0.098 ", "2 0.197 ", "1 0.197 "}));
}

TEST_F(FixedFrames, SizesRoundToTheNearestThousandthWhateverTheirSign) {
  // Differing first lengths so that each shows.
  struct Case {
    double length;
    const char* text;
  } cases[] = {
      {2.3004, "2.3 "},      {2.3006, "2.301 "}, {-2.3004, "-2.3 "}, {-2.3006, "-2.301 "},
      {-2.3, "-2.3 "},       {-0.0004, "0 "},    {0, "0 "},          {7.4999999, "7.5 "},
      {-7.4999999, "-7.5 "}, {1e12, "1e+12 "},   {-3e15, "-3e+15 "},
  };
  // Halfway cases are not among the rows, but both sides of one are: 2.3004 goes down and 2.3006
  // up, and negative lengths mirror this. A value that rounds to zero loses its sign, so -0.0004
  // shows as 0. Very large lengths are written with an exponent.
  for (const Case& c : cases) {
    data->frames.clear();
    AddFrame("Probe", 55, c.length, 1, 1, 1);
    // The second frame has the same type and a first length found in no row, which makes the
    // probe's first length appear in its text. The other lengths are equal and stay out.
    AddFrame("Other", 55, 12345, 1, 1, 1);
    ASSERT_EQ(List(), S_OK) << c.length;
    // The text is read at index 1, the first place in these lists, so the size is checked first.
    ASSERT_EQ(sizeTexts.Size(), 2);
    EXPECT_EQ(sizeTexts[1].ToUTF8(), c.text) << c.length;
  }
}

TEST_F(FixedFrames, FramesThatAreNotFixedSizeOrFailAreLeftOutOrReported) {
  // Type 50 is left out, while 72 is listed with type 0, so a frame beyond the fixed sizes still
  // takes a row in the three lists. The highest one with a number here is 71, which gives 21.
  AddFrame("Not fixed", 50, 1, 1, 1, 1);
  AddFrame("Lost type", 52, 1, 1, 1, 1);
  data->frames.back().failType = true;
  AddFrame("One", 52, 1, 2, 1, 1);
  AddFrame("No description", 52, 1, 3, 1, 1);
  // The frame keeps its row but its type becomes 0. It then no longer counts as a second frame of
  // type 52, so One has nothing to be told apart from and its text stays empty although the second
  // lengths, 2 and 3, differ.
  data->frames.back().failDescription = true;
  AddFrame("Beyond", 72, 1, 1, 1, 1);
  AddFrame("Last fixed", 71, 1, 1, 1, 1);
  ASSERT_EQ(List(), S_OK);
  EXPECT_EQ(Texts(names), (std::vector<std::string>{"One", "No description", "Beyond", "Last fixed"}));
  EXPECT_EQ(types.Items(), (std::vector<int>{2, 0, 0, 21}));
  EXPECT_EQ(Texts(sizeTexts), (std::vector<std::string>{"", "", "", ""}));
  // The lost type once, then each frame without a known type in the three
  // steps that read types.
  EXPECT_EQ(zyntest::FalseAssertions(), 1 + 2 * 3);
}

TEST_F(FixedFrames, ADescribedTypeOutsideTheFixedSizesLeavesTypeZero) {
  // The frame is listed as type 52 but its description gives another type.
  struct Case {
    int described;
    int type;
    int assertions;  // the description step, then the difference and text steps
  } cases[] = {{53, 3, 0}, {71, 21, 0}, {50, 0, 3}, {20, 0, 3}, {-5, 0, 3}, {72, 0, 3}};
  // The type in the result comes from the description, not from the type the frame is listed
  // under: 53 gives 3 and 71 gives 21. The values 50, 20, -5 and 72 give 0 and one false assertion
  // in each of three steps. In no row does Odd share a type with Plain, so its size text is empty.
  for (const Case& c : cases) {
    data->frames.clear();
    AddFrame("Odd", 52, 1, 2, 1, 1);
    data->frames.back().describedType = c.described;
    AddFrame("Plain", 52, 1, 3, 1, 1);
    // The assertions of the previous row would otherwise be counted again.
    sim::Journal::Clear();
    ASSERT_EQ(List(), S_OK) << c.described;
    EXPECT_EQ(types.Items(), (std::vector<int>{c.type, 2})) << c.described;
    EXPECT_EQ(Texts(sizeTexts)[0], "") << c.described;
    EXPECT_EQ(zyntest::FalseAssertions(), c.assertions) << c.described;
  }
}

TEST_F(FixedFrames, WithoutFramesTheListsAreEmpty) {
  ASSERT_EQ(List(), S_OK);  // the standard has no frames
  // The lists held leftover values before the first call, so a sum of 0 shows that they are
  // emptied even when there is nothing to list.
  EXPECT_EQ(names.Size() + types.Size() + sizeTexts.Size(), 0);

  AddFrame("Not fixed", 12, 1, 1, 1, 1);
  ASSERT_EQ(List(), S_OK);
  EXPECT_EQ(names.Size() + types.Size() + sizeTexts.Size(), 0);

  // Failing to read the names is an error, reported once, and is kept apart from having no frames,
  // which succeeds.
  data->failNames = true;
  EXPECT_EQ(List(), E_UNEXPECTED);
  EXPECT_EQ(zyntest::FalseAssertions(), 1);

  standard->Remove(IID_ZYNIDftAnnDataFromStd);
  // The earlier calls have emptied the list, so it is filled again to show that this path clears
  // it too. A standard without frame data is not an error and gives S_OK.
  names = Names({"stale"});
  EXPECT_EQ(List(), S_OK);
  EXPECT_EQ(names.Size(), 0);
  // A missing working view also gives S_OK here, whereas the getters for the standard and the
  // style manager return E_FAIL for it.
  ClearWorkingView();
  EXPECT_EQ(List(), S_OK);
}

}  // namespace

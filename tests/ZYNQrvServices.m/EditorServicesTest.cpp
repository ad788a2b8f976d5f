// Dimension symbols by name, and the dimensions, systems and view texts of a
// selection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditorToolboxFixture.h"
#include "SimDimensions.h"
#include "SimStandard.h"
#include "SimViewGeometry.h"
#include "SimViewText.h"
#include "ZYNDrwEditorServices.h"
#include "ZYNEnv.h"
#include "ZYNIAnnDimLine.h"
#include "ZYNIAnnDimension.h"
#include "ZYNIDbsViewTextAccess.h"
#include "ZYNIDrwViewEditProperties.h"
#include "ZYNQrlSymbol.h"
#include "ZynTest.h"

namespace {

using sim::Object;
namespace dim = sim::drafting;
namespace sd = sim::dims;

// The expected codes are spelled out as plain numbers, 0 to 14 without a gap, so a renumbered or
// reordered table fails here even if names and codes still agree with each other.
TEST(DimSymbol, NamesAreComparedWholeAndCaseSensitively) {
  const std::pair<const char*, int> rows[] = {{"NoSymbol", 0},
                                              {"OpenArrow", 1},
                                              {"OutlinedArrow", 2},
                                              {"FilledArrow", 3},
                                              {"TransparentArrow", 4},
                                              {"Slash", 5},
                                              {"OutlinedCircle", 6},
                                              {"FilledCircle", 7},
                                              {"TransparentCircle", 8},
                                              {"CrossedCircle", 9},
                                              {"OutlinedTriangle", 10},
                                              {"FilledTriangle", 11},
                                              {"Plus", 12},
                                              {"Cross", 13},
                                              {"DoubleFilledArrow", 14}};
  for (const auto& [name, code] : rows) EXPECT_EQ(ZYNQrlSymbol::GetDimSymbolFromName(name), code) << name;
  // The assertion count is cumulative within the test. Checking it at 0 here means that the six
  // reports expected further down come from the unknown names alone.
  EXPECT_EQ(zyntest::FalseAssertions(), 0);
  // Near misses for different kinds of sloppy matching: wrong case, a trailing space, and cut
  // names. "Cros" is a prefix of "Cross", while "Crossed" begins with "Cross" and is itself a
  // prefix of "CrossedCircle", so prefix matching in either direction would answer 13 or 9 instead
  // of -1.
  for (const char* unknown : {"", "cross", "CROSS", "Cros", "OpenArrow ", "Crossed"})
    EXPECT_EQ(ZYNQrlSymbol::GetDimSymbolFromName(unknown), -1) << unknown;
  EXPECT_EQ(zyntest::FalseAssertions(), 6);
}

// What the annotation side answers for a dimension: a line object with a count.
class AnnDimLineFacet : public ZYNIAnnDimLine {
 public:
  // Hands back whatever the test last stored in count, so one line object can serve several counts
  // in turn.
  int GetCount() override { return count; }
  int count = 0;
};
class AnnDimensionFacet : public ZYNIAnnDimension {
 public:
  // With no line set the out pointer is null and the answer E_FAIL, which gives the tests a
  // dimension that has an annotation side but no line object.
  HRESULT GetDimensionLine(ZYNBaseUnknown*& out) override {
    out = line.get();
    // The caller gets a reference of its own. Without this AddRef, its release would use up the
    // reference that line still counts on.
    if (out) out->AddRef();
    return out ? S_OK : E_FAIL;
  }
  sim::Ref<ZYNBaseUnknown> line;
};

// Builds a selection entry the way a pick would give it: a path whose children run from the
// outermost object to the picked one, for example drawing, sheet, view, system. The order of the
// arguments is the order on the path.
ZYNBaseUnknown_var Picked(std::initializer_list<ZYNBaseUnknown*> chain) {
  auto* path = new ZYNPathElement();
  for (ZYNBaseUnknown* o : chain) path->AddChildElement(o);
  ZYNBaseUnknown_var handle(static_cast<ZYNBaseUnknown*>(path));
  // Drops the reference from new, leaving the handle as the only owner. It has to come after the
  // handle is made, or the path would be gone before anyone held it.
  path->Release();
  return handle;
}

// Sheet view with a system of three dimensions and a system of one more.
class Selection : public ::testing::Test {
 protected:
  Selection() : drawing(dim::NewDrawing()) {
    sheet = dim::AddSheet(*drawing, "Sheet.1");
    view = dim::AddView(*sheet, "Front");
    for (const char* n : {"d1", "d2", "d3", "d4"}) dims.push_back(sd::NewDimension(n, 1, view, {}));
    // The split of three and one lets a result show which system it came from: d1 to d3 can only
    // stem from S1, d4 only from S2.
    system = sd::NewSystem("S1", ZYNDrwDimSystemType(0), {dims[0], dims[1], dims[2]}, view);
    other = sd::NewSystem("S2", ZYNDrwDimSystemType(0), {dims[3]}, view);
  }
  sim::Ref<Object> drawing;
  // Sheet and view are plain pointers on which the fixture holds no reference, unlike the drawing,
  // the dimensions and the two systems.
  Object* sheet;
  Object* view;
  std::vector<sim::Ref<Object>> dims;
  sim::Ref<Object> system, other;
};

// Turns a result list into names that can be compared in one go. An entry with no simulated object
// behind it reads "path", and so does a null entry, so "path" alone does not prove that a path is
// there.
std::vector<std::string> Names(const ZYNListValZYNBaseUnknown_var& list) {
  std::vector<std::string> out;
  for (const ZYNBaseUnknown_var& v : list) {
    auto* o = dynamic_cast<Object*>(v.get() ? v->GetImpl() : nullptr);
    out.push_back(o ? o->name : "path");
  }
  return out;
}

TEST_F(Selection, ExtractionKeepsPathsOrExpandsSystems) {
  ZYNListValZYNBaseUnknown_var selection;
  // Four entries, one per case: a path ending at a system, a null, a path that goes on from a
  // system to one of its dimensions, and a path ending at a view. Only the first and third should
  // leave anything in the result.
  selection.Append(Picked({drawing, sheet, view, system}));
  selection.Append(nullptr);
  selection.Append(Picked({drawing, sheet, view, other, dims[3]}));
  selection.Append(Picked({drawing, sheet, view}));
  ZYNListValZYNBaseUnknown_var out;
  out.Append(ZYNBaseUnknown_var(static_cast<ZYNBaseUnknown*>(view)));  // stale
  ZYNDrwEditorServices::ExtractFromSelection(out, &selection);
  // Two entries mean that the stale view was cleared first and that the null and the bare view
  // path were dropped.
  ASSERT_EQ(out.Size(), 2);
  EXPECT_EQ(out[1].get(), selection[1].get());
  // These lists count from 1, and the null entry keeps slot 2, so the path down to d4 is
  // selection[3] but out[2]. The first variant hands back the very path objects, hence the
  // comparison by pointer.
  EXPECT_EQ(out[2].get(), selection[3].get());
  ZYNDrwEditorServices::ExtractFromSelection2(out, &selection);
  // The second variant yields dimensions instead of paths: S1 expands to d1, d2 and d3 in order,
  // and the third entry adds d4 once, although both S2 and d4 lie on that path.
  EXPECT_EQ(Names(out), (std::vector<std::string>{"d1", "d2", "d3", "d4"}));
  // The list still holds four dimensions at this point, so size 0 shows that a null selection
  // clears the result too.
  ZYNDrwEditorServices::ExtractFromSelection(out, nullptr);
  EXPECT_EQ(out.Size(), 0);
  ZYNDrwEditorServices::ExtractFromSelection2(out, nullptr);
  EXPECT_EQ(out.Size(), 0);
  // A system whose list fails adds nothing.
  system->Get<sd::DimSystemFacet>()->listAnswer = E_FAIL;
  ZYNDrwEditorServices::ExtractFromSelection2(out, &selection);
  // Only S1 was made to fail. That d4 still arrives shows that one failing system does not end the
  // walk over the rest of the selection.
  EXPECT_EQ(Names(out), (std::vector<std::string>{"d4"}));
}

TEST_F(Selection, SystemOnlyWhenNoDimensionIsOnThePath) {
  // Differs from the path two lines down only by the dimension at its end, and that alone turns
  // the answer from the system to null.
  EXPECT_FALSE(ZYNDrwEditorServices::IsASystem(Picked({drawing, sheet, view, system, dims[0]})));
  ZYNBaseUnknown_var found = ZYNDrwEditorServices::IsASystem(Picked({drawing, sheet, view, system}));
  ASSERT_TRUE(found);
  EXPECT_EQ(found->IsEqual(system), 1);
  // The system handed over bare, without a path around it, is not recognised; the call looks for
  // systems on a path only.
  EXPECT_FALSE(ZYNDrwEditorServices::IsASystem(ZYNBaseUnknown_var(static_cast<ZYNBaseUnknown*>(system.get()))));
  EXPECT_FALSE(ZYNDrwEditorServices::IsASystem(nullptr));
}

TEST_F(Selection, LeaderAvailableWhenTheLineObjectCountsSomething) {
  ZYNBaseUnknown_var picked = Picked({drawing, sheet, view, dims[3]});
  EXPECT_EQ(ZYNDrwEditorServices::IsDimensionLeaderAvailable(picked), 0);  // no annotation side
  // The annotation side is added in stages, first the facet without a line and then the line, so
  // each missing link gets its own check before the count matters.
  AnnDimensionFacet* ann = dims[3]->Add<AnnDimensionFacet>();
  EXPECT_EQ(ZYNDrwEditorServices::IsDimensionLeaderAvailable(picked), 0);  // no line object
  sim::Ref<Object> line = Object::Make("AnnDimLine");
  AnnDimLineFacet* count = line->Add<AnnDimLineFacet>();
  ann->line = line.get();
  for (int n : {-1, 0, 1, 3}) {
    count->count = n;
    // The answer is a flag and not the count: -1 and 0 give 0, while 1 and 3 both give 1.
    EXPECT_EQ(ZYNDrwEditorServices::IsDimensionLeaderAvailable(picked), n > 0 ? 1 : 0) << n;
  }
  EXPECT_EQ(ZYNDrwEditorServices::IsDimensionLeaderAvailable(nullptr), 0);
  // One report for the whole test: the null handle is reported, whereas a dimension lacking its
  // annotation side or line object is an ordinary "no" and adds none.
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
}

// Uses the editor fixture rather than Selection because the active view is found through the
// current editor, whose UI-active object is the drawing.
class CumulReference : public EditorToolboxTest {};

TEST_F(CumulReference, ReadFromTheStandardOfTheActiveView) {
  // Starts at a value that no step expects, so the -1 below proves that a failing call writes the
  // out argument.
  int line = 7;
  EXPECT_EQ(ZYNDrwEditorServices::GetCumulReferenceLine(line), E_FAIL);  // no active view
  EXPECT_EQ(line, -1);
  GiveDraftingContext()->view = view;
  line = 7;
  EXPECT_EQ(ZYNDrwEditorServices::GetCumulReferenceLine(line), E_FAIL);  // no standard
  EXPECT_EQ(line, -1);
  sim::Ref<Object> standard = sim::standard::NewStandard();
  sim::standard::SetStandard(*view, standard.get());
  EXPECT_EQ(ZYNDrwEditorServices::GetCumulReferenceLine(line), E_FAIL);  // key not there
  EXPECT_EQ(line, -1);
  // Each earlier step supplied one more link: a context with a view, a standard on that view, and
  // now the key. Only with all three does the call succeed.
  sim::standard::StandardOf(*standard).integers["Dimension.CUMLTxtReference"] = 2;
  EXPECT_EQ(ZYNDrwEditorServices::GetCumulReferenceLine(line), S_OK);
  EXPECT_EQ(line, 2);
}

// The edit properties another library gives a view.
class EditProperties : public ZYNIDrwViewEditProperties {
 public:
  unsigned char IsValid() override { return 1; }
  unsigned char WithAngleScaleRatioFrame() override { return 1; }
  HRESULT GetAngle(double&) override { return E_NOTIMPL; }
  HRESULT SetAngle(const double&) override { return E_NOTIMPL; }
  HRESULT GetScale(double&) override { return E_NOTIMPL; }
  HRESULT SetScale(const double&) override { return E_NOTIMPL; }
  HRESULT GetRatio(double&) override { return E_NOTIMPL; }
  HRESULT SetRatio(const double&) override { return E_NOTIMPL; }
  unsigned char WithAttributesFrame() override { return 0; }
  HRESULT IsFrameVisible(unsigned char&, unsigned char&) override { return E_NOTIMPL; }
  HRESULT SetFrameVisibility(unsigned char) override { return E_NOTIMPL; }
  HRESULT IsLocked(unsigned char&, unsigned char&) override { return E_NOTIMPL; }
  HRESULT SetLock(unsigned char) override { return E_NOTIMPL; }
  HRESULT GetViewName(ZYNUnicodeString&, ZYNUnicodeString&, ZYNUnicodeString&, unsigned char&) override {
    return E_NOTIMPL;
  }
  HRESULT SetViewName(const ZYNUnicodeString&, const ZYNUnicodeString&, const ZYNUnicodeString&) override {
    return E_NOTIMPL;
  }
  HRESULT IsClippingActivated(unsigned char&) override { return E_NOTIMPL; }
  HRESULT SetClipping(unsigned char) override { return E_NOTIMPL; }
  HRESULT GetLayoutableInfo(int&) override { return E_NOTIMPL; }
  HRESULT SetLayoutableInfo(int) override { return E_NOTIMPL; }
};

TEST_F(Selection, ViewQueriesRefuseWhatIsNoPath) {
  ZYNBaseUnknown_var out;
  EXPECT_EQ(ZYNDrwEditorServices::IsViewTextSelected(nullptr, out), E_UNEXPECTED);
  EXPECT_EQ(ZYNDrwEditorServices::IsViewWithViewTextSelected(nullptr, out), E_UNEXPECTED);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 2);
  ZYNBaseUnknown_var notAPath(static_cast<ZYNBaseUnknown*>(view));
  EXPECT_EQ(ZYNDrwEditorServices::IsViewTextSelected(notAPath, out), E_UNEXPECTED);
  EXPECT_EQ(ZYNDrwEditorServices::IsViewWithViewTextSelected(notAPath, out), E_UNEXPECTED);
  // Refusals differ by cause though the code is the same: a null handle gives a null-handler
  // report, and an object that is no path gives a pointer report, one per call in both cases.
  EXPECT_EQ(zyntest::PointerAssertions(), 2);
  // A picked dimension is neither a view text nor a view.
  EXPECT_EQ(ZYNDrwEditorServices::IsViewTextSelected(Picked({drawing, sheet, view, dims[0]}), out), S_FALSE);
  EXPECT_EQ(ZYNDrwEditorServices::IsViewWithViewTextSelected(Picked({drawing, sheet, view, dims[0]}), out), S_FALSE);
  // A view without edit properties is not offered.
  EXPECT_EQ(ZYNDrwEditorServices::IsViewWithViewTextSelected(Picked({drawing, sheet, view}), out), S_FALSE);
  // No refusal above, whether E_UNEXPECTED or S_FALSE, has put anything into out.
  EXPECT_FALSE(out);
}

TEST_F(Selection, ViewTextResolvesToTheViewItNamesUnlessTheVariableIsSet) {
  Object* holder = dim::AddView(*sheet, "Holder");
  // Both views get edit properties, so either could be the answer and the result tells which route
  // was taken.
  holder->Add<EditProperties>();
  EditProperties* named = view->Add<EditProperties>();
  sim::drafting::AllowViewText(*view, true);
  ZYNIDbsViewTextAccess_var access(static_cast<ZYNBaseUnknown*>(view));
  ASSERT_TRUE(access);
  ZYNBaseUnknown_var textHandle;
  ASSERT_EQ(access->GetViewText(textHandle), S_OK);
  auto* text = dynamic_cast<Object*>(textHandle->GetImpl());
  ASSERT_NE(text, nullptr);
  text->Remove(IID_ZYNIDrwEltInView);  // held by another view than the one it names
  text->Add<sd::EltInViewFacet>()->view = holder;
  // The view itself, picked, hands out its view text.
  ZYNBaseUnknown_var viewText;
  EXPECT_EQ(ZYNDrwEditorServices::IsViewWithViewTextSelected(Picked({drawing, sheet, view}), viewText), S_OK);
  EXPECT_EQ(viewText.get(), textHandle.get());
  ZYNBaseUnknown_var picked = Picked({drawing, sheet, view, text});
  // Clears any value inherited from the shell, so the first query runs on the default route.
  ZYNPutEnv("ZYN_Vexa_EltInView", nullptr);
  ZYNBaseUnknown_var out;
  ASSERT_EQ(ZYNDrwEditorServices::IsViewTextSelected(picked, out), S_OK);
  // The answer is the edit-properties interface of the view, not the view object, so the pointer
  // is compared with the facet.
  EXPECT_EQ(out.get(), static_cast<ZYNBaseUnknown*>(named));
  ZYNPutEnv("ZYN_Vexa_EltInView", "1");
  ASSERT_EQ(ZYNDrwEditorServices::IsViewTextSelected(picked, out), S_OK);
  // With the variable set, the same path leads to the view that holds the text. The answer changes
  // within one process, so the variable is looked up again after the first call.
  EXPECT_EQ(out.get(), static_cast<ZYNBaseUnknown*>(holder->Get<EditProperties>()));
  // The environment belongs to the whole process; left set, the variable would also steer the
  // sub-string check below and later tests.
  ZYNPutEnv("ZYN_Vexa_EltInView", nullptr);
  // A sub-string selection is not the view text.
  if (auto* sub = text->Get<sim::drafting::SubStringFacet>()) {
    sub->subStrings = true;
    EXPECT_EQ(ZYNDrwEditorServices::IsViewTextSelected(picked, out), S_FALSE);
  }
}

}  // namespace

// The 3D grid of 2D-layout views and its working supports (ZYNQrlViewTools):
// default options from the settings, label sides and label position
// reference, the default size, and the supports of the view's part that a
// chooser offers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "SimDrafting.h"
#include "SimDraftingAvailability.h"
#include "SimJournal.h"
#include "SimKnowledge.h"
#include "SimSettings.h"
#include "SimSketcher.h"
#include "SimStandard.h"
#include "SimViewGeometry.h"
#include "SimViewText.h"
#include "SimWorkingSupports.h"
#include "ZYNIDbsContextSpecific.h"
#include "ZYNQrlViewTools.h"
#include "ZynTest.h"

namespace {

using sim::Object;
using sim::Ref;
using sim::drafting::BansenOwnerFacet;
using sim::drafting::BansenPropertiesFacet;
using Tools = ZYNQrlViewTools;
namespace sk = sim::sketcher;

// Lets the tests pass a plain object pointer to tools that take a ZYNBaseUnknown_var. A temporary
// Handle lives until the end of the full expression, which covers the call it is passed to.
ZYNBaseUnknown_var Handle(ZYNBaseUnknown* o) { return ZYNBaseUnknown_var(o); }

std::vector<std::string> Names(const ZYNListValZYNUnicodeString& names) {
  std::vector<std::string> out;
  for (const ZYNUnicodeString& n : names) out.push_back(n.ToUTF8());
  return out;
}
std::vector<std::string> Texts(const ZYNListValZYNString& texts) { return {texts.begin(), texts.end()}; }
// Reduces the list to raw pointers so that whole results can be compared by identity and in order.
// Null entries are kept as nullptr; the grids list relies on this, since it has a null for each
// standalone support.
std::vector<ZYNBaseUnknown*> Objects(const ZYNListValZYNBaseUnknown_var& list) {
  std::vector<ZYNBaseUnknown*> out;
  for (const ZYNBaseUnknown_var& o : list) out.push_back(o.get());
  return out;
}

// A drawing with a 2D-layout view whose grid owner lies on the XY plane, and
// the part whose working supports the view may use.
class ViewTools : public ::testing::Test {
 protected:
  // The sheet has to be set before LayoutView runs, because LayoutView adds its view to that
  // sheet.
  ViewTools() : drawing(sim::drafting::NewDrawing("Layout1", "Layout2DL")), part(sk::NewPart("Part1")) {
    sheet = sim::drafting::AddSheet(*drawing, "Sheet.1", false, "Sheet2DL");
    view = LayoutView("View.1", sk::PlaneXY());
  }
  // Builds a view with three facets: the owner that gives the grid's plane, the grid properties,
  // and the mark of a 2D-layout view. Tests that need a view lacking one of these use AddView
  // directly or remove the facet afterwards.
  Object* LayoutView(const std::string& name, const ZYNMathPlane& plane) {
    Object* v = sim::drafting::AddView(*sheet, name, ZYNDrwViewFront, "View2DL");
    v->Add<BansenOwnerFacet>()->plane = plane;
    v->Add<BansenPropertiesFacet>();
    v->Add<sim::drafting::Layout2DViewFacet>();
    return v;
  }
  // Dereferences without a check, so the object must already have a BansenPropertiesFacet. The
  // reference is to the live facet: what a test sets through it is what the tools read.
  static BansenPropertiesFacet& Grid(Object& owner) { return *owner.Get<BansenPropertiesFacet>(); }
  // The path from the part to the view, as a new object.
  Ref<ZYNPathElement> PathTo(Object* v) {
    // The part is the root and the view its child. Both are needed for the supports: a path that
    // holds only the view is refused with E_UNEXPECTED.
    Ref<ZYNPathElement> path = Ref<ZYNPathElement>::Adopt(new ZYNPathElement(part.get()));
    path->AddChildElement(v);
    return path;
  }
  Ref<Object> drawing;
  Ref<Object> part;
  // Raw pointers that hold no reference. They are used only while the fixture's drawing exists.
  Object* sheet;
  Object* view;
};

// ------------------------------------------------------------- options

class GridOptions : public ViewTools {
 protected:
  // The base fixture is built first, so the view exists when the standard is attached to it. The
  // standard is named ISO, which decides the font when the settings give an empty font name.
  GridOptions() : standard(sim::standard::NewStandard()) {
    sim::standard::SetStandard(*view, standard.get());
    standard->Add<sim::drafting::DftStandardFacet>()->name = L"ISO";
    const char* repo = "ZYN2DLToolsOptions";
    // Only the first entry spells out std::pair; the braced ones after it take their type from it,
    // so the list would not compile without it. Top and bottom have different values, and so do
    // left and right, so reading one side for its opposite shows up in the results.
    for (auto [key, value] : {std::pair{"3DGridDisplay", 1},
                              {"3DGridLabelTop", 0},
                              {"3DGridLabelBottom", 1},
                              {"3DGridLabelLeft", 1},
                              {"3DGridLabelRight", 0},
                              {"3DGridLabelPosReference", 2},
                              {"3DGridAutoGridSize", 1}})
      sim::settings::SetInt(repo, key, value);
    sim::settings::SetDouble(repo, "3DGridOverrun", 2.5);
    sim::settings::SetDouble(repo, "3DGridFontSize", 5.0);
    sim::settings::SetText(repo, "3DGridFontName", "SSS2");
  }
  struct Values {
    // The value -9 is stored in none of the settings here, so a field that still holds it after a
    // read was not written. The font name uses "preset" in the same way.
    int display = -9, top = -9, bottom = -9, left = -9, right = -9, reference = -9, autoSize = -9;
    double fontSize = -9, overrun = -9;
    ZYNUnicodeString fontName = "preset";
  };
  // Passes the fields in the order the tool expects. The seven integers, and likewise the two
  // doubles, have the same type, so swapping two of them would still compile and only the value
  // checks would notice. The font size comes before the overrun.
  HRESULT Read(Values& v, ZYNBaseUnknown* owner) {
    return Tools::Get3DGridToolsOptionsValues(ZYNIDibBansenOwner_var(owner), v.display, v.top, v.bottom, v.left,
                                              v.right, v.reference, v.autoSize, v.fontSize, v.overrun, v.fontName);
  }
  Ref<Object> standard;
};

// Three behaviours in turn: all ten keys present, single keys missing, and the whole repository
// missing. Only the last makes the call fail, and then nothing is written to the caller's values.
TEST_F(GridOptions, ReadsTheTenKeysAndLeavesTheCallersValueForAMissingOne) {
  Values v;
  ASSERT_EQ(Read(v, view), S_OK);
  EXPECT_EQ((std::vector<int>{v.display, v.top, v.bottom, v.left, v.right, v.reference, v.autoSize}),
            (std::vector<int>{1, 0, 1, 1, 0, 2, 1}));
  EXPECT_EQ(v.overrun, 2.5);
  EXPECT_EQ(v.fontSize, 5.0);
  EXPECT_EQ(v.fontName.ToUTF8(), "SSS2");

  // The removed keys cover an integer in the middle, a double and the last integer of the argument
  // list. The right label, which follows the missing left one, is still read as 0, so a missing
  // key does not end the reading.
  for (const char* key : {"3DGridLabelLeft", "3DGridOverrun", "3DGridAutoGridSize"})
    sim::settings::Remove("ZYN2DLToolsOptions", key);
  Values kept;
  ASSERT_EQ(Read(kept, view), S_OK);
  EXPECT_EQ(kept.left, -9);
  EXPECT_EQ(kept.autoSize, -9);
  EXPECT_EQ(kept.overrun, -9);
  EXPECT_EQ(kept.right, 0);
  // A font name in the settings needs no owner.
  Values noOwner;
  EXPECT_EQ(Read(noOwner, nullptr), S_OK);
  EXPECT_TRUE(zyntest::Assertions().empty());

  // This has to come after the other reads, which need the repository to answer S_OK.
  sim::settings::SetMissing("ZYN2DLToolsOptions");
  Values none;
  EXPECT_EQ(Read(none, view), E_UNEXPECTED);
  EXPECT_EQ(none.display, -9);
  EXPECT_EQ(none.fontName.ToUTF8(), "preset");
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
}

// The installed default font decides first. If it is not monospaced its own name is taken, as
// SSS1.pfb gives SSS1. If it is monospaced, ANSI and ASME keep it, so monos.pfb gives MONOS, while
// the other standards in the table get NVISO1.
TEST_F(GridOptions, AnEmptyFontNameBecomesTheStandardsOrAMonospacedGridFont) {
  struct Case {
    const wchar_t* standardName;
    std::optional<std::string> defaultFont;  // none: no drafting fonts installed
    std::string expected;
  };
  const Case cases[] = {
      {L"ISO", "monos.pfb", "NVISO1"}, {L"JIS", "LiberationMono-Regular.ttf", "NVISO1"},  // compared in lower case
      {L"ANSI", "monos.pfb", "MONOS"}, {L"ASME", "monos.pfb", "MONOS"},
      {L"ISO", "SSS1.pfb", "SSS1"},    {L"ISO", std::nullopt, "SSS1"},  // the built-in font
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.defaultFont.value_or("no fonts"));
    // The journal is emptied for each case so that the assertion counts below belong to this case
    // alone. The settings survive it.
    sim::Journal::Clear();
    standard->Get<sim::drafting::DftStandardFacet>()->name = c.standardName;
    if (c.defaultFont) {
      // Each pair maps a font file to the name reported for that font, and the last argument picks
      // the default by its file name. That is why the cases give "monos.pfb" as the default but
      // expect "MONOS".
      sim::standard::InstallFonts({{"monos.pfb", "MONOS"},
                                   {"LiberationMono-Regular.ttf", "MONOS"},
                                   {"NVISO1.otf", "NVISO1"},
                                   {"SSS1.pfb", "SSS1"}},
                                  *c.defaultFont);
    } else {
      sim::standard::RemoveFontList();
    }
    sim::settings::SetText("ZYN2DLToolsOptions", "3DGridFontName", "");
    Values v;
    ASSERT_EQ(Read(v, view), S_OK);
    EXPECT_EQ(v.fontName.ToUTF8(), c.expected);
    EXPECT_TRUE(zyntest::Assertions().empty());
  }
}

// The standard is looked up only when the settings give no font name, and then each missing link
// on the way to it makes the read fail. The two counts tell the links apart: a facet that is not
// there is a null handler, a standard pointer that is null is a pointer assertion.
TEST_F(GridOptions, AnEmptyFontNameNeedsTheOwnersStandard) {
  sim::settings::SetText("ZYN2DLToolsOptions", "3DGridFontName", "");
  struct Case {
    const char* what;
    void (*setup)(Object& owner, Object& standard);
    int nullHandlers, pointers;
  };
  const Case cases[] = {
      {"an owner without a standard", [](Object& o, Object&) { o.Remove(IID_ZYNIDftElementWithStandard); }, 1, 0},
      {"an owner whose standard is gone",
       [](Object& o, Object&) { o.Get<sim::standard::ElementWithStandardFacet>()->standard = nullptr; }, 0, 1},
      {"a standard without a name", [](Object&, Object& s) { s.Remove(IID_ZYNIDftStandard); }, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sim::Journal::Clear();
    // Each case gets its own owner and its own standard because the setup damages them. The
    // fixture's view and standard stay whole for the read after the loop.
    Object* owner = LayoutView(c.what, sk::PlaneXY());
    Ref<Object> own = sim::standard::NewStandard();
    own->Add<sim::drafting::DftStandardFacet>()->name = L"ISO";
    sim::standard::SetStandard(*owner, own.get());
    c.setup(*owner, *own);
    Values v;
    EXPECT_EQ(Read(v, owner), E_UNEXPECTED);
    EXPECT_EQ(zyntest::NullHandlerAssertions(), c.nullHandlers);
    EXPECT_EQ(zyntest::PointerAssertions(), c.pointers);
  }
  // A standard without a name is neither ASME nor ANSI.
  sim::Journal::Clear();
  // The name is unset while the facet remains, so the standard is still found. With a monospaced
  // default it then gets NVISO1, as ISO does, rather than a failure.
  standard->Get<sim::drafting::DftStandardFacet>()->name.reset();
  sim::standard::InstallFonts({{"monos.pfb", "MONOS"}, {"NVISO1.otf", "NVISO1"}}, "monos.pfb");
  Values v;
  ASSERT_EQ(Read(v, view), S_OK);
  EXPECT_EQ(v.fontName.ToUTF8(), "NVISO1");
}

TEST_F(GridOptions, AFontSizeBelowTheSmallestBecomesTheStandardsSize) {
  // Without a current editor the standard services give the built-in 3.5.
  const struct {
    double option;
    double expected;
  } cases[] = {{0.1, 3.5}, {0.19999, 3.5}, {0.2, 0.2}, {-4, 3.5}, {NAN, 3.5}, {7, 7}};
  // The limit of 0.2 itself is accepted: 0.19999 becomes 3.5 but 0.2 stays. NaN must also become
  // 3.5, and since NaN compares false with every number, a plain "size < 0.2" in the tool would
  // let it through.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.option);
    sim::settings::SetDouble("ZYN2DLToolsOptions", "3DGridFontSize", c.option);
    Values v;
    ASSERT_EQ(Read(v, view), S_OK);
    EXPECT_EQ(v.fontSize, c.expected);
  }
  // With the key missing the caller's own value is kept, but it still goes through the lower
  // limit. The 0 set here is below 0.2 and so becomes 3.5.
  sim::settings::Remove("ZYN2DLToolsOptions", "3DGridFontSize");
  Values v;
  v.fontSize = 0;
  ASSERT_EQ(Read(v, view), S_OK);
  EXPECT_EQ(v.fontSize, 3.5);
}

// --------------------------------------------------------------- labels

TEST_F(ViewTools, LabelSidesAreReadFromTheTwoCodes) {
  // First stands for bottom or left, second for top or right. Code 0 shows the first side only, 1
  // the second only, 2 both and 3 none. Codes 4 and 5 read like 2, while 7 and -1 read like 3.
  const struct {
    int code;
    bool first, second;
  } cases[] = {{0, true, false}, {1, false, true}, {2, true, true},   {3, false, false},
               {4, true, true},  {5, true, true},  {7, false, false}, {-1, false, false}};
  BansenPropertiesFacet& grid = Grid(*view);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    grid.horizontalLabels = c.code;
    // The other direction is set to 3, no labels, so a getter that looked at the wrong code would
    // answer false where a shown side is expected.
    grid.verticalLabels = 3;
    EXPECT_EQ(Tools::IsBottom3DGridLabelDisplayed(Handle(view)), c.first);
    EXPECT_EQ(Tools::IsTop3DGridLabelDisplayed(Handle(view)), c.second);
    EXPECT_FALSE(Tools::IsLeft3DGridLabelDisplayed(Handle(view)));
    grid.verticalLabels = c.code;
    grid.horizontalLabels = 3;
    EXPECT_EQ(Tools::IsLeft3DGridLabelDisplayed(Handle(view)), c.first);
    EXPECT_EQ(Tools::IsRight3DGridLabelDisplayed(Handle(view)), c.second);
    EXPECT_FALSE(Tools::IsTop3DGridLabelDisplayed(Handle(view)));
  }
  // A read that writes nothing is no labels.
  grid.horizontalLabels = grid.verticalLabels = 2;
  // Both codes hold 2, which would show every side. A false answer can therefore only come from
  // the read that leaves its output unwritten, and such a read is not reported as an error.
  grid.labelReadsSilent = true;
  EXPECT_FALSE(Tools::IsTop3DGridLabelDisplayed(Handle(view)));
  EXPECT_FALSE(Tools::IsLeft3DGridLabelDisplayed(Handle(view)));
  EXPECT_TRUE(zyntest::Assertions().empty());
}

// A setter reads the current code, changes its own side and writes the resulting code back. Bottom
// and top share the horizontal code, left and right the vertical one, so each setter has to
// preserve its partner's state.
TEST_F(ViewTools, LabelSettersSwitchOneSideAndAlwaysWrite) {
  using Setter = void (*)(const ZYNBaseUnknown_var&, unsigned char);
  struct Side {
    const char* name;
    Setter set;
    bool horizontal;
    bool first;
  };
  const Side sides[] = {{"bottom", &Tools::SetBottom3DGridLabel, true, true},
                        {"top", &Tools::SetTop3DGridLabel, true, false},
                        {"left", &Tools::SetLeft3DGridLabel, false, true},
                        {"right", &Tools::SetRight3DGridLabel, false, false}};
  // current code -> {first side on, first off, second on, second off}
  const struct {
    // From code 0, first side only, switching the second on gives 2 and switching the first off
    // gives 3. Codes 4 and 5 count as both sides and come back as 0, 1 or 2. Code 7 counts as
    // none: switching a side off keeps the 7, switching one on replaces it by 0 or 1.
    int code;
    int firstOn, firstOff, secondOn, secondOff;
  } rows[] = {{0, 0, 3, 2, 0}, {1, 2, 1, 1, 3}, {2, 2, 1, 2, 0}, {3, 0, 3, 1, 3},
              {4, 2, 1, 2, 0}, {5, 2, 1, 2, 0}, {7, 0, 7, 1, 7}};
  for (const Side& side : sides) {
    for (const auto& row : rows) {
      for (bool on : {true, false}) {
        SCOPED_TRACE(std::string(side.name) + " " + (on ? "on" : "off") + " from " + std::to_string(row.code));
        BansenPropertiesFacet& grid = Grid(*view);
        // Setting the fields directly is not recorded in writes, so afterwards the list holds just
        // what the setter wrote. One entry is expected even without a change: top off from code 0
        // still writes "horizontal=0".
        grid.writes.clear();
        grid.horizontalLabels = side.horizontal ? row.code : 3;
        grid.verticalLabels = side.horizontal ? 3 : row.code;
        side.set(Handle(view), on ? 1 : 0);
        // Picks the column for this side and switch. For example, left off from code 2 takes
        // firstOff, which is 1, and expects "vertical=1".
        int expected = side.first ? (on ? row.firstOn : row.firstOff) : (on ? row.secondOn : row.secondOff);
        EXPECT_EQ(grid.writes,
                  std::vector<std::string>{(side.horizontal ? "horizontal=" : "vertical=") + std::to_string(expected)});
        // The other direction started at 3 and must still be 3, so a horizontal setter leaves the
        // vertical code alone and the reverse.
        EXPECT_EQ(side.horizontal ? grid.verticalLabels : grid.horizontalLabels, 3);
      }
    }
  }
}

// The getters answer false and the setter does nothing when there are no grid properties, whether
// the object lacks them or is null. Each of the three calls reports one null handler.
TEST_F(ViewTools, LabelsOfAnObjectWithoutGridPropertiesAreNoneAndStayUntouched) {
  Object* bare = sim::drafting::AddView(*sheet, "Bare", ZYNDrwViewFront, "View2DL");
  EXPECT_FALSE(Tools::IsTop3DGridLabelDisplayed(Handle(bare)));
  Tools::SetRight3DGridLabel(Handle(bare), 1);
  EXPECT_FALSE(Tools::IsRight3DGridLabelDisplayed(nullptr));
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 3);
}

// The stored value and the toolbox value run in opposite directions: a stored 1 reads as 0, and
// anything else, such as 0 or 5, reads as 1. The translation applies only to objects that carry
// one of the three 2D-layout marks.
TEST_F(ViewTools, LabelPositionReferenceOnlyForTwoDLayoutObjects) {
  using Mark = void (*)(Object&);
  const struct {
    const char* what;
    Mark mark;
  } layouts[] = {{"a view", [](Object& o) { o.Add<sim::drafting::Layout2DViewFacet>(); }},
                 {"a section", [](Object& o) { o.Add<sim::drafting::Layout2DSectionFacet>(); }},
                 {"a view in a section", [](Object& o) { o.Add<sim::drafting::Layout2DViewInSectionFacet>(); }}};
  for (const auto& l : layouts) {
    SCOPED_TRACE(l.what);
    // A bare object with the properties and a single mark shows that each of the three marks is
    // enough by itself.
    Ref<Object> owner = Object::Make("Layout");
    owner->Add<BansenPropertiesFacet>();
    l.mark(*owner);
    BansenPropertiesFacet& grid = Grid(*owner);
    for (auto [stored, read] : {std::pair{1, 0}, {0, 1}, {5, 1}}) {
      grid.positionReference = stored;
      EXPECT_EQ(Tools::Get3DGridLabelPosReference(Handle(owner)), read) << stored;
    }
    // The toolbox's 1 is kept as 0, anything else as 1; nothing is written
    // when it is kept so already.
    const struct {
      int stored, value;
      std::vector<std::string> writes;
    } sets[] = {{0, 1, {}}, {0, 0, {"reference=1"}}, {0, 7, {"reference=1"}}, {1, 1, {"reference=0"}}, {1, -3, {}}};
    // The value is translated first and then compared with the stored one. With 0 stored, 7
    // becomes 1 and is written; with 1 stored, -3 also becomes 1 and nothing is written.
    for (const auto& s : sets) {
      grid.positionReference = s.stored;
      grid.writes.clear();
      Tools::Set3DGridLabelPosReference(Handle(owner), s.value);
      EXPECT_EQ(grid.writes, s.writes) << s.stored << " <- " << s.value;
    }
  }
  EXPECT_TRUE(zyntest::Assertions().empty());

  // Without a layout mark the answer is 1 whatever is stored: the stored 1 would read as 0 on a
  // layout object. This is an ordinary case and is not reported, whereas the null object below
  // also gives 1 but reports a null handler.
  Ref<Object> drafting = Object::Make("View");
  BansenPropertiesFacet& other = *drafting->Add<BansenPropertiesFacet>();
  other.positionReference = 1;
  EXPECT_EQ(Tools::Get3DGridLabelPosReference(Handle(drafting)), 1);
  Tools::Set3DGridLabelPosReference(Handle(drafting), 0);
  EXPECT_TRUE(other.writes.empty());
  EXPECT_EQ(Tools::Get3DGridLabelPosReference(nullptr), 1);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
}

// The setter reads the stored reference before it decides whether to write. A failing read is
// therefore reported by the setter as well as by the getter, which makes two false assertions, and
// the getter falls back to 1.
TEST_F(ViewTools, LabelPositionReferenceThatCannotBeReadOrWrittenIsReported) {
  BansenPropertiesFacet& grid = Grid(*view);
  grid.positionReference = 1;
  grid.referenceReadAnswer = E_FAIL;
  EXPECT_EQ(Tools::Get3DGridLabelPosReference(Handle(view)), 1);
  Tools::Set3DGridLabelPosReference(Handle(view), 0);
  EXPECT_TRUE(grid.writes.empty());
  EXPECT_EQ(zyntest::FalseAssertions(), 2);
  grid.referenceReadAnswer = S_OK;
  // Reading works again, so the setter gets as far as the write. The failed write leaves the
  // stored 1 in place and adds the third report.
  grid.referenceWriteAnswer = E_FAIL;
  Tools::Set3DGridLabelPosReference(Handle(view), 1);  // stored as 0
  EXPECT_EQ(grid.positionReference, 1);
  EXPECT_EQ(zyntest::FalseAssertions(), 3);
}

// ------------------------------------------------------------ grid size

// The view bounds an owner without an automatic box is sized from.
class RecordingContext : public ZYNIDbsContextSpecific {
 public:
  // The bounds are the only answer the size tests take from this context. The other operations
  // refuse with E_NOTIMPL or give null.
  HRESULT SetConverterBaseView(ZYNDrwCoordConverter&) override { return E_NOTIMPL; }
  ZYNISheet_var GetSheet() override { return nullptr; }
  ZYNIDrawing_var GetDrawing() override { return nullptr; }
  HRESULT ReservedOperation1() override { return E_NOTIMPL; }
  // Keeps the arguments for later checks and fills in the box whatever the answer is. A caller
  // that looked only at the box would be misled when the answer is S_FALSE or E_FAIL.
  HRESULT GetVisuBounds(std::uint64_t flagsIn, std::uintptr_t contextIn, ZYN2DBoundingBox& boxOut) override {
    flags = flagsIn;
    context = contextIn;
    boxOut = box;
    return answer;
  }
  HRESULT GetSupportPlane(ZYNMathPlane&) override { return E_NOTIMPL; }
  HRESULT ReservedOperation2() override { return E_NOTIMPL; }
  bool IsContextSpecific() override { return true; }
  ZYN2DBoundingBox box;
  HRESULT answer = S_OK;
  std::uint64_t flags = 0;
  std::uintptr_t context = 0;
};

// The three sources are tried in order, and one size is written in each case. The overrun widens
// only the automatic box; the view's bounds and the square are written as they are.
TEST_F(ViewTools, DefaultSizeIsTheAutomaticBoxWithItsOverrunElseTheViewBoundsElseASquare) {
  struct Case {
    const char* what;
    bool shows;                              // elements for the automatic box
    bool owner;                              // answers ZYNIDibBansenOwner
    std::optional<ZYN2DBoundingBox> bounds;  // the view context's answer
    HRESULT boundsAnswer;
    std::string size;
  };
  // A box is given as x from, x to, y from, y to, but a size is written as two corners, so (1, 3,
  // 2, 4) becomes (1,2)-(3,4). In the first case the two elements together span x 0 to 50 and y -5
  // to 20, and the overrun of 2 on each side gives (-2,-7)-(52,22).
  const Case cases[] = {
      {"the automatic box and the overrun", true, true, std::nullopt, S_OK, "size=(-2,-7)-(52,22)"},
      {"no owner: the view's bounds, no overrun", true, false, ZYN2DBoundingBox(1, 3, 2, 4), S_OK, "size=(1,2)-(3,4)"},
      {"nothing shown: the view's bounds", false, true, ZYN2DBoundingBox(1, 3, 2, 4), S_OK, "size=(1,2)-(3,4)"},
      {"empty bounds", false, true, ZYN2DBoundingBox(), S_OK, "size=(-10,-10)-(10,10)"},
      {"nothing to bound", false, true, ZYN2DBoundingBox(1, 3, 2, 4), S_FALSE, "size=(-10,-10)-(10,10)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ref<Object> owner = Object::Make("View2DL");
    auto& grid = *owner->Add<BansenPropertiesFacet>();
    grid.overrun = 2;
    // Without this facet the automatic box is not used even though elements are shown, which is
    // what the second case checks.
    if (c.owner) owner->Add<BansenOwnerFacet>();
    if (c.shows) {
      sim::drafting::AddElement(*owner, "Outline", ZYN2DBoundingBox(0, 40, 0, 20));
      sim::drafting::AddElement(*owner, "Hole", ZYN2DBoundingBox(10, 50, -5, 5));
    }
    RecordingContext* context = nullptr;
    // The first case gets no context at all, so it also shows that the automatic box does not
    // depend on one.
    if (c.bounds) {
      context = owner->Add<RecordingContext>();
      context->box = *c.bounds;
      context->answer = c.boundsAnswer;
    }
    ZYNPathElement path(owner.get());
    ASSERT_EQ(Tools::Initialize3DGridSizeWithDefaultValue(Handle(owner), path), S_OK);
    EXPECT_EQ(grid.writes, std::vector<std::string>{c.size});
    if (context) {
      EXPECT_EQ(context->flags, 0x2u);  // compute, in view coordinates
      // The path travels as an integer that holds its address, so it has to stay alive for the
      // whole call.
      EXPECT_EQ(context->context, reinterpret_cast<std::uintptr_t>(&path));
    }
    EXPECT_TRUE(zyntest::Assertions().empty());
  }
}

// Each call gets one step further before it fails: no owner, an owner without properties, then
// properties but no bounds. All give E_UNEXPECTED, and no size may be written.
TEST_F(ViewTools, DefaultSizeNeedsAnOwnerWithPropertiesAndBounds) {
  ZYNPathElement path(view);
  EXPECT_EQ(Tools::Initialize3DGridSizeWithDefaultValue(nullptr, path), E_UNEXPECTED);
  Ref<Object> noProperties = Object::Make("View2DL");
  EXPECT_EQ(Tools::Initialize3DGridSizeWithDefaultValue(Handle(noProperties), path), E_UNEXPECTED);
  // Nothing shown and no view context.
  EXPECT_EQ(Tools::Initialize3DGridSizeWithDefaultValue(Handle(view), path), E_UNEXPECTED);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 3);
  // Now a context is found but its answer is a failure. This is reported as a false assertion
  // instead of a null handler, and the square is not used as a fallback; that is kept for empty
  // bounds and for S_FALSE.
  auto* context = view->Add<RecordingContext>();
  context->answer = E_FAIL;
  EXPECT_EQ(Tools::Initialize3DGridSizeWithDefaultValue(Handle(view), path), E_UNEXPECTED);
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
  EXPECT_TRUE(Grid(*view).writes.empty());
}

TEST_F(ViewTools, DefaultSizeOfAnEmptyDraftingViewIsTheSquare) {
  Ref<Object> d = sim::drafting::NewDrawing();
  Object* s = sim::drafting::AddSheet(*d, "Sheet.1");
  Object* empty = sim::drafting::AddView(*s, "Empty");
  sim::drafting::SetSketchPlane(*empty, ZYNMathPoint(0, 0, 0), ZYNMathVector(1, 0, 0), ZYNMathVector(0, 1, 0));
  // The last argument hides the element. If it were counted, the size would follow its 40 by 20
  // box instead of the square. No RecordingContext is added here, yet the call succeeds, unlike
  // with the 2D-layout view above.
  sim::drafting::AddElement(*empty, "Hidden", ZYN2DBoundingBox(0, 40, 0, 20), true);
  auto& grid = *empty->Add<BansenPropertiesFacet>();
  empty->Add<BansenOwnerFacet>();
  ZYNPathElement path(empty);
  ASSERT_EQ(Tools::Initialize3DGridSizeWithDefaultValue(Handle(empty), path), S_OK);
  EXPECT_EQ(grid.writes, std::vector<std::string>{"size=(-10,-10)-(10,10)"});
  EXPECT_TRUE(zyntest::Assertions().empty());
}

// ------------------------------------------------------ working supports

class Occurrence : public PLMIOmbVirtualObjectDescriptor {
 public:
  // Ignores the class asked for and always succeeds, even when nothing is described. The tool has
  // to look at the object it gets back.
  HRESULT GetDescribedObject(ZYNBaseUnknown_var& out, const CLSID&) override {
    out = described.get();
    return S_OK;
  }
  Ref<ZYNBaseUnknown> described;
};

// A plane through (0, 0, 3) whose second direction is turned about the x axis by the angle in
// radians. Angle 0 gives (0, 1, 0), so the plane is parallel to XY at a distance of 3. An angle of
// 0.001 gives about (0, 0.9999995, 0.001).
ZYNMathPlane Tilted(double angle) {
  return ZYNMathPlane(ZYNMathPoint(0, 0, 3), ZYNMathVector(1, 0, 0),
                      ZYNMathVector(0, std::cos(angle), std::sin(angle)));
}

TEST_F(ViewTools, ASupportIsCompatibleWhenItHasACartesianGridOnAParallelPlane) {
  struct Case {
    const char* what;
    Ref<Object> support;
    bool compatible;
    // The number of false assertions expected. Only the support without a plane is reported; a
    // missing or unreadable grid just makes the support incompatible.
    int falses;
  };
  Ref<Object> noGrid = sk::NewWorkingSupport("No grid", sk::PlaneXY());
  // The grid read still succeeds here but gives null. The next support is the opposite: its grid
  // is there, but the read fails.
  noGrid->Get<sk::WorkingSupportFacet>()->grid = nullptr;
  Ref<Object> failingGrid = sk::NewWorkingSupport("Failing grid", sk::PlaneXY());
  failingGrid->Get<sk::WorkingSupportFacet>()->answer = E_FAIL;
  Ref<Object> noPlane = sk::NewWorkingSupport("No plane", sk::PlaneXY());
  noPlane->Get<sk::WorkingSupportFacet>()->plane.reset();
  Ref<Object> occurrence = Object::Make("Occurrence");
  // The support is created in this statement and no variable keeps it, so the occurrence's own
  // reference is what holds it until the loop uses it.
  occurrence->Add<Occurrence>()->described = sk::NewWorkingSupport("Described", sk::PlaneXY()).get();
  Case cases[] = {
      {"on the view's plane", sk::NewWorkingSupport("XY", sk::PlaneXY()), true, 0},
      {"on a parallel plane", sk::NewWorkingSupport("Parallel", Tilted(0)), true, 0},
      {"on a plane tilted by a milliradian", sk::NewWorkingSupport("Tilted", Tilted(1e-3)), false, 0},
      {"on a perpendicular plane", sk::NewWorkingSupport("YZ", sk::PlaneYZ()), false, 0},
      {"a 3D grid, whose grid is not cartesian", sk::New3DGrid("Grid", {sk::PlaneXY(), sk::PlaneYZ(), sk::PlaneZX()}),
       false, 0},
      {"without a grid", noGrid, false, 0},
      {"a grid that cannot be read", failingGrid, false, 0},
      {"not a working support", Object::Make("Plane"), false, 0},
      {"an occurrence standing for a support", occurrence, true, 0},
      {"a support without a plane", noPlane, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sim::Journal::Clear();
    EXPECT_EQ(Tools::IsWOSCompatibleWithView(Handle(view), Handle(c.support)), c.compatible ? 1 : 0);
    EXPECT_EQ(zyntest::FalseAssertions(), c.falses);
    EXPECT_EQ(zyntest::NullHandlerAssertions(), 0);
  }
}

// The result is a yes or no, so every failure comes back as 0 and only the assertions tell the
// causes apart. A null view, a null support and a view without a plane owner are null handlers; an
// owner that fails to give its plane is a false assertion.
TEST_F(ViewTools, CompatibilityNeedsAViewOwnerWithAPlane) {
  Ref<Object> support = sk::NewWorkingSupport("XY", sk::PlaneXY());
  EXPECT_EQ(Tools::IsWOSCompatibleWithView(nullptr, Handle(support)), 0);
  EXPECT_EQ(Tools::IsWOSCompatibleWithView(Handle(view), nullptr), 0);
  Object* drafting = sim::drafting::AddView(*sheet, "Drafting");
  EXPECT_EQ(Tools::IsWOSCompatibleWithView(Handle(drafting), Handle(support)), 0);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 3);
  view->Get<BansenOwnerFacet>()->planeAnswer = E_FAIL;
  EXPECT_EQ(Tools::IsWOSCompatibleWithView(Handle(view), Handle(support)), 0);
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
}

// The part's supports for a view on XY: two standalone ones on XY and one on
// YZ, a 3D grid without a marker with one plane on XY, a marked grid with two
// planes parallel to XY, and an object that is no working support.
class PartSupports : public ViewTools {
 protected:
  // Standalone supports and grids are added alternately, so the expected result order cannot arise
  // from the order of adding. The true passed for Grid.2 gives it the marker.
  PartSupports() {
    plane1 = sk::AddSupport(*part, sk::NewWorkingSupport("Plane.1", sk::PlaneXY()));
    grid1 = sk::AddSupport(*part, sk::New3DGrid("Grid.1", {sk::PlaneXY(), sk::PlaneYZ(), sk::PlaneZX()}));
    sk::AddSupport(*part, sk::NewWorkingSupport("Plane.2", sk::PlaneYZ()));
    grid2 = sk::AddSupport(*part, sk::New3DGrid("Grid.2", {Tilted(0), sk::PlaneYZ(), sk::PlaneXY()}, true));
    plane3 = sk::AddSupport(*part, sk::NewWorkingSupport("Plane.3", sk::PlaneXY()));
    sk::AddSupport(*part, Object::Make("Sketch"));
  }
  // Counts a grid's planes from 1, so for Grid.2 plane 1 is the tilted one at angle 0 and plane 3
  // is XY.
  static ZYNBaseUnknown* PlaneOf(Object* grid, int k) { return sk::PlaneOf(*grid, k); }
  Object* plane1;
  Object* grid1;
  Object* grid2;
  Object* plane3;
};

TEST_F(PartSupports, PlanesOfUnmarkedGridsComeFirstThenThoseOfMarkedGridsThenStandaloneSupports) {
  Ref<ZYNPathElement> path = PathTo(view);
  // Both lists start with an entry that must not survive the call.
  ZYNListValZYNBaseUnknown_var supports{Handle(view)}, grids{Handle(view)};  // emptied first
  ASSERT_EQ(Tools::GetAllWOSFromView(path.get(), supports, grids), S_OK);
  EXPECT_EQ(Objects(supports),
            (std::vector<ZYNBaseUnknown*>{PlaneOf(grid1, 1), PlaneOf(grid2, 1), PlaneOf(grid2, 3), plane1, plane3}));
  // The two lists run in parallel: entry i here is the grid that owns support i, or null for a
  // standalone one. Grid.2 appears twice because two of its planes are compatible.
  EXPECT_EQ(Objects(grids), (std::vector<ZYNBaseUnknown*>{grid1, grid2, grid2, nullptr, nullptr}));
  // The marker is asked anew for each plane.
  EXPECT_EQ(grid1->Get<sk::FurtiveGridFacet>()->markerCalls, 3);
  EXPECT_EQ(sk::SupportFactoryOf(*part).lastCreate, 0);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);  // the object that is no working support
  EXPECT_EQ(zyntest::FalseAssertions(), 0);

  // The most compatible support is the first of the list above. That is Grid.1's XY plane,
  // although Plane.1 was added to the part earlier.
  ZYNBaseUnknown_var most;
  ASSERT_EQ(Tools::GetMostCompatibleWOS(path.get(), most), S_OK);
  EXPECT_EQ(most.get(), PlaneOf(grid1, 1));
}

TEST_F(PartSupports, APlaneThatCannotBeGivenIsReportedAndTheOthersAreStillAsked) {
  auto& furtive = *grid2->Get<sk::FurtiveGridFacet>();
  // These arrays count from 0, unlike PlaneOf, so index 0 is plane 1 and index 2 is plane 3. With
  // both gone only the YZ plane of Grid.2 is left, which is not parallel to the view, and the grid
  // drops out of the result.
  furtive.planeAnswers[0] = E_FAIL;
  furtive.planes[2] = nullptr;  // given as a null plane
  Ref<ZYNPathElement> path = PathTo(view);
  ZYNListValZYNBaseUnknown_var supports, grids;
  ASSERT_EQ(Tools::GetAllWOSFromView(path.get(), supports, grids), S_OK);
  EXPECT_EQ(Objects(supports), (std::vector<ZYNBaseUnknown*>{PlaneOf(grid1, 1), plane1, plane3}));
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 2);  // the null plane, the object that is no support
}

// Every link from the path to the list of supports is broken once. A part that has no support set
// is no error: it gives S_FALSE without a report, while the other cases give E_UNEXPECTED with one
// report each.
TEST_F(PartSupports, PathsWithoutViewPartOrSupportsAreRefused) {
  struct Case {
    const char* what;
    Ref<ZYNPathElement> path;
    HRESULT expected;
    int pointers, nullHandlers;
  };
  Ref<Object> lonePart = Object::Make("MechanicalPart");
  lonePart->Add<sim::drafting::PartFacet>();  // no ZYNISpecObject
  Ref<Object> containerless = sk::NewPart("Containerless");
  containerless->Get<sim::drafting::SpecObjectFacet>()->container = Object::Make("PartContainer").get();
  Ref<Object> setless = sk::NewPart("Setless");
  sk::SupportFactoryOf(*setless).set = nullptr;
  Ref<Object> listless = sk::NewPart("Listless");
  sk::SupportSetOf(*listless).noList = true;
  // Works like PathTo, but with a root chosen by the case, so the view can be placed below each of
  // the damaged parts.
  auto pathOf = [&](ZYNBaseUnknown* root) {
    Ref<ZYNPathElement> p = Ref<ZYNPathElement>::Adopt(new ZYNPathElement(root));
    p->AddChildElement(view);
    return p;
  };
  Case cases[] = {
      {"an empty path", Ref<ZYNPathElement>::Adopt(new ZYNPathElement()), E_UNEXPECTED, 1, 0},
      {"a path without a part", Ref<ZYNPathElement>::Adopt(new ZYNPathElement(view)), E_UNEXPECTED, 1, 0},
      {"a part that is no feature object", pathOf(lonePart.get()), E_UNEXPECTED, 0, 1},
      {"a container without a factory", pathOf(containerless.get()), E_UNEXPECTED, 0, 1},
      {"a part without supports", pathOf(setless.get()), S_FALSE, 0, 0},
      {"a set that gives no list", pathOf(listless.get()), E_UNEXPECTED, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sim::Journal::Clear();
    // Both lists hold an entry beforehand, so the check on their sizes shows that they are emptied
    // even when the call is refused.
    ZYNListValZYNBaseUnknown_var supports{Handle(view)}, grids{Handle(view)};
    EXPECT_EQ(Tools::GetAllWOSFromView(c.path.get(), supports, grids), c.expected);
    EXPECT_EQ(supports.Size() + grids.Size(), 0);
    EXPECT_EQ(zyntest::PointerAssertions(), c.pointers);
    EXPECT_EQ(zyntest::NullHandlerAssertions(), c.nullHandlers);
  }
  sim::Journal::Clear();
  ZYNListValZYNBaseUnknown_var supports, grids;
  EXPECT_EQ(Tools::GetAllWOSFromView(nullptr, supports, grids), E_UNEXPECTED);
  EXPECT_EQ(zyntest::PointerAssertions(), 1);

  ZYNBaseUnknown_var most = Handle(view);
  // Index 4 is the part without supports, so this line depends on the order of the table. Its
  // S_FALSE is passed on unchanged, and the two calls together add a single false assertion.
  EXPECT_EQ(Tools::GetMostCompatibleWOS(cases[4].path.get(), most), S_FALSE);
  EXPECT_EQ(Tools::GetMostCompatibleWOS(nullptr, most), E_UNEXPECTED);
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
}

class SupportNames : public PartSupports {
 protected:
  struct Offered {
    std::vector<std::string> names;
    std::vector<ZYNBaseUnknown*> objects;
    std::vector<std::string> icons;
  };
  static Offered Offer(const ZYNListValZYNBaseUnknown_var& paths, HRESULT expected = S_OK) {
    // All three lists start with an old entry, so a result that merely appended to them would fail
    // the comparisons. On return they are parallel: name, object and icon at the same index belong
    // together.
    ZYNListValZYNUnicodeString names{"stale"};
    ZYNListValZYNBaseUnknown_var objects{ZYNBaseUnknown_var()};
    ZYNListValZYNString icons{"stale"};
    EXPECT_EQ(Tools::GetNamesOfWOS(paths, names, objects, icons), expected);
    return {Names(names), Objects(objects), Texts(icons)};
  }
};

TEST_F(SupportNames, AGridWithOneCompatiblePlaneIsOfferedAsThatPlaneAndOneWithSeveralAsItself) {
  Ref<ZYNPathElement> path = PathTo(view);
  Offered offered = Offer({Handle(path.get())});
  // "grid (plane)" for a single plane of a grid.
  EXPECT_EQ(offered.names, (std::vector<std::string>{"Grid.1 (Grid.1.XY)", "Grid.2", "Plane.1", "Plane.3"}));
  EXPECT_EQ(offered.objects, (std::vector<ZYNBaseUnknown*>{PlaneOf(grid1, 1), grid2, plane1, plane3}));
  // The single plane of Grid.1 is offered with its grid's icon, not with the one of a plane. The
  // five compatible supports become four entries because the two planes of Grid.2 merge into one.
  EXPECT_EQ(offered.icons, (std::vector<std::string>{"I_3DGrid", "I_3DGrid", "I_Plane", "I_Plane"}));
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);  // the object that is no working support
}

TEST_F(SupportNames, TheSupportsOfSeveralViewsAreOfferedOnce) {
  // A second view on YZ: Grid.1 then has a compatible plane for each view;
  // a third view on XY meets Grid.1's first plane again, when the grid is
  // offered itself already.
  Object* side = LayoutView("View.2", sk::PlaneYZ());
  Object* third = LayoutView("View.3", sk::PlaneXY());
  Ref<ZYNPathElement> first = PathTo(view);
  Ref<ZYNPathElement> second = PathTo(side);
  Ref<ZYNPathElement> again = PathTo(third);
  Offered offered = Offer({Handle(first.get()), Handle(second.get()), Handle(again.get())});
  // Index 2 is Plane.2, the third support the fixture added; the fixture keeps no pointer to it.
  Object* plane2 = dynamic_cast<Object*>(sk::SupportSetOf(*part).supports[2].get());
  // The first view gives Grid.1's plane, Grid.2, Plane.1 and Plane.3. The second view turns the
  // first entry into Grid.1 itself, in the same place, and appends Plane.2. The third view adds
  // nothing.
  EXPECT_EQ(offered.names, (std::vector<std::string>{"Grid.1", "Grid.2", "Plane.1", "Plane.3", "Plane.2"}));
  EXPECT_EQ(offered.objects, (std::vector<ZYNBaseUnknown*>{grid1, grid2, plane1, plane3, plane2}));
}

TEST_F(SupportNames, EntriesThatAreNoPathsAndSupportsWithoutAliasOrIconAreLeftOut) {
  // Each of the four entries this view would otherwise offer loses either its icon or its alias,
  // so nothing remains to be offered.
  plane1->Remove(IID_ZYNIIcon);
  plane3->Remove(IID_ZYNIAlias);
  grid1->Remove(IID_ZYNIAlias);
  grid2->Remove(IID_ZYNIIcon);
  Ref<ZYNPathElement> path = PathTo(view);
  Ref<ZYNPathElement> partless = Ref<ZYNPathElement>::Adopt(new ZYNPathElement(view));
  // The call still succeeds: entries that are no paths and a path without a part are reported and
  // passed over, and the good path after them is still worked through.
  Offered offered = Offer({Handle(view), ZYNBaseUnknown_var(), Handle(partless.get()), Handle(path.get())});
  EXPECT_TRUE(offered.names.empty());
  EXPECT_TRUE(offered.objects.empty());
  EXPECT_TRUE(offered.icons.empty());
  // Two entries that are no paths, the path without a part.
  EXPECT_EQ(zyntest::PointerAssertions(), 3);
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
  // Plane.1's icon, Plane.3's alias, Grid.1's alias, Grid.2's icon twice, and
  // the object that is no working support.
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 6);

  // A grid's plane without an alias leaves out that plane only.
  sim::Journal::Clear();
  Ref<Object> grid3 = sk::New3DGrid("Grid.3", {sk::PlaneXY(), sk::PlaneYZ(), sk::PlaneZX()});
  sk::PlaneOf(*grid3, 1)->Remove(IID_ZYNIAlias);
  Ref<Object> grid4 = sk::New3DGrid("Grid.4", {sk::PlaneXY(), sk::PlaneYZ(), sk::PlaneZX()});
  // A separate part keeps the damaged supports above out of the result. It holds only the two
  // grids, so the one null handler expected below comes from the plane without an alias.
  Ref<Object> otherPart = sk::NewPart("Part2");
  sk::AddSupport(*otherPart, grid3);
  sk::AddSupport(*otherPart, grid4);
  Ref<ZYNPathElement> other = Ref<ZYNPathElement>::Adopt(new ZYNPathElement(otherPart.get()));
  other->AddChildElement(view);
  offered = Offer({Handle(other.get())});
  EXPECT_EQ(offered.names, std::vector<std::string>{"Grid.4 (Grid.4.XY)"});
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
}

}  // namespace

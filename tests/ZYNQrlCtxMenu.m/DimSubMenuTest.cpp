// The dimension sub-menu: its registration, the items a selection of
// dimensions gets (swap, angle sector and its icons, modes, interruption,
// clipping, centring, grouping, null dimension), and what it does with bad
// input and repeated requests.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "DimSubMenuFixture.h"
#include "SimFrame.h"
#include "SimObject.h"
#include "ZYNDictionary.h"
#include "ZYNDrwDimContextualSubMenu.h"
#include "ZYNExtIContextualSubMenu.h"

namespace dimmenutest {
namespace {

using zyntest::NullHandlerAssertions;
using zyntest::PointerAssertions;

// The items printed under a container line, without their indent.
std::vector<std::string> Children(const std::string& printed, const std::string& container) {
  // Nested lines are told apart by an indent of two spaces alone, so the list ends at the first
  // unindented line after the container. With "container A", "  x", "  y", "separator S" the
  // result is x and y. A missing container and an empty one both give an empty vector, which is
  // why callers that care also ask Has for the container line.
  std::vector<std::string> out;
  bool inside = false;
  for (const std::string& line : Lines(printed)) {
    // These tests come before the match below, so the container's own line, which is unindented,
    // neither ends the list nor enters it.
    if (inside && line.rfind("  ", 0) != 0) break;
    if (inside) out.push_back(line.substr(2));
    if (line == "container " + container) inside = true;
  }
  return out;
}

const std::string kSectors = "ZYNDrwAngleSector";
const std::string kRepresentation = "ZYNDrwDimensionRepresentation";

// Sector(2, false) gives "starter ZYNDrwDimCheckSector2 -> ZYNDrwDimCheckSector2Hdr available
// check off". The item's name is the header's name without the Hdr ending.
std::string Sector(int n, bool on) {
  std::string digit = std::to_string(n);
  return Check("ZYNDrwDimCheckSector" + digit, "ZYNDrwDimCheckSector" + digit + "Hdr", on);
}
std::string Computation(bool on) { return Check("ZYNDrwDimCheckComputationStr", "ZYNDrwDimCheckComputationHdr", on); }

TEST(DimSubMenuRegistration, ImplementationOfDimensionsExtendingAnnotatedDimensionsThroughItsForwarder) {
  const ZYNMetaClass* meta = ZYNMetaClass::Find("ZYNDrwDimContextualSubMenu");
  ASSERT_NE(meta, nullptr);
  EXPECT_EQ(meta->GetKind(), ZYNMetaKind_CodeExtension);
  EXPECT_EQ(meta->GetBase(), ZYNExtIContextualSubMenu::MetaObject());
  EXPECT_STREQ(meta->GetFramework(), "Quarlin");
  EXPECT_STREQ(meta->GetLateType(), "DrwDimension");
  EXPECT_EQ(std::vector<std::string>(meta->GetExtendedLateTypes().begin(), meta->GetExtendedLateTypes().end()),
            std::vector<std::string>{"AnnDimension"});
  // Collected in dictionary order and compared as a whole, so a missing entry, a repeated one or a
  // different order of the two late types fails the test.
  std::vector<std::string> lateTypes;
  for (const ZYNDictionaryEntry& e : ZYNListDictionary())
    if (e.implementation == std::string("ZYNDrwDimContextualSubMenu") && e.iid == IID_ZYNIContextualSubMenu) {
      lateTypes.push_back(e.lateType);
      EXPECT_TRUE(e.forwarded);
    }
  EXPECT_EQ(lateTypes, (std::vector<std::string>{"DrwDimension", "AnnDimension"}));

  const ZYNMetaClass* tie = TIEZYNIContextualSubMenuZYNDrwDimContextualSubMenu::MetaObject();
  EXPECT_EQ(ZYNMetaClass::Find("TIEZYNIContextualSubMenuZYNDrwDimContextualSubMenu"), tie);
  EXPECT_EQ(tie->GetKind(), ZYNMetaKind_Tie);

  // Both late types answer, through the forwarder, with the class behind it.
  for (const char* lateType : {"DrwDimension", "AnnDimension"}) {
    // A bare object of the late type is enough here: the interface is asked for through the
    // dictionary, and no drawing, editor or selection takes part.
    Ref<Object> object = Object::Make(lateType);
    ZYNIContextualSubMenu_var menu(static_cast<ZYNBaseUnknown*>(object.get()));
    ASSERT_TRUE(menu) << lateType;
    EXPECT_EQ(menu->GetMetaObject(), tie) << lateType;
  }
}

TEST_F(DimSubMenuTest, OneLengthDimensionGetsTheSectorsInterruptionClippingRerouteAndRegroup) {
  Object* d = AddDim("len", ZYNDrwDimLength);
  Select({d});
  // The whole text is compared, not single lines as in the tests that use Has, so this is the
  // place that fixes the order of the items and fails on an extra one. Sector 1 is checked because
  // the dimension's sector mode has been left at its default, and the group item is absent because
  // one dimension has nothing to be grouped with.
  EXPECT_EQ(SubMenu(d),
            "separator Separator\n"
            "container ZYNDrwAngleSector\n"
            "  " +
                Sector(1, true) +
                "\n"
                "  " +
                Sector(2, false) +
                "\n"
                "  " +
                Sector(3, false) +
                "\n"
                "  " +
                Sector(4, false) +
                "\n"
                "  separator SeparatorAngleSector\n"
                "  " +
                Starter("ZYNDrwDimCheckComplementaryStr", "ZYNDrwDimChangeComplementaryHdr") +
                "\n"
                "  " +
                Computation(true) + "\n" + Starter("ZYNDrwInterruptDimAddHdr", "ZYNDrwInterruptDimAddHdr") + "\n" +
                Starter("ZYNDrwClippingDimAddHdr", "ZYNDrwClippingDimAddHdr") +
                "\n"
                "separator ZYNDrwRerouteSep\n" +
                Starter("ZYNDrwRerouteStr", "ZYNDrwRerootDimHdr") +
                "\n"
                "separator ZYNDrwDimSubMnuSep\n" +
                Starter("ZYNDrwRegroupDimStr", "ZYNDrwRegroupDimHdr") + "\n");
}

TEST_F(DimSubMenuTest, SwapIsOfferedWhenEverySelectedRadiusOrEveryDiameterIsSwappable) {
  struct Dim {
    ZYNDrwDimType type;
    bool swappable;
    // The defaults describe a dimension that passes both tests, so a row names a radius kind or
    // value kind where that is what must prevent the swap.
    int radiusType = 0;
    int valueKind = 1;
  };
  struct Case {
    const char* what;
    std::vector<Dim> dims;
    std::string offered;  // "" for none
  } cases[] = {
      {"two swappable radii", {{5, true}, {6, true}}, "ZYNDrwDimSwapToDiaHdr"},
      {"two swappable diameters", {{9, true}, {25, true}}, "ZYNDrwDimSwapToRadHdr"},
      {"a diameter with a radius", {{9, true}, {5, true}}, ""},
      {"a radius that cannot swap", {{5, true}, {5, false}}, ""},
      {"a radius of radius kind 4", {{5, true, 4}}, ""},
      {"a radius of radius kind 5", {{7, true, 5}}, ""},
      {"a radius of type 23", {{23, true}}, ""},
      {"a diameter of value kind 0", {{9, true, 0, 0}}, ""},
  };
  for (const Case& c : cases) {
    std::vector<Object*> selected;
    for (const Dim& wanted : c.dims) {
      Object* d = AddDim("d", wanted.type);
      // S_FALSE is a success code that means no. A menu that tested for mere success would take
      // both answers for swappable, and the row with the one unswappable radius would fail.
      ServicesOf(d).swap = wanted.swappable ? S_OK : S_FALSE;
      ServicesOf(d).radiusType = wanted.radiusType;
      ModelOf(d).valueKind = wanted.valueKind;
      selected.push_back(d);
    }
    // The cases share one editor, so the previous case's dimensions must leave the selection or
    // they would take part in the decision for this one.
    editor->GetCSO()->Empty();
    for (Object* d : selected) AddToSelection(sim::drafting::PathTo(d));
    const std::string menu = SubMenu(selected.front());
    // Both headers are looked for in every case, so an empty offered demands that neither is
    // there. For a diameter with a radius, each could swap alone, but they would need different
    // items and both expectations are false.
    for (const char* swap : {"ZYNDrwDimSwapToDiaHdr", "ZYNDrwDimSwapToRadHdr"})
      EXPECT_EQ(Has(menu, Starter(swap, swap)), c.offered == swap) << c.what << ": " << swap;
  }
}

TEST_F(DimSubMenuTest, EachSectorModeChecksItsSector) {
  // Two modes lead to each sector: 0 and 5 to sector 1, 3 and 6 to sector 2, 2 and 7 to sector 3,
  // 1 and 4 to sector 4.
  const int sectorOfMode[] = {1, 4, 3, 2, 4, 1, 2, 3};  // modes 0 to 7
  Object* d = AddDim("angle", ZYNDrwDimAngle);
  Select({d});
  for (int mode = 0; mode < 8; ++mode) {
    // The dimension stays selected and just its mode changes, so the menu has to read the mode
    // again on each request.
    DimOf(d).angleSector = mode;
    std::vector<std::string> sectors = Children(SubMenu(d), kSectors);
    // The indexing below needs four entries, so a shorter list must stop the test here. For mode 6
    // the table gives 2, and the loop then expects sector 2 checked and 1, 3 and 4 unchecked.
    ASSERT_GE(sectors.size(), 4u);
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(sectors[n - 1], Sector(n, n == sectorOfMode[mode])) << "mode " << mode;
  }
}

TEST_F(DimSubMenuTest, SectorIconsTellTheCheckedSectorAndAComplementaryAngle) {
  Object* d = AddDim("angle", ZYNDrwDimAngle);
  Select({d});
  // Mode 6 is sector 2, so that is the one icon below that ends in Chk. Compl comes from the value
  // and Chk from the mode, and the two are combined independently.
  DimOf(d).angleSector = 6;
  SetValue(d, 4.0);  // beyond pi
  // The returned text is not needed. Building the menu sets the icon names on the registered
  // headers, and Icon reads them from there, so a request must come between a change to the
  // dimension and the next Icon.
  SubMenu(d);
  EXPECT_EQ(Icon("ZYNDrwDimCheckSector1Hdr"), "S_DrwAngleSector1Compl");
  EXPECT_EQ(Icon("ZYNDrwDimCheckSector2Hdr"), "S_DrwAngleSector2ComplChk");
  EXPECT_EQ(Icon("ZYNDrwDimCheckSector3Hdr"), "S_DrwAngleSector3Compl");
  EXPECT_EQ(Icon("ZYNDrwDimCheckSector4Hdr"), "S_DrwAngleSector4Compl");
  EXPECT_EQ(Icon("ZYNDrwDimChangeComplementaryHdr"), "S_DrwAngleSectorComplementary");

  // A negative value is measured by its size; below pi the angle is ordinary.
  SetValue(d, -4.0);
  SubMenu(d);
  EXPECT_EQ(Icon("ZYNDrwDimCheckSector2Hdr"), "S_DrwAngleSector2ComplChk");
  // 3.0 is just below pi, about 3.1416. The headers still carry the complementary icons of the
  // request before, so this also shows that the plain names are written back and not merely left
  // alone.
  SetValue(d, 3.0);
  DimOf(d).angleSector = 0;
  SubMenu(d);
  EXPECT_EQ(Icon("ZYNDrwDimCheckSector1Hdr"), "S_DrwAngleSector1Chk");
  EXPECT_EQ(Icon("ZYNDrwDimCheckSector2Hdr"), "S_DrwAngleSector2");
  EXPECT_EQ(Icon("ZYNDrwDimChangeComplementaryHdr"), "S_DrwAngleSectorBasic");
  EXPECT_TRUE(Header("ZYNDrwDimCheckSector1Hdr")->IsAvailable());
}

TEST_F(DimSubMenuTest, AngleSectorContainerFollowsTheCountsOfDimensionsThatHaveASector) {
  Object* a = AddDim("a", ZYNDrwDimAngle);
  Object* b = AddDim("b", ZYNDrwDimLength);
  // Two such dimensions: only the computation switch, checked unless both
  // compute their sector.
  Select({a, b});
  // The list must hold this one line, so the four sectors, the separator and the complementary
  // item are all excluded when two dimensions count.
  EXPECT_EQ(Children(SubMenu(a), kSectors), std::vector<std::string>{Computation(true)});
  // These zeros stay on a and b for the rest of the test, and the last expectation depends on the
  // one for b.
  ModelOf(a).angleComputation = 0;
  ModelOf(b).angleComputation = 0;
  EXPECT_EQ(Children(SubMenu(a), kSectors), std::vector<std::string>{Computation(false)});

  // A dimension system in the selection suppresses the container.
  Object* system = AddSystem("system", {AddDim("c", ZYNDrwDimDistance)});
  Select({a, system});
  EXPECT_FALSE(Has(SubMenu(a), "container ZYNDrwAngleSector"));

  // A forced value or a value kind 0 or 6 resets the count; a dimension the
  // services do not take for a length, angle or radius is not counted.
  struct Case {
    const char* what;
    void (*set)(Object*);
  } cases[] = {
      {"forced", [](Object* d) { ModelOf(d).forced = true; }},
      {"kind 0", [](Object* d) { ModelOf(d).valueKind = 0; }},
      {"kind 6", [](Object* d) { ModelOf(d).valueKind = 6; }},
      {"no length", [](Object* d) { ServicesOf(d).lengthOrAngleOrRadius = 0; }},
  };
  for (const Case& c : cases) {
    // A new dimension per case keeps the settings from adding up, so each one is shown to suppress
    // the container by itself.
    Object* d = AddDim(c.what, ZYNDrwDimAngle);
    c.set(d);
    Select({d});
    EXPECT_FALSE(Has(SubMenu(d), "container ZYNDrwAngleSector")) << c.what;
  }
  // A reset by the first dimension leaves the second alone to count: the
  // full sector choice is offered only for one selected dimension.
  Object* forced = AddDim("forced", ZYNDrwDimAngle);
  ModelOf(forced).forced = true;
  // The order of the selection matters: forced resets the count first, then b raises it to 1. One
  // dimension counts but two are selected, hence the computation switch alone, and it is unchecked
  // because b was given computation 0 above.
  Select({forced, b});
  EXPECT_EQ(Children(SubMenu(b), kSectors), std::vector<std::string>{Computation(false)});
}

TEST_F(DimSubMenuTest, DimensionWithoutModelIsLeftOutOfTheAngleSector) {
  Object* bare = AddDim("bare", ZYNDrwDimLength, false);
  Select({bare});
  // The missing model costs the dimension its sector items but not the rest of the menu: the
  // reroute item still comes, and one null-handler assertion is counted for the request.
  const std::string menu = SubMenu(bare);
  EXPECT_FALSE(Has(menu, "container ZYNDrwAngleSector"));
  EXPECT_TRUE(Has(menu, Starter("ZYNDrwRerouteStr", "ZYNDrwRerootDimHdr")));
  EXPECT_EQ(NullHandlerAssertions(), 1);

  // With another dimension that has one, that one alone counts.
  Object* angle = AddDim("angle", ZYNDrwDimAngle);
  Select({bare, angle});
  // A count of 1 with two selected dimensions gives the short form of the container. The check is
  // on because angle has the default computation value.
  EXPECT_EQ(Children(SubMenu(angle), kSectors), std::vector<std::string>{Computation(true)});

  // Without value, extension line or dimension line: an ordinary angle,
  // neither interrupted nor centred.
  Object* hollow = AddDim("hollow", 5);
  DimOf(hollow).value = nullptr;
  DimOf(hollow).extensionLine = nullptr;
  DimOf(hollow).dimensionLine = nullptr;
  Select({hollow});
  const std::string hollowMenu = SubMenu(hollow);
  // Seven entries are the full choice: four sectors, the separator, the complementary item and the
  // computation switch. The absent parts therefore do not keep the dimension from being counted.
  EXPECT_EQ(Children(hollowMenu, kSectors).size(), 7u);
  EXPECT_EQ(Icon("ZYNDrwDimChangeComplementaryHdr"), "S_DrwAngleSectorBasic");
  EXPECT_FALSE(Has(hollowMenu, Starter("ZYNDrwInterruptDimRemHdr", "ZYNDrwInterruptDimRemHdr")));
  // The missing dimension line is the reason. A dimension of the same type that has one is offered
  // this unchecked item.
  EXPECT_FALSE(Has(hollowMenu, Check("ZYNDrwDimCheckToCenterHdr", "ZYNDrwDimCheckToCenterHdr", false)));
}

class DimModes : public DimSubMenuTest {
 public:
  Object* Dim(ZYNDrwDimType type, std::vector<int> measuring, std::vector<int> representation, int currentMeasuring,
              int currentRepresentation, Object* view = nullptr) {
    // Without a view the dimension goes into the front view. The services hold the modes that are
    // offered and the model the ones in force, and the two are set separately because the tests
    // let either read fail. The dimension is selected on return, so a caller can ask for the menu
    // at once.
    Object* d = view ? AddDimIn(view, type) : AddDim("modes", type);
    ServicesOf(d).measuringModes = std::move(measuring);
    ServicesOf(d).representationModes = std::move(representation);
    ModelOf(d).measuringMode = currentMeasuring;
    ModelOf(d).representationMode = currentRepresentation;
    Select({d});
    return d;
  }
  Object* AddDimIn(Object* view, ZYNDrwDimType type) {
    Ref<Object> d = sim::dims::NewDimension("modes", type, view, {});
    sim::dimmenu::Model(*d);
    // The reference kept here owns the dimension. The raw pointer handed back is valid for as long
    // as the fixture lives.
    keep.push_back(d);
    return d.get();
  }
  // M("Offset", true) gives "starter ZYNDrwDimCheckOffset -> ZYNDrwDimCheckOffsetHdr available
  // check on".
  static std::string M(const char* name, bool on) {
    return Check(std::string("ZYNDrwDimCheck") + name, std::string("ZYNDrwDimCheck") + name + "Hdr", on);
  }
};

TEST_F(DimModes, RepresentationContainerOffersTheOfferedModesWithTheCurrentOnesChecked) {
  // In the rows, measuring modes 1, 2, 3 and 5 lead to Horiz, Vert, Auto and TrueDim, and
  // representation modes 7, 6 and 3 to Offset, Parallel and Linear. In the linear row the current
  // pair is 1 and 3, so Horiz is checked in the measuring half and Linear in the representation
  // half, with the separator between them.
  struct Case {
    const char* what;
    ZYNDrwDimType type;
    std::vector<int> measuring, representation;
    int currentMeasuring, currentRepresentation;
    std::vector<std::string> items;  // empty: no container
  } cases[] = {
      // Offset current: the container ends after the representation items.
      {"offset", 1, {1, 2, 3}, {7, 6, 3}, 3, 7, {M("Offset", true), M("Parallel", false), M("Linear", false)}},
      {"parallel", 1, {1, 2, 3}, {6, 3}, 3, 6, {M("Parallel", true), M("Linear", false)}},
      {"linear",
       1,
       {1, 2, 3, 5},
       {7, 3},
       1,
       3,
       {M("Offset", false), M("Linear", true), "separator SeparatorAngleSector", M("Auto", false), M("Horiz", true),
        M("Vert", false), M("TrueDim", false)}},
      // Neither offset nor parallel: measuring items only; with one
      // measuring mode the current ones are not read.
      {"no offset", 1, {3}, {1, 2, 3}, 3, 3, {M("Auto", false)}},
      {"too few", 1, {3}, {1, 3}, 3, 3, {}},
      // Types 3 and 22 measure horizontally and vertically.
      {"type 3", 3, {3}, {1, 2, 3}, 3, 1, {M("Auto", false), M("Horiz", true), M("Vert", false)}},
      {"type 22", 22, {5}, {2, 3}, 5, 2, {M("Vert", true), M("TrueDim", false)}},
  };
  for (const Case& c : cases) {
    Object* d = Dim(c.type, c.measuring, c.representation, c.currentMeasuring, c.currentRepresentation);
    const std::string menu = SubMenu(d);
    // The container line is tested apart from its items, since Children alone could not tell an
    // absent container from an empty one. The rows "no offset" and "too few" differ only in their
    // representation modes: {1, 2, 3} still gives a container, {1, 3} gives none.
    EXPECT_EQ(Has(menu, "container " + kRepresentation), !c.items.empty()) << c.what;
    EXPECT_EQ(Children(menu, kRepresentation), c.items) << c.what;
    EXPECT_FALSE(Has(menu, "container ZYNDrwMeasureMode")) << c.what;
  }
}

TEST_F(DimModes, ModesAreOfferedForOneDimensionOnlyAndNotWhenTheServicesFail) {
  Object* d = Dim(1, {1, 2, 3}, {7, 3}, 3, 7);
  Object* other = AddDim("other", ZYNDrwDimLength);
  Select({d, other});
  EXPECT_FALSE(Has(SubMenu(d), "container " + kRepresentation));
  Select({d});
  // The selection is back to one dimension, so the failing services are now the sole reason for
  // the missing container.
  ServicesOf(d).modesAnswer = E_FAIL;
  EXPECT_FALSE(Has(SubMenu(d), "container " + kRepresentation));
  // A failing read of the current modes leaves them at 0: nothing checked.
  ServicesOf(d).modesAnswer = S_OK;
  ModelOf(d).modesAnswer = E_FAIL;
  // The model still says representation 7, which would end the container after Linear. As the read
  // fails, the current mode stays 0, which is not offset, and so the separator and the measuring
  // items follow. TrueDim is absent because measuring mode 5 is not among those offered.
  EXPECT_EQ(Children(SubMenu(d), kRepresentation),
            (std::vector<std::string>{M("Offset", false), M("Linear", false), "separator SeparatorAngleSector",
                                      M("Auto", false), M("Horiz", false), M("Vert", false)}));
}

TEST_F(DimModes, TrueDimensionLayoutHasModeContainersAndThePartialLengthSwitch) {
  // The variable must be set before the menu is requested, because it decides between the single
  // representation container and the two mode containers. The destructor puts back the earlier
  // state, even if an assertion ends the test early.
  ScopedEnv layout("ZYN_TDE_LA");
  Object* d = Dim(1, {1, 2, 3, 5}, {1, 2, 3, 5, 6, 7}, 2, 6);
  ServicesOf(d).invertPartial = S_OK;
  const std::string menu = SubMenu(d);
  EXPECT_FALSE(Has(menu, "container " + kRepresentation));
  EXPECT_TRUE(Has(menu, Starter("ZYNDrwDimInvertPartialLengthStr", "ZYNDrwDimInvertPartialLengthHdr")));
  // The front view was not created as an isometric one: no true dimension.
  EXPECT_EQ(Children(menu, "ZYNDrwMeasureMode"),
            (std::vector<std::string>{M("Auto", false), M("Horiz", false), M("Vert", true)}));
  EXPECT_EQ(Children(menu, "ZYNDrwRepresentationMode"),
            (std::vector<std::string>{M("RepOffset", false), M("RepParallel", true), M("RepLinear", false),
                                      M("RepHor", false), M("RepVert", false), M("RepIsometric", false)}));

  // Without the layout variable the partial-length switch is not offered.
  unsetenv("ZYN_TDE_LA");
  EXPECT_FALSE(Has(SubMenu(d), Starter("ZYNDrwDimInvertPartialLengthStr", "ZYNDrwDimInvertPartialLengthHdr")));
}

TEST_F(DimModes, TrueDimensionIsKeptInIsometricViewsOrWhenTheSettingAllowsIt) {
  ScopedEnv layout("ZYN_TDE_LA");
  Object* iso = sim::drafting::AddView(*sheet, "Iso", ZYNDrwViewIsometric);
  struct Case {
    const char* what;
    bool isometric;
    // With nothing stored the outcome equals a stored 1, which is prevented. A stored 0 permits
    // the item in the front view, and in the isometric view it is offered even against a stored 1.
    std::optional<int> setting;  // none: not stored
    bool repositoryMissing;
    bool offered;
  } cases[] = {
      {"front view, default", false, std::nullopt, false, false},
      {"front view, prevented", false, 1, false, false},
      {"front view, allowed", false, 0, false, true},
      {"front view, no repository", false, std::nullopt, true, false},
      {"isometric view", true, 1, false, true},
  };
  for (const Case& c : cases) {
    // A value stored by the previous row must go first. Otherwise the row without a repository
    // would follow the 0 of the "allowed" row and prove nothing about the default.
    sim::settings::Remove("DraftingOptions", "PreventTrueDimension");
    if (c.setting) sim::settings::SetInt("DraftingOptions", "PreventTrueDimension", *c.setting);
    if (c.repositoryMissing) sim::settings::SetMissing("DraftingOptions");
    // Auto and true dimension are the offered measuring modes, and Auto is current. A kept
    // true-dimension item is therefore expected unchecked.
    Object* d = Dim(1, {3, 5}, {}, 3, 0, c.isometric ? iso : nullptr);
    std::vector<std::string> items = Children(SubMenu(d), "ZYNDrwMeasureMode");
    EXPECT_EQ(std::find(items.begin(), items.end(), M("TrueDim", false)) != items.end(), c.offered) << c.what;
  }
}

TEST_F(DimSubMenuTest, InterruptionClippingAndCentring) {
  Object* d = AddDim("d", 5);  // a centre dimension with one symbol
  Select({d});
  std::string menu = SubMenu(d);
  // A new dimension is neither interrupted nor clipped, so there is nothing to remove. Centring is
  // a state that is switched, so its item is there from the start, unchecked.
  EXPECT_FALSE(Has(menu, Starter("ZYNDrwInterruptDimRemHdr", "ZYNDrwInterruptDimRemHdr")));
  EXPECT_FALSE(Has(menu, Starter("ZYNDrwClippingDimRemHdr", "ZYNDrwClippingDimRemHdr")));
  EXPECT_TRUE(Has(menu, Check("ZYNDrwDimCheckToCenterHdr", "ZYNDrwDimCheckToCenterHdr", false)));

  // The three states are set together and come from different parts: the extension line, the
  // dimension itself and the dimension line. The same selection then serves to show all three
  // items change.
  SetInterrupted(d, true);
  DimOf(d).clipped = 3;
  DimOf(d).dimensionLine->Get<sim::dims::DimensionLineFacet>()->centred = 1;
  menu = SubMenu(d);
  EXPECT_TRUE(Has(menu, Starter("ZYNDrwInterruptDimRemHdr", "ZYNDrwInterruptDimRemHdr")));
  EXPECT_TRUE(Has(menu, Starter("ZYNDrwClippingDimRemHdr", "ZYNDrwClippingDimRemHdr")));
  EXPECT_TRUE(Has(menu, Check("ZYNDrwDimCheckToCenterHdr", "ZYNDrwDimCheckToCenterHdr", true)));

  // Centred and uncentred together: no centring switch; a dimension without
  // a dimension line is neither.
  Object* uncentred = AddDim("u", 23);
  Select({d, uncentred});
  EXPECT_FALSE(Has(SubMenu(d), Check("ZYNDrwDimCheckToCenterHdr", "ZYNDrwDimCheckToCenterHdr", true)));
  // Without its dimension line the second dimension has no say, so the first decides alone and its
  // centred state shows as a checked item again.
  DimOf(uncentred).dimensionLine = nullptr;
  EXPECT_TRUE(Has(SubMenu(d), Check("ZYNDrwDimCheckToCenterHdr", "ZYNDrwDimCheckToCenterHdr", true)));
}

TEST_F(DimSubMenuTest, NullDimensionSwitchNeedsEverySelectedDimensionOfTypeZeroToAgree) {
  struct Case {
    const char* what;
    std::vector<int> allowed;  // per dimension: 1, 0, or -1 for no model
    ZYNDrwDimType secondType;
    const char* item;  // the line expected, or null for none
  } cases[] = {
      {"both allowed", {1, 1}, 0, "check on"},     {"both refused", {0, 0}, 0, "check off"},
      {"disagreeing", {1, 0}, 0, nullptr},         {"one without model", {1, -1}, 0, nullptr},
      {"one of another type", {1, 1}, 1, nullptr},
  };
  for (const Case& c : cases) {
    std::vector<Object*> dims;
    for (size_t i = 0; i < c.allowed.size(); ++i) {
      // The first dimension is of type 0 in every row, and secondType varies the other. A value of
      // -1 creates it without a model, and then ModelOf must not be called on it, as the next line
      // ensures.
      Object* d = AddDim("n", i == 0 ? 0 : c.secondType, c.allowed[i] >= 0);
      if (c.allowed[i] >= 0) ModelOf(d).nullAllowed = c.allowed[i] == 1;
      dims.push_back(d);
    }
    Select({dims[0], dims[1]});
    const std::string menu = SubMenu(dims[0]);
    const std::string on = Check("ZYNDrwCheckAllowNullDimStr", "ZYNDrwCheckAllowNullDimHdr", true);
    const std::string off = Check("ZYNDrwCheckAllowNullDimStr", "ZYNDrwCheckAllowNullDimHdr", false);
    // The separator has to come and go with the item, so a row without an item must not leave a
    // lone separator behind.
    EXPECT_EQ(Has(menu, "separator ZYNDrwAllowNullDimSep"), c.item != nullptr) << c.what;
    // The null test comes first because building a std::string from a null pointer is undefined.
    // Both states are looked for, so the disagreeing row {1, 0} demands neither a checked nor an
    // unchecked item.
    EXPECT_EQ(Has(menu, on), c.item && std::string(c.item) == "check on") << c.what;
    EXPECT_EQ(Has(menu, off), c.item && std::string(c.item) == "check off") << c.what;
  }
}

TEST_F(DimSubMenuTest, GroupingItemsFollowTheSystemTests) {
  const std::string group = Starter("ZYNDrwGroupDimStr", "ZYNDrwGroupDimHdr");
  const std::string regroup = Starter("ZYNDrwRegroupDimStr", "ZYNDrwRegroupDimHdr");
  const std::string ungroup = Starter("ZYNDrwUngroupDimStr", "ZYNDrwUngroupDimHdr");
  // The three dimensions run from 0 to 10, 10 to 20 and 20 to 30, and neighbours share the element
  // between them. That shared element is what lets the first two form a chain.
  std::vector<Object*> chain = AddChain(3);

  // Two loose dimensions forming a chain.
  Select({chain[0], chain[1]});
  std::string menu = SubMenu(chain[0]);
  EXPECT_TRUE(Has(menu, "separator ZYNDrwDimSubMnuSep"));
  EXPECT_TRUE(Has(menu, group));
  EXPECT_TRUE(Has(menu, regroup));
  EXPECT_FALSE(Has(menu, ungroup));

  // A dimension of a system alone may leave it; with the system itself
  // selected, only grouping remains possible.
  Object* inSystem = AddDim("s0", ZYNDrwDimDistance);
  // Making the system is what changes the answers for inSystem. Selected alone it can be regrouped
  // or ungrouped, while grouping needs more than the one dimension.
  Object* system = AddSystem("system", {inSystem});
  Select({inSystem});
  menu = SubMenu(inSystem);
  EXPECT_TRUE(Has(menu, regroup));
  EXPECT_TRUE(Has(menu, ungroup));
  EXPECT_FALSE(Has(menu, group));
  Select({chain[2], system});
  menu = SubMenu(chain[2]);
  EXPECT_FALSE(Has(menu, regroup));
  EXPECT_FALSE(Has(menu, ungroup));

  // Radius dimensions are neither grouped nor added to systems.
  Object* r1 = AddDim("r1", 5);
  Object* r2 = AddDim("r2", 5);
  Select({r1, r2});
  EXPECT_FALSE(Has(SubMenu(r1), "separator ZYNDrwDimSubMnuSep"));
}

TEST_F(DimSubMenuTest, NoSubMenuWithoutEditorSelectionWorkingFormOrForAPathOutsideTheForm) {
  Object* d = AddDim("d", ZYNDrwDimLength);
  EXPECT_EQ(SubMenu(d), "");  // nothing selected

  Select({d});
  // A selected path that does not lead through the active drawing.
  ZYNPathElement outside(static_cast<ZYNBaseUnknown*>(d));
  // It joins a valid selection, so one such path is enough to suppress the whole sub-menu. It is
  // not merely skipped, as an element that is no path would be.
  AddToSelection(outside);
  EXPECT_EQ(SubMenu(d), "");

  Select({d});
  editor->GetUIActiveObject().RemoveAll();
  EXPECT_EQ(SubMenu(d), "");
  // The active drawing is put back so that the next request fails for want of an editor and not
  // for want of a form.
  editor->GetUIActiveObject().AddChildElement(drawing.get());

  sim::frame::SetCurrentEditor(nullptr);
  EXPECT_EQ(SubMenu(d), "");
  // An empty selection, a path outside the form, a missing form and a missing editor are ordinary
  // situations: each gives an empty menu without an assertion.
  EXPECT_EQ(PointerAssertions(), 0);
}

TEST_F(DimSubMenuTest, ObjectsThatAreNoPathsAreReportedAndSkipped) {
  Object* d = AddDim("d", ZYNDrwDimLength);
  Select({d});
  // The dimension itself is added, not a path to it, so the selection now has two elements of
  // which one can be used.
  editor->GetCSO()->AddElement(d);
  const std::string menu = SubMenu(d);
  EXPECT_EQ(PointerAssertions(), 1);
  EXPECT_TRUE(Has(menu, Starter("ZYNDrwRerouteStr", "ZYNDrwRerootDimHdr")));
  // One of the two selected elements is a dimension: no regrouping.
  EXPECT_FALSE(Has(menu, Starter("ZYNDrwRegroupDimStr", "ZYNDrwRegroupDimHdr")));
}

TEST_F(DimSubMenuTest, MissingAndPlainHeadersAndRepeatedRequests) {
  Object* d = AddDim("d", ZYNDrwDimLength);
  Select({d});
  sim::menu::UnregisterHeader("ZYNDrwInterruptDimAddHdr");
  sim::menu::UnregisterHeader("ZYNDrwDimChangeComplementaryHdr");
  // Registering the name again without a kind replaces the check header of the fixture with a
  // plain one.
  sim::menu::RegisterHeader("ZYNDrwDimCheckSector1Hdr");  // plain now
  // One interface pointer serves all the requests below, because the chain built by one request is
  // freed by the next request on the same object.
  ZYNIContextualSubMenu_var menu(static_cast<ZYNBaseUnknown*>(d));
  ASSERT_TRUE(menu);
  const std::string first = sim::menu::Print(menu->GetContextualSubMenu());
  EXPECT_FALSE(Has(first, Starter("ZYNDrwInterruptDimAddHdr", "ZYNDrwInterruptDimAddHdr")));
  EXPECT_FALSE(Has(first, Starter("ZYNDrwDimCheckComplementaryStr", "ZYNDrwDimChangeComplementaryHdr")));
  // A plain header has no check state to show, so the item is printed without the check ending.
  // Its icon still tells that sector 1 is the current one.
  EXPECT_EQ(Children(first, kSectors).front(), Starter("ZYNDrwDimCheckSector1", "ZYNDrwDimCheckSector1Hdr"));
  EXPECT_EQ(Icon("ZYNDrwDimCheckSector1Hdr"), "S_DrwAngleSector1Chk");
  EXPECT_TRUE(Has(first, Starter("ZYNDrwClippingDimAddHdr", "ZYNDrwClippingDimAddHdr")));

  // The next request frees the previous chain and builds one set again.
  const long live = sim::LiveObjects();
  EXPECT_EQ(sim::menu::Print(menu->GetContextualSubMenu()), first);
  EXPECT_EQ(sim::LiveObjects(), live);
  editor->GetCSO()->Empty();
  // A request that yields no menu must still free the chain of the one before, so the count falls
  // below the earlier figure.
  EXPECT_EQ(menu->GetContextualSubMenu(), nullptr);
  EXPECT_LT(sim::LiveObjects(), live);
}

}  // namespace
}  // namespace dimmenutest

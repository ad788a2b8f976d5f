// The extra items other libraries' contextual menus get for 2D-layout views:
// the clipping, view-filter and 3D-grid families, printed as the menu tree,
// and bad input.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SimDialog.h"
#include "SimDrafting.h"
#include "SimDraftingAvailability.h"
#include "SimKnowledge.h"
#include "SimLayoutClipping.h"
#include "SimLayoutMenu.h"
#include "SimMenu.h"
#include "SimPLM.h"
#include "SimSketcher.h"
#include "SimViewGeometry.h"
#include "SimWorkingSupports.h"
#include "ZYNCheckHeader.h"
#include "ZYNDrwCtxMenuServices.h"
#include "ZYNQrlCtxMenuToolbox.h"
#include "ZynTest.h"

namespace {

using sim::Object;
using sim::Ref;
using T = ZYNQrlCtxMenuToolbox;

// Headers registered with the default kind. The auto-size header is left out because it has to be
// a check header and is registered separately in the fixture.
const char* const kHeaders[] = {
    "ZYNDrwClippingFrameHdr",    "ZYNDrwDeactivateClipFrameHdr",  "ZYNDrwActivateClipFrameHdr",
    "ZYNDrwUnclipViewHdr",       "ZYNDrwReplaceClipViewHdr",      "ZYNDrwModifyClipViewHdr",
    "ZYNDrwClipViewHdr",         "ZYN2DL3DClippingCreateHdr",     "ZYN2DL3DClippingModifyHdr",
    "ZYN2DL3DClippingRemoveHdr", "ZYN2DL3DClippingInitializeHdr", "ZYN2DL3DClippingApplyToHdr",
    "ZYNDrwFilterEditionHdr",    "ZYNDrwViewFiltersHdr",          "ZYNDrw3DGridEditSizeHdr",
    "ZYNDrwReset3DGridViewHdr",
};

class CtxMenuToolbox : public ::testing::Test {
 public:
  // The sheet is made from the drawing, so drawing must stay declared before sheet: members are
  // initialized in the order of their declaration.
  CtxMenuToolbox() : drawing(sim::drafting::NewDrawing()), sheet(sim::drafting::AddSheet(*drawing, "Sheet.1")) {
    for (const char* h : kHeaders) sim::menu::RegisterHeader(h);
    // The grid tests cast this header to ZYNCheckHeader to read and set its state, which needs the
    // Check kind.
    sim::menu::RegisterHeader("ZYNDrw3DGridAutoSizeCheckHdr", sim::menu::HeaderKind::Check);
    container = new ZYNCmdContainer("Ctx", ZYNCmdAccess::Transient);
    // Both pointers name the same item. It is freed through root, so container must be set again
    // whenever the chain is cleaned.
    root = container;
  }
  ~CtxMenuToolbox() override { ZYNDrwCtxMenuServices::CleanCmdAccess(&root); }

  // Adds a view to the sheet and appends its path, drawing then sheet then view, to the list given
  // to the toolbox. The view is the leaf of the path. The pointer returned is borrowed and lets a
  // test attach facets, which decide what interfaces the view answers.
  Object* View(const std::string& name) {
    Object* view = sim::drafting::AddView(*sheet, name);
    auto path = Ref<ZYNPathElement>::Adopt(new ZYNPathElement());
    path->AddChildElement(drawing.get());
    path->AddChildElement(sheet);
    path->AddChildElement(view);
    objects.Append(ZYNBaseUnknown_var(path.get()));
    return view;
  }
  HRESULT Add(T::ContainerID id) { return T::AddHeadersInContextualMenu(id, objects, container); }
  // The container's items, without its own line.
  std::string Items() const {
    // An empty container prints as "container Ctx\n": the line break is at index 13, so the text
    // from index 14 on is empty. Tests can therefore compare with "" when no item was added.
    std::string printed = sim::menu::Print(root);
    return printed.substr(printed.find('\n') + 1);
  }

  Ref<Object> drawing;
  Object* sheet;
  ZYNListValZYNBaseUnknown_var objects;
  ZYNCmdContainer* container;
  ZYNCmdAccess* root;
};

// ---------------------------------------------------------------- dispatch and bad input

TEST_F(CtxMenuToolbox, PositioningAndUnknownFamiliesAreNotImplemented) {
  // Gives the view something that a family could react to, so the refusals below do not come from
  // an empty selection.
  View("Front view")->Add<sim::drafting::ClippingFacet>();
  // Positioning is a known family: it answers E_NOTIMPL without an assertion, whereas the two
  // invalid numbers below each raise one.
  EXPECT_EQ(Add(T::Positioning), E_NOTIMPL);
  EXPECT_TRUE(zyntest::Assertions().empty());
  EXPECT_EQ(Add(static_cast<T::ContainerID>(4)), E_NOTIMPL);
  EXPECT_EQ(Add(static_cast<T::ContainerID>(-1)), E_NOTIMPL);
  EXPECT_EQ(zyntest::CountAssertions("", "Container ID is not valid in FL context"), 2);
  EXPECT_NE(zyntest::Assertions().back().find("[File: ZYNQrlCtxMenu.m/src/ZYNQrlCtxMenuToolbox"), std::string::npos);
  EXPECT_EQ(Items(), "");
}

TEST_F(CtxMenuToolbox, EachFamilyRefusesNoContainerAndAnswersFalseForNothingThatConcernsIt) {
  View("Front view");  // answers none of the families' interfaces
  for (T::ContainerID id : {T::Clipping, T::Filters, T::Grid3D}) {
    SCOPED_TRACE(id);
    // Assertions add up over the rounds of the loop, so each round compares with its own starting
    // count.
    const int before = zyntest::PointerAssertions();
    EXPECT_EQ(T::AddHeadersInContextualMenu(id, objects, nullptr), E_UNEXPECTED);
    EXPECT_EQ(zyntest::PointerAssertions(), before + 1);
    EXPECT_EQ(Add(id), S_FALSE);
    // An empty list gives the same S_FALSE as a view without the interfaces, and neither adds an
    // item.
    EXPECT_EQ(T::AddHeadersInContextualMenu(id, ZYNListValZYNBaseUnknown_var(), container), S_FALSE);
    EXPECT_EQ(Items(), "");
  }
}

TEST_F(CtxMenuToolbox, EntriesThatAreNoPathsAreReportedAndSkipped) {
  // Held by a Ref for the whole test, so the entry stays a live object that simply is not a path.
  Ref<Object> stray = Object::Make("NotAPath");
  ZYNListValZYNBaseUnknown_var list;
  list.Append(ZYNBaseUnknown_var(stray.get()));
  // A null entry beside the wrong object: each raises one pointer assertion and neither stops the
  // loop, hence two more per family.
  list.Append(ZYNBaseUnknown_var());
  for (T::ContainerID id : {T::Clipping, T::Filters, T::Grid3D}) {
    SCOPED_TRACE(id);
    const int before = zyntest::PointerAssertions();
    EXPECT_EQ(T::AddHeadersInContextualMenu(id, list, container), S_FALSE);
    EXPECT_EQ(zyntest::PointerAssertions(), before + 2);
  }
  EXPECT_EQ(Items(), "");
}

// ---------------------------------------------------------------- clipping

struct ClipView {
  // Copied to clippingType. In the table below 0 stands for no clipping, 1 for a frame, and 2 and
  // 3 for clipping by profile.
  int mode = 0;
  // The first two become fields of the clipping facet, while the other two each become a facet of
  // their own.
  bool first3D = false, second3D = false, background3D = false, box = false;
  bool shown = true;
};

void SetUpClipping(Object& view, const ClipView& c) {
  auto* clipping = view.Add<sim::drafting::ClippingFacet>();
  clipping->clippingType = c.mode;
  clipping->first3D = c.first3D;
  clipping->second3D = c.second3D;
  view.Add<sim::drafting::BckgndVisuFacet>()->shown = c.shown;
  // These two facets are attached only when wanted, so in the other cases the view does not answer
  // their interfaces at all, which is the usual state of a plain view.
  if (c.background3D) view.Add<sim::drafting::Clipping3DFacet>()->on = true;
  if (c.box) view.Add<sim::drafting::BoxClippingFacet>()->on = true;
}

TEST_F(CtxMenuToolbox, ClippingItemsFollowTheViewsClippings) {
  struct Case {
    const char* name;
    std::vector<ClipView> views;
    HRESULT result;
    std::string items;
  };
  const std::string sep = "  separator ZYNDrwClippingSep\n";
  // Writes "available" into every line, since the views of this table can all be edited. The
  // unavailable state has its own test.
  auto item = [](const char* name, const char* header) {
    return std::string("  starter ") + name + " -> " + header + " available\n";
  };
  const std::string create = item("ZYN2DL3DClippingCreateStr", "ZYN2DL3DClippingCreateHdr");
  const std::string modify3D = item("ZYN2DL3DClippingModifyStr", "ZYN2DL3DClippingModifyHdr");
  const std::string remove3D = item("ZYN2DL3DClippingRemoveStr", "ZYN2DL3DClippingRemoveHdr");
  const std::string init3D = item("ZYN2DL3DClippingInitializeStr", "ZYN2DL3DClippingInitializeHdr");
  const std::string apply3D = item("ZYN2DL3DClippingApplyToStr", "ZYN2DL3DClippingApplyToHdr");
  // The frame starter has one name but two headers: deactivate when the view has a frame clipping,
  // activate when it has none. The clip starter below switches between clip and unclip in the same
  // way.
  const std::string deactivate = item("ZYNDrwClippingFrameStr", "ZYNDrwDeactivateClipFrameHdr");
  const std::string activate = item("ZYNDrwClippingFrameStr", "ZYNDrwActivateClipFrameHdr");
  const std::string clip = item("ZYNDrwClipViewStr", "ZYNDrwClipViewHdr");
  const std::string unclip = item("ZYNDrwClipViewStr", "ZYNDrwUnclipViewHdr");
  const std::string replace = item("ZYNDrwReplaceClipViewStr", "ZYNDrwReplaceClipViewHdr");
  const std::string modify = item("ZYNDrwModifyClipViewStr", "ZYNDrwModifyClipViewHdr");
  // Several items depend on the number of views. One view of mode 2 gets unclip, replace and
  // modify, but views of modes 2 and 3 together keep only unclip of these. Likewise one unclipped
  // view gets the clip item and two do not. In the same way modify3D and apply3D are offered for
  // one view and dropped for two.
  const Case cases[] = {
      {"frame clipping, no 3D", {{1}}, S_OK, deactivate + clip + sep + create},
      {"no clipping", {{0}}, S_OK, activate + clip + sep + create},
      {"two views clipped by profile", {{2}, {3}}, S_OK, activate + unclip + sep + create},
      {"one view clipped by profile", {{2}}, S_OK, activate + unclip + replace + modify + sep + create},
      {"two unclipped views", {{0}, {0}}, S_OK, activate + sep + create},
      {"background hidden", {{.mode = 1, .shown = false}}, S_FALSE, ""},
      // The second 3D clipping does not count towards the single one that
      // can be modified.
      {"frame and both 3D clippings",
       {{.mode = 1, .first3D = true, .second3D = true}},
       S_OK,
       modify3D + remove3D + init3D + apply3D},
      {"both 3D clippings without frame",
       {{.mode = 0, .first3D = true, .second3D = true}},
       S_OK,
       clip + sep + modify3D + remove3D + init3D + apply3D},
      {"frame and both 3D clippings on two views",
       {{.mode = 1, .first3D = true, .second3D = true}, {.first3D = true}},
       S_OK,
       remove3D + init3D},
      {"first 3D clipping",
       {{.mode = 1, .first3D = true}},
       S_OK,
       deactivate + clip + sep + modify3D + remove3D + init3D + apply3D},
      {"background 3D clipping", {{.background3D = true}}, S_OK, activate + clip + sep + modify3D + remove3D + apply3D},
      {"box clipping", {{.box = true}}, S_OK, clip + sep + modify3D + remove3D + init3D + apply3D},
      {"two views, box and first 3D", {{.first3D = true}, {.box = true}}, S_OK, sep + remove3D + init3D},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs an empty menu. The clean frees the old container, so container and root are
    // both set to a new one before the toolbox is called.
    ZYNDrwCtxMenuServices::CleanCmdAccess(&root);
    container = new ZYNCmdContainer("Ctx", ZYNCmdAccess::Transient);
    root = container;
    // Without an empty list the views of earlier cases would count as selected and change the
    // items that depend on the number of views. Those views stay on the sheet, but only listed
    // paths take part.
    objects = ZYNListValZYNBaseUnknown_var();
    int i = 0;
    for (const ClipView& v : c.views) SetUpClipping(*View("View." + std::to_string(++i)), v);
    EXPECT_EQ(Add(T::Clipping), c.result);
    EXPECT_EQ(Items(), c.items);
  }
  // Checked once after the loop, so it covers all the cases, including the hidden background that
  // answers S_FALSE.
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(CtxMenuToolbox, OneViewThatMayNotBeEditedMakesEveryClippingItemUnavailable) {
  SetUpClipping(*View("View.1"), {1});
  Object* locked = View("View.2");
  SetUpClipping(*locked, {1});
  // Only the second view is locked, yet the items for both are turned off, so the toolbox has to
  // look at the whole list before it sets availability.
  sim::plm::SetReadOnly(*locked);
  EXPECT_EQ(Add(T::Clipping), S_OK);
  // The clip item is missing because two views are selected, not because one is locked. A single
  // frame view would get it between the frame item and the separator.
  EXPECT_EQ(Items(),
            "  starter ZYNDrwClippingFrameStr -> ZYNDrwDeactivateClipFrameHdr unavailable\n"
            "  separator ZYNDrwClippingSep\n"
            "  starter ZYN2DL3DClippingCreateStr -> ZYN2DL3DClippingCreateHdr unavailable\n");
}

TEST_F(CtxMenuToolbox, ClippingItemsOfUnregisteredHeadersAreLeftOut) {
  SetUpClipping(*View("View.1"), {1});
  // This view would normally get the frame item, the clip item, the separator and the create item.
  // Only the clip item drops out; the order of the rest and the S_OK stay.
  sim::menu::UnregisterHeader("ZYNDrwClipViewHdr");
  EXPECT_EQ(Add(T::Clipping), S_OK);
  EXPECT_EQ(Items(),
            "  starter ZYNDrwClippingFrameStr -> ZYNDrwDeactivateClipFrameHdr available\n"
            "  separator ZYNDrwClippingSep\n"
            "  starter ZYN2DL3DClippingCreateStr -> ZYN2DL3DClippingCreateHdr available\n");
}

// ---------------------------------------------------------------- filters

class Filters : public CtxMenuToolbox {
 public:
  // The title of the edition header is built from these messages: the title text, then the
  // separator and the filter's name if there is one, as in "Edit filter" + ": " + "A".
  Filters() {
    sim::dialog::DefineMessage("ZYNDrwHeader", "ZYNDrwFilterEditionHdr.Title", "Edit filter");
    sim::dialog::DefineMessage("ZYNDrwHeader", "Semicolon", ": ");
  }
  // A filter named `name` (none: no alias) with an icon.
  Ref<Object> Filter(const char* name) {
    Ref<Object> filter = Object::Make("VisuFilter");
    // Without a name the alias facet is left out altogether, so the filter does not answer that
    // interface. This differs from a filter with an empty alias.
    if (name) filter->Add<sim::knowledge::AliasFacet>()->alias = ZYNUnicodeString(name);
    filter->Add<sim::sketcher::IconFacet>()->name = "I_Filter";
    return filter;
  }
  sim::drafting::ViewVisuFilterFacet* FilteredView(const std::string& name, const Ref<Object>& current,
                                                   bool filters = false) {
    // Remembered so that a case can lock the view it made last; the return value is the facet, not
    // the view.
    Object* view = lastView = View(name);
    auto* facet = view->Add<sim::drafting::ViewVisuFilterFacet>();
    facet->current = current.get();
    // A separate interface from the one holding the current filter. It matters once more than one
    // selected view answers it.
    if (filters) view->Add<sim::drafting::VisuFiltersFacet>();
    return facet;
  }
  // Title and Icon use this result without a null check, so neither may be called after the header
  // has been unregistered.
  static ZYNCommandHeader* EditionHeader() { return ZYNCommandHeader::GetHeaderFromList("ZYNDrwFilterEditionHdr"); }
  static std::string Title() { return EditionHeader()->GetTitle().ConvertToChar(); }
  static std::string Icon() { return EditionHeader()->GetIconName().ConvertToChar(); }
  Object* lastView = nullptr;
};

// Both items come in a fixed order with their own states; being unavailable does not remove an
// item.
std::string FilterItems(bool edition, bool filters) {
  auto state = [](bool on) { return on ? "available" : "unavailable"; };
  return std::string("  starter ZYNDrwFilterEditionStr -> ZYNDrwFilterEditionHdr ") + state(edition) +
         "\n  starter ZYNDrwViewFiltersStr -> ZYNDrwViewFiltersHdr " + state(filters) + "\n";
}

TEST_F(Filters, OneEditableViewWithANamedFilterTitlesTheEditionItemWithIt) {
  FilteredView("View.1", Filter("Hidden lines"));
  EXPECT_EQ(Add(T::Filters), S_OK);
  EXPECT_EQ(Items(), FilterItems(true, true));
  EXPECT_EQ(Title(), "Edit filter: Hidden lines");
  EXPECT_EQ(Icon(), "I_Filter");
}

TEST_F(Filters, CommonFilterAndAvailability) {
  struct Case {
    const char* name;
    // The table's functions capture nothing and get the fixture as an argument, so each one runs
    // after the loop has renewed the menu and the list.
    std::function<void(Filters&)> setUp;
    bool edition, filters;
    const char* title;
    const char* icon;
  };
  // The edition item needs one filter common to all views, while the title and icon show that
  // filter even when the item is unavailable. With a locked view the states are false and false,
  // but the title is still "Edit filter: Shared". Two views with the filters interface turn off
  // both items; one such view turns off neither.
  const Case cases[] = {
      {"no current filter", [](Filters& f) { f.FilteredView("View.1", nullptr); }, false, true, "Edit filter", ""},
      {"a filter without name", [](Filters& f) { f.FilteredView("View.1", f.Filter(nullptr)); }, true, true,
       "Edit filter", "I_Filter"},
      {"two views sharing a filter",
       [](Filters& f) {
         // One object is given to both views, since the filter has to be common to them. The next
         // case uses two separate filters and gets no common one.
         Ref<Object> shared = f.Filter("Shared");
         f.FilteredView("View.1", shared);
         f.FilteredView("View.2", shared);
       },
       true, true, "Edit filter: Shared", "I_Filter"},
      {"two views with other filters",
       [](Filters& f) {
         f.FilteredView("View.1", f.Filter("A"));
         f.FilteredView("View.2", f.Filter("B"));
       },
       false, true, "Edit filter", ""},
      {"the first view without filter",
       [](Filters& f) {
         // The missing filter comes first here: "B" from the second view must not be taken as the
         // common filter merely because nothing was found before it.
         f.FilteredView("View.1", nullptr);
         f.FilteredView("View.2", f.Filter("B"));
       },
       false, true, "Edit filter", ""},
      {"a later view without filter",
       [](Filters& f) {
         // The opposite order: a common filter already found must be dropped when a later view has
         // none.
         Ref<Object> shared = f.Filter("Shared");
         f.FilteredView("View.1", shared);
         f.FilteredView("View.2", nullptr);
       },
       false, true, "Edit filter", ""},
      {"two views with the filters interface",
       [](Filters& f) {
         Ref<Object> shared = f.Filter("Shared");
         f.FilteredView("View.1", shared, true);
         f.FilteredView("View.2", shared, true);
       },
       false, false, "Edit filter: Shared", "I_Filter"},
      {"one view with the filters interface", [](Filters& f) { f.FilteredView("View.1", f.Filter("A"), true); }, true,
       true, "Edit filter: A", "I_Filter"},
      {"a view that may not be edited",
       [](Filters& f) {
         Ref<Object> shared = f.Filter("Shared");
         f.FilteredView("View.1", shared);
         f.FilteredView("View.2", shared);
         // View.2 is the last view made, so View.1 stays editable and a single locked view is
         // enough to turn both items off.
         sim::plm::SetReadOnly(*f.lastView);
       },
       false, false, "Edit filter: Shared", "I_Filter"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZYNDrwCtxMenuServices::CleanCmdAccess(&root);
    container = new ZYNCmdContainer("Ctx", ZYNCmdAccess::Transient);
    root = container;
    objects = ZYNListValZYNBaseUnknown_var();
    // Headers are shared by all the cases and keep their texts. The stale values prove that the
    // call writes title and icon each time, and clears the icon to "" when no common filter
    // exists.
    EditionHeader()->SetTitle(ZYNUnicodeString("stale"));
    EditionHeader()->SetIconName(ZYNUnicodeString("stale"));
    c.setUp(*this);
    EXPECT_EQ(Add(T::Filters), S_OK);
    EXPECT_EQ(Items(), FilterItems(c.edition, c.filters));
    EXPECT_EQ(Title(), c.title);
    EXPECT_EQ(Icon(), c.icon);
  }
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(Filters, AFailingFilterReadIsReportedAndLeavesTheCommonFilterAsItWas) {
  FilteredView("View.1", Filter("A"));
  // A failed read is not the same as a view without a filter. The second view is passed over after
  // one assertion, so "A" stays common and the edition item stays available, whereas a successful
  // read of "B" would have made it unavailable.
  FilteredView("View.2", Filter("B"))->answer = E_FAIL;
  EXPECT_EQ(Add(T::Filters), S_OK);
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
  EXPECT_EQ(Items(), FilterItems(true, true));
  EXPECT_EQ(Title(), "Edit filter: A");
}

TEST_F(Filters, WithoutTheEditionHeaderOnlyTheViewFiltersItemIsAdded) {
  FilteredView("View.1", Filter("A"));
  // The missing header must not stop the family: the other item is still added and the call
  // answers S_OK. The title is not read here, because Title() needs the header.
  sim::menu::UnregisterHeader("ZYNDrwFilterEditionHdr");
  EXPECT_EQ(Add(T::Filters), S_OK);
  EXPECT_EQ(Items(), "  starter ZYNDrwViewFiltersStr -> ZYNDrwViewFiltersHdr available\n");
}

// ---------------------------------------------------------------- 3D grid

struct GridView {
  // Goes to the owner's active flag only; defined is true in every case. A false value thus means
  // a grid that is defined but not active.
  bool grid = true;  // both grid states hold
  bool automatic = true;
  bool cartesian = true;
  // Used only when cartesian is true, because the extent is stored in the cartesian grid facet.
  int extent = ZYNGSMGridFinite;
  bool editable = true;
};

class Grid : public CtxMenuToolbox {
 protected:
  // Builds the objects that the family follows: the view owns a working support, and the support
  // has a grid, which may be cartesian. The properties facet is returned so that a test can count
  // how often the size flag was read.
  sim::drafting::BansenPropertiesFacet* GriddedView(const std::string& name, const GridView& g) {
    Object* view = View(name);
    auto* owner = view->Add<sim::drafting::BansenOwnerFacet>();
    owner->defined = true;
    owner->active = g.grid;
    auto* properties = view->Add<sim::drafting::BansenPropertiesFacet>();
    properties->automaticSize = g.automatic;
    Ref<Object> support = Object::Make("GSMWorkingSupport");
    Ref<Object> grid = Object::Make("GSMGrid");
    support->Add<sim::sketcher::WorkingSupportFacet>()->grid = grid.get();
    if (g.cartesian) grid->Add<sim::sketcher::CartesianGridFacet>()->extentKind = g.extent;
    owner->support = support.get();
    // Both objects are local to this function, so the fixture keeps a reference to each until the
    // test ends.
    kept.push_back(support);
    kept.push_back(grid);
    if (!g.editable) sim::plm::SetReadOnly(*view);
    return properties;
  }
  static bool Checked() {
    // Needs the header to be registered with the Check kind; otherwise the cast gives null and the
    // call on it fails.
    return ZYNSysDynamicCast<ZYNCheckHeader>(ZYNCommandHeader::GetHeaderFromList("ZYNDrw3DGridAutoSizeCheckHdr"))
        ->GetState();
  }
  std::vector<Ref<Object>> kept;
};

TEST_F(Grid, ItemsFollowTheWorkingSupportsTheSizeAndTheListLength) {
  struct Case {
    const char* name;
    std::vector<GridView> views;
    HRESULT result;
    bool checked;
    std::string items;
  };
  // Has no line break at the end, because the check item goes on with its state, as in " available
  // check on\n". The other items add the break themselves.
  auto item = [](const char* name, const char* header, bool on = true) {
    return std::string("  starter ") + name + " -> " + header + (on ? " available" : " unavailable");
  };
  const std::string check = item("ZYNDrw3DGridAutoSizeCheckStr", "ZYNDrw3DGridAutoSizeCheckHdr");
  const std::string edit = item("ZYNDrw3DGridEditSizeStr", "ZYNDrw3DGridEditSizeHdr") + "\n";
  const std::string reset = item("ZYNDrwReset3DGridViewStr", "ZYNDrwReset3DGridViewHdr") + "\n";
  // Each of these changes one field and leaves the rest at the defaults, an editable view with an
  // automatic, finite, cartesian grid, so a case differs from the plain one in a single point.
  const GridView infinite{.extent = ZYNGSMGridInfinite};
  const GridView manual{.automatic = false};
  const GridView noGrid{.grid = false};
  const GridView plain{.cartesian = false};
  // Edit needs a list of exactly one entry, and reset needs a finite grid. One infinite grid
  // therefore gets edit without reset. Adding a view without an active grid takes edit away, as
  // the list now has two entries, and brings reset, as that view's support is finite. One manual
  // size in the list turns the check off, whatever the order.
  const Case cases[] = {
      {"one automatic finite grid", {{}}, S_OK, true, check + " check on\n" + edit + reset},
      {"one manual grid", {manual}, S_OK, false, check + " check off\n" + edit + reset},
      {"two automatic grids", {{}, {}}, S_OK, true, check + " check on\n" + reset},
      {"automatic then manual", {{}, manual}, S_OK, false, check + " check off\n" + reset},
      {"manual then automatic", {manual, {}}, S_OK, false, check + " check off\n" + reset},
      {"an infinite grid", {infinite}, S_OK, true, check + " check on\n" + edit},
      {"a support without cartesian grid", {plain}, S_OK, false, ""},
      {"no grid state", {noGrid}, S_FALSE, false, ""},
      // The view without grid still offers its finite working support.
      {"a grid and a view without one", {infinite, noGrid}, S_OK, true, check + " check on\n" + reset},
      {"a view that may not be edited",
       {{}, {.editable = false}},
       S_OK,
       true,
       item("ZYNDrw3DGridAutoSizeCheckStr", "ZYNDrw3DGridAutoSizeCheckHdr", false) + " check on\n" +
           item("ZYNDrwReset3DGridViewStr", "ZYNDrwReset3DGridViewHdr", false) + "\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZYNDrwCtxMenuServices::CleanCmdAccess(&root);
    container = new ZYNCmdContainer("Ctx", ZYNCmdAccess::Transient);
    root = container;
    objects = ZYNListValZYNBaseUnknown_var();
    // Starts from the opposite of the expected state, so the comparison below passes only if the
    // call itself set it. For a case expecting checked, the header begins at 0.
    ZYNSysDynamicCast<ZYNCheckHeader>(ZYNCommandHeader::GetHeaderFromList("ZYNDrw3DGridAutoSizeCheckHdr"))
        ->SetState(c.checked ? 0 : 1);
    int i = 0;
    for (const GridView& g : c.views) GriddedView("View." + std::to_string(++i), g);
    EXPECT_EQ(Add(T::Grid3D), c.result);
    EXPECT_EQ(Items(), c.items);
    // When no items are expected, the checked value of the case has no meaning and the header may
    // still hold the state set above.
    if (!c.items.empty()) {
      EXPECT_EQ(Checked(), c.checked);
    }
  }
}

// Automatic, then manual: after the second view the answer is settled as not automatic, so the
// third view's flag need not be read. The counters show one read, one read and none.
TEST_F(Grid, OnceTheSizeIsMixedLaterGridsAreNotAsked) {
  sim::drafting::BansenPropertiesFacet* first = GriddedView("View.1", {});
  sim::drafting::BansenPropertiesFacet* second = GriddedView("View.2", {.automatic = false});
  sim::drafting::BansenPropertiesFacet* third = GriddedView("View.3", {});
  EXPECT_EQ(Add(T::Grid3D), S_OK);
  EXPECT_EQ(first->automaticSizeReads, 1);
  EXPECT_EQ(second->automaticSizeReads, 1);
  EXPECT_EQ(third->automaticSizeReads, 0);
  EXPECT_FALSE(Checked());
}

TEST_F(Grid, PathsWithoutLeafAreSkipped) {
  // A path without any child has no leaf object. Unlike an entry that is not a path, it is passed
  // over without an assertion.
  objects.Append(ZYNBaseUnknown_var(Ref<ZYNPathElement>::Adopt(new ZYNPathElement()).get()));
  EXPECT_EQ(Add(T::Grid3D), S_FALSE);
  // The empty path is still first in the list, so the S_OK below shows that it is skipped and does
  // not end the search.
  GriddedView("View.1", {});
  EXPECT_EQ(Add(T::Grid3D), S_OK);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

}  // namespace

// zynhost visualization: the visualisation page of the Edit-Properties
// dialog on 2D-layout views of the default document. The host stands in for
// the library that owns the layout views: their visualisation interface
// holds its values in memory.
#include "zynhost_visualization.h"

#include <cstdio>

#include "HostControls.h"
#include "SimAnnotations.h"
#include "SimDialogControls.h"
#include "SimDialogPage.h"
#include "SimDrafting.h"
#include "SimDraftingAvailability.h"
#include "SimJournal.h"
#include "SimKnowledge.h"
#include "SimLayoutClipping.h"
#include "SimLayoutSections.h"
#include "SimLayoutVisuFilters.h"
#include "SimPLM.h"
#include "SimWorkingSupports.h"
#include "ZYNDlgCheckButton.h"
#include "ZYNDlgCombo.h"
#include "ZYNEditPropertiesDialog.h"
#include "ZYNIAlias.h"
#include "ZYNIDrwVisuEditProperties.h"

// The published identifier of the visualisation interface, which the
// library declares and the views' libraries implement.
const IID IID_ZYNIDrwVisuEditProperties = {
    0x0AE8CC01, 0x60BB, 0x4204, {0xBB, 0x3A, 0x26, 0xB4, 0xC4, 0xCE, 0xEF, 0x81}};

namespace host {
namespace {
using namespace sim::drafting;

// The visualisation of one layout view, as its library keeps it.
class LayoutVisu : public ZYNIDrwVisuEditProperties {
 public:
  // Succeeds even when no owner was set; the object handed out is then null, so the status alone
  // does not tell the caller that there is one.
  HRESULT GetVisuFiltersOwner(ZYNBaseUnknown_var& out) override {
    out = owner.get();
    return S_OK;
  }
  // The list opens with a null entry that stands for no filter, so with filters A and B the caller
  // gets null, A, B, and a filter's position is one past its index in the owner's list. The null
  // entry goes in before the owner is looked at: a call that ends in E_UNEXPECTED has still
  // lengthened the list by one.
  HRESULT GetFilterList(ZYNListValZYNBaseUnknown_var& out, unsigned char) override {
    out.Append(ZYNBaseUnknown_var());
    auto* filters = owner ? owner->Get<FilterOwnerFacet>() : nullptr;
    if (!filters) return E_UNEXPECTED;
    for (const sim::Ref<ZYNBaseUnknown>& f : filters->filters) out.Append(ZYNBaseUnknown_var(f.get()));
    return S_OK;
  }
  HRESULT GetFilter(ZYNBaseUnknown_var& out) override {
    out = filter.get();
    return S_OK;
  }
  // Takes the filter as given, without looking it up in the owner's list. A null one clears the
  // choice, which PrintView then shows as "none".
  HRESULT SetFilter(const ZYNBaseUnknown_var& f) override {
    filter = f.get();
    return S_OK;
  }
  HRESULT IsVisibleIn3D(unsigned char& out) override { return Get(out, visible); }
  HRESULT SetVisibleIn3D(unsigned char v) override { return Set(visible, v); }
  HRESULT GetBckgndDisplayModeIndex(int& out) override {
    out = backgroundIndex;
    return S_OK;
  }
  HRESULT SetBckgndDisplayModeIndex(int index) override {
    backgroundIndex = index;
    return S_OK;
  }
  HRESULT GetBckgnd2DMode(unsigned char& out) override { return Get(out, background2D); }
  HRESULT SetBckgnd2DMode(unsigned char mode) override { return Set(background2D, mode); }
  // The path is ignored, since the object stands for a single view. This call and the sub-view one
  // below write the same `boundaries` flag, so the later of the two wins.
  HRESULT ManageBoundariesOnSection(ZYNPathElement&, unsigned char display, unsigned char) override {
    return Set(boundaries, display);
  }
  HRESULT ManageBoundariesOnSectionSubView(ZYNPathElement&, unsigned char, unsigned char first, unsigned char,
                                           unsigned char) override {
    return Set(boundaries, first);
  }
  HRESULT GetVisuModeOfAnnotation(unsigned char& out) override { return Get(out, annotation); }
  HRESULT SetVisuModeOfAnnotation(unsigned char mode) override { return Set(annotation, mode); }
  HRESULT GetRenderingMode(int& out) override {
    out = rendering;
    return S_OK;
  }
  // Mode 0 means that no rendering mode is set. There is no separate flag, so SetRenderingMode(0)
  // and ResetRenderingMode leave the same state.
  HRESULT HasRenderingMode(unsigned char& out) override {
    out = rendering != 0;
    return S_OK;
  }
  HRESULT SetRenderingMode(const int& mode) override {
    rendering = mode;
    return S_OK;
  }
  HRESULT ResetRenderingMode() override {
    rendering = 0;
    return S_OK;
  }
  // No mode is kept for the layout viewer: setting one is accepted and dropped, and reading gives
  // 0 whatever was set.
  HRESULT GetRenderingModeOfLayoutViewer(int& out) override {
    out = 0;
    return S_OK;
  }
  HRESULT SetRenderingModeOfLayoutViewer(const int&) override { return S_OK; }
  HRESULT GetAvailableRenderingModes(ZYNListValZYNString&) override { return S_OK; }

  // The fields are public because AddLayoutView sets the owner and PrintView reads the values
  // directly. The owner must carry a FilterOwnerFacet for GetFilterList to succeed.
  sim::Ref<sim::Object> owner;
  sim::Ref<ZYNBaseUnknown> filter;
  bool visible = true, background2D = false, annotation = false, boundaries = true;
  int backgroundIndex = 1, rendering = 0;

 private:
  // Get and Set translate between the interface's unsigned char flags and bool. Any non-zero value
  // counts as true, so a flag set with 2 reads back as 1.
  static HRESULT Get(unsigned char& out, bool value) {
    out = value ? 1 : 0;
    return S_OK;
  }
  static HRESULT Set(bool& field, unsigned char value) {
    field = value != 0;
    return S_OK;
  }
};

// Gives the view the facets that PrintView reads without testing for null: LayoutVisu,
// ClippingFacet and InheritedViewLockFacet. A view added to the layout without one of them would
// break the printing. Every view made with the same `filters` offers the same filter list, while
// its chosen filter and other values are its own.
sim::Object* AddLayoutView(sim::Object& sheet, const std::string& name, sim::Object& filters) {
  sim::Object* view = AddView(sheet, name, ZYNDrwViewFront, "View2DL");
  view->Add<SpecObjectFacet>();
  view->Add<LayoutVisu>()->owner = &filters;
  view->Add<Layout2DViewFacet>();
  view->Add<ClippingFacet>()->profile = ZYN2DLClipProfileVP(0, 0, 255, 1, 1, true);
  view->Add<InheritedViewLockFacet>();
  return view;
}

// Finds the layout by its name, which must stay the one AddLayout gives it. Null when the document
// has no such object.
sim::Object* Layout(const Document& doc) {
  for (const sim::Ref<sim::Object>& o : doc.unheld)
    if (o->name == "Layout1") return o.get();
  return nullptr;
}

// Lists the views sheet by sheet, in the order each sheet holds them; the list is empty when there
// is no layout. The pointers carry no reference, so they are good only while the document keeps
// the layout.
std::vector<sim::Object*> LayoutViews(const Document& doc) {
  std::vector<sim::Object*> out;
  if (sim::Object* layout = Layout(doc))
    for (const sim::Ref<sim::Object>& sheet : layout->Get<DrawingFacet>()->sheets)
      for (const sim::Ref<sim::Object>& view : sheet->Get<SheetFacet>()->views) out.push_back(view.get());
  return out;
}

std::string Alias(ZYNBaseUnknown* object) {
  ZYNIAlias_var alias(object);
  return alias ? alias->GetAlias().ToUTF8() : std::string("none");
}

// Reads the values from the view's own facets and not from the dialog, so it shows what was really
// stored.
void PrintView(sim::Object* view) {
  const auto* v = view->Get<LayoutVisu>();
  int r = 0, g = 0, b = 0;
  const ZYN2DLClipProfileVP& profile = view->Get<ClippingFacet>()->profile;
  profile.GetColor(r, g, b);
  std::printf(
      "  %s%s: shown in 3D %s, annotations %s, background %d (2D %s), filter %s, clipping frame %s, "
      "profile %s rgb(%d,%d,%d) width %d",
      view->name.c_str(), view->Get<InheritedViewLockFacet>()->locked ? " (locked)" : "", v->visible ? "yes" : "no",
      v->annotation ? "forced" : "free", v->backgroundIndex, v->background2D ? "on" : "off",
      Alias(v->filter.get()).c_str(), view->Get<ClippingFacet>()->frameState == 1 ? "on" : "off",
      profile.GetDisplay() ? "shown" : "hidden", r, g, b, profile.GetLineWidth());
  // Only a view with a LayoutSectionFacet gets this part of the line; in the layout built by
  // AddLayout that is "Section A-A".
  if (auto* section = view->Get<LayoutSectionFacet>())
    std::printf(", sub-views %s", section->displaySubViews ? "shown" : "hidden");
  std::printf("\n");
}
}  // namespace

void AddLayout(Document& doc) {
  sim::Ref<sim::Object> layout = NewDrawing("Layout1", "Layout2DL");
  sim::Object* sheet = AddSheet(*layout, "Layout sheet.1", false, "Sheet2DL");
  sim::Ref<sim::Object> filters = NewObject("VisuFilters2DL", "Filters of Layout1");
  // The alias is set as well as the name because PrintView identifies a filter by its alias.
  for (auto [name, kind] : {std::pair{"Electrical", 1}, {"No fasteners", 0}})
    sim::knowledge::SetAlias(*AddVisuFilter(*filters, name, kind), name);
  // The filters and the layout are separate entries of the document. Layout searches by name, so
  // the order of the two does not matter.
  doc.unheld.push_back(filters);

  AddLayoutView(*sheet, "Front view", *filters);
  AddLayoutView(*sheet, "Top view", *filters)->Get<InheritedViewLockFacet>()->locked = 1;
  sim::Object* section = AddLayoutView(*sheet, "Section A-A", *filters);
  auto* parts = section->Add<LayoutSectionFacet>();
  // The reference returned by NewObject is a temporary that ends with the statement, so the entry
  // must take its own before then.
  for (const char* name : {"Section A-A.1", "Section A-A.2"})
    parts->subViews.emplace_back(NewObject("View2DL", name).get());
  doc.unheld.push_back(layout);
}

// The view names are resolved before the dialog is created, so an unknown name ends the command
// with 2 and nothing opened. Status 1 means that the page could not be opened.
int PlayVisualization(const Document& doc, const std::vector<std::string>& arguments) {
  std::vector<sim::Object*> views;
  Changes changes;
  const std::vector<sim::Object*> all = LayoutViews(doc);
  // SplitChanges moves the "CONTROL=VALUE" arguments into `changes` and gives back the others,
  // which are taken as view names. A name given twice puts the view in the selection twice.
  for (const std::string& argument : SplitChanges(arguments, changes)) {
    sim::Object* found = nullptr;
    for (sim::Object* v : all)
      if (v->name == argument) found = v;
    if (!found) {
      std::fprintf(stderr, "zynhost: no 2D-layout view named '%s' in the document\n", argument.c_str());
      return 2;
    }
    views.push_back(found);
  }
  if (views.empty()) views = all;

  // Adopt takes over the reference the new dialog is born with, so the dialog is released on every
  // return below.
  auto dialog = sim::Ref<ZYNEditPropertiesDialog>::Adopt(new ZYNEditPropertiesDialog());
  ZYNEditorPage* page = OpenPropertyPage(*dialog, "ZYN2DLVisualizationEditor", "Visualisation page", views);
  if (!page) return 1;
  // Without changes the command only shows the page: it leaves through Cancel and confirms
  // nothing.
  if (changes.empty()) {
    dialog->Cancel();
    return 0;
  }

  // A refused change does not stop the command. The dialog is still confirmed and the views
  // printed, and the status is returned at the end.
  int status = ApplyChanges(page, "visualisation page", changes);
  // Cleared after the changes and before OK, so that the loop below reports only the locks and
  // modifications caused by the confirmation.
  sim::Journal::Clear();
  std::printf("OK:\n");
  dialog->OK();
  for (const sim::Entry& e : sim::Journal::Entries()) {
    if (e.channel == "plm.lock")
      std::printf("  lock: owners [%s], result %s\n", e["owners"].c_str(), e["result"].c_str());
    else if (e.channel == "visu.dib.modify")
      std::printf("  modified: %s\n", e["object"].c_str());
  }
  std::printf("Views now:\n");
  for (sim::Object* view : views) PrintView(view);
  return status;
}

}  // namespace host

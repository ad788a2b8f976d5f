/*
 * Builds the in-memory drawing that the host's commands work on and looks objects up in it by
 * name. BuildDefaultDocument makes sheets, then views, then the content of the front view, so each
 * step receives objects made by an earlier one. Sheets, views and their elements are reached from
 * the drawing; what it does not hold is kept alive by the document's `unheld` list. FindObject
 * searches in the same two parts, the drawing first.
 */
#include "HostDocument.h"

#include "SimAnnotations.h"
#include "SimDimensions.h"
#include "SimDittos.h"
#include "SimDraftingAvailability.h"
#include "SimFormats.h"
#include "SimGenerative.h"
#include "SimSheetProperties.h"
#include "SimWorkingContext.h"
#include "ZYNI2DDitto.h"
#include "zynhost_dimformat.h"
#include "zynhost_visualization.h"

namespace host {
namespace {
using namespace sim::drafting;

// A dimension of the view, an annotation like every dimension of a drawing.
sim::Ref<sim::Object> AddDimension(Document& doc, sim::Object& view, const std::string& name, double length) {
  // The dimension runs from (0, 0) to (length, 0), so a length of 40 ends at (40, 0). The
  // document's list keeps it alive; the returned reference lets the caller group it, as
  // Dimension.3 is in System.1.
  sim::Ref<sim::Object> dimension = sim::dims::NewDimension(name, ZYNDrwDimLength, &view, {});
  dimension->Add<AnnotationFacet>();
  sim::dims::SetLinear(*dimension, {0, 0}, {length, 0}, 10);
  doc.unheld.push_back(dimension);
  return dimension;
}

void AddAnnotations(Document& doc, sim::Object& front, sim::Object& detail) {
  // A text with a leader, placed by a rigid positional link.
  sim::Object* text = AddText(front, "Text.1");
  text->Add<AnnotationEditorFacet>();
  sim::Ref<sim::Object> link = NewObject("DrwPositionalLink", "Link of Text.1");
  link->Add<PositionalLinkFacet>()->mode = 2;
  text->Get<AnnotationFacet>()->positionalLink = link.get();
  sim::Ref<sim::Object> leader = NewObject("DrwLeader", "Leader of Text.1");
  leader->Add<LeaderFacet>();
  text->Add<EltWithLeaderFacet>()->leaders.emplace_back(leader.get());
  // A text of the detail, shown where it is instantiated and not modifiable
  // there.
  AddText(detail, "Note")->Add<DittoServicesFacet>()->modifiable = 0;

  AddDimension(doc, front, "Dimension.1", 40);
  AddDimension(doc, front, "Dimension.2", 25);
  sim::Ref<sim::Object> inSystem = AddDimension(doc, front, "Dimension.3", 60);
  doc.unheld.push_back(sim::dims::NewSystem("System.1", 1, {inSystem}, &front));

  // A table showing a bill of material.
  sim::Ref<sim::Object> bom = NewObject("ReportTable", "Bill of material");
  sim::Ref<sim::Object> rep = NewObject("ReportRep", "Representation of the bill of material");
  rep->Add<ReportRepFacet>();
  bom->Add<ReportTableFacet>()->rep = rep.get();
  AddTable(front, "Table.1")->Get<TableModelFacet>()->application = bom.get();
  // The facets were given plain pointers to these two, so the document holds them for its whole
  // life. It also makes both findable by name.
  doc.unheld.push_back(bom);
  doc.unheld.push_back(rep);
  // `isolatable` holds an HRESULT, not a flag: S_OK is zero, so testing it as a boolean would read
  // "yes" as "no".
  AddAreaFill(front, "Area fill.1")->Get<AreaFillFacet>()->isolatable = S_OK;
  AddElement(front, "Label.1", "DrwAnnLabel")->Add<AnnotationFacet>();
  sim::Object* ditto = AddElement(front, "Ditto.1", "DrwDitto");
  ditto->Add<Marker<ZYNI2DDitto>>();
}

void Find(sim::Object* object, const std::string& name, sim::Object*& found) {
  // The search is depth first and stops at the first hit, so `found` must be null on entry. Both
  // sheets have a "Main View"; the name gives the one of Sheet.1.
  if (!object || found) return;
  if (object->name == name) {
    found = object;
    return;
  }
  // The three facet tests are independent rather than alternatives: an object carrying several of
  // them has each of its child lists searched.
  if (auto* drawing = object->Get<DrawingFacet>())
    for (const sim::Ref<sim::Object>& sheet : drawing->sheets) Find(sheet.get(), name, found);
  if (auto* sheet = object->Get<SheetFacet>())
    for (const sim::Ref<sim::Object>& view : sheet->views) Find(view.get(), name, found);
  if (auto* held = object->Get<ElementsFacet>())
    for (const sim::Ref<sim::Object>& element : held->elements) Find(element.get(), name, found);
}
}  // namespace

Document BuildDefaultDocument() {
  Document doc;
  doc.drawing = NewDrawing("Drawing1");
  sim::Object* sheet1 = AddSheet(*doc.drawing, "Sheet.1");
  // The main view is an ordinary view of the sheet that the sheet's facet also points to, so it
  // has to be created first.
  sheet1->Get<SheetFacet>()->mainView = AddView(*sheet1, "Main View", 0);
  sim::Object* front = AddView(*sheet1, "Front view", ZYNDrwViewFront);
  AddView(*sheet1, "Left view", ZYNDrwViewLeft);
  AddView(*sheet1, "Top view", ZYNDrwViewTop);
  sim::Object* isometric = AddView(*sheet1, "Isometric view", ZYNDrwViewIsometric);
  AddView(*sheet1, "Section view A-A", 12);
  sim::Object* sheet2 = AddSheet(*doc.drawing, "Sheet.2");
  sheet2->Get<SheetFacet>()->mainView = AddView(*sheet2, "Main View", 0);
  AddView(*sheet2, "Rear view", ZYNDrwViewRear);
  AddView(*sheet2, "Unfolded view", 13);
  AddView(*sheet2, "Section cut B-B", 14);
  sim::Object* details = AddSheet(*doc.drawing, "Detail.1", true);
  sim::Object* detail = AddDetail(*details, "Detail A");

  // Generated views: the front view may be fitted again to its geometry;
  // the isometric view is out of date and its 3D model is not
  // loaded.
  for (sim::Object* view : {front, isometric}) view->Add<DibViewFacet>();
  // Like `isolatable`, this is an HRESULT in which S_OK means yes.
  front->Add<GenerativeDataFacet>()->reframable = S_OK;
  isometric->Add<GenerativeDataFacet>()->featureToLoad = true;
  sim::dims::ViewStatus(*isometric).updateStatus = 0;

  AddAnnotations(doc, *front, *detail);
  AddFormattedDimensions(doc, *front);

  // Page properties of the two sheets of views: standard formats of one
  // source and a custom one, a print area on the second, scales and both
  // projection methods.
  sim::Ref<sim::Object> a3 = MakeFormat("A3", 297, 420, 1);
  sim::Ref<sim::Object> a4 = MakeFormat("A4", 210, 297, 1);
  sim::Ref<sim::Object> custom = MakeFormat("Wide", 600, 300, 0, true);
  sim::Ref<sim::Object> source = MakeFormatSource({a4, a3, custom});
  // The sheets below get these as plain pointers, so the references must outlive this function;
  // the document takes them over.
  for (const sim::Ref<sim::Object>& held : {a3, a4, custom, source}) doc.unheld.push_back(held);
  SheetFormatFacet* format1 = AddSheetProperties(*sheet1, a3.get(), source.get());
  format1->orientation = 1;
  // Scales are ratios of drawn to real size: 0.5 is 1:2 here, and 2.0 on Sheet.2 is 2:1.
  sheet1->Get<SheetFacet>()->scale = 0.5;
  sheet1->Get<DftSheetFacet>()->projection = 1;
  AddSheetProperties(*sheet2, a4.get(), source.get());
  sheet2->Get<SheetFacet>()->scale = 2.0;
  auto* area = sheet2->Get<PrintAreaFacet>();
  area->active = true;
  // The values fit an origin followed by a size: a margin of 10 on the 210 by 297 format leaves
  // 190 by 277, ending at 200 and 287.
  const double printed[4] = {10, 10, 190, 277};
  for (int i = 0; i < 4; ++i) area->area[i] = printed[i];
  AddLayout(doc);
  return doc;
}

// Names are compared whole and with case. An object in the drawing wins over an unheld one of the
// same name, and among the unheld the earliest wins. The result is a borrowed pointer, valid while
// the document keeps the object.
sim::Object* FindObject(const Document& doc, const std::string& name) {
  sim::Object* found = nullptr;
  Find(doc.drawing.get(), name, found);
  for (const sim::Ref<sim::Object>& object : doc.unheld)
    if (!found && object->name == name) found = object.get();
  return found;
}
}  // namespace host

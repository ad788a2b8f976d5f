#include "HostDocument.h"

namespace host {
Document BuildDefaultDocument() {
  using namespace sim::drafting;
  Document doc;
  doc.drawing = NewDrawing("Drawing1");
  sim::Object* sheet1 = AddSheet(*doc.drawing, "Sheet.1");
  AddView(*sheet1, "Main View", 0);
  AddView(*sheet1, "Front view", ZYNDrwViewFront);
  AddView(*sheet1, "Left view", ZYNDrwViewLeft);
  AddView(*sheet1, "Top view", ZYNDrwViewTop);
  AddView(*sheet1, "Isometric view", ZYNDrwViewIsometric);
  AddView(*sheet1, "Section view A-A", 12);
  sim::Object* sheet2 = AddSheet(*doc.drawing, "Sheet.2");
  AddView(*sheet2, "Main View", 0);
  AddView(*sheet2, "Rear view", ZYNDrwViewRear);
  AddView(*sheet2, "Unfolded view", 13);
  AddView(*sheet2, "Section cut B-B", 14);
  sim::Object* details = AddSheet(*doc.drawing, "Detail.1", true);
  AddDetail(*details, "Detail A");
  return doc;
}
}  // namespace host

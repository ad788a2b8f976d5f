/*
 * Facets answer from values preset on them, and where a failing answer is preset it is returned
 * without giving a value. The builders assemble drawing elements: AddElement creates the object,
 * links it to its father and stores it there, then AddText, AddTable and AddAreaFill add what
 * makes it answer as that element. PathTo follows the father links from an object back up to its
 * root.
 */
#include "SimAnnotations.h"

#include "SimDrafting.h"
#include "SimDraftingAvailability.h"
#include "ZYNIDrwTable.h"
#include "ZYNIDrwText.h"

namespace sim::drafting {

HRESULT PositionalLinkFacet::GetPositioningMode(int& modeOut) {
  if (FAILED(answer)) return answer;
  modeOut = mode;
  return answer;
}

// Leaders count from 1, so index 1 reads leaders[0]; an index below 1 or above GetNbLeader() gives
// an empty handle.
ZYNIDrwLeader_var EltWithLeaderFacet::GetLeader(int index) {
  if (index < 1 || index > GetNbLeader()) return ZYNIDrwLeader_var();
  return ZYNIDrwLeader_var(leaders[static_cast<std::size_t>(index - 1)].get());
}

HRESULT EltWithLeaderFacet::RemoveLeader(const ZYNIDrwLeader_var& leader) {
  if (FAILED(removeAnswer)) return removeAnswer;
  // Compares with IsEqual because the handle and the list may hold different interface pointers of
  // one object. The return must follow the erase at once, as erasing invalidates the iterator. A
  // null handle matches nothing and ends in E_INVALIDARG.
  for (auto it = leaders.begin(); it != leaders.end(); ++it)
    if (leader && leader->IsEqual(it->get())) {
      leaders.erase(it);
      return S_OK;
    }
  return E_INVALIDARG;  // not one of its leaders
}

unsigned char AnnotationEditorFacet::CanAddLeader(int first, int second) {
  calls.emplace_back(first, second);
  return leaderAddable;
}

HRESULT StackedDimSystemFacet::GetStackingMode(int& modeOut) {
  if (FAILED(answer)) return answer;
  modeOut = mode;
  return answer;
}

HRESULT WeldingFacet::IsLinkedToGeometry(unsigned char& linkedOut) {
  if (FAILED(answer)) return answer;
  linkedOut = linked;
  return answer;
}

HRESULT ReportTableFacet::GetReportRep(ZYNIReportRep*& repOut) {
  // Cleared before the failure check, so a failure leaves no stale pointer with the caller.
  repOut = nullptr;
  if (FAILED(answer)) return answer;
  ZYNIReportRep_var found(rep.get());
  repOut = found.Detach();
  return answer;
}

HRESULT ImageFacet::GetCropFrame(double& x1, double& y1, double& x2, double& y2) {
  if (FAILED(frameAnswer)) return frameAnswer;
  x1 = frame[0];
  y1 = frame[1];
  x2 = frame[2];
  y2 = frame[3];
  return frameAnswer;
}

HRESULT ImageFacet::GetImageType(int& typeOut) {
  if (FAILED(typeAnswer)) return typeAnswer;
  typeOut = type;
  return typeAnswer;
}

HRESULT AnnotationUpdateFacet::GetUpdateStatus(int& statusOut) {
  if (FAILED(answer)) return answer;
  statusOut = status;
  return answer;
}

HRESULT AreaFillFacet::SetPattern(const ZYNISpecObject_var& newPattern) {
  if (SUCCEEDED(setAnswer)) pattern = Ref<ZYNBaseUnknown>(newPattern.get());
  return setAnswer;
}

Object* AddElement(Object& father, const std::string& name, const std::string& lateType) {
  auto* element = new Object(lateType);
  element->name = name;
  element->Add<SpecObjectFacet>()->father = &father;
  auto* held = father.Get<ElementsFacet>();
  if (!held) held = father.Add<ElementsFacet>();
  // Adopt takes over the reference that `new` gave, so the father's list owns the element and the
  // returned pointer is only borrowed.
  held->elements.push_back(Ref<Object>::Adopt(element));
  return element;
}

Object* AddText(Object& view, const std::string& name) {
  Object* text = AddElement(view, name, "DrwText");
  text->AddKind("DrwText");
  text->Add<AnnotationFacet>();
  text->Add<Marker<ZYNIDrwText>>();
  return text;
}

Object* AddTable(Object& view, const std::string& name) {
  Object* table = AddElement(view, name, "DrwTable");
  table->AddKind("DrwTable");
  table->Add<AnnotationFacet>();
  auto* cells = table->Add<TableFacet>();
  table->Add<TableModelFacet>();
  Object* cell = AddElement(*table, name + " cell", "DrwText");
  cell->AddKind("DrwText");
  cell->Add<Marker<ZYNIDrwText>>();
  cell->Add<TextTemplateFacet>();
  // The table is sized before SetCell, so that cell (1, 1) lies within its one row and one column.
  cells->rows = 1;
  cells->columns = 1;
  cells->SetCell(1, 1, cell);
  return table;
}

Object* AddAreaFill(Object& view, const std::string& name) {
  Object* fill = AddElement(view, name, "DrwAreaFill");
  fill->Add<AreaFillFacet>();
  return fill;
}

Ref<Object> NewObject(const std::string& lateType, const std::string& name) {
  Ref<Object> object = Object::Make(lateType);
  object->name = name;
  return object;
}

ZYNPathElement PathTo(Object* leaf) {
  ZYNPathElement path;
  ZYNBaseUnknown_var object = leaf;
  // A text in a view of a sheet gives sheet, view, text. The FindElement test stops the climb if
  // the fathers form a loop, and a null leaf gives an empty path.
  while (object && !path.FindElement(object.get())) {
    path.AddFatherElement(object.get());
    ZYNISpecObject_var feature(object.get());
    ZYNBaseUnknown_var father;
    // Attach takes over the reference GetFather returns; a plain assignment would count it once
    // more and leak it.
    if (feature) father.Attach(feature->GetFather());
    object = father;
  }
  return path;
}

}  // namespace sim::drafting

/*
 * Answers drafting interfaces from stored fields, so what a caller gets depends on the values held
 * in the facet at that moment. Where a method has a stored HRESULT, it usually tests it first: a
 * failure goes straight back with the outputs untouched, and a success code is passed on with the
 * data. List getters append the stored objects to the caller's list and do not clear it, except
 * for the linked names, which replace its contents. The writers on BansenOwnerFacet also log to
 * writes, which keeps the order in which accepted changes and refreshes arrived.
 */
#include "SimDraftingAvailability.h"

#include <cstring>

namespace sim::drafting {

unsigned char InheritedViewLockFacet::IsLocked() { return locked; }

HRESULT SketchFacet::GetAbsolutePosition(double originOut[3], double firstOut[3], double secondOut[3]) {
  if (FAILED(answer)) return answer;
  std::memcpy(originOut, origin, sizeof origin);
  std::memcpy(firstOut, first, sizeof first);
  std::memcpy(secondOut, second, sizeof second);
  return answer;
}

HRESULT SketchFacet::GetAbsoluteAxis(ZYNI2DAxis_var& axisOut) {
  axisOut = axis.get();
  return S_OK;
}

// Lists the components that support the interface called typeName. Null components and those that
// refuse the query are skipped, so an empty result is still S_OK.
HRESULT SketchFacet::GetComponents(const ZYNString& typeName, ZYNListValZYNBaseUnknown_var& out) {
  for (const Ref<ZYNBaseUnknown>& component : components) {
    void* p = nullptr;
    if (!component || FAILED(component->QueryInterfaceByName(typeName.c_str(), &p))) continue;
    // The query serves only as a test. Its reference is dropped at once, and the component itself
    // is what gets appended; without this Release each match would leak a reference.
    static_cast<ZYNBaseUnknown*>(p)->Release();
    out.Append(ZYNBaseUnknown_var(component.get()));
  }
  return S_OK;
}

DifViewType CaptureFacet::GetViewType() { return viewType; }

HRESULT ReorderableFacet::IsReorderable() { return reorderable; }

HRESULT ReorderableFacet::GetReorderContext(ZYNBaseUnknown_var& contextOut, GUID& contextIdOut) {
  if (FAILED(contextAnswer)) return contextAnswer;
  contextOut = context;
  contextIdOut = contextId;
  return contextAnswer;
}

// Repeats b over the whole GUID, so different bytes give different ids: 0x11 yields
// 11111111-1111-1111-1111-111111111111.
GUID ContextId(unsigned char b) {
  GUID id;
  std::memset(&id, b, sizeof id);
  return id;
}

ZYNListValZYNBaseUnknown_var* NavigateFacet::GetChildren() {
  // No list at all (null) is a different answer from an empty list, which is what a facet without
  // children returns. The list is allocated per call and not kept here, so it passes to the
  // caller.
  if (noList) return nullptr;
  auto* list = new ZYNListValZYNBaseUnknown_var();
  for (const Ref<ZYNBaseUnknown>& child : children) list->Append(ZYNBaseUnknown_var(child.get()));
  return list;
}

unsigned char ParmLinksFacet::HasParmLinks() { return linked; }

namespace {
HRESULT Names(HRESULT answer, const std::vector<std::string>& from, ZYNListValZYNUnicodeString& names) {
  if (FAILED(answer)) return answer;
  // Cleared only after the check, so a failing answer leaves the caller's old names in place.
  names.RemoveAll();
  for (const std::string& n : from) names.Append(ZYNUnicodeString(n));
  return answer;
}
}  // namespace

HRESULT ApplicativeTextFacet::GetLinkedAttributeNames(ZYNListValZYNUnicodeString& names) {
  return Names(attributeAnswer, attributeNames, names);
}
HRESULT ApplicativeTextFacet::GetLinkedParameterNames(ZYNListValZYNUnicodeString& names) {
  return Names(parameterAnswer, parameterNames, names);
}

HRESULT ApplicativeTextFacet::GetApplicativeStrings(ZYNListValZYNUnicodeString& out) {
  if (FAILED(stringsAnswer)) return stringsAnswer;
  for (const std::string& text : strings) out.Append(ZYNUnicodeString(text));
  return stringsAnswer;
}

HRESULT TableFacet::GetNbOfRows(int& rowsOut) {
  if (FAILED(rowsAnswer)) return rowsAnswer;
  rowsOut = rows;
  return S_OK;
}
HRESULT TableFacet::GetNbOfColumns(int& columnsOut) {
  if (FAILED(columnsAnswer)) return columnsAnswer;
  columnsOut = columns;
  return S_OK;
}
// Rows and columns count from 1: with rows 2 and columns 3, (2,3) is the last valid cell, while
// (0,1) and (3,1) give E_INVALIDARG.
HRESULT TableFacet::GetCellObject(int row, int column, const IID& iid, void** object) {
  if (!object) return E_INVALIDARG;
  *object = nullptr;
  if (row < 1 || row > rows || column < 1 || column > columns) return E_INVALIDARG;
  if (failingCells.count({row, column})) return E_FAIL;
  auto it = cells.find({row, column});
  // An empty cell is a success with a null object, so callers must test the pointer as well as the
  // HRESULT.
  if (it == cells.end() || !it->second) return S_OK;
  return it->second->QueryInterface(iid, object);
}
// Leaves rows and columns alone; GetCellObject reaches the cell only while its position lies
// within those counts.
void TableFacet::SetCell(int row, int column, ZYNBaseUnknown* object) {
  cells[{row, column}] = Ref<ZYNBaseUnknown>(object);
}

HRESULT AnnotationSetFacet::GetAnnotations(ZYNListValZYNBaseUnknown_var& out) {
  if (FAILED(answer)) return answer;
  for (const Ref<ZYNBaseUnknown>& a : annotations) out.Append(ZYNBaseUnknown_var(a.get()));
  return answer;
}

unsigned char EAAttributeFacet::HasAttributeLink() { return linked; }

HRESULT TextTemplateFacet::IsLinked(unsigned char& linkedOut) {
  if (FAILED(answer)) return answer;
  linkedOut = linked;
  return answer;
}

HRESULT TextTemplateFacet::IsSynchronized(unsigned char& synchronizedOut) {
  if (FAILED(answer)) return answer;
  synchronizedOut = synchronized;
  return answer;
}
HRESULT TextTemplateFacet::GetLinkedObjects(ZYNOmxBaseVector& objects) {
  if (FAILED(answer)) return answer;
  for (const Ref<ZYNBaseUnknown>& o : linkedObjects) objects.Append(o.get());
  return answer;
}

HRESULT CalloutFacet::GetResultingView(ZYNBaseUnknown_var& viewOut) {
  // Assigned whatever answer holds, so the view is handed out along with a failing code too.
  viewOut = view;
  return answer;
}

HRESULT BansenOwnerFacet::GetWorkingSupport(ZYNBaseUnknown_var& supportOut, unsigned char option) {
  lastOption = option;
  supportOut = support.get();
  return answer;
}

HRESULT BansenOwnerFacet::GetPlane(ZYNMathPlane& planeOut) {
  if (SUCCEEDED(planeAnswer)) planeOut = plane;
  return planeAnswer;
}

HRESULT BansenOwnerFacet::SetWorkingSupport(const ZYNBaseUnknown_var& supportIn) {
  // A refused write changes neither support nor the log, so writes holds accepted changes only.
  if (FAILED(supportWriteAnswer)) return supportWriteAnswer;
  support = supportIn.get();
  writes.push_back("support");
  return S_OK;
}

HRESULT BansenOwnerFacet::SetGridDisplay(bool displayedIn) {
  if (FAILED(displayWriteAnswer)) return displayWriteAnswer;
  displayed = displayedIn;
  writes.push_back(displayedIn ? "display=1" : "display=0");
  return S_OK;
}

HRESULT BansenOwnerFacet::RefreshGrid() {
  writes.push_back("refresh");
  return S_OK;
}

}  // namespace sim::drafting

/*
 * Builds the tree of drawing, sheets and views and answers navigation queries in both directions.
 * A parent holds the references to its children in its lists, while the Add functions return plain
 * pointers that stay valid as long as the parent keeps the child. Details and foreign members go
 * into the same list as ordinary views.
 */
#include "SimDrafting.h"

namespace sim::drafting {

namespace {
// Getters that return a raw pointer add a reference for the caller, who must release it; null
// passes through.
ZYNBaseUnknown* NewReference(Object* o) {
  if (o) o->AddRef();
  return o;
}
// The new object starts with one reference that belongs to the creator, which is why callers adopt
// it instead of adding another.
Object* NewSpecObject(const std::string& lateType, const std::string& name, Object* father) {
  auto* o = new Object(lateType);
  o->name = name;
  o->Add<SpecObjectFacet>()->father = father;
  return o;
}
}  // namespace

ZYNBaseUnknown* SpecObjectFacet::GetFather() { return NewReference(father); }
ZYNBaseUnknown* SpecObjectFacet::GetContainer() {
  if (container) container->AddRef();
  return container.get();
}
ZYNUnicodeString SpecObjectFacet::GetDisplayName() {
  Object* o = OwnerOf(this);
  return ZYNUnicodeString(o ? o->name : std::string());
}

ZYNUnicodeString SheetFacet::GetName() {
  Object* o = OwnerOf(this);
  return ZYNUnicodeString(o ? o->name : std::string());
}

ZYNListValZYNISpecObject_var DrawingFacet::GetSheetList() {
  ZYNListValZYNISpecObject_var out;
  for (const Ref<Object>& s : sheets) out.Append(ZYNISpecObject_var(s.get()));
  return out;
}
ZYNBaseUnknown* DrawingFacet::GetCurrentSheet() { return NewReference(current); }

HRESULT SheetFacet::IsDetail(bool& isDetail) {
  if (FAILED(isDetailAnswer)) return isDetailAnswer;
  isDetail = detail;
  return isDetailAnswer;
}
ZYNListValZYNISpecObject_var SheetFacet::GetViewList() {
  ZYNListValZYNISpecObject_var out;
  for (const Ref<Object>& v : views) out.Append(ZYNISpecObject_var(v.get()));
  return out;
}
ZYNIView_var SheetFacet::GetMainView() { return ZYNIView_var(mainView); }
int SheetFacet::IsActiveSheet() {
  auto* d = drawing ? drawing->Get<DrawingFacet>() : nullptr;
  // A sheet is active when the drawing's current sheet is the very object that owns this facet; a
  // sheet without a drawing is never active.
  return d && d->current == OwnerOf(this) ? 1 : 0;
}
ZYNBaseUnknown* SheetFacet::GetDrawing() { return NewReference(drawing); }

// A configured failure comes first, then an explicit list, even an empty one, and otherwise the
// sheet's own views. Results are appended without clearing what the caller's list already holds.
HRESULT SheetViewsFacet::List(int k, ZYNListValZYNBaseUnknown_var& views) {
  if (FAILED(failure[static_cast<std::size_t>(k)])) return failure[static_cast<std::size_t>(k)];
  if (explicitList[static_cast<std::size_t>(k)]) {
    for (const Ref<ZYNBaseUnknown>& v : lists[static_cast<std::size_t>(k)]) views.Append(ZYNBaseUnknown_var(v.get()));
  } else {
    for (const Ref<Object>& v : _sheet->views) views.Append(ZYNBaseUnknown_var(v.get()));
  }
  return S_OK;
}

ZYNBaseUnknown* ViewFacet::GetSheet() { return NewReference(sheet); }
ZYNBaseUnknown* DetailFacet::GetDetailSheet() { return NewReference(sheet); }

Ref<Object> NewDrawing(const std::string& name, const std::string& lateType) {
  Ref<Object> drawing = Ref<Object>::Adopt(NewSpecObject(lateType, name, nullptr));
  drawing->Add<DrawingFacet>();
  if (lateType == "Layout2DL") drawing->Add<Layout2DFacet>();
  return drawing;
}

Object* AddSheet(Object& drawing, const std::string& name, bool detailSheet, const std::string& lateType) {
  Object* sheet = NewSpecObject(lateType, name, &drawing);
  auto* facet = sheet->Add<SheetFacet>();
  facet->drawing = &drawing;
  facet->detail = detailSheet;
  // The list facet is given the sheet facet because it falls back on that facet's views.
  sheet->Add<SheetViewsFacet>(facet);
  if (auto* d = drawing.Get<DrawingFacet>()) {
    d->sheets.push_back(Ref<Object>::Adopt(sheet));
    // The first sheet added becomes current, and later ones don't change that.
    if (!d->current) d->current = sheet;
  }
  return sheet;
}

namespace {
Object* AddViewObject(Object& sheet, const std::string& name, ZYNDrwViewType type, const std::string& lateType) {
  Object* view = NewSpecObject(lateType, name, &sheet);
  auto* facet = view->Add<ViewFacet>();
  facet->viewType = type;
  facet->sheet = &sheet;
  if (auto* s = sheet.Get<SheetFacet>()) s->views.push_back(Ref<Object>::Adopt(view));
  return view;
}
}  // namespace

Object* AddView(Object& sheet, const std::string& name, ZYNDrwViewType type, const std::string& lateType) {
  return AddViewObject(sheet, name, type, lateType);
}

// A detail is a full view with one more facet, so it also appears in the sheet's view list, and
// GetSheet and GetDetailSheet name the same sheet.
Object* AddDetail(Object& sheet, const std::string& name, ZYNDrwViewType type, const std::string& lateType) {
  Object* view = AddViewObject(sheet, name, type, lateType);
  view->Add<DetailFacet>()->sheet = &sheet;
  return view;
}

// The member gets no ViewFacet although it sits among the views, so code that walks the list can't
// assume every entry has one.
Object* AddForeignMember(Object& sheet, const std::string& name, const std::string& lateType) {
  Object* member = NewSpecObject(lateType, name, &sheet);
  if (auto* s = sheet.Get<SheetFacet>()) s->views.push_back(Ref<Object>::Adopt(member));
  return member;
}

}  // namespace sim::drafting

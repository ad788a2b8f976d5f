/*
 * Links a sheet to a contents object, which leads to a container that lists members by interface.
 * AddSheetMembers builds this chain and returns the container facet, so its members and answer can
 * still be changed.
 */
#include "SimSheetContents.h"

#include "SimDrafting.h"

namespace sim::drafting {

ZYNIDrwMemberContainer_var SheetContentsFacet::GetMemberContainer() {
  return ZYNIDrwMemberContainer_var(members.get());
}

HRESULT MemberContainerFacet::ListMembers(const IID& iid, ZYNListValZYNISpecObject_var& out) {
  if (FAILED(answer)) return answer;
  for (const Ref<Object>& m : members) {
    ZYNBaseUnknown* answering = nullptr;
    if (SUCCEEDED(m->QueryInterface(iid, reinterpret_cast<void**>(&answering))) && answering) {
      // The query serves only as a test, so the reference it added is given back; the list
      // receives the member object itself.
      answering->Release();
      out.Append(ZYNISpecObject_var(m.get()));
    }
  }
  return answer;
}

MemberContainerFacet* AddSheetMembers(Object& sheet, const std::vector<Object*>& members) {
  Ref<Object> root = Object::Make("DrwSheetContents");
  Ref<Object> container = Object::Make("DrwMemberContainer");
  auto* list = container->Add<MemberContainerFacet>();
  for (Object* m : members) list->members.emplace_back(m);
  root->Add<SheetContentsFacet>()->members = Ref<ZYNBaseUnknown>(container.get());
  // The sheet must already carry a SheetFacet. Storing the root here keeps the contents and
  // container alive after the local Refs end.
  sheet.Get<SheetFacet>()->contents = Ref<ZYNBaseUnknown>(root.get());
  return list;
}

}  // namespace sim::drafting

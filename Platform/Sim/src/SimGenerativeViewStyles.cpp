/*
 * Manages a drawing's styles from lists filled in advance: embedded holds the styles, while unused
 * and xmlNames are kept as separate lists rather than worked out from users or files. Lookup and
 * removal go by name, and the first match wins. GiveGVSManager ties the container to the drawing.
 */
#include "SimGenerativeViewStyles.h"

#include <algorithm>

#include "SimDrafting.h"

namespace sim::drafting {

ZYNListValZYNBaseUnknown_var* GVSPropertiesFacet::GetUsers(ZYNBaseUnknown* container) {
  // Every container asked about is logged, null included, but it does not filter the users
  // returned.
  containersSeen.push_back(container);
  auto* list = new ZYNListValZYNBaseUnknown_var();
  for (ZYNBaseUnknown* user : users) list->Append(ZYNBaseUnknown_var(user));
  return list;
}

ZYNIDftGVSProperties_var GVSManagerFacet::GetGVS(const ZYNUnicodeString& name) {
  for (const Ref<Object>& style : embedded)
    if (auto* p = style->Get<GVSPropertiesFacet>(); p && ZYNUnicodeString(p->name) == name)
      return ZYNIDftGVSProperties_var(style.get());
  return NULL_var;
}

HRESULT GVSManagerFacet::RemoveGVS(ZYNIDftGVSProperties* style) {
  if (!style) return E_FAIL;
  std::string name = style->GetName().ToUTF8();
  // Names in refused fail to be removed, and both lists stay as they were.
  if (std::find(refused.begin(), refused.end(), name) != refused.end()) return E_FAIL;
  auto at = std::find_if(embedded.begin(), embedded.end(), [&](const Ref<Object>& s) {
    auto* p = s->Get<GVSPropertiesFacet>();
    return p && p->name == name;
  });
  if (at == embedded.end()) return E_FAIL;
  // Must come before the embedded entry is erased, since at is invalid afterwards and the style
  // may be gone. It also keeps GetUnusedEmbeddedGVS from listing a removed style.
  std::erase(unused, at->get());
  embedded.erase(at);
  removed.push_back(name);
  return S_OK;
}

ZYNListValZYNBaseUnknown_var GVSManagerFacet::GetEmbeddedGVS() {
  ZYNListValZYNBaseUnknown_var list;
  for (const Ref<Object>& style : embedded) list.Append(ZYNBaseUnknown_var(style.get()));
  return list;
}

ZYNListValZYNUnicodeString GVSManagerFacet::GetXMLGVSNames() {
  ZYNListValZYNUnicodeString names;
  for (const std::string& name : xmlNames) names.Append(ZYNUnicodeString(name));
  return names;
}

ZYNListValZYNBaseUnknown_var GVSManagerFacet::GetUnusedEmbeddedGVS() {
  ZYNListValZYNBaseUnknown_var list;
  for (Object* style : unused) list.Append(ZYNBaseUnknown_var(style));
  return list;
}

Ref<Object> NewGVS(const std::string& name) {
  Ref<Object> style = Object::Make("DftGVS");
  style->Add<GVSPropertiesFacet>()->name = name;
  return style;
}

// Adds the SpecObjectFacet when the drawing has none. A repeated call replaces the container with
// an empty one.
GVSManagerFacet& GiveGVSManager(Object& drawing) {
  auto* spec = drawing.Get<SpecObjectFacet>();
  if (!spec) spec = drawing.Add<SpecObjectFacet>();
  Ref<Object> container = Object::Make("DftGVSContainer");
  GVSManagerFacet* manager = container->Add<GVSManagerFacet>();
  spec->gvsContainer = container.get();
  return *manager;
}

}  // namespace sim::drafting

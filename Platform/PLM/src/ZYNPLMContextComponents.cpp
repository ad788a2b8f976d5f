// Context components of the stand-in: components of a knowledge type that
// the open service opens, occurrences and sets of components.
#include <cstdio>

#include "SimJournal.h"
#include "SimKnowledge.h"
#include "SimKnowledgeTypes.h"
#include "SimPLMContext.h"
#include "SimReset.h"
#include "ZYNCkeTypeProtectedServices.h"
#include "ZYNContextOpen.h"

const IID IID_ZYNIPLMComponentsSet = {0x5A2C9401, 0x7B68, 0x4D28, {0x95, 0x04, 0x00, 0x00, 0x00, 0x00, 0x94, 0x01}};

namespace {

int g_opens = 0;
const bool g_reset = sim::RegisterReset([] { g_opens = 0; });

// Carries the component itself, so that ZYNOpenContextComponent reaches it by a cast instead of a
// lookup. Its reference keeps the component alive as long as the identificator exists.
class ContextIdentificator : public ZYNIAdpPLMIdentificator {
 public:
  explicit ContextIdentificator(sim::Object* component) : component(component) {}
  sim::Ref<sim::Object> component;
};

// The facets a context component and its loaded object share.
void Equip(sim::Object& object, sim::Ref<sim::Object> adpType, bool withAlias) {
  object.Add<sim::plm::ContextComponentFacet>()->adpType = adpType.get();
  // The alias is taken from the object's name, so the name must be set before Equip is called.
  if (withAlias) sim::knowledge::SetAlias(object, object.name);
}

}  // namespace

namespace sim::plm {

HRESULT ContextComponentFacet::GetAdpType(ZYNIAdpType*& type) {
  type = nullptr;
  ZYNIAdpType_var handle(adpType.get());
  // Detach leaves the caller the handle's reference, to be released by the caller.
  type = handle.Detach();
  return type ? S_OK : E_FAIL;
}

HRESULT ContextComponentFacet::GetAdpID(ZYNIAdpPLMIdentificator*& id) {
  id = nullptr;
  // The scripted failure comes first. Without an identificator the answer is still S_OK with a
  // null `id`, so a caller has to check both.
  if (FAILED(idAnswer)) return idAnswer;
  if (!withIdentificator) return S_OK;
  id = new ContextIdentificator(OwnerOf(this));
  return S_OK;
}

// Makes a pair with the same name and product-data type: the component returned, and the distinct
// object that opening it gives. An empty knowledge type skips the lookup and leaves the type null.
Ref<Object> NewContextComponent(const std::string& name, const std::string& knowledgeType, bool withAlias) {
  ZYNIType_var type;
  if (!knowledgeType.empty()) ZYNCkeTypeProtectedServices::RetrieveKnowledgeType(knowledgeType, type);
  Ref<Object> adpType = NewAdpType(type.get());
  Ref<Object> component = Object::Make("ContextComponent");
  component->name = name;
  Equip(*component, adpType, withAlias);
  Ref<Object> loaded = Object::Make("ContextComponent");
  loaded->name = name;
  Equip(*loaded, adpType, withAlias);
  // Only the component is given a loaded object; the component's facet holds the reference that
  // keeps it alive after this function returns.
  ContextComponent(*component).loaded = loaded;
  return component;
}

// The object must carry the facet, as those made by NewContextComponent do, because the pointer is
// dereferenced at once.
ContextComponentFacet& ContextComponent(Object& component) { return *component.Get<ContextComponentFacet>(); }

HRESULT OccurrenceOfFacet::GetComponent(ZYNBaseUnknown_var& out) {
  // Assigned even when there is no component, so E_FAIL comes with a null `out`.
  out = component.get();
  return component ? S_OK : E_FAIL;
}

Ref<Object> NewOccurrence(const std::string& name, ZYNBaseUnknown* component) {
  Ref<Object> occurrence = Object::Make("ContextOccurrence");
  occurrence->name = name;
  occurrence->Add<OccurrenceOfFacet>()->component = component;
  return occurrence;
}

HRESULT ComponentsSetFacet::GetComponents(ZYNListValZYNBaseUnknown_var& out) {
  // Appends without clearing `out`, keeping the order and any duplicates or nulls of the set.
  for (const Ref<ZYNBaseUnknown>& c : components) out.Append(ZYNBaseUnknown_var(c.get()));
  return S_OK;
}

Ref<Object> NewComponentsSet(const std::vector<ZYNBaseUnknown*>& components) {
  Ref<Object> set = Object::Make("ContextComponentsSet");
  ComponentsSetFacet* facet = set->Add<ComponentsSetFacet>();
  facet->components.assign(components.begin(), components.end());
  return set;
}

int ContextOpens() { return g_opens; }

}  // namespace sim::plm

bool ZYNOpenContextComponent(ZYNIAdpPLMIdentificator* id, unsigned int mode, ZYNListPtrZYNBaseUnknown& results,
                             HRESULT& hr) {
  auto* own = dynamic_cast<ContextIdentificator*>(id);
  // Leaves `hr` and `results` untouched, so the caller can treat the identificator as another
  // kind.
  if (!own) return false;
  // Counts requests, not successes: an open scripted to fail or to give nothing counts too.
  ++g_opens;
  char text[16];
  // Mode 26 is journaled as "0x1A". A 32-bit mode needs at most 11 characters with the terminator,
  // which fits the buffer.
  std::snprintf(text, sizeof text, "0x%X", mode);
  sim::Journal::Record("plm.open", {{"element", own->component->name}, {"mode", text}});
  sim::plm::ContextComponentFacet& facet = sim::plm::ContextComponent(*own->component);
  // A loaded object has no loaded object of its own: it opens as itself.
  sim::Object* loaded = facet.loaded ? facet.loaded.get() : own->component.get();
  hr = S_OK;
  switch (facet.open) {
    case sim::plm::OpenAnswer::Fails:
      hr = E_FAIL;
      break;
    // S_OK with nothing appended, so success alone does not promise an object.
    case sim::plm::OpenAnswer::Nothing:
      break;
    case sim::plm::OpenAnswer::Two:
      loaded->AddRef();
      results.Append(loaded);
      // The same object is appended a second time, with a second reference, so releasing each
      // entry stays balanced.
      [[fallthrough]];
    case sim::plm::OpenAnswer::Loaded:
      loaded->AddRef();
      results.Append(loaded);
      break;
  }
  // True means only that the element was recognised; whether it opened is in `hr`.
  return true;
}

/*
 * Reports the editability of a list of objects and lets the outcome be steered from outside. A
 * status call reads the shared state, which can force a failure or hold back the answers, and the
 * facet of each object, which can fail the call or deny editing. The navigation facets give out
 * the objects set on them unless their preset answer is a failure. The setters act on later calls,
 * and a registered reset restores the shared state.
 */
#include "ZYNPLMEditabilityUIServices.h"

#include <string>

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "SimJournal.h"
#include "SimPLM.h"
#include "SimReset.h"
#include "ZYNIPLMNavInstance.h"
#include "ZYNIPLMNavReference.h"
#include "ZYNIPLMNavRepInstance.h"
#include "ZYNIPLMNavRepReference.h"

const IID IID_ZYNIPLMNavInstance = {0x5A1B0001, 0x2B00, 0x4C00, {0x91, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01}};
const IID IID_ZYNIPLMNavReference = {0x5A1B0002, 0x2B00, 0x4C00, {0x91, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02}};
const IID IID_ZYNIPLMNavRepInstance = {0x5A1B0003, 0x2B00, 0x4C00, {0x91, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03}};
const IID IID_ZYNIPLMNavRepReference = {0x5A1B0004, 0x2B00, 0x4C00, {0x91, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04}};
const IID IID_PLMIOmbVirtualObjectDescriptor = {
    0x5A1B0005, 0x2B00, 0x4C00, {0x91, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x05}};

namespace {
struct EditabilityState {
  HRESULT failure = S_OK;
  bool omitted = false;
};
EditabilityState& State() {
  // Allocated once and not deleted, so it stays usable while other statics are being destroyed.
  static auto* state = new EditabilityState();
  return *state;
}
const bool g_reset = sim::RegisterReset([] { State() = EditabilityState(); });

const sim::plm::EditabilityFacet* EditabilityOf(ZYNBaseUnknown* object) {
  auto* owner = object ? dynamic_cast<sim::Object*>(object->GetImpl()) : nullptr;
  return owner ? owner->Get<sim::plm::EditabilityFacet>() : nullptr;
}
}  // namespace

HRESULT ZYNPLMEditabilityUIServices::GetEditabilityStatus(const ZYNListPtrZYNBaseUnknown& objects, int usage,
                                                          ZYNListOfBoolean& editable) {
  EditabilityState& s = State();
  sim::Journal::Record("plm.editability",
                       {{"usage", std::to_string(usage)}, {"count", std::to_string(objects.Size())}});
  editable.RemoveAll();
  if (FAILED(s.failure)) return s.failure;
  // Answers gather in a local list, so a return from inside the loop leaves the caller's list
  // empty instead of half filled.
  ZYNListOfBoolean answers;
  for (ZYNBaseUnknown* object : objects) {
    if (!object) return E_INVALIDARG;
    const sim::plm::EditabilityFacet* facet = EditabilityOf(object);
    if (facet && FAILED(facet->answer)) return facet->answer;
    answers.Append(facet && !facet->editable ? 0 : 1);
  }
  // With answers omitted the caller gets S_OK and an empty list, so success alone does not promise
  // one answer per object.
  if (!s.omitted) editable = answers;
  return S_OK;
}

namespace sim::plm {

HRESULT NavInstanceFacet::GetReferenceInstanceOf(ZYNIPLMNavReference_var& out) {
  if (FAILED(answer)) return answer;
  out = reference.get();
  return out ? S_OK : E_FAIL;
}

HRESULT NavRepInstanceFacet::GetRepReferenceInstanceOf(ZYNIPLMNavRepReference_var& out) {
  if (FAILED(answer)) return answer;
  out = repReference.get();
  return out ? S_OK : E_FAIL;
}

HRESULT VirtualObjectDescriptorFacet::GetDescribedObject(ZYNBaseUnknown_var& out, const CLSID& clsid) {
  // Cleared before any test, so every failure leaves null; the two getters above leave the output
  // as it was when the preset answer is a failure.
  out = nullptr;
  if (FAILED(answer)) return answer;
  void* p = nullptr;
  if (!object || FAILED(object->QueryInterface(clsid, &p)) || !p) return E_FAIL;
  out.Attach(static_cast<ZYNBaseUnknown*>(p));
  return S_OK;
}

void SetReadOnly(Object& owner, bool readOnly) {
  auto* facet = owner.Get<EditabilityFacet>();
  if (!facet) facet = owner.Add<EditabilityFacet>();
  facet->editable = !readOnly;
}
void SetEditabilityFailure(HRESULT failure) { State().failure = failure; }
void SetEditabilityAnswersOmitted(bool omitted) { State().omitted = omitted; }

}  // namespace sim::plm

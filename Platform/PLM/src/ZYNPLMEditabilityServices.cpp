/*
 * Tells whether owners may be edited and takes locks on them, all or none. Both services read the
 * editability facet of the object behind each pointer; the lock check also reads a lock facet kept
 * on that object. RefuseLock prepares a refusal before the check, and LockCount tells afterwards
 * how many locks were granted.
 */
#include "ZYNPLMEditabilityServices.h"

#include <string>

#include "SimJournal.h"
#include "SimPLM.h"
#include "SimPLMLocks.h"

namespace {
// The lock state the stand-in keeps on an owner (answers no interface).
class LockFacet : public ZYNBaseUnknown {
 public:
  bool refused = false;
  int locks = 0;
};

sim::Object* OwnerObject(ZYNBaseUnknown* p) { return p ? dynamic_cast<sim::Object*>(p->GetImpl()) : nullptr; }

// An owner that is no simulated object, or has no facet, counts as editable, so only an explicit
// mark blocks it.
bool Editable(sim::Object* owner) {
  const auto* facet = owner ? owner->Get<sim::plm::EditabilityFacet>() : nullptr;
  return !facet || facet->editable;
}

std::string Names(const ZYNListPtrIUnknown& owners) {
  std::string text;
  for (ZYNBaseUnknown* p : owners) {
    if (!text.empty()) text += ",";
    sim::Object* owner = OwnerObject(p);
    text += !p ? "(null)" : owner ? owner->name : "(object)";
  }
  return text;
}

std::string Code(HRESULT hr) { return hr == S_OK ? "S_OK" : hr == E_INVALIDARG ? "E_INVALIDARG" : "E_FAIL"; }
}  // namespace

HRESULT ZYNPLMEditabilityServices::GetEditabilityStatus(const ZYNListPtrIUnknown& owners, ZYNListOfBoolean& editable,
                                                        ZYNBaseUnknown*) {
  editable.RemoveAll();
  HRESULT hr = S_OK;
  for (ZYNBaseUnknown* p : owners) {
    if (!p) {
      hr = E_INVALIDARG;
      break;
    }
    bool yes = Editable(OwnerObject(p));
    editable.Append(yes ? 1 : 0);
    // The loop goes on after a read-only owner, so the list keeps one answer per owner; a null
    // owner ends it and leaves only the answers before it.
    if (!yes) hr = E_FAIL;
  }
  sim::Journal::Record("plm.status", {{"owners", Names(owners)}, {"result", Code(hr)}});
  return hr;
}

HRESULT ZYNPLMEditabilityServices::CheckAndLock(const ZYNListPtrIUnknown& owners, ZYNRawCollint& refused, int mode,
                                                ZYNBaseUnknown*) {
  refused.RemoveAll();
  HRESULT hr = S_OK;
  for (int i = 1; i <= owners.Size(); ++i) {
    ZYNBaseUnknown* p = owners[i];
    if (!p) {
      hr = E_INVALIDARG;
      break;
    }
    sim::Object* owner = OwnerObject(p);
    const LockFacet* lock = owner ? owner->Get<LockFacet>() : nullptr;
    if (!Editable(owner) || (lock && lock->refused)) {
      // Positions count from 1: with the second of three owners read-only, the list holds 2 and
      // nobody is locked.
      refused.Append(i);
      hr = E_FAIL;
    }
  }
  // Locks are counted in a second pass, once all owners have passed, so a refusal leaves no
  // partial locks.
  if (hr == S_OK)
    for (ZYNBaseUnknown* p : owners)
      if (sim::Object* owner = OwnerObject(p)) {
        auto* lock = owner->Get<LockFacet>();
        if (!lock) lock = owner->Add<LockFacet>();
        ++lock->locks;
      }
  sim::Journal::Record("plm.lock", {{"owners", Names(owners)}, {"mode", std::to_string(mode)}, {"result", Code(hr)}});
  return hr;
}

namespace sim::plm {
void RefuseLock(Object& owner, bool refused) {
  auto* lock = owner.Get<LockFacet>();
  if (!lock) lock = owner.Add<LockFacet>();
  lock->refused = refused;
}
int LockCount(const Object& owner) {
  const auto* lock = owner.Get<LockFacet>();
  return lock ? lock->locks : 0;
}
}  // namespace sim::plm

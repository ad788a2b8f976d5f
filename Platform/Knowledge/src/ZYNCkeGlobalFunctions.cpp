/*
 * Makes string and object-reference values for callers that have no document, and counts the
 * requests to initialise the literals. The factory's methods and the sim::knowledge controls at
 * the end share one State(). CreateString and CreateObjectReference look up the refused names at
 * each call, so a name refused later also affects a factory already obtained. A reset puts
 * availability, refusals and count back to their defaults.
 */
#include "ZYNCkeGlobalFunctions.h"

#include <set>

#include "SimKnowledgeProxy.h"
#include "SimReset.h"

const IID IID_ZYNICkeParmFactory = {0x5A200101, 0x1F00, 0x4A00, {0x82, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x01}};

namespace {
struct FactoryState {
  bool available = true;
  std::set<std::string> refused;
  int literals = 0;
};
FactoryState& State() {
  static auto* state = new FactoryState();
  return *state;
}
const bool g_reset = sim::RegisterReset([] { State() = FactoryState(); });

// Detach gives up the handle's reference without releasing it, so the object outlives `value` and
// the caller owns the result.
ZYNIValue* Handed(sim::Ref<sim::Object> value) {
  ZYNIValue_var handle(value.get());
  return handle.Detach();
}

class VolatileFactory : public ZYNICkeParmFactory {
 public:
  ZYNIValue* CreateString(const ZYNString& name, const ZYNUnicodeString& text) override {
    if (State().refused.contains(name)) return nullptr;
    return Handed(sim::knowledge::NewStringValue(name, text.ToUTF8()));
  }
  ZYNIValue* CreateObjectReference(const ZYNString& name, ZYNBaseUnknown* object) override {
    if (State().refused.contains(name)) return nullptr;
    return Handed(sim::knowledge::NewObjectValue(name, object));
  }
};
}  // namespace

ZYNICkeParmFactory_var ZYNCkeGlobalFunctions::GetVolatileFactory() {
  if (!State().available) return ZYNICkeParmFactory_var();
  sim::Ref<sim::Object> factory = sim::Object::Make("KweVolatileFactory");
  factory->Add<VolatileFactory>();
  return ZYNICkeParmFactory_var(factory.get());
}

void ZYNCkeGlobalFunctions::InitializeLiteralsEnvironment() { ++State().literals; }

namespace sim::knowledge {
int LiteralsInitialisations() { return State().literals; }
void SetVolatileFactoryAvailable(bool available) { State().available = available; }
void RefuseParameter(const std::string& name) { State().refused.insert(name); }
}  // namespace sim::knowledge

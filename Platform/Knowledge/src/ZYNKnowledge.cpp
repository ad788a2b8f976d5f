/*
 * Tells the size range of an object and the text of its knowledge attributes, both read from the
 * KnowledgeFacet that FacetOf finds behind the object. Without that facet the reads fail and the
 * output argument keeps its old value. The default range and the availability of the scales
 * services sit in one State() that a reset restores; a services object already obtained reads the
 * default from there at each call.
 */
#include "SimKnowledge.h"
#include "SimReset.h"
#include "ZYNCkeObjectAttrReadServices.h"
#include "ZYNGlobalFunctions2.h"

const IID IID_ZYNICkeScalesServices = {0x5A200001, 0x1F00, 0x4A00, {0x82, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01}};
const IID IID_ZYNICkeObject = {0x5A200002, 0x1F00, 0x4A00, {0x82, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02}};
const IID IID_ZYNIAlias = {0x5A200003, 0x1F00, 0x4A00, {0x82, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03}};

namespace {
struct KnowledgeState {
  bool scalesAvailable = true;
  int defaultRange = 1;
};
KnowledgeState& State() {
  static auto* state = new KnowledgeState();
  return *state;
}
const bool g_reset = sim::RegisterReset([] { State() = KnowledgeState(); });

// The stand-in's knowledge facet behind a knowledge object, or null.
sim::knowledge::KnowledgeFacet* FacetOf(ZYNBaseUnknown* object) {
  // The result carries no reference of its own: `knowledge` lets go on return, so the caller must
  // hold the object while using the facet.
  ZYNICkeObject_var knowledge(object);
  return dynamic_cast<sim::knowledge::KnowledgeFacet*>(knowledge.get());
}

class ScalesServices : public ZYNICkeScalesServices {
 public:
  HRESULT ReservedOperation1() override { return E_NOTIMPL; }
  HRESULT GetObjectScale(const ZYNBaseUnknown_var& object, int& range) override {
    sim::knowledge::KnowledgeFacet* facet = FacetOf(object.get());
    if (!facet || !facet->range) return E_FAIL;
    range = *facet->range;
    return S_OK;
  }
  int GetDefaultScale() override { return State().defaultRange; }
  HRESULT ReservedOperation4() override { return E_NOTIMPL; }
  HRESULT ReservedOperation5() override { return E_NOTIMPL; }
  ZYNUnicodeString GetScaleDisplayName(int range) override {
    return ZYNUnicodeString(sim::knowledge::DisplayName(range));
  }
};
}  // namespace

ZYNICkeScalesServices_var ZYNGlobalFunctions2::GetScalesServices() {
  ZYNICkeScalesServices_var services;
  // Attach takes over the reference the new object starts with instead of adding one.
  if (State().scalesAvailable) services.Attach(new ScalesServices());
  return services;
}

HRESULT ZYNCkeObjectAttrReadServices::GetValueAsString(const ZYNICkeObject_var& object, const ZYNString& attribute,
                                                       ZYNUnicodeString& text) {
  sim::knowledge::KnowledgeFacet* facet = FacetOf(object.get());
  if (!facet) return E_FAIL;
  auto found = facet->attributes.find(attribute);
  if (found == facet->attributes.end()) return E_FAIL;
  text = ZYNUnicodeString(found->second);
  return S_OK;
}

namespace sim::knowledge {
void SetScalesServicesAvailable(bool available) { State().scalesAvailable = available; }
void SetDefaultRange(int range) { State().defaultRange = range; }
std::string DisplayName(int range) {
  static const char* const names[] = {"Normal", "Large", "Extra large", "Small", "Extra small"};
  // Ranges count from 1, hence the shift: 1 gives "Normal" and 5 "Extra small", while 0 or 6 falls
  // through to "Range 0" or "Range 6".
  if (range >= 1 && range <= 5) return names[range - 1];
  return "Range " + std::to_string(range);
}
}  // namespace sim::knowledge

// Knowledge types, magnitudes, attribute records, instances and values.
#include "SimKnowledgeTypes.h"
#include "SimReset.h"
#include "ZYNAttributeInfos.h"
#include "ZYNCkeSharedServices.h"
#include "ZYNIAttributesDescription.h"
#include "ZYNICkeMagnitude.h"
#include "ZYNIInstance.h"
#include "ZYNParmDictionary.h"

const IID IID_ZYNIType = {0x5A200004, 0x1F00, 0x4A00, {0x82, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04}};
const IID IID_ZYNICkeMagnitude = {0x5A200005, 0x1F00, 0x4A00, {0x82, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x05}};
const IID IID_ZYNIAttributesDescription = {
    0x5A200006, 0x1F00, 0x4A00, {0x82, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x06}};
const IID IID_ZYNIInstance = {0x5A200007, 0x1F00, 0x4A00, {0x82, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x07}};
const IID IID_ZYNIValue = {0x5A200008, 0x1F00, 0x4A00, {0x82, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08}};

// Null until SetCurrentUnit or SetNotAMagnitude makes a type for them, and again after a reset.
ZYNIType_var ZYNParmDictionary::LengthType;
ZYNIType_var ZYNParmDictionary::AngleType;

namespace {
// Attribute records are handed out for the caller to delete: counted so that
// tests see one that was not.
long g_liveInfos = 0;

// The count of live records is left alone: a record may outlive the reset, and its destructor
// would then take a zeroed count below zero.
const bool g_reset = sim::RegisterReset([] {
  ZYNParmDictionary::LengthType = nullptr;
  ZYNParmDictionary::AngleType = nullptr;
});

// Returns the dictionary's own handle, not a copy, so that the setters below can assign through
// it.
ZYNIType_var& TypeOf(sim::knowledge::Magnitude magnitude) {
  return magnitude == sim::knowledge::Magnitude::Length ? ZYNParmDictionary::LengthType : ZYNParmDictionary::AngleType;
}
}  // namespace

ZYNAttributeInfos::ZYNAttributeInfos(const ZYNUnicodeString& name, const ZYNUnicodeString& nlsName)
    : _name(name), _nlsName(nlsName) {
  ++g_liveInfos;
}
ZYNAttributeInfos::~ZYNAttributeInfos() { --g_liveInfos; }

// The record already holds the user's name for the attribute, so the type is not consulted.
HRESULT ZYNAttributeInfos::GetNLSName(const ZYNIType_var&, const ZYNAttributeInfos* infos, ZYNUnicodeString& name) {
  if (!infos) return E_FAIL;
  name = infos->_nlsName;
  return S_OK;
}

HRESULT ZYNCkeSharedServices::GetAttributeUsedForLogicalName(const ZYNIType_var& type, ZYNUnicodeString& attribute) {
  // A null type also ends up as a null facet, so it fails like a type without a logical name.
  auto* facet = dynamic_cast<sim::knowledge::TypeFacet*>(type.get());
  if (!facet || !facet->logicalNameAttribute) return E_FAIL;
  attribute = ZYNUnicodeString(*facet->logicalNameAttribute);
  return S_OK;
}

namespace sim::knowledge {
// Makes a new type object at each call instead of changing the old one, so a handle taken earlier
// keeps its unit.
void SetCurrentUnit(Magnitude magnitude, std::optional<std::string> unitName) {
  Ref<Object> type = Object::Make("KweMagnitude");
  type->Add<TypeFacet>();
  type->Add<MagnitudeFacet>()->unitName = std::move(unitName);
  TypeOf(magnitude) = type.get();
}
// Leaves a type in place but without a MagnitudeFacet, for callers that must cope with a type that
// has no magnitude behind it.
void SetNotAMagnitude(Magnitude magnitude) {
  Ref<Object> type = Object::Make("KweType");
  type->Add<TypeFacet>();
  TypeOf(magnitude) = type.get();
}
// Records constructed minus records destroyed: two made and one deleted gives 1.
long LiveAttributeInfos() { return g_liveInfos; }
}  // namespace sim::knowledge

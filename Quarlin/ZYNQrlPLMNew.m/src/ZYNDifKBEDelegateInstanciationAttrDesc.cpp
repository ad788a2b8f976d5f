/*
 * Supplies the extra attributes of a new drafting object and tells the base class where its
 * standard and sheet style come from. GetNonDicoAttributes2 records in three flags what kind of
 * type it was given, and IsDelegated reads those flags, so the other answers hold for the type
 * last passed there. For delegated types the answers come from the delegate, with fixed values
 * used when none is reached.
 */
#include "ZYNDifKBEDelegateInstanciationAttrDesc.h"

#include "ZYN3DMasterContextCreationTabPage.h"
#include "ZYNCkeGlobalFunctions.h"
#include "ZYNCkeTypeProtectedServices.h"
#include "ZYNDifAttributeValues.h"
#include "ZYNDifDelegateForNew.h"
#include "ZYNEnv.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlRegistration.h"

ZYNQRL_DATA_EXTENSION(ZYNDifKBEDelegateInstanciationAttrDesc, ZYNIDelegateAttributesDescription2,
                      "ZYNDifKBEDelegateInstanciation")

namespace {

// Read once when the library loads.
const bool g_streamOnLayoutAndAnnotationSet = ZYNGetEnv("ActivateStreamOnLayoutAndOnAS") != nullptr;
// The value does not matter: the variable being set at all turns the delegate off.
const bool g_noDelegate = ZYNGetEnv("ZYN_NO_NVexa_LA") != nullptr;

// Whether the type is a sort of `name`; a failed test is reported and
// counts as no.
unsigned char IsSortOf(const ZYNIType_var& type, const char* name) {
  ZYNCke::Boolean answer = ZYNCke::False;
  if (FAILED(ZYNCkeTypeProtectedServices::IsaSortOf(type, ZYNUnicodeString(name), answer))) {
    ZYNQRL_ASSERT_FALSE();
    return 0;
  }
  return answer ? 1 : 0;
}

}  // namespace

// True for layouts, sheets and model-based views, unless the environment has turned the delegate
// off.
bool ZYNDifKBEDelegateInstanciationAttrDesc::IsDelegated() const {
  return (_isLayout || _isSheet || _isModelBasedView) && !g_noDelegate;
}

HRESULT ZYNDifKBEDelegateInstanciationAttrDesc::GetNonDicoAttributes2(const ZYNIType_var& type,
                                                                      const ZYNBaseUnknown_var& object,
                                                                      ZYNListValZYNBaseUnknown_var& attributes,
                                                                      int flag) {
  // Set before the base class is called, so that the answers it may ask of this object already fit
  // the new type.
  _isLayout = IsSortOf(type, "DIFLayout");
  _isSheet = IsSortOf(type, "DIFSheet");
  _isModelBasedView = IsSortOf(type, "MBDView");

  // The drafting attributes follow even when the standard ones failed.
  if (FAILED(ZYNStdAndSheetStyleAttributes::GetNonDicoAttributes2(type, object, attributes, flag)))
    ZYNQRL_ASSERT_FALSE();

  ZYNICkeParmFactory_var factory = ZYNCkeGlobalFunctions::GetVolatileFactory();
  if (!factory) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  auto append = [&attributes](ZYNIValue* made) {
    if (ZYNDifAppendMadeValue(attributes, made)) return true;
    ZYNQRL_ASSERT_NULL_HANDLER();
    return false;
  };
  // Added for all types, not just layouts. ZYNDifKBEDelegateInstanciationUI::BuildTabPages reads
  // this attribute from the proxy to choose its mode.
  if (!append(factory->CreateString("Context", ZYNUnicodeString()))) return E_UNEXPECTED;
  if (!_isLayout) return S_OK;

  // The attribute is still declared, with a null reference, though no context is searched for.
  if (g_noDelegate) return append(factory->CreateObjectReference("DIFAnnotationSet", nullptr)) ? S_OK : E_UNEXPECTED;
  IID iid{};
  ZYNListValZYNUnicodeString typeNames;
  HRESULT typesAnswer = E_FAIL;
  // Two outcomes differ here. If no delegate is reached, the layout does not get the attribute at
  // all; if the delegate is reached but fails, the attribute is added with a null reference.
  if (!ZYNDifCallDelegateForNew([&](ZYNIDifDelegateAttributesForNew& d) { return d.GetContextTypes(iid, typeNames); },
                                typesAnswer))
    return S_OK;
  // Without the delegate's types there is nothing to search for: the layout
  // gets no annotation set.
  ZYNBaseUnknown_var context;
  if (SUCCEEDED(typesAnswer))
    ZYN3DMasterContextCreationTabPage::GetContextFromCurrentEditor(iid, typeNames, 0, context);
  // `context` is null when the search was skipped or found nothing, and the reference is then made
  // empty.
  return append(factory->CreateObjectReference("DIFAnnotationSet", context.get())) ? S_OK : E_UNEXPECTED;
}

// Once a delegate is reached, its answer is returned as it is, even a failure; the fixed location
// serves only when there is none. GetSheetStylePreferenceLocation follows the same rule.
HRESULT ZYNDifKBEDelegateInstanciationAttrDesc::GetStandardSettingLocation(ZYNString& repository, ZYNString& key) {
  HRESULT answer = S_OK;
  if (IsDelegated() &&
      ZYNDifCallDelegateForNew(
          [&](ZYNIDifDelegateAttributesForNew& d) { return d.GetStandardSettingLocation(repository, key); }, answer))
    return answer;
  repository = "PLMEditorColor";
  key = "standard";
  return S_OK;
}

HRESULT ZYNDifKBEDelegateInstanciationAttrDesc::GetSheetStylePreferenceLocation(ZYNString& repository, ZYNString& key) {
  HRESULT answer = S_OK;
  if (IsDelegated() &&
      ZYNDifCallDelegateForNew(
          [&](ZYNIDifDelegateAttributesForNew& d) { return d.GetSheetStylePreferenceLocation(repository, key); },
          answer))
    return answer;
  repository = "FLEditor";
  key = "DrawingStyleName";
  return S_OK;
}

HRESULT ZYNDifKBEDelegateInstanciationAttrDesc::GetStandardRepresentationType(ZYNIType_var& type, ZYNRawCollPV&) {
  ZYNCkeTypeProtectedServices::RetrieveKnowledgeType("DIFStandardRep", type);
  return S_OK;
}

// Passes the delegate's number on unchanged. Without a delegate the answer is 0 and `standard` is
// not touched.
int ZYNDifKBEDelegateInstanciationAttrDesc::GetImposedStandard(ZYNBaseUnknown_var& standard) {
  HRESULT answer = 0;
  if (IsDelegated() && ZYNDifCallDelegateForNew(
                           [&](ZYNIDifDelegateAttributesForNew& d) { return d.GetImposedStandard(standard); }, answer))
    return answer;
  return 0;
}

int ZYNDifKBEDelegateInstanciationAttrDesc::IsStandardRepresentationExcluded() { return 0; }

// For a type that is not delegated the answer is 0 with allNamed 0. For a delegated one it is 1,
// or 0 when ActivateStreamOnLayoutAndOnAS is set.
int ZYNDifKBEDelegateInstanciationAttrDesc::HideNamedStandards(unsigned char& allNamed) {
  allNamed = 0;
  if (!IsDelegated()) return 0;
  return g_streamOnLayoutAndAnnotationSet ? 0 : 1;
}

int ZYNDifKBEDelegateInstanciationAttrDesc::IsSheetStyleHidden() { return 0; }

/*
 * Provides the title and content of the extra tab for new drafting objects. GetTabTitles decides
 * from the type whether there is a tab, and BuildTabPages fills its container with the standard
 * frame for a sheet or the annotation-set page otherwise. The proxy's "Context" attribute and two
 * environment variables, read at load time, decide the mode and whether layouts get a tab.
 */
#include "ZYNDifKBEDelegateInstanciationUI.h"

#include <optional>

#include "ZYN3DMasterAnnotationSetContextTabPage.h"
#include "ZYNCkeObjectAttrReadUIServices.h"
#include "ZYNCkeTypeProtectedServices.h"
#include "ZYNDifFrameForNew.h"
#include "ZYNEnv.h"
#include "ZYNPLMNewSpecificPage.h"
#include "ZYNQrlRegistration.h"
#include "ZYNSysCheck.h"

ZYNQRL_DATA_EXTENSION(ZYNDifKBEDelegateInstanciationUI, ZYNIDelegateAttributesUI, "ZYNDifKBEDelegateInstanciation")

namespace {

constexpr const char* kCatalog = "ZYNDifKBEDelegateInstanciationUI";

// Copies the text, so it does not depend on the environment's buffer later on, and keeps an unset
// variable apart from one set to an empty text.
std::optional<std::string> ReadVariable(const char* name) {
  const char* value = ZYNGetEnv(name);
  return value ? std::optional<std::string>(value) : std::nullopt;
}

// Read once when the library loads.
const bool g_noDelegate = ZYNGetEnv("ZYN_NO_NVexa_LA") != nullptr;
const std::optional<std::string> g_layoutTab = ReadVariable("ZYN_NVexa_LayoutWithASTab_LA");

// Whether the type is a sort of `name`; a failed test is reported through
// the platform's checks and counts as no.
bool IsSortOf(const ZYNIType_var& type, const char* name) {
  ZYNCke::Boolean answer = ZYNCke::False;
  const HRESULT tested = ZYNCkeTypeProtectedServices::IsaSortOf(type, ZYNUnicodeString(name), answer);
  return ZYNSysCheck(SUCCEEDED(tested), "type test of a new drafting object") && answer;
}

}  // namespace

HRESULT ZYNDifKBEDelegateInstanciationUI::GetTabTitles(const ZYNIType_var& type, ZYNListValZYNUnicodeString& titles) {
  if (IsSortOf(type, "DIFSheet")) {
    titles.Append(ZYNMsgCatalog::BuildMessage(kCatalog, "StandardTitle"));
    return S_OK;
  }
  if (!g_layoutTab) return E_FAIL;
  if (IsSortOf(type, "DIFLayout")) {
    titles.Append(ZYNMsgCatalog::BuildMessage(kCatalog, "AnnotationSetTitle"));
    return S_OK;
  }
  return E_FAIL;
}

HRESULT ZYNDifKBEDelegateInstanciationUI::BuildTabPages(const ZYNIType_var& type, const ZYNIInstance_var& proxy,
                                                        ZYNListPtr<ZYNPLMNewSpecificPage>* containers) {
  if (!ZYNSysCheck(static_cast<bool>(proxy), "new drafting object without proxy")) return E_UNEXPECTED;
  if (!ZYNSysCheck(containers && containers->Size() == 1, "new drafting object: one container expected"))
    return E_UNEXPECTED;
  // The list counts from 1, so this is its single entry.
  ZYNPLMNewSpecificPage* page = (*containers)[1];
  if (!ZYNSysCheck(page != nullptr, "new drafting object: null container")) return E_FAIL;

  ZYNUnicodeString context;
  ZYNIValue_var value;
  if (SUCCEEDED(ZYNCkeObjectAttrReadUIServices::GetDynamicAttributeOnProxy(proxy, "Context", value)) && value)
    context = value->AsString();
  bool flMode;
  // "3DM" and "FL" settle the mode by themselves; for other contexts it depends on whether
  // ZYN_NO_NVexa_LA is set.
  if (context == ZYNUnicodeString("3DM"))
    flMode = false;
  else
    flMode = g_noDelegate || context == ZYNUnicodeString("FL");

  if (IsSortOf(type, "DIFSheet")) {
    auto* frame = new ZYNDifFrameForNew(page, flMode ? 1 : 0);
    // The order matters: initialising fills the controls that BuildFrame creates.
    frame->BuildFrame();
    frame->InitialyzeWithProxy(proxy);
    return S_OK;
  }
  // With the variable set to "Only3DM", the container stays empty in this mode.
  if (flMode && g_layoutTab && *g_layoutTab == "Only3DM") return S_OK;
  auto* annotationSetPage = new ZYN3DMasterAnnotationSetContextTabPage(page);
  if (flMode) {
    // This must follow the creation of the annotation-set page, whose constructor sets the status
    // to 0. The page is left without controls and the whole container is disabled.
    page->SetPageStatus(1);
    page->SetSensitivity(ZYNDlgDisable);
    return S_OK;
  }
  annotationSetPage->BuildFrame();
  annotationSetPage->InitialyzeWithProxy(proxy);
  // Disabled after it is filled, so the user sees the annotation set but cannot change it here.
  annotationSetPage->SetSensitivity(ZYNDlgDisable);
  return S_OK;
}

/*
 * Answers the questions of the standard and sheet style frame for a new drafting object, in one of
 * two modes fixed at construction. With _flMode the setting locations are fixed and no standard is
 * imposed; without it the delegate is asked through AskDelegate. In _flMode InitialyzeWithProxy
 * also has ZYNDifChooseInitialStandard pick a standard by means of these same answers and writes
 * it to the proxy, and only then runs the base class's initialisation.
 */
#include "ZYNDifFrameForNew.h"

#include "ZYNCkeGlobalFunctions.h"
#include "ZYNCkeTypeProtectedServices.h"
#include "ZYNDibKBENewAttributes.h"
#include "ZYNDifDelegateForNew.h"
#include "ZYNDifInitialStandard.h"
#include "ZYNDifProxyAttributes.h"
#include "ZYNEnv.h"
#include "ZYNICkeObject.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlRegistration.h"

ZYNQRL_IMPLEMENT_CLASS(ZYNDifFrameForNew, ZYNStdAndSheetStyleFrameForNew::MetaObject())

namespace {

// Read once when the library loads.
const bool g_streamOnLayoutAndAnnotationSet = ZYNGetEnv("ActivateStreamOnLayoutAndOnAS") != nullptr;

// The delegate's answer; without a delegate, E_UNEXPECTED.
HRESULT AskDelegate(const std::function<HRESULT(ZYNIDifDelegateAttributesForNew&)>& question) {
  HRESULT result = E_UNEXPECTED;
  if (!ZYNDifCallDelegateForNew(question, result)) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  return result;
}

using FrameHooks = ZYNDifStandardHooksOf<ZYNDifFrameForNew>;

}  // namespace

ZYNDifFrameForNew::ZYNDifFrameForNew(ZYNDialog* parent, unsigned char flMode)
    : ZYNStdAndSheetStyleFrameForNew(parent, "DifFrameForNew"), _flMode(flMode) {}

ZYNDifFrameForNew::~ZYNDifFrameForNew() = default;

HRESULT ZYNDifFrameForNew::GetStandardSettingLocation(ZYNString& repository, ZYNString& key) {
  if (!_flMode)
    return AskDelegate(
        [&](ZYNIDifDelegateAttributesForNew& d) { return d.GetStandardSettingLocation(repository, key); });
  repository = "PLMEditorColor";
  key = "standard";
  return S_OK;
}

HRESULT ZYNDifFrameForNew::GetSheetStylePreferenceLocation(ZYNString& repository, ZYNString& key) {
  if (!_flMode)
    return AskDelegate(
        [&](ZYNIDifDelegateAttributesForNew& d) { return d.GetSheetStylePreferenceLocation(repository, key); });
  repository = "FLEditor";
  key = "DrawingStyleName";
  return S_OK;
}

// The answer is read as a truth value, not as a status: for ZYNDifChooseInitialStandard, 0 means
// that nothing is imposed.
int ZYNDifFrameForNew::GetImposedStandard(ZYNBaseUnknown_var& standard) {
  if (_flMode) return 0;
  return AskDelegate([&](ZYNIDifDelegateAttributesForNew& d) { return d.GetImposedStandard(standard); });
}

int ZYNDifFrameForNew::IsStandardRepresentationExcluded() { return 0; }

// The pair of answers becomes one number in ZYNDifInitialStandard.cpp. In _flMode, 0 with allNamed
// 0 gives kind 2. Otherwise the result is 1, which gives kind 0, unless
// ActivateStreamOnLayoutAndOnAS is set, which leads back to kind 2.
int ZYNDifFrameForNew::HideNamedStandards(unsigned char& allNamed) {
  allNamed = 0;
  if (_flMode) return 0;
  return g_streamOnLayoutAndAnnotationSet ? 0 : 1;
}

int ZYNDifFrameForNew::IsSheetStyleHidden() { return 0; }

HRESULT ZYNDifFrameForNew::GetStandardRepresentationType(ZYNIType_var& type, ZYNRawCollPV&) {
  // Without the type the chooser would offer nothing to choose.
  return ZYNCkeTypeProtectedServices::RetrieveKnowledgeType("DIFStandardRep", type);
}

int ZYNDifFrameForNew::IsMaturityCheckSkipped() { return _flMode ? 1 : 0; }

HRESULT ZYNDifFrameForNew::InitialyzeWithProxy(const ZYNIInstance_var& proxy) {
  if (!_flMode) return ZYNStdAndSheetStyleFrameForNew::InitialyzeWithProxy(proxy);
  // The factory is not used here, as the write helpers fetch it themselves. Testing it first stops
  // the method before it has changed an attribute.
  if (!ZYNCkeGlobalFunctions::GetVolatileFactory()) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  FrameHooks hooks(*this);
  ZYNDifInitialStandard choice;
  if (FAILED(ZYNDifChooseInitialStandard(hooks, choice))) return E_UNEXPECTED;

  // The standard is held either as a name in DIB_STANDARD or as an object in DIB_STANDARDREP, so
  // each branch empties one attribute before filling the other. If the object cannot be opened,
  // both stay as they are and initialisation goes on.
  if (choice.found && choice.item.GetType() != StdLocationNamed) {
    if (ZYNIDrwStandard_var standard = choice.item.GetStdRep(); !standard) {
      ZYNQRL_ASSERT(ZYNQrlKindFalse, "Standard Rep not opened");
    } else {
      ZYNDifWriteProxyText(proxy, DIB_STANDARD, ZYNUnicodeString());
      ZYNICkeObject_var knowledge(standard.get());
      if (!knowledge) {
        ZYNQRL_ASSERT_NULL_HANDLER();
        return E_UNEXPECTED;
      }
      if (FAILED(ZYNDifWriteProxyObject(proxy, DIB_STANDARDREP, knowledge.get()))) {
        ZYNQRL_ASSERT_FALSE();
        return E_UNEXPECTED;
      }
    }
  } else if (choice.found) {
    if (FAILED(ZYNDifWriteProxyObject(proxy, DIB_STANDARDREP, nullptr)) ||
        FAILED(ZYNDifWriteProxyText(proxy, DIB_STANDARD, choice.item.GetName()))) {
      ZYNQRL_ASSERT_FALSE();
      return E_UNEXPECTED;
    }
  }
  // The style was looked up for the chosen standard, so without a standard there is nothing to
  // write.
  if (choice.withSheetStyle && choice.found) {
    if (FAILED(ZYNDifWriteProxyText(proxy, DIB_SHEETSTYLE, choice.styleName)) ||
        FAILED(ZYNDifWriteProxyText(proxy, DIB_SHEETORIENT, choice.orientation))) {
      ZYNQRL_ASSERT_FALSE();
      return E_UNEXPECTED;
    }
  }
  return ZYNStdAndSheetStyleFrameForNew::InitialyzeWithProxy(proxy);
}

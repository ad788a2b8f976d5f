/*
 * Answers, one HRESULT per question, which contextual menu commands an object permits: S_OK means
 * yes, S_FALSE means no, and a failure code means that the question has no answer here. Many
 * questions end in a plain E_NOTIMPL; the others query a further interface from GetImpl() or read
 * a setting, and several then combine that with the lock. IsLocked() itself returns E_NOTIMPL in
 * this class, and its users treat such a failure differently: AllowUpgrade lets the action pass,
 * while the display area questions report it and hand it on. Callers must therefore compare with
 * S_OK, because S_FALSE is a success code too.
 */
#include "ZYNDftContextualMenuInfosAdapt.h"

#include "ZYN2DbSettingsToolbox.h"
#include "ZYNDbsViewsOfComponentFilter.h"
#include "ZYNIDbsContextSpecific.h"
#include "ZYNIDbsViewTextAccess.h"
#include "ZYNIDbsViewsOfComponent.h"
#include "ZYNIDftCatalogIntegration.h"
#include "ZYNIDftInheritedViewLock.h"
#include "ZYNIDftReframeAreaDefinition.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlRegistration.h"
#include "ZYNSettingRepository.h"

ZYNQRL_IMPLEMENT_CLASS(ZYNDftContextualMenuInfosAdapt, ZYNInterfaceMeta(ZYNIDftContextualMenuInfos::InterfaceName(),
                                                                        ZYNIDftContextualMenuInfos::ClassId()))

namespace {
// A lock answer read for an action that a lock forbids: S_FALSE when locked,
// S_OK when not; a failure is reported and passed on.
HRESULT AllowedUnlessLocked(HRESULT locked, const char* file, int line) {
  // The failure has to leave here. The comparison at the end would turn E_NOTIMPL, which is not
  // S_OK, into permission for an object whose lock is unknown.
  if (FAILED(locked)) {
    // File and line come from the caller, so the report points at the question that was asked and
    // not at this shared helper.
    ZYNQrlAssertionFailed(ZYNQrlKindFalse, "", file, line);
    return locked;
  }
  return locked == S_OK ? S_FALSE : S_OK;
}
}  // namespace

HRESULT ZYNDftContextualMenuInfosAdapt::IsLocked() { return E_NOTIMPL; }

HRESULT ZYNDftContextualMenuInfosAdapt::IsLockedWithInheritance() {
  ZYNIDftInheritedViewLock_var lock = ZYNQRL_QUERY(ZYNIDftInheritedViewLock, GetImpl());
  // A missing interface gives a failure instead of S_FALSE, so that "cannot tell" is not mistaken
  // for "not locked".
  if (!lock) return E_UNEXPECTED;
  return lock->IsLocked() ? S_OK : S_FALSE;
}

HRESULT ZYNDftContextualMenuInfosAdapt::AllowActivateView() { return E_NOTIMPL; }
HRESULT ZYNDftContextualMenuInfosAdapt::AllowForcePickMode() { return E_NOTIMPL; }
HRESULT ZYNDftContextualMenuInfosAdapt::AllowAddViewText() { return E_NOTIMPL; }
HRESULT ZYNDftContextualMenuInfosAdapt::AllowViewTextAlignment() { return E_NOTIMPL; }

HRESULT ZYNDftContextualMenuInfosAdapt::AllowUpgrade() {
  ZYNString name = ZYN2DbSettingsToolbox::GetRepositoryName(GetImpl());
  if (name.empty()) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  ZYNSysSettingRepository* repository = ZYNSysSettingRepository::GetRepository(name.c_str(), 0);
  if (!repository) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  int prevent = 0;
  // One value is requested and a return of 1 means it was read. A failed read refuses the upgrade
  // explicitly, since the initial 0 in prevent would otherwise count as permission.
  if (repository->ReadAttr("PreventViewUpgrade", &prevent, 1) != 1) {
    ZYNQRL_ASSERT_FALSE();
    return S_FALSE;
  }
  if (prevent == 1) return S_FALSE;
  // Only a definite lock refuses: an object that cannot tell may be upgraded.
  return IsLocked() == S_OK ? S_FALSE : S_OK;
}

HRESULT ZYNDftContextualMenuInfosAdapt::AllowViewPositioning() { return E_NOTIMPL; }
HRESULT ZYNDftContextualMenuInfosAdapt::AllowViewLinkPositioning(ZYNDftViewLinkPositioningInfos*&) { return E_NOTIMPL; }
HRESULT ZYNDftContextualMenuInfosAdapt::IsExplodable() { return E_NOTIMPL; }
HRESULT ZYNDftContextualMenuInfosAdapt::IsExposable() { return E_NOTIMPL; }
HRESULT ZYNDftContextualMenuInfosAdapt::IsReferenceReplaceable() { return E_NOTIMPL; }
HRESULT ZYNDftContextualMenuInfosAdapt::IsReferenceReplaceableByLatestRev(unsigned char&) { return E_NOTIMPL; }
HRESULT ZYNDftContextualMenuInfosAdapt::AllowDisplayView() { return E_NOTIMPL; }
HRESULT ZYNDftContextualMenuInfosAdapt::AllowDisplayViewIn2D() { return E_NOTIMPL; }
HRESULT ZYNDftContextualMenuInfosAdapt::AllowDisplayViewIn3D() { return E_NOTIMPL; }

HRESULT ZYNDftContextualMenuInfosAdapt::AllowCaptureDisplayArea() {
  HRESULT editable = AllowEditDisplayArea();
  // Tested against S_OK and not with FAILED, so that a refusal (S_FALSE) also stops here. Capture
  // is thus never allowed where editing the area is not.
  if (editable != S_OK) return editable;
  ZYNIDbsContextSpecific_var context = ZYNQRL_QUERY(ZYNIDbsContextSpecific, GetImpl());
  if (!context) return E_UNEXPECTED;
  ZYNISheet_var sheet = context->GetSheet();
  if (!sheet) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // An area is captured in the sheet that is shown.
  return sheet->IsActiveSheet() ? S_OK : S_FALSE;
}

HRESULT ZYNDftContextualMenuInfosAdapt::AllowEditDisplayArea() {
  // An object without this interface leaves before the lock is read, so no assertion is raised for
  // it.
  if (!ZYNIDftReframeAreaDefinition_var(GetImpl())) return E_NOTIMPL;
  return AllowedUnlessLocked(IsLocked(), __FILE__, __LINE__);
}

HRESULT ZYNDftContextualMenuInfosAdapt::AllowRemoveDisplayArea() {
  ZYNIDftReframeAreaDefinition_var area(GetImpl());
  if (!area) return E_NOTIMPL;
  ZYNMathPoint2D origin(0, 0);
  double width = 0, height = 0;
  // Only the return code matters; origin and sizes are filled because the call demands them.
  // S_FALSE is passed on as a refusal before the lock is looked at.
  HRESULT defined = area->GetAreaDefinition(origin, width, height);
  if (FAILED(defined)) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  if (defined == S_FALSE) return S_FALSE;
  return AllowedUnlessLocked(IsLocked(), __FILE__, __LINE__);
}

HRESULT ZYNDftContextualMenuInfosAdapt::AllowChangeProfileSupport() { return E_NOTIMPL; }
HRESULT ZYNDftContextualMenuInfosAdapt::AllowHideShowIn3D(unsigned char&) { return E_NOTIMPL; }
HRESULT ZYNDftContextualMenuInfosAdapt::AllowDeleteDisplayViewHistory() { return E_NOTIMPL; }
HRESULT ZYNDftContextualMenuInfosAdapt::AllowCalloutResetSizeAndPos() { return E_NOTIMPL; }
HRESULT ZYNDftContextualMenuInfosAdapt::AllowViewLayout(Context) { return E_NOTIMPL; }
HRESULT ZYNDftContextualMenuInfosAdapt::Allow2DLViewFromReference(Context, const ZYNPathElement*) { return E_NOTIMPL; }

HRESULT ZYNDftContextualMenuInfosAdapt::AllowGenerateRepTemplate() {
  return ZYNIDftCatalogIntegration_var(GetImpl()) ? S_OK : S_FALSE;
}

HRESULT ZYNDftContextualMenuInfosAdapt::AllowRefreshOfAttributeDisplay() { return E_NOTIMPL; }

HRESULT ZYNDftContextualMenuInfosAdapt::AllowViewTextAlignmentGeneric() {
  ZYNIDbsViewsOfComponent_var component = ZYNQRL_QUERY(ZYNIDbsViewsOfComponent, GetImpl());
  if (!component) return E_UNEXPECTED;
  ZYNDbsViewsOfComponentFilter filter;
  filter.ExcludeDetails = true;
  ZYNListValZYNBaseUnknown_var views;
  if (FAILED(component->GetViewList4(views, &filter))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  // E_NOTIMPL doubles as "no answer yet" and is what the caller gets when no view could answer.
  // For a locked view followed by one with text, the answer goes from E_NOTIMPL to S_FALSE to
  // S_OK. Once it is S_OK, no later view can change it.
  HRESULT answer = E_NOTIMPL;
  for (const ZYNBaseUnknown_var& view : views) {
    ZYNIDftContextualMenuInfos_var infos = ZYNQRL_QUERY(ZYNIDftContextualMenuInfos, view.get());
    if (!infos) continue;
    // Only the first examined view's lock counts: once an answer is set, the
    // text of a locked view may still allow the alignment.
    if (answer == E_NOTIMPL && infos->IsLocked() == S_OK) {
      answer = S_FALSE;
      continue;
    }
    ZYNIDbsViewTextAccess_var access(view.get());
    if (!access) continue;
    HRESULT hasText = access->HasViewText();
    // A view whose text cannot be read is skipped without setting an answer, so the next view is
    // still treated as the first one and its lock still counts.
    if (FAILED(hasText)) {
      ZYNQRL_ASSERT_FALSE();
      continue;
    }
    if (answer == E_NOTIMPL) answer = hasText;
    if (answer == S_FALSE && hasText == S_OK) {
      answer = S_OK;
      break;
    }
  }
  return answer;
}

HRESULT ZYNDftContextualMenuInfosAdapt::AllowRefreshOfAttributeDisplayGeneric() { return S_OK; }

HRESULT ZYNDftContextualMenuInfosAdapt::IsReferenceReplaceableByLatestRevGeneric(unsigned char& replaceable) {
  replaceable = 1;
  return S_OK;
}

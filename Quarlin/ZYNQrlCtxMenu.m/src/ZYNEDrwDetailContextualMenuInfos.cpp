/*
 * Answers the menu questions for two kinds of object that share one late type: 2D details and
 * dittos, told apart by the interface the object answers. View questions are forwarded to the view
 * adapter for a detail and refused with E_NOTIMPL otherwise. Explode, expose and replace questions
 * concern a ditto and depend first on the lock of the view that holds it. Display area questions
 * further require the detail to lie in a 2D layout.
 */
#include "ZYNEDrwDetailContextualMenuInfos.h"

#include "ZYNDbiDittoServices.h"
#include "ZYNI2DDetail.h"
#include "ZYNI2DDitto.h"
#include "ZYNIDrwEltInView.h"
#include "ZYNQrlAnswerRules.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlRegistration.h"

ZYNQRL_DATA_EXTENSION(ZYNEDrwDetailContextualMenuInfos, ZYNIDftContextualMenuInfos, "DrwDetail")

namespace {
// Read once, while the library loads.
const bool g_refreshIn2DLayout = ZYNQrlReadRefreshIn2DLayoutFlag();
}  // namespace

// The handler asks the object for the interface and stays null when it is not answered, so its
// truth value is the type test.
bool ZYNEDrwDetailContextualMenuInfos::Is2DDetail() { return static_cast<bool>(ZYNI2DDetail_var(GetImpl())); }
bool ZYNEDrwDetailContextualMenuInfos::IsDitto() { return static_cast<bool>(ZYNI2DDitto_var(GetImpl())); }
bool ZYNEDrwDetailContextualMenuInfos::Is2DDetailIn2DLayout() {
  return Is2DDetail() && ZYNQrlIsIn2DLayoutContainer(GetImpl());
}

// A 2D detail is edited in its own sheet and is never locked.
HRESULT ZYNEDrwDetailContextualMenuInfos::IsLocked() { return Is2DDetail() ? S_FALSE : E_NOTIMPL; }

HRESULT ZYNEDrwDetailContextualMenuInfos::IsLockedWithInheritance() {
  // The call names the adapter class on purpose: unqualified, it would come back to this override
  // and recurse without end. The same holds for the other forwarding methods below.
  return Is2DDetail() ? ZYNDftViewContextualMenuInfosAdapt::IsLockedWithInheritance() : E_NOTIMPL;
}
HRESULT ZYNEDrwDetailContextualMenuInfos::AllowActivateView() {
  return Is2DDetail() ? ZYNDftViewContextualMenuInfosAdapt::AllowActivateView() : E_NOTIMPL;
}
HRESULT ZYNEDrwDetailContextualMenuInfos::AllowForcePickMode() {
  return Is2DDetail() ? ZYNDftViewContextualMenuInfosAdapt::AllowForcePickMode() : E_NOTIMPL;
}
HRESULT ZYNEDrwDetailContextualMenuInfos::AllowUpgrade() {
  return Is2DDetail() ? ZYNDftViewContextualMenuInfosAdapt::AllowUpgrade() : E_NOTIMPL;
}
HRESULT ZYNEDrwDetailContextualMenuInfos::AllowViewPositioning() {
  return Is2DDetail() ? ZYNDftViewContextualMenuInfosAdapt::AllowViewPositioning() : E_NOTIMPL;
}

// Gives the lock answer of the view holding the ditto: S_OK when locked, S_FALSE when not, a
// failure when the view or its infos cannot be reached. Callers must keep these three cases apart.
HRESULT ZYNEDrwDetailContextualMenuInfos::DittoViewLock() {
  ZYNIDrwEltInView_var element = ZYNQRL_QUERY(ZYNIDrwEltInView, GetImpl());
  if (!element) return E_UNEXPECTED;
  ZYNBaseUnknown_var view;
  element->GetView(view);
  ZYNIDftContextualMenuInfos_var infos = ZYNQRL_QUERY(ZYNIDftContextualMenuInfos, view.get());
  if (!infos) return E_UNEXPECTED;
  return infos->IsLocked();
}

HRESULT ZYNEDrwDetailContextualMenuInfos::IsExplodable() {
  if (!IsDitto()) return E_NOTIMPL;
  // The answer is turned round: a locked view (S_OK) gives S_FALSE, an unlocked one (S_FALSE)
  // gives S_OK. Failures pass through unchanged, so they are not mistaken for a refusal.
  HRESULT locked = DittoViewLock();
  if (locked == S_OK) return S_FALSE;
  if (locked == S_FALSE) return S_OK;
  return locked;
}

HRESULT ZYNEDrwDetailContextualMenuInfos::IsExposable() {
  if (!IsDitto()) return E_NOTIMPL;
  HRESULT locked = DittoViewLock();
  if (locked == S_OK) return S_FALSE;
  // Only a clear S_FALSE leads on to the ditto itself; an error from the view is returned as it
  // is.
  if (locked != S_FALSE) return locked;
  ZYNI2DDitto_var ditto(GetImpl());
  if (!ditto) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  // An unlocked view is necessary but not sufficient: the ditto service has the last word, which
  // is where this answer differs from IsExplodable.
  return ZYNDbiDittoServices::IsDittoExposable(ditto.get());
}

// Replacing the reference follows the same rule as exploding: a ditto in an unlocked view,
// E_NOTIMPL for anything that is not a ditto.
HRESULT ZYNEDrwDetailContextualMenuInfos::IsReferenceReplaceable() { return IsExplodable(); }

HRESULT ZYNEDrwDetailContextualMenuInfos::IsReferenceReplaceableByLatestRev(unsigned char& replaceable) {
  if (!IsDitto()) return IsReferenceReplaceableByLatestRevGeneric(replaceable);
  // A ditto follows its detail: it is never replaced on its own.
  replaceable = 0;
  // The flag and the result are separate answers: a ditto that can be exposed returns S_OK while
  // replaceable stays 0, so a caller has to read both.
  return IsExposable();
}

HRESULT ZYNEDrwDetailContextualMenuInfos::AllowDisplayView() {
  return Is2DDetailIn2DLayout() ? ZYNDftViewContextualMenuInfosAdapt::AllowDisplayView() : E_NOTIMPL;
}
HRESULT ZYNEDrwDetailContextualMenuInfos::AllowDisplayViewIn3D() { return E_NOTIMPL; }
HRESULT ZYNEDrwDetailContextualMenuInfos::AllowCaptureDisplayArea() {
  return Is2DDetailIn2DLayout() ? ZYNDftViewContextualMenuInfosAdapt::AllowCaptureDisplayArea() : E_NOTIMPL;
}
HRESULT ZYNEDrwDetailContextualMenuInfos::AllowEditDisplayArea() {
  return Is2DDetailIn2DLayout() ? ZYNDftViewContextualMenuInfosAdapt::AllowEditDisplayArea() : E_NOTIMPL;
}
HRESULT ZYNEDrwDetailContextualMenuInfos::AllowRemoveDisplayArea() {
  return Is2DDetailIn2DLayout() ? ZYNDftViewContextualMenuInfosAdapt::AllowRemoveDisplayArea() : E_NOTIMPL;
}

HRESULT ZYNEDrwDetailContextualMenuInfos::AllowRefreshOfAttributeDisplay() {
  // The rule applies to details and dittos alike: a refresh is refused only when the object is in
  // a 2D layout and the flag is off.
  if (!g_refreshIn2DLayout && ZYNQrlIsIn2DLayoutContainer(GetImpl())) return S_FALSE;
  return S_OK;
}

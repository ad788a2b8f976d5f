/*
 * Answers the questions that the contextual menus ask about a drawing text: whether it is locked,
 * whether its view text may be aligned and whether its attribute display may be refreshed. The
 * lock is read from the view related to the text, while alignment looks one step further, at the
 * lock of the master view. Answers are three-way: S_OK for yes, S_FALSE for no, and a failure code
 * when the question does not apply or cannot be answered.
 */
#include "ZYNDrwTextContextualMenuInfos.h"

#include "ZYNIAnnApplicativeText.h"
#include "ZYNIAnnEltWithEAAttribute.h"
#include "ZYNIDbsMasterViewObject.h"
#include "ZYNIDbsViewText.h"
#include "ZYNIDrwTextTemplate.h"
#include "ZYNQrlAnswerRules.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlRegistration.h"
#include "ZYNQrlServices.h"

ZYNQRL_DATA_EXTENSION(ZYNDrwTextContextualMenuInfos, ZYNIDftContextualMenuInfos, "DrwText", "ZYNTPSFlagNote",
                      "ZYNTPSText")

namespace {
// Read once, while the library loads.
const bool g_refreshIn2DLayout = ZYNQrlReadRefreshIn2DLayoutFlag();
}  // namespace

HRESULT ZYNDrwTextContextualMenuInfos::IsLocked() {
  // A text is locked with the view it names.
  ZYNIDftContextualMenuInfos_var view = ZYNQrlAnswersOfViewOfViewText(GetImpl());
  if (!view) return E_UNEXPECTED;
  return view->IsLocked();
}

HRESULT ZYNDrwTextContextualMenuInfos::IsLockedWithInheritance() { return IsLocked(); }

HRESULT ZYNDrwTextContextualMenuInfos::AllowViewTextAlignment() {
  // A text that is not a view text gets E_NOTIMPL, not S_FALSE: the question does not apply to it.
  if (!ZYNQrlServices::IsAViewText(GetImpl())) return E_NOTIMPL;
  ZYNBaseUnknown_var view;
  if (ZYNIDbsViewText_var viewText = ZYNQRL_QUERY(ZYNIDbsViewText, GetImpl())) viewText->GetView(view);
  ZYNIDbsMasterViewObject_var master = ZYNQRL_QUERY(ZYNIDbsMasterViewObject, view.get());
  if (!master) return E_UNEXPECTED;
  ZYNBaseUnknown_var masterView;
  if (master->GetMasterViewObject(masterView) != S_OK) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  ZYNIDftContextualMenuInfos_var infos = ZYNQRL_QUERY(ZYNIDftContextualMenuInfos, masterView.get());
  if (!infos) return E_UNEXPECTED;
  HRESULT locked = infos->IsLocked();
  // Failures must be sorted out before the inversion below, because a failure code also differs
  // from S_OK and would come out as permission.
  if (FAILED(locked)) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  // The lock answer is inverted: a locked master view (S_OK) gives S_FALSE, an unlocked one gives
  // S_OK.
  return locked == S_OK ? S_FALSE : S_OK;
}

HRESULT ZYNDrwTextContextualMenuInfos::AllowUpgrade() { return E_NOTIMPL; }

HRESULT ZYNDrwTextContextualMenuInfos::AllowRefreshOfAttributeDisplay() {
  ZYNBaseUnknown* text = GetImpl();
  // With the flag on, the container is not looked up at all.
  if (!g_refreshIn2DLayout && ZYNQrlIsIn2DLayoutContainer(text, "DrwText")) return S_FALSE;
  ZYNIAnnApplicativeText_var applicative(text);
  if (!applicative) return S_FALSE;
  ZYNListValZYNUnicodeString strings;
  applicative->GetApplicativeStrings(strings);
  // Three sources can justify a refresh, tried in turn: applicative strings, a shown attribute
  // value, then a template. The first that holds ends the search.
  if (strings.Size() > 0) return S_OK;
  if (ZYNIAnnEltWithEAAttribute_var attribute = text; attribute && attribute->ShowsAttributeValue()) return S_OK;
  ZYNIDrwTextTemplate_var textTemplate(text);
  if (!textTemplate) return S_FALSE;
  ZYNOmxBaseVector objects;
  textTemplate->GetLinkedObjects(objects);
  unsigned char synchronized = 0;
  textTemplate->IsSynchronized(synchronized);
  // Both conditions are needed: three linked objects with synchronized still at 0 give S_FALSE.
  return objects.Size() > 0 && synchronized ? S_OK : S_FALSE;
}

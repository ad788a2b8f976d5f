/*
 * Answers, for a sheet, which context menu commands may apply to it. Most answers are fixed or
 * forwarded to generic helpers; the template answer is worked out from the members and extra views
 * of a detail sheet, through the answers those objects give to the same interface.
 */
#include "ZYNESheetCtxMnuInfos.h"

#include "ZYNISheet.h"
#include "ZYNQrlAnswerRules.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlRegistration.h"

ZYNQRL_DATA_EXTENSION(ZYNESheetCtxMnuInfos, ZYNIDftContextualMenuInfos, "Sheet")

HRESULT ZYNESheetCtxMnuInfos::IsLockedWithInheritance() { return E_NOTIMPL; }
HRESULT ZYNESheetCtxMnuInfos::AllowForcePickMode() { return S_OK; }
HRESULT ZYNESheetCtxMnuInfos::AllowViewTextAlignment() { return AllowViewTextAlignmentGeneric(); }

HRESULT ZYNESheetCtxMnuInfos::IsReferenceReplaceableByLatestRev(unsigned char& replaceable) {
  return IsReferenceReplaceableByLatestRevGeneric(replaceable);
}

// S_OK means at least one candidate allows a template, S_FALSE that none does or that the sheet is
// no detail sheet. A step that cannot be read gives E_UNEXPECTED.
HRESULT ZYNESheetCtxMnuInfos::AllowGenerateRepTemplate() {
  ZYNISheet_var sheet = ZYNQRL_QUERY(ZYNISheet, GetImpl());
  if (!sheet) return E_UNEXPECTED;
  bool detail = false;
  if (FAILED(sheet->IsDetail(detail))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  // Only the 2D details of a detail sheet make templates.
  if (!detail) return S_FALSE;
  ZYNIDrwSheetContents_var contents = sheet->GetContents();
  // Missing contents yield an empty handle here, so the one test below covers both missing
  // contents and a missing container.
  ZYNIDrwMemberContainer_var container = contents ? contents->GetMemberContainer() : ZYNIDrwMemberContainer_var();
  if (!container) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  ZYNListValZYNISpecObject_var candidates;
  if (FAILED(container->ListMembers(IID_ZYNIDftContextualMenuInfos, candidates))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  // The first two views of a sheet are its main and background views.
  ZYNListValZYNISpecObject_var views = sheet->GetAllViews();
  if (views.Size() > 2) {
    // Position 2 goes before position 1, because removing the first would shift the second. From
    // views 1, 2, 3 only view 3 joins the candidates.
    views.RemovePosition(2);
    views.RemovePosition(1);
    candidates.Append(views);
  }
  return ZYNQrlAnyAllowsRepTemplate(candidates);
}

HRESULT ZYNESheetCtxMnuInfos::AllowRefreshOfAttributeDisplay() { return AllowRefreshOfAttributeDisplayGeneric(); }

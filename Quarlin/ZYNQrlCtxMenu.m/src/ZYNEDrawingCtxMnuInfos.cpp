/*
 * Answers the menu questions for a whole drawing, partly with fixed results, partly through
 * generic answers shared with other types, and for the template question from the drawing's
 * sheets.
 */
#include "ZYNEDrawingCtxMnuInfos.h"

#include "ZYNIDrawing.h"
#include "ZYNQrlAnswerRules.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlRegistration.h"

ZYNQRL_DATA_EXTENSION(ZYNEDrawingCtxMnuInfos, ZYNIDftContextualMenuInfos, "DrwDrawing")

HRESULT ZYNEDrawingCtxMnuInfos::IsLockedWithInheritance() { return E_NOTIMPL; }
HRESULT ZYNEDrawingCtxMnuInfos::AllowForcePickMode() { return S_OK; }
HRESULT ZYNEDrawingCtxMnuInfos::AllowViewTextAlignment() { return AllowViewTextAlignmentGeneric(); }

HRESULT ZYNEDrawingCtxMnuInfos::IsReferenceReplaceableByLatestRev(unsigned char& replaceable) {
  return IsReferenceReplaceableByLatestRevGeneric(replaceable);
}

HRESULT ZYNEDrawingCtxMnuInfos::AllowGenerateRepTemplate() {
  ZYNIDrawing_var drawing = ZYNQRL_QUERY(ZYNIDrawing, GetImpl());
  if (!drawing) return E_UNEXPECTED;
  // The sheet list goes to a shared rule, so the result depends on the sheets and not on the
  // drawing object alone.
  return ZYNQrlAnyAllowsRepTemplate(drawing->GetSheetList());
}

HRESULT ZYNEDrawingCtxMnuInfos::AllowRefreshOfAttributeDisplay() { return AllowRefreshOfAttributeDisplayGeneric(); }

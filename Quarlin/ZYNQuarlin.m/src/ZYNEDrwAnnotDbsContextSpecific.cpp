/*
 * Answers context questions about an annotation, such as its plane, sheet or drawing, by passing
 * them to the view that holds it. OwningViewContext finds that view anew for each call, and the
 * view's own context interface gives the answer.
 */
#include "ZYNEDrwAnnotDbsContextSpecific.h"

#include "ZYNIDrwEltInView.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlRegistration.h"

ZYNQRL_DATA_EXTENSION(ZYNEDrwAnnotDbsContextSpecific, ZYNIDbsContextSpecific, "DrwAnnotation", "DrwLeader",
                      "AnnDimension", "DrwAreaFill", "DrwArrow", "DrwAxisLine", "DrwCenterLine", "DrwDimSystem",
                      "DrwOleSite", "DrwPicture")

ZYNIDbsContextSpecific_var ZYNEDrwAnnotDbsContextSpecific::OwningViewContext() {
  // Finding no view is not handled here but shows up as an empty context, so callers have to test
  // the result before using it.
  ZYNIDrwEltInView_var inView = ZYNQRL_QUERY(ZYNIDrwEltInView, GetImpl());
  ZYNBaseUnknown_var view;
  if (inView) inView->GetView(view);
  return ZYNQRL_QUERY(ZYNIDbsContextSpecific, view.get());
}

HRESULT ZYNEDrwAnnotDbsContextSpecific::SetConverterBaseView(ZYNDrwCoordConverter& converter) {
  ZYNIDbsContextSpecific_var context = OwningViewContext();
  if (!context) return E_UNEXPECTED;
  // A failure in the view is reported here and replaced by E_UNEXPECTED; the view's own code does
  // not reach the caller. GetSupportPlane does the same.
  if (FAILED(context->SetConverterBaseView(converter))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  return S_OK;
}

HRESULT ZYNEDrwAnnotDbsContextSpecific::GetSupportPlane(ZYNMathPlane& plane) {
  ZYNIDbsContextSpecific_var context = OwningViewContext();
  if (!context) return E_UNEXPECTED;
  if (FAILED(context->GetSupportPlane(plane))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  return S_OK;
}

ZYNISheet_var ZYNEDrwAnnotDbsContextSpecific::GetSheet() {
  ZYNIDbsContextSpecific_var context = OwningViewContext();
  // An empty handle can mean that no view context was found or that the view gave no sheet.
  return context ? context->GetSheet() : ZYNISheet_var();
}

ZYNIDrawing_var ZYNEDrwAnnotDbsContextSpecific::GetDrawing() {
  ZYNIDbsContextSpecific_var context = OwningViewContext();
  return context ? context->GetDrawing() : ZYNIDrawing_var();
}

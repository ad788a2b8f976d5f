/*
 * Gives an annotation of the listed type access to the view it lies in, under a check on that
 * annotation. GetView and the check both start from ContextOf, so they share one way of finding
 * the context. Registration names the check by string and the creation function by pointer.
 */
#include "ZYNEAnnViewTextDbsViewText.h"

#include "ZYNIAnnEltInContext.h"
#include "ZYNIDbsMasterViewObject.h"
#include "ZYNIDbsViewTextAccess.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlRegistration.h"

namespace {
const char* const g_lateTypes[] = {"AnnViewText", nullptr};

// The context the annotation lies in, or null after the null-handler
// assertion.
ZYNBaseUnknown_var ContextOf(ZYNBaseUnknown* annotation) {
  ZYNIAnnEltInContext_var inContext = ZYNQRL_QUERY(ZYNIAnnEltInContext, annotation);
  if (!inContext) return nullptr;
  ZYNBaseUnknown_var context;
  inContext->GetContext(context);
  if (!context) ZYNQRL_ASSERT_NULL_HANDLER();
  return context;
}
}  // namespace

ZYN_IMPLEMENT_CLASS(ZYNEAnnViewTextDbsViewText, ZYNMetaKind_DataExtension,
                    ZYNInterfaceMeta(ZYNIDbsViewText::InterfaceName(), ZYNIDbsViewText::ClassId()), g_lateTypes[0],
                    "Quarlin")

ZYNBaseUnknown* CreateBOAZYNIDbsViewTextZYNEAnnViewTextDbsViewText() { return new ZYNEAnnViewTextDbsViewText(); }

ZYNQRL_REGISTRATION(ZYNQrlRegisterZYNEAnnViewTextDbsViewText) {
  // The last argument spells the name of the extern "C" function below. C linkage keeps that name
  // undecorated, so the function and the string have to be renamed together.
  ZYNQrlRegisterExtension(ZYNEAnnViewTextDbsViewText::MetaObject(), ZYNIDbsViewText::ClassId(),
                          &CreateBOAZYNIDbsViewTextZYNEAnnViewTextDbsViewText, g_lateTypes, nullptr, nullptr,
                          "ZYNDbsViewText");
}

HRESULT ZYNEAnnViewTextDbsViewText::GetView(ZYNBaseUnknown_var& view) {
  view = nullptr;
  view = ContextOf(GetImpl());
  return view ? S_OK : E_UNEXPECTED;
}

// Answers 1 only for the text that its own context's master view reports as its view text. The
// path runs from the object to its context, the master view, that view's text and back to the
// object. Another annotation in the same context gives 0, as does a missing link on the way.
extern "C" int ZYNDbsViewText(ZYNBaseUnknown* object) {
  ZYNBaseUnknown_var context = ContextOf(object);
  if (!context) return 0;
  ZYNIDbsMasterViewObject_var master = ZYNQRL_QUERY(ZYNIDbsMasterViewObject, context.get());
  if (!master) return 0;
  ZYNBaseUnknown_var view;
  master->GetMasterViewObject(view);
  if (!view) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return 0;
  }
  ZYNIDbsViewTextAccess_var access = ZYNQRL_QUERY(ZYNIDbsViewTextAccess, view.get());
  if (!access) return 0;
  ZYNBaseUnknown_var text;
  access->GetViewText(text);
  if (!text) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return 0;
  }
  return text->IsEqual(object) == 1 ? 1 : 0;
}

/*
 * Holds small decisions shared by context menu answers: whether an object counts as being in a 2D
 * layout container, whether an environment setting turns on the layout refresh, whose answers
 * stand for a view text, and whether a list of objects offers a template.
 */
#include "ZYNQrlAnswerRules.h"

#include "ZYNEnv.h"
#include "ZYNIDbsViewText.h"
#include "ZYNIDftContextualMenuInfos.h"
#include "ZYNISpecObject.h"
#include "ZYNQrlAssertion.h"

bool ZYNQrlIsIn2DLayoutContainer(ZYNBaseUnknown* object, const char* ownKind) {
  if (!object) {
    ZYNQRL_ASSERT_POINTER();
    return false;
  }
  // An object that is not of ownKind gives true at once, before its container is looked at. With a
  // null ownKind the container alone decides.
  if (ownKind && !object->GetImpl()->IsAKindOf(ownKind)) return true;
  ZYNISpecObject_var feature = ZYNQRL_QUERY(ZYNISpecObject, object);
  if (!feature) return false;
  ZYNBaseUnknown_var container;
  container.Attach(feature->GetContainer());
  if (!container) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return false;
  }
  return container->GetImpl()->IsAKindOf("ZYN2DLCont");
}

// Either variable is enough, and what it is set to plays no part.
bool ZYNQrlReadRefreshIn2DLayoutFlag() { return ZYNGetEnv("ZYN_APT_LA") || ZYNGetEnv("ZYN_EA_LA"); }

ZYNIDftContextualMenuInfos_var ZYNQrlAnswersOfViewOfViewText(ZYNBaseUnknown* text) {
  ZYNBaseUnknown_var view;
  if (ZYNIDbsViewText_var viewText = ZYNQRL_QUERY(ZYNIDbsViewText, text)) viewText->GetView(view);
  return ZYNQRL_QUERY(ZYNIDftContextualMenuInfos, view.get());
}

// Stops at the first object that answers exactly S_OK. Objects without the interface and failure
// codes count as no, and an empty list gives S_FALSE.
HRESULT ZYNQrlAnyAllowsRepTemplate(const ZYNListValZYNISpecObject_var& objects) {
  for (const ZYNISpecObject_var& object : objects) {
    ZYNIDftContextualMenuInfos_var infos = ZYNQRL_QUERY(ZYNIDftContextualMenuInfos, object.get());
    if (infos && infos->AllowGenerateRepTemplate() == S_OK) return S_OK;
  }
  return S_FALSE;
}

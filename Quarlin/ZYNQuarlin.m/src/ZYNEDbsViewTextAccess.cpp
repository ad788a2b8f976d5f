/*
 * Reads and creates the view text of drafting and 3D-annotation views. Both the reading and the
 * creation go through the platform's own view text interface, which is also what the registered
 * check looks for. AddViewText runs in a fixed order: existing text, permission, creation, then a
 * fresh read of the result.
 */
#include "ZYNEDbsViewTextAccess.h"

#include "ZYNDrwPropertiesServices.h"
#include "ZYNIDftContextualMenuInfos.h"
#include "ZYNIDrwViewTextAccess.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlRegistration.h"

namespace {
// The 3D-annotation views come after the drafting ones.
const char* const g_lateTypes[] = {"View", "View2DL", "Section2DL", "ZYNTPSView", "ZYNTPSExtractionView", nullptr};
}  // namespace

ZYN_IMPLEMENT_CLASS(ZYNEDbsViewTextAccess, ZYNMetaKind_DataExtension,
                    ZYNInterfaceMeta(ZYNIDbsViewTextAccess::InterfaceName(), ZYNIDbsViewTextAccess::ClassId()),
                    g_lateTypes[0], "Quarlin")

ZYNBaseUnknown* CreateBOAZYNIDbsViewTextAccessZYNEDbsViewTextAccess() { return new ZYNEDbsViewTextAccess(); }

ZYNQRL_REGISTRATION(ZYNQrlRegisterZYNEDbsViewTextAccess) {
  ZYNQrlRegisterExtension(ZYNEDbsViewTextAccess::MetaObject(), ZYNIDbsViewTextAccess::ClassId(),
                          &CreateBOAZYNIDbsViewTextAccessZYNEDbsViewTextAccess, g_lateTypes, nullptr, nullptr,
                          "ZYNDbsViewTextAccess");
}

HRESULT ZYNEDbsViewTextAccess::GetViewText(ZYNBaseUnknown_var& viewText) {
  // Clearing first keeps an old handle from passing as the answer when the interface is missing.
  viewText = nullptr;
  ZYNIDrwViewTextAccess_var access = ZYNQRL_QUERY(ZYNIDrwViewTextAccess, GetImpl());
  if (!access) return E_UNEXPECTED;
  return access->GetViewText(viewText);
}

// The answer is the status of a real read, with the text thrown away. Only S_OK means yes to
// AddViewText; other success codes do not.
HRESULT ZYNEDbsViewTextAccess::HasViewText() {
  ZYNBaseUnknown_var scratch;
  return GetViewText(scratch);
}

HRESULT ZYNEDbsViewTextAccess::AddViewText(ZYNBaseUnknown_var& viewText, const ZYNPathElement*) {
  viewText = nullptr;
  // S_FALSE tells the caller that nothing was created because a text exists. The handle stays
  // null, so the existing text has to be fetched with GetViewText.
  if (HasViewText() == S_OK) return S_FALSE;
  ZYNBaseUnknown* view = GetImpl();
  ZYNIDftContextualMenuInfos_var infos = ZYNQRL_QUERY(ZYNIDftContextualMenuInfos, view);
  if (!infos) return E_UNEXPECTED;
  // No opinion is no permission: the answer's failure goes back unchanged.
  HRESULT allowed = infos->AllowAddViewText();
  if (FAILED(allowed)) return allowed;
  // A clear refusal comes back as the read-only status, distinct from the failure of the question
  // itself.
  if (allowed == S_FALSE) return ZYNDrwPropertyReadOnly;
  ZYNIDrwViewTextAccess_var access = ZYNQRL_QUERY(ZYNIDrwViewTextAccess, view);
  if (!access) return E_UNEXPECTED;
  // S_FALSE also counts as a failure here, since only S_OK is accepted as proof of creation.
  if (access->CreateViewText() != S_OK) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  return GetViewText(viewText);
}

// A view is taken as drafting unless it is of one of the two 3D-annotation types, so a type added
// to the registered list counts as drafting until it is named here.
bool ZYNEDbsViewTextAccess::IsDraftingView() {
  ZYNBaseUnknown* view = GetImpl();
  return !view->IsAKindOf("ZYNTPSView") && !view->IsAKindOf("ZYNTPSExtractionView");
}

// C linkage keeps this name equal to the string passed at registration.
extern "C" int ZYNDbsViewTextAccess(ZYNBaseUnknown* object) { return ZYNIDrwViewTextAccess_var(object) ? 1 : 0; }

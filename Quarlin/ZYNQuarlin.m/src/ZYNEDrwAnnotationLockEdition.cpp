/*
 * Reads and sets the edition lock of single annotations by forwarding to the annotation's own lock
 * interface. The registered check keeps two kinds of dimension out, although the type list starts
 * with the general annotation type.
 */
#include "ZYNEDrwAnnotationLockEdition.h"

#include "ZYNIAnnLockAccess.h"
#include "ZYNIDftCoordDimension.h"
#include "ZYNIDrwDimDimension.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlRegistration.h"

namespace {
// The list is passed as a bare pointer without a length, so the closing null has to stay last.
const char* const g_lateTypes[] = {"DrwAnnotation",          "ZYNTPSText",           "ZYNTPSFlagNote",
                                   "ZYNTPSNonSemanticDatum", "ZYNTPSNonSemanticGDT", "ZYNTPSNonSemanticTarget",
                                   "ZYNTPSRoughness",        "ZYNTPSWeld",           nullptr};
}  // namespace

ZYN_IMPLEMENT_CLASS(ZYNEDrwAnnotationLockEdition, ZYNMetaKind_DataExtension,
                    ZYNInterfaceMeta(ZYNIQrlLockEdition::InterfaceName(), ZYNIQrlLockEdition::ClassId()),
                    g_lateTypes[0], "Quarlin")

ZYNBaseUnknown* CreateBOAZYNIQrlLockEditionZYNEDrwAnnotationLockEdition() { return new ZYNEDrwAnnotationLockEdition(); }

ZYNQRL_REGISTRATION(ZYNQrlRegisterZYNEDrwAnnotationLockEdition) {
  ZYNQrlRegisterExtension(ZYNEDrwAnnotationLockEdition::MetaObject(), ZYNIQrlLockEdition::ClassId(),
                          &CreateBOAZYNIQrlLockEditionZYNEDrwAnnotationLockEdition, g_lateTypes, nullptr, nullptr,
                          "ZYNDrwAnnotLockEditionPreCond");
}

HRESULT ZYNEDrwAnnotationLockEdition::IsEditionLocked(ZYNBoolean& locked) {
  ZYNIAnnLockAccess_var access = ZYNQRL_QUERY(ZYNIAnnLockAccess, GetImpl());
  // The caller's flag is not touched on this path, so it means nothing unless the call succeeds.
  if (!access) return E_UNEXPECTED;
  return access->IsEditionLocked(locked);
}

HRESULT ZYNEDrwAnnotationLockEdition::SetEditionLocked(ZYNBoolean locked) {
  ZYNIAnnLockAccess_var access = ZYNQRL_QUERY(ZYNIAnnLockAccess, GetImpl());
  if (!access) return E_UNEXPECTED;
  // The lock's status goes back as it is; a refusal is neither asserted nor replaced.
  return access->SetEditionLocked(locked);
}

// This excludes and does not select: an object answering either dimension interface gives 0,
// anything else gives 1, even without a lock interface. The lock itself is looked up only when a
// method is called.
extern "C" int ZYNDrwAnnotLockEditionPreCond(ZYNBaseUnknown* object) {
  if (ZYNIDrwDimDimension_var(object) || ZYNIDftCoordDimension_var(object)) return 0;
  return 1;
}

/*
 * Registers an extension that answers ZYNIQrlDimension for DrwDimension objects. It relies on the
 * base adapter ZYNQrlDimensionAdapt, from which its meta object derives, and this code adds just
 * the factory and the registration.
 */
#include "ZYNEQrlDimensionDrwDimension.h"

#include "ZYNQrlRegistration.h"

namespace {
const char* const g_lateTypes[] = {"DrwDimension", nullptr};
}  // namespace

// A kind of the adapter it derives from.
ZYN_IMPLEMENT_CLASS(ZYNEQrlDimensionDrwDimension, ZYNMetaKind_DataExtension, ZYNQrlDimensionAdapt::MetaObject(),
                    g_lateTypes[0], "Quarlin")

ZYNBaseUnknown* CreateBOAZYNIQrlDimensionZYNEQrlDimensionDrwDimension() { return new ZYNEQrlDimensionDrwDimension(); }

ZYNQRL_REGISTRATION(ZYNQrlRegisterZYNEQrlDimensionDrwDimension) {
  ZYNQrlRegisterExtension(ZYNEQrlDimensionDrwDimension::MetaObject(), ZYNIQrlDimension::ClassId(),
                          &CreateBOAZYNIQrlDimensionZYNEQrlDimensionDrwDimension, g_lateTypes);
}

/*
 * Defines the identifier of ZYNIDftCtxSubMenuExtend and declares the interface to the object
 * modeler.
 */
#include "ZYNIDftCtxSubMenuExtend.h"

#include "ZYNQrlRegistration.h"

const IID IID_ZYNIDftCtxSubMenuExtend = {0x936FA96D, 0xCAF3, 0x4C69, {0x8B, 0x5B, 0xC2, 0x41, 0xF9, 0xD0, 0xB4, 0x78}};

ZYNQRL_DECLARE_INTERFACE(ZYNIDftCtxSubMenuExtend)

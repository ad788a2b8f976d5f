/*
 * Defines the identifier of ZYNIDftContextualMenuInfos and declares the interface to the object
 * modeler.
 */
#include "ZYNIDftContextualMenuInfos.h"

#include "ZYNQrlRegistration.h"

const IID IID_ZYNIDftContextualMenuInfos = {
    0x3E52DC1D, 0xA37E, 0x412D, {0xA3, 0x1C, 0x0A, 0x81, 0xAE, 0x5F, 0xFD, 0x22}};

ZYNQRL_DECLARE_INTERFACE(ZYNIDftContextualMenuInfos)

/*
 * Defines the identifier of the ZYNIQrlContextInSessionManager interface and declares that
 * interface to the platform.
 */
#include "ZYNIQrlContextInSessionManager.h"

#include "ZYNQrlRegistration.h"

const IID IID_ZYNIQrlContextInSessionManager = {
    0x0A436290, 0xF272, 0x4AED, {0xB6, 0x56, 0xB2, 0x85, 0xA7, 0x92, 0x5F, 0x18}};

ZYNQRL_DECLARE_INTERFACE(ZYNIQrlContextInSessionManager)

// The extended dimension and text property interfaces: identifiers and their
// declaration to the object modeler.
#include "ZYNIQrlExtendedDimProperties.h"
#include "ZYNIQrlExtendedTextProperties.h"
#include "ZYNQrlRegistration.h"

const IID IID_ZYNIQrlExtendedDimProperties = {
    0x0460235A, 0xBAD6, 0x45A2, {0xAC, 0x58, 0xB0, 0xBA, 0xEA, 0x80, 0x13, 0x86}};
const IID IID_ZYNIQrlExtendedTextProperties = {
    0x16126F0E, 0x0271, 0x4CB6, {0x96, 0x39, 0x5A, 0xB2, 0x30, 0xA4, 0xFD, 0x3E}};

ZYNQRL_DECLARE_INTERFACE(ZYNIQrlExtendedDimProperties)
ZYNQRL_DECLARE_INTERFACE(ZYNIQrlExtendedTextProperties)

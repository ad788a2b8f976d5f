/*
 * Registers ZYNDrwPrintSheetFormat with ZYNBaseUnknown as its parent class.
 */
#include "ZYNDrwPrintSheetFormat.h"

#include "ZYNQrlRegistration.h"

ZYNQRL_IMPLEMENT_CLASS(ZYNDrwPrintSheetFormat, ZYNBaseUnknown::MetaObject())

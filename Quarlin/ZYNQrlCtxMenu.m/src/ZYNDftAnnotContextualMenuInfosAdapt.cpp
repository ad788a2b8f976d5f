/*
 * Gives the annotation adapter's class description its base adapter as parent.
 */
#include "ZYNDftAnnotContextualMenuInfosAdapt.h"

#include "ZYNQrlRegistration.h"

ZYNQRL_IMPLEMENT_CLASS(ZYNDftAnnotContextualMenuInfosAdapt, ZYNDftContextualMenuInfosAdapt::MetaObject())

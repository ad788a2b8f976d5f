/*
 * Registers the notification class with ZYNNotification's metaobject as its base.
 */
#include "ZYNStdAndSheetStyleNotification.h"

#include "ZYNQrlRegistration.h"

ZYNQRL_IMPLEMENT_CLASS(ZYNStdAndSheetStyleNotification, ZYNNotification::MetaObject())

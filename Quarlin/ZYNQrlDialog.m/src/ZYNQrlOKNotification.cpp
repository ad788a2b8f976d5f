/*
 * Supplies the meta-class of a notification type derived from ZYNNotification.
 */
#include "ZYNQrlOKNotification.h"

#include "ZYNQrlRegistration.h"

ZYNQRL_IMPLEMENT_CLASS(ZYNQrlOKNotification, ZYNNotification::MetaObject())

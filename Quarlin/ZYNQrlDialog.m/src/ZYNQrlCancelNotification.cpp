/*
 * Supplies the class metadata that declares ZYNQrlCancelNotification a kind of ZYNNotification.
 */
#include "ZYNQrlCancelNotification.h"

#include "ZYNQrlRegistration.h"

ZYNQRL_IMPLEMENT_CLASS(ZYNQrlCancelNotification, ZYNNotification::MetaObject())

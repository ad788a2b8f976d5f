/*
 * Registers a submenu extension for callouts whose answer is null, so it supplies no submenu of
 * its own.
 */
#include "ZYNEQrlCalloutCtxSubMenu.h"

#include "ZYNQrlRegistration.h"

ZYNQRL_DATA_EXTENSION(ZYNEQrlCalloutCtxSubMenu, ZYNIContextualSubMenu, "AnnCallout")

ZYNEQrlCalloutCtxSubMenu::ZYNEQrlCalloutCtxSubMenu() = default;
ZYNEQrlCalloutCtxSubMenu::~ZYNEQrlCalloutCtxSubMenu() = default;

ZYNCmdAccess* ZYNEQrlCalloutCtxSubMenu::GetContextualSubMenu() { return nullptr; }

/*
 * Registers a submenu extension for callout texts whose answer is null, so it supplies no submenu
 * of its own.
 */
#include "ZYNEQrlCalloutTextCtxSubMenu.h"

#include "ZYNQrlRegistration.h"

ZYNQRL_DATA_EXTENSION(ZYNEQrlCalloutTextCtxSubMenu, ZYNIContextualSubMenu, "ZYNCalloutTextProxy")

ZYNEQrlCalloutTextCtxSubMenu::ZYNEQrlCalloutTextCtxSubMenu() = default;
ZYNEQrlCalloutTextCtxSubMenu::~ZYNEQrlCalloutTextCtxSubMenu() = default;

ZYNCmdAccess* ZYNEQrlCalloutTextCtxSubMenu::GetContextualSubMenu() { return nullptr; }

// What the callout and callout-text menus share: removing what a previous
// request added, the text-free state read over the selection, and the items
// made directly in the menu container.
#pragma once

#include <initializer_list>

#include "ZYNCmdContainer.h"
#include "ZYNIAnnCalloutProperties.h"
#include "ZYNPathElement.h"

namespace zyncalloutmenu {

// Undefined until an editable callout answers.
constexpr int kTextFreeUndefined = -1;
constexpr int kTextFree = 1;

void RemoveItems(ZYNCmdContainer& menu, std::initializer_list<const char*> names);
// For an editable path, and unless a free text was met already, the
// callout's answer decides the state.
void ReadTextFree(ZYNPathElement& path, ZYNIAnnCalloutProperties* properties, int& state);
// Items made here are added as the container's last child; one that cannot
// be made is skipped.
void AddSeparator(ZYNCmdContainer& menu, const char* name);
void AddStarter(ZYNCmdContainer& menu, const char* item, const char* header);
// The text-free check item, checked for a free text.
void AddTextFreeItem(ZYNCmdContainer& menu, int state);

}  // namespace zyncalloutmenu

// Value list of directories, counted from 1; its search and duplicate
// operations use the directories' equality (same sub-path).
#pragma once

#include "ZYNDrwDirectory.h"
#include "ZYNLists.h"

using ZYNListValZYNDrwDirectory = ZYNListVal<ZYNDrwDirectory>;

// Value list of files, counted from 1; its search and duplicate operations
// use the files' equality (same relative path).
#pragma once

#include "ZYNDrwFile.h"
#include "ZYNLists.h"

using ZYNListValZYNDrwFile = ZYNListVal<ZYNDrwFile>;

// A list of instance pointers, counting from 1; each entry holds a reference
// that whoever empties the list releases.
#pragma once

#include "ZYNIPLMNavInstance.h"
#include "ZYNLists.h"

using ZYNListPtrZYNIPLMNavInstance = ZYNListVal<ZYNIPLMNavInstance*>;

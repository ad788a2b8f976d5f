// A list of component pointers, counting from 1; each entry holds a reference
// that whoever empties the list releases.
#pragma once

#include "ZYNIPLMComponent.h"
#include "ZYNLists.h"

using ZYNListPtrZYNIPLMComponent = ZYNListVal<ZYNIPLMComponent*>;

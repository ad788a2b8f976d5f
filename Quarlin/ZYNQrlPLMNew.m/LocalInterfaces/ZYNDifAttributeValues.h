// The knowledge attributes of a new object, as the volatile factory makes
// them.
#pragma once

#include "ZYNIValue.h"
#include "ZYNLists.h"

// Appends a value the factory made (taking its reference); false for a value
// it did not make. The caller reports that, under its own source file.
bool ZYNDifAppendMadeValue(ZYNListValZYNBaseUnknown_var& attributes, ZYNIValue* made);

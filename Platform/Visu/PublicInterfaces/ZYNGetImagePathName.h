// Where the platform finds image files by name.
#pragma once

#include "ZYNUnicodeString.h"

// The path of the first file of that name in the platform's image folders,
// or an empty text when none has it.
ZYNUnicodeString ZYNGetImagePathName(const ZYNUnicodeString& name);

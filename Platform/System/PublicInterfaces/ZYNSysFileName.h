// Parts of file names.
#pragma once

#include "ZYNUnicodeString.h"

// The extension of the last component of a file name, without its dot ("png"
// for "icons/star.png"); empty when the name has none (also for ".hidden" and
// a name ending with a dot).
ZYNUnicodeString GetFileExtension(const ZYNUnicodeString& name);

// Reading the entries of a directory of the file system.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNUnicodeString.h"

// An open directory; only the functions below use it.
struct ZYNDirectoryStream;

// Opens the directory for reading. S_OK with `directory` set, or E_FAIL
// (missing, not a directory, not readable, path too long) with it null.
HRESULT ZYNOpenDirectory(const ZYNUnicodeString& path, ZYNDirectoryStream** directory);
// The name of the next entry, "." and ".." included, in the directory's own
// order: S_OK with `name` set, S_FALSE at the end, E_FAIL when the directory
// cannot be read further.
HRESULT ZYNReadDirectory(ZYNDirectoryStream* directory, ZYNUnicodeString& name);
// Closes and frees the directory; a null directory is ignored.
HRESULT ZYNCloseDirectory(ZYNDirectoryStream* directory);

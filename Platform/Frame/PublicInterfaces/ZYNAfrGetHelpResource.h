// The resource text of a command header.
#pragma once

#include "ZYNString.h"
#include "ZYNUnicodeString.h"

// The text of kind `kind` ("Title", "Help", ...) of `key` in `catalog`. The
// stand-in answers the message "<key>.<kind>" of the catalog.
ZYNUnicodeString ZYNAfrGetHelpResource(const ZYNString& catalog, const ZYNString& key, const ZYNString& kind);

// The store of product-data standards, as the other product-data queries of
// the stand-in reach it.
#pragma once

#include "ZYNIAdpPLMIdentificator.h"
#include "ZYNUnicodeString.h"

// The element of a unique-key text among the stored standards. E_FAIL, and
// null, when none is stored under it.
HRESULT ZYNStandardElementOfKey(const ZYNUnicodeString& keyText, ZYNIAdpPLMIdentificator*& out);

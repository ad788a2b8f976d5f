// Writing the standard choices of a new object into its proxy.
#pragma once

#include "ZYNDrwStdItem.h"
#include "ZYNIInstance.h"

// Writes a string or an object reference (null: the empty one) under
// `attribute`; E_FAIL when the value cannot be made or the write fails.
HRESULT ZYNDifWriteProxyText(const ZYNIInstance_var& proxy, const char* attribute, const ZYNUnicodeString& text);
HRESULT ZYNDifWriteProxyObject(const ZYNIInstance_var& proxy, const char* attribute, ZYNBaseUnknown* object);

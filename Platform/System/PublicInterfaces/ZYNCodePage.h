// Conversions between text encodings.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNString.h"

class ZYNCodePage {
 public:
  // Decodes standard Base64 (the alphabet A-Z a-z 0-9 + /, "=" padding to a
  // multiple of four characters; blanks and line breaks between groups are
  // skipped). S_OK with a new buffer (delete[]) of `length` bytes; E_FAIL for
  // malformed text, with `data` null and `length` 0. Empty text decodes to
  // an empty buffer.
  static HRESULT ConvertFromBase64(const ZYNString& text, unsigned char*& data, unsigned int& length);
};

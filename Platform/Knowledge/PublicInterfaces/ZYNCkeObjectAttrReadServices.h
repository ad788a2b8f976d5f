// Reading the knowledge attributes of an object.
#pragma once

#include "ZYNICkeObject.h"
#include "ZYNString.h"
#include "ZYNUnicodeString.h"

class ZYNCkeObjectAttrReadServices {
 public:
  // The attribute's value as text. E_FAIL when the object is null or has no
  // such attribute; the text is then left as it was.
  static HRESULT GetValueAsString(const ZYNICkeObject_var& object, const ZYNString& attribute, ZYNUnicodeString& text);
};

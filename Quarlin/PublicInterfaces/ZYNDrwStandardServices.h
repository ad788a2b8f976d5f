// Helpers for the standards editor's user interface.
#pragma once

#include "ZYNIStandardUIObject.h"

class ZYNDrwStandardServices {
 public:
  // The text after the last "." of the path; empty when there is none.
  static ZYNUnicodeString GetNodeName(const ZYNUnicodeString& path);
  // The attribute name and the value object of a node.
  static HRESULT GetSelectedNodeAttributes(ZYNIStandardUIObject* node, ZYNUnicodeString& attributeName,
                                           ZYNIStandardValue*& value);

  ZYNDrwStandardServices() = delete;
};

// What a dialog designer hands to the creation hooks of a widget: the
// properties designed for it, by name or by path ("Group/Sub/Name").
#pragma once

#include "ZYNString.h"
#include "ZYNUnicodeString.h"

class ZYNDesignerPropertySource {
 public:
  virtual ~ZYNDesignerPropertySource() = default;
  // The text of a property; empty when it was not designed.
  virtual ZYNUnicodeString GetStringProperty(const ZYNString& path) = 0;
  // An integer property; 0 when it was not designed.
  virtual int GetIntProperty(const ZYNString& path) = 0;
  // A boolean property, by name; 0 when it was not designed.
  virtual unsigned char GetBoolProperty(const ZYNString& name) = 0;
};

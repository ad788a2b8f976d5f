// Named properties handed to a user-interface component when it is made (the
// command a starter starts, ...).
#pragma once

#include <map>
#include <string>

#include "ZYNString.h"
#include "ZYNUnicodeString.h"

class ZYNAfrPropertyBundle {
 public:
  // Sets the text property of that name, replacing an earlier value.
  void PutZYNString(const ZYNUnicodeString& name, const ZYNString& value);

  // Stand-in side: the properties by name (UTF-8).
  const std::map<std::string, std::string>& Properties() const { return _properties; }

 private:
  std::map<std::string, std::string> _properties;
};

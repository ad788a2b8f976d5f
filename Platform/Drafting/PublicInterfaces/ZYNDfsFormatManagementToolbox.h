// Rules of sheet formats.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNUnicodeString.h"

class ZYNDfsFormatManagementToolbox {
 public:
  // Whether a custom format may take that name: not empty nor blank, none of
  // the characters \ / : * ? " < > |, and not a name the platform keeps for
  // itself. The second argument is the platform's (null here).
  static bool IsNameValidForCustomFormat(const ZYNUnicodeString& name, ZYNBaseUnknown* context);
};

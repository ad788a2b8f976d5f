// Whether an annotation carries a linked text template.
#pragma once

#include "ZYNBaseUnknown.h"

class ZYNQrlTextTemplateToolbox {
 public:
  // 1 for a linked text template, a table with a cell holding one, or a 2D
  // symbol holding such a text or table; 0 otherwise.
  static unsigned char HasLinkTemplate(const ZYNBaseUnknown_var& annotation);
};

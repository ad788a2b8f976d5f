// Knowledge services of the session.
#pragma once

#include "ZYNICkeParmFactory.h"

class ZYNCkeGlobalFunctions {
 public:
  // The factory of values that belong to no document.
  static ZYNICkeParmFactory_var GetVolatileFactory();
  // Makes the knowledge literals (string, number and object types) known to
  // the session; harmless when they already are.
  static void InitializeLiteralsEnvironment();
};

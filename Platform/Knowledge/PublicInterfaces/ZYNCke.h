// Values of the knowledge services.
#pragma once

struct ZYNCke {
  // The knowledge services' own Boolean.
  enum Boolean : int { False = 0, True = 1 };
};

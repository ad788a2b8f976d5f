// Image files the platform can read.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNUnicodeString.h"

class ZYNImage {
 public:
  // 1: a raster image file, 2: a vector image file, 0: neither (or missing).
  static int IsValidFile(const ZYNUnicodeString& path);
};

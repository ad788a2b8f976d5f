// Documents, told apart by their class names.
#pragma once

#include "ZYNBaseUnknown.h"

class ZYNDocument : public ZYNBaseUnknown {
  ZYN_DECLARE_CLASS(ZYNDocument)
};

// A part document.
class ZYNPart : public ZYNDocument {
  ZYN_DECLARE_CLASS(ZYNPart)
};

// An assembly document.
class ZYNProduct : public ZYNDocument {
  ZYN_DECLARE_CLASS(ZYNProduct)
};

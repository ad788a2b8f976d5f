// The open service's side of context components (ZYNPLMContextComponents).
#pragma once

#include "ZYNIAdpPLMIdentificator.h"

// Opens the element when it is a context component's identificator: true,
// with the open's result in `hr` and the objects appended to `results` (a
// reference each); false for any other identificator.
bool ZYNOpenContextComponent(ZYNIAdpPLMIdentificator* id, unsigned int mode, ZYNListPtrZYNBaseUnknown& results,
                             HRESULT& hr);

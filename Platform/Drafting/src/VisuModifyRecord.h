// The two visualisation-event toolboxes journal a modified object alike, each
// on its own channel.
#pragma once

#include "ZYNBaseUnknown.h"

HRESULT RecordVisuModify(const char* channel, ZYNBaseUnknown* object, const CLSID& kind);

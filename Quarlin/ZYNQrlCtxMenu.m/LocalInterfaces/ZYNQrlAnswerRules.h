// Rules that several availability-answer classes share.
#pragma once

#include "ZYNISpecObject.h"

class ZYNIDftContextualMenuInfos;

// Whether the object sits in a 2D-layout container. With `ownKind`, an object
// that is not a kind of it counts as inside at once. A broken object (no
// feature object or container) answers false after an assertion, so it
// never triggers the 2D-layout refusal.
bool ZYNQrlIsIn2DLayoutContainer(ZYNBaseUnknown* object, const char* ownKind = nullptr);

// Whether the element offers a refresh of its attribute display in a
// 2D-layout container: true when the environment asked for it while the
// library loaded.
bool ZYNQrlReadRefreshIn2DLayoutFlag();

// The availability answers of the view that holds a view text, after the
// assertions of a missing view text or answer; null then.
ZYNVar<ZYNIDftContextualMenuInfos> ZYNQrlAnswersOfViewOfViewText(ZYNBaseUnknown* text);

// S_OK when one of the objects allows a representation template, S_FALSE
// otherwise; objects without availability answers are reported and skipped.
HRESULT ZYNQrlAnyAllowsRepTemplate(const ZYNListValZYNISpecObject_var& objects);

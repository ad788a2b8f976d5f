// Reaches the delegate of the new-drawing pages: a new object of late type
// "ZYNDifDelegateAttributesForNew_3DM" queried for its interface, made and
// released for each answer, so that the implementing library may change its
// answers between two calls.
#pragma once

#include <functional>

#include "ZYNIDifDelegateAttributesForNew.h"

// The late type on which other libraries implement the delegate.
inline constexpr const char* ZYNDifDelegateForNewLateType = "ZYNDifDelegateAttributesForNew_3DM";

// Calls `operation` on a fresh delegate and gives its result in `result`.
// False, with `result` untouched and nothing called, when no delegate
// answers; each caller then takes its own failure path.
bool ZYNDifCallDelegateForNew(const std::function<HRESULT(ZYNIDifDelegateAttributesForNew&)>& operation,
                              HRESULT& result);

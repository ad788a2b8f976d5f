// Environment variables, read live.
#pragma once

// The value of the variable, or null when it is not set.
const char* ZYNGetEnv(const char* name);
// Sets the variable (a null value unsets it). 0 on success, -1 on failure.
int ZYNPutEnv(const char* name, const char* value);
// Sets the variable from "NAME=value", copying it. 0 on success, -1 on
// failure (no "=", empty name).
int ZYNPutEnv(const char* assignment);

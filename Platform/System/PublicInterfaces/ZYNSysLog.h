// Error and abend logs, and the development-stage switch.
#pragma once

// Writes a line to the error log.
void ZYNSysLogError(const char* text);
// Writes a line to the abend log and stops the process.
[[noreturn]] void ZYNSysLogAbend(const char* text);
// Non-zero while the platform runs in its development stage.
int ZYNDevelopmentStage();

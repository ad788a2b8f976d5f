// The object modeler's assertion routine, which its generated code and the
// implementations built on it call when a check fails. It reports and
// returns; the caller goes on along its failure path.
#pragma once

// `file` names the source, `line` the place of the failed check.
void __OmyAssertionFailed(const char* file, int line);

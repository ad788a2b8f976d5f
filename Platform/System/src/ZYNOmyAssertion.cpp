/*
 * Turns a failed assertion into a journal entry and then returns.
 */
#include "ZYNOmyAssertion.h"

#include <string>

#include "SimJournal.h"

void __OmyAssertionFailed(const char* file, int line) {
  sim::Journal::Record("omy.assertion", {{"file", file ? file : ""}, {"line", std::to_string(line)}});
}

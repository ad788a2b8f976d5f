// Scripts and reads the headless dialogs of the stand-in.
#pragma once

#include "SimGuard.h"

#include <string>
#include <vector>

namespace sim::dialog {
// The answers the next notification boxes give, in order; once used up they
// answer 1.
void ScriptNotifyAnswers(std::vector<int> answers);
// Defines the text of a catalog message ("/p1".."/p9" stand for parameters).
void DefineMessage(const std::string& catalog, const std::string& key, const std::string& text);
// The title that the resource texts give dialogs of that name when they are
// made (none: empty).
void DefineTitle(const std::string& dialogName, const std::string& title);
}  // namespace sim::dialog

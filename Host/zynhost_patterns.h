// The host's patterns command.
#pragma once

#include <string>

namespace host {
struct PatternsOptions {
  std::string out = ".";       // folder of the PNG files
  std::string filter = "all";  // all, hatching, dotting, coloring, motif or vector
  int page = 0;
  int cell = -1;  // table index of the pattern drawn alone; -1: the page's first but none
};
// Parses one option of the command at argv[i] (moving i past its value);
// false when it is none of them.
bool ParsePatternsOption(int argc, char** argv, int& i, PatternsOptions& options);
int RunPatterns(const PatternsOptions& options);
}  // namespace host

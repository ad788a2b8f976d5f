// The file dialog of the stand-in: what each box was told, and "the user" who
// picks a filter and a file and confirms, or cancels.
#pragma once

#include "SimGuard.h"

#include <string>
#include <vector>

#include "ZYNIFmuDialogBox.h"

namespace sim::filedialog {

// What one box was told; kept after the box is gone (its pointers are then
// only identities).
struct Record {
  std::string name;
  const ZYNDialog* parent = nullptr;
  int style = 0;
  std::vector<std::string> filterTexts, filterPatterns;
  int setFiltersCalls = 0;
  int position = 0;
  int setPositionCalls = 0;
  bool initialPathSet = false;
  std::string initialPath;
  // Null once the box is released.
  ZYNIFmuDialogBox* box = nullptr;
  ZYNDialog* window = nullptr;
};

// The boxes made since the reset, in order.
const std::vector<Record>& Boxes();
// The last box made that is still alive, or null.
ZYNIFmuDialogBox* Current();
int Alive();

// "The user": picks the filter at `position` (from 0; -1 keeps the one in
// use), types `path` and confirms; or cancels. Refused (false) for a null box
// or while its window is hidden.
bool ChooseFile(ZYNIFmuDialogBox* box, const std::string& path, int position = -1);
bool Cancel(ZYNIFmuDialogBox* box);

// CreateDialogBox gives nothing (until the reset).
void SetCreationFails(bool fails);

}  // namespace sim::filedialog

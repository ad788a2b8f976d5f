// The resource files of a dialog's texts and the texts they hold.
#include <map>
#include <string>
#include <utility>

#include "SimDialogWindows.h"
#include "SimReset.h"
#include "ZYNDialog.h"

namespace {
// Texts by resource file and key.
std::map<std::pair<std::string, std::string>, std::string>& Texts() {
  static auto* texts = new std::map<std::pair<std::string, std::string>, std::string>();
  return *texts;
}
const bool g_reset = sim::RegisterReset([] { Texts().clear(); });
// A chain longer than this is a class answering itself forever.
constexpr int kDeepestLevel = 64;
}  // namespace

ZYNString ZYNDialog::GetResourceFilename(int level) const { return level <= 0 ? ZYNString("ZYNDialog") : ZYNString(); }

ZYNUnicodeString ZYNDialog::GetResourceValueFromKey(const ZYNString& key) const {
  for (int level = 0; level < kDeepestLevel; ++level) {
    ZYNString file = GetResourceFilename(level);
    if (file.empty()) break;
    auto found = Texts().find({file, key});
    if (found != Texts().end()) return ZYNUnicodeString(found->second);
  }
  return ZYNUnicodeString(GetResourceFilename(0) + "." + key);
}

namespace sim::dialog {
void DefineResourceText(const std::string& file, const std::string& key, const std::string& text) {
  Texts()[{file, key}] = text;
}
}  // namespace sim::dialog

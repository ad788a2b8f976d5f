// Identifiers of the lock, table-editor and text-kind interfaces, and the
// loop limit over table cells.
#include "SimReset.h"
#include "SimTableLock.h"
#include "ZYNDftTableToolBox.h"
#include "ZYNIAnnLockAccess.h"
#include "ZYNIAnnViewText.h"
#include "ZYNIDftTableEditor.h"
#include "ZYNIDftText.h"

namespace {
// They differ in one byte.
constexpr IID LockIID(std::uint8_t n) {
  return IID{0x6B10C500u + n, 0x4C4B, 0x4E10, {0x8A, 0x11, 0x00, 0x00, 0x00, 0x00, 0x6C, n}};
}

constexpr int kDefaultLoopLimit = 1000;
int g_loopLimit = kDefaultLoopLimit;
const bool g_reset = sim::RegisterReset([] { g_loopLimit = kDefaultLoopLimit; });
}  // namespace

const IID IID_ZYNIAnnLockAccess = LockIID(0x01);
const IID IID_ZYNIDftTableEditor = LockIID(0x02);
const IID IID_ZYNIAnnViewText = LockIID(0x03);
const IID IID_ZYNIDftText = LockIID(0x04);

int ZYNDftTableToolBox::GetCellsMaxNumberToLoop() { return g_loopLimit; }

namespace sim::drafting {
void SetCellsMaxNumberToLoop(int limit) { g_loopLimit = limit; }
}  // namespace sim::drafting

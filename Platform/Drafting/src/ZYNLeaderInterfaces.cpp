// Identifiers of the leader interfaces of 2D and 3D annotations.
#include <cstdint>

#include "ZYNIAnn3DLeader.h"
#include "ZYNIAnnEltWith3DLeader.h"
#include "ZYNIDrwAssociativeOrientation.h"
#include "ZYNIDrwAssociativePosition.h"

namespace {
// The number is added to the first field and repeated as the last byte, so 0x04 gives 0x5A1E4D04
// ending in 0x04. A new interface needs an unused number.
constexpr IID LeaderIID(std::uint8_t n) {
  return IID{0x5A1E4D00u + n, 0x4D11, 0x4E00, {0x9A, 0x00, 0x00, 0x00, 0x00, 0x00, 0x4D, n}};
}
}  // namespace

const IID IID_ZYNIDrwAssociativePosition = LeaderIID(0x01);
const IID IID_ZYNIDrwAssociativeOrientation = LeaderIID(0x02);
const IID IID_ZYNIAnn3DLeader = LeaderIID(0x03);
const IID IID_ZYNIAnnEltWith3DLeader = LeaderIID(0x04);

// Identifiers of the interfaces the dimension panels read beyond the value
// parts, and the driving-dimension service.
#include "SimDimensionPanels.h"
#include "ZYNAnnDrivingDimServices.h"
#include "ZYNDrwDimProjectionInfo.h"
#include "ZYNICst.h"
#include "ZYNIDrwProperties.h"

namespace {
constexpr IID PanelIID(std::uint8_t n) {
  return IID{0x5A5D2500u + n, 0x5D25, 0x4D00, {0x93, 0x00, 0x00, 0x00, 0x00, 0x00, 0x5D, n}};
}
}  // namespace

const IID IID_ZYNDrwDimProjectionInfo = PanelIID(0x01);
const IID IID_ZYNICst = PanelIID(0x02);
const IID IID_ZYNIDrwProperties = PanelIID(0x03);

int ZYNAnnDrivingDimServices::CanDrive(ZYNBaseUnknown* dimension) {
  if (!dimension) return 0;
  const auto* object = dynamic_cast<const sim::Object*>(dimension->GetImpl());
  const auto* driving = object ? object->Get<sim::dims::DrivingFacet>() : nullptr;
  return driving ? driving->canDrive : 0;
}

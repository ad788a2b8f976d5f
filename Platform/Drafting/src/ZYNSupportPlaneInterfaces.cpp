/*
 * Defines the identifiers of ten interfaces for support planes, annotation sets and views, each
 * built by one helper from a small number.
 */
#include <cstdint>

#include "ZYNIDibAssociatedElement.h"
#include "ZYNIDibObjectsOnSupportPlane.h"
#include "ZYNIDibSupportPlaneManager.h"
#include "ZYNIDifAnnotationSet.h"
#include "ZYNIDifAppliStarterAccess.h"
#include "ZYNIDifCaptureSection.h"
#include "ZYNIDifDisplayedSupportPlaneSet.h"
#include "ZYNIDifViewAssocPlane.h"
#include "ZYNIMBDView.h"
#include "ZYNIMBDViewInstance.h"

namespace {
// Identifiers of the support-plane model's interfaces differ in one byte.
constexpr IID SupportPlaneIID(std::uint8_t n) {
  // The number is added to the first field and repeated in the last byte: 0x0A gives 0x5A1E0B0A
  // with a final 0x0A.
  return IID{0x5A1E0B00u + n, 0x3D01, 0x4F01, {0x9B, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, n}};
}
}  // namespace

// Each number may stand for one interface here, since QueryInterface tells interfaces apart by
// identifier alone. Changing a number changes the identity of its interface.
const IID IID_ZYNIDifDisplayedSupportPlaneSet = SupportPlaneIID(0x01);
const IID IID_ZYNIDifCaptureSection = SupportPlaneIID(0x02);
const IID IID_ZYNIDifAppliStarterAccess = SupportPlaneIID(0x03);
const IID IID_ZYNIDifViewAssocPlane = SupportPlaneIID(0x04);
const IID IID_ZYNIDibAssociatedElement = SupportPlaneIID(0x05);
const IID IID_ZYNIDifAnnotationSet = SupportPlaneIID(0x06);
const IID IID_ZYNIMBDView = SupportPlaneIID(0x07);
const IID IID_ZYNIMBDViewInstance = SupportPlaneIID(0x08);
const IID IID_ZYNIDibObjectsOnSupportPlane = SupportPlaneIID(0x09);
const IID IID_ZYNIDibSupportPlaneManager = SupportPlaneIID(0x0A);

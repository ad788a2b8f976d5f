/*
 * Defines the identifiers of five display interfaces, each built at compile time from its own
 * small number.
 */
#include "DIFIFilterAccess.h"
#include "ZYNIAnn2DSymbol.h"
#include "ZYNIDibSupportPlane.h"
#include "ZYNIDifAnnotationSetSession.h"
#include "ZYNIDifCaptureInstance.h"

namespace {
// Identifiers of the 3D-annotation display interfaces differ in one byte.
constexpr IID AnnotationDisplayIID(std::uint8_t n) {
  // n is added to the first field and also stored as the last byte: 0x03 gives 0x5A1E0A03 and a
  // final 0x03.
  return IID{0x5A1E0A00u + n, 0x3D00, 0x4F00, {0x9A, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, n}};
}
}  // namespace

// The numbers must stay distinct, or two interfaces would compare equal.
const IID IID_ZYNIDifAnnotationSetSession = AnnotationDisplayIID(0x01);
const IID IID_ZYNIDifCaptureInstance = AnnotationDisplayIID(0x02);
const IID IID_DIFIFilterAccess = AnnotationDisplayIID(0x03);
const IID IID_ZYNIDibSupportPlane = AnnotationDisplayIID(0x04);
const IID IID_ZYNIAnn2DSymbol = AnnotationDisplayIID(0x05);

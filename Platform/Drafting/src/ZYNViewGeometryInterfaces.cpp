// Identifiers of the interfaces of view geometry: positions, elements in
// views, dittos, view texts, overall dimensions, 3D filters and clippings,
// sketch axes and 3D-grid properties.
#include "ZYNI2DAxis.h"
#include "ZYNI2DDitto.h"
#include "ZYNI3DMOverallDimensions.h"
#include "ZYNIDftViewPositioning.h"
#include "ZYNIDibBansenProperties.h"
#include "ZYNIDriClipping.h"
#include "ZYNIDriFilter.h"
#include "ZYNIDrwEltInView.h"
#include "ZYNIDrwViewTextAccess.h"

namespace {
constexpr IID ViewGeometryIID(std::uint8_t n) {
  return IID{0x5A1F0910u + n, 0x9B09, 0x4D10, {0x94, 0x00, 0x00, 0x00, 0x00, 0x00, 0x09, n}};
}
}  // namespace

const IID IID_ZYNIDftViewPositioning = ViewGeometryIID(0x01);
const IID IID_ZYNIDrwEltInView = ViewGeometryIID(0x02);
const IID IID_ZYNI2DDitto = ViewGeometryIID(0x03);
const IID IID_ZYNIDrwViewTextAccess = ViewGeometryIID(0x04);
const IID IID_ZYNI3DMOverallDimensions = ViewGeometryIID(0x05);
const IID IID_ZYNIDriFilter = ViewGeometryIID(0x06);
const IID IID_ZYNIDriClipping = ViewGeometryIID(0x07);
const IID IID_ZYNI2DAxis = ViewGeometryIID(0x08);
const IID IID_ZYNIDibBansenProperties = ViewGeometryIID(0x09);

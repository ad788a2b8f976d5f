// The drafting interfaces that the object modeler knows by name from the
// start: conditions and sketches ask objects for them by name.
#include "ZYNDictionary.h"
#include "ZYNI2DAxis.h"
#include "ZYNI2DDetail.h"
#include "ZYNI2DWFGeometry.h"
#include "ZYNIDrawing.h"
#include "ZYNISheet.h"
#include "ZYNIView.h"

namespace {
template <class... Itf>
bool Name() {
  return (... && (ZYNInterfaceMeta(Itf::InterfaceName(), Itf::ClassId()) != nullptr));
}
[[maybe_unused]] const bool g_named =
    Name<ZYNIDrawing, ZYNISheet, ZYNIView, ZYNI2DDetail, ZYNI2DWFGeometry, ZYNI2DAxis>();
}  // namespace

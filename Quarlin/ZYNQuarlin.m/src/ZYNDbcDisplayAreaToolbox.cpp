/*
 * Computes the rectangle a view displays, sets that rectangle from two points in space, and makes
 * hidden views and their sheet visible again. Reading starts from the view's defined area, or from
 * its visual bounds when it has none, and brings either to a low and a high corner, which are
 * pushed outwards when the size cannot be relied on. Restoring goes from the view to its sheet,
 * then through the sheet's views, and ends with the sheet itself. The methods keep no state
 * between calls: each queries what it needs from the object passed in.
 */
#include "ZYNDbcDisplayAreaToolbox.h"

#include <algorithm>
#include <cmath>

#include "ZYN2DBoundingBox.h"
#include "ZYNDftModelToolbox.h"
#include "ZYNDibTolerances.h"
#include "ZYNDrwCoordConverter.h"
#include "ZYNIDbsContextSpecific.h"
#include "ZYNIDbsViewsOfComponent.h"
#include "ZYNIDftReframeAreaDefinition.h"
#include "ZYNIView.h"
#include "ZYNModifyShowAttribut.h"
#include "ZYNQrlAssertion.h"
#include "ZYNVisManager.h"

namespace {

// A success code other than S_OK: FAILED does not catch it, so a caller that must know whether the
// area was grown has to compare the value.
constexpr HRESULT kGrownArea = 0x00040202;
// The caller's flags that may reach the bounds computation. The context-specific bit (0x800) and
// the sheet bit are both among them, so a caller can request either; the view can add the first
// but does not clear it.
constexpr std::uint64_t kBoundsFlagsMask = 0xA00000000000084AULL;
constexpr std::uint64_t kContextSpecificBit = 0x800;
constexpr std::uint64_t kSheetBit = std::uint64_t{1} << 63;
constexpr double kGrowth = 10.0;

constexpr ZYNVisPropertyType kShowProperties = 7;
constexpr ZYNShowAttribut kShown = 0;
constexpr ZYNShowAttribut kHidden = 1;

// Bounds that can stand for the area: not empty and finite.
bool Usable(const ZYN2DBoundingBox& box, ZYNMathPoint2D& low, ZYNMathPoint2D& high) {
  if (box.IsEmpty()) return false;
  float xmin, xmax, ymin, ymax;
  box.GetParameter(xmin, xmax, ymin, ymax);
  // One infinite or NaN side rejects the whole box, since it would spread into the corners and the
  // size test.
  if (!std::isfinite(xmin) || !std::isfinite(xmax) || !std::isfinite(ymin) || !std::isfinite(ymax)) return false;
  low = ZYNMathPoint2D(xmin, ymin);
  high = ZYNMathPoint2D(xmax, ymax);
  return true;
}

void Include(const ZYNMathPoint2D& p, ZYNMathPoint2D& low, ZYNMathPoint2D& high) {
  low = ZYNMathPoint2D(std::min(low.x, p.x), std::min(low.y, p.y));
  high = ZYNMathPoint2D(std::max(high.x, p.x), std::max(high.y, p.y));
}

}  // namespace

// Writes the low corner to points[0] and the high one to points[1], on the sheet or in the view
// depending on the sheet bit. The points are written only on success, which is S_OK for the area
// as found and kGrownArea for an enlarged one.
HRESULT ZYNDbcDisplayAreaToolbox::GetDisplayAreaPoints(ZYNPathElement& path, ZYNBaseUnknown_var view,
                                                       std::uint64_t flags, ZYNMathPoint2D points[2]) {
  if (!points) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  ZYNIDftReframeAreaDefinition_var area = ZYNQRL_QUERY(ZYNIDftReframeAreaDefinition, view.get());
  if (!area) return E_UNEXPECTED;
  ZYNIDbsContextSpecific_var context = ZYNQRL_QUERY(ZYNIDbsContextSpecific, view.get());
  if (!context) return E_UNEXPECTED;

  ZYNMathPoint2D origin;
  double width = 0, height = 0;
  ZYNMathPoint2D low, high;
  HRESULT r = area->GetAreaDefinition(origin, width, height);
  if (FAILED(r)) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }

  if (r == S_FALSE) {
    // No area: the view's visual bounds stand for it.
    std::uint64_t boundsFlags = flags & kBoundsFlagsMask;
    if (context->IsContextSpecific()) boundsFlags |= kContextSpecificBit;
    ZYN2DBoundingBox box;
    // `r` now holds the outcome of the bounds call and decides below whether the size is tested. A
    // failure is therefore not returned: it skips that test and ends in the grown area.
    r = context->GetVisuBounds(boundsFlags, reinterpret_cast<std::uintptr_t>(&path), box);
    if (FAILED(r)) ZYNQRL_ASSERT_FALSE();
    ZYNMathPoint2D boxLow, boxHigh;
    if (Usable(box, boxLow, boxHigh)) {
      low = boxLow;
      high = boxHigh;
    }
  } else {
    // The corners in order, whatever the signs of the sides.
    const ZYNMathPoint2D corners[4] = {origin, ZYNMathPoint2D(origin.x + width, origin.y),
                                       ZYNMathPoint2D(origin.x + width, origin.y + height),
                                       ZYNMathPoint2D(origin.x, origin.y + height)};
    // All four corners are carried through, because a conversion that turns the view can make any
    // of them the lowest or highest on the sheet.
    ZYNMathPoint2D onSheet[4];
    if (flags & kSheetBit) {
      ZYNDrwCoordConverter converter;
      if (FAILED(context->SetConverterBaseView(converter))) {
        ZYNQRL_ASSERT_FALSE();
        return E_UNEXPECTED;
      }
      // A corner that cannot be converted would leave a wrong corner.
      for (int k = 0; k < 4; ++k)
        if (FAILED(converter.ViewToSheet(corners[k], onSheet[k]))) {
          ZYNQRL_ASSERT_FALSE();
          return E_UNEXPECTED;
        }
    } else {
      std::copy(corners, corners + 4, onSheet);
    }
    // Taking minima and maxima also settles negative sides: an origin x of 10 with a width of -4
    // gives corners at 10 and 6, so low.x = 6 and high.x = 10.
    low = high = onSheet[0];
    for (int k = 1; k < 4; ++k) Include(onSheet[k], low, high);
  }

  if (r == S_OK) {
    const double tolerance = ZYNDibTolerances(view.get()).GetTolerance(DibDistanceTolerance);
    // An area whose size is not known to reach the tolerance is grown too.
    if (std::hypot(high.x - low.x, high.y - low.y) >= tolerance) {
      points[0] = low;
      points[1] = high;
      return S_OK;
    }
  }
  // Each side moves by 10, so a single point at (5, 5) becomes the square from (-5, -5) to (15,
  // 15).
  points[0] = ZYNMathPoint2D(low.x - kGrowth, low.y - kGrowth);
  points[1] = ZYNMathPoint2D(high.x + kGrowth, high.y + kGrowth);
  return kGrownArea;
}

HRESULT ZYNDbcDisplayAreaToolbox::SetReframeAreaFromTwoPoints(const ZYNBaseUnknown_var& view, const ZYNMathPoint& first,
                                                              const ZYNMathPoint& second) {
  ZYNIDbsContextSpecific_var context = ZYNQRL_QUERY(ZYNIDbsContextSpecific, view.get());
  if (!context) return E_UNEXPECTED;
  ZYNIDftReframeAreaDefinition_var area = ZYNQRL_QUERY(ZYNIDftReframeAreaDefinition, view.get());
  if (!area) return E_UNEXPECTED;

  // Without its base view the converter would give points of no view.
  ZYNDrwCoordConverter converter;
  ZYNMathPoint2D a, b;
  if (FAILED(context->SetConverterBaseView(converter)) || FAILED(converter.SpaceToView(first, a)) ||
      FAILED(converter.SpaceToView(second, b))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  // The two points may be any opposite corners. In view coordinates, (8, 2) and (3, 9) give the
  // origin (3, 2), a width of 5 and a height of 7, so the stored sides are not negative.
  const ZYNMathPoint2D low(std::min(a.x, b.x), std::min(a.y, b.y));
  const ZYNMathPoint2D high(std::max(a.x, b.x), std::max(a.y, b.y));
  if (area->SetAreaDefinition(low, high.x - low.x, high.y - low.y) != S_OK) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  return S_OK;
}

// Shows a hidden object and has the display updated; an object that is not hidden returns S_OK
// without a write or an event.
HRESULT ZYNDbcDisplayAreaToolbox::SetObjectInShowMode(ZYNIVisProperties_var properties) {
  if (!properties) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  ZYNVisPropertiesValues values;
  ZYNShowAttribut show = kShown;
  if (FAILED(properties->GetPropertiesAtt(values, kShowProperties, 0, 0, 0)) || FAILED(values.GetShowAttr(show))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  if (show != kHidden) return S_OK;

  // The values just read are written back with only the show attribute changed, which keeps the
  // other properties read with them.
  values.SetShowAttr(kShown);
  if (FAILED(properties->SetPropertiesAtt(values, kShowProperties, 0, 0, 0))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }

  ZYNSOVisuEvents events;
  auto* event = new ZYNModifyShowAttribut(properties->GetImpl(0), kShown, 0, 0);
  events.AddElement(event);
  // This drops the reference held since `new`; from here the event lives by the set's hold on it,
  // so the pointer must not be used again.
  event->Release();
  ZYNSetOfObject objects;
  objects.AddElement(properties.get());
  ZYNVisManager* manager = ZYNVisManager::GetVisManager();
  // The attribute is already written here: an error from this point on means the display was not
  // told, not that the object is still hidden.
  if (!manager) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  if (FAILED(manager->SearchAndCommit(&events, &objects, nullptr))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  return S_OK;
}

// Acts on the views of the whole sheet the given view belongs to, not on that view alone.
HRESULT ZYNDbcDisplayAreaToolbox::RestoreViewShowState(ZYNBaseUnknown_var view) {
  ZYNIDbsContextSpecific_var context = ZYNQRL_QUERY(ZYNIDbsContextSpecific, view.get());
  if (!context) return E_UNEXPECTED;
  ZYNISheet_var sheet = context->GetSheet();
  if (!sheet) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  ZYNIDbsViewsOfComponent_var component = ZYNQRL_QUERY(ZYNIDbsViewsOfComponent, sheet.get());
  if (!component) return E_UNEXPECTED;

  ZYNListValZYNBaseUnknown_var views;
  component->GetViewList2(views, nullptr);
  if (views.Size() == 0) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  for (int i = views.Size(); i >= 1; --i) {
    ZYNIView_var member = ZYNQRL_QUERY(ZYNIView, views[i].get());
    if (!member) continue;
    // The makeup, when the view has one, carries the properties to change; otherwise the view
    // itself does.
    ZYNBaseUnknown_var makeup = ZYNDftModelToolbox::FindMakeup(member.get());
    ZYNIVisProperties_var properties =
        makeup ? ZYNIVisProperties_var(makeup.get()) : ZYNIVisProperties_var(member.get());
    // One view that fails does not stop the others and does not change the result, which depends
    // on the sheet below.
    if (FAILED(SetObjectInShowMode(properties))) ZYNQRL_ASSERT_FALSE();
  }

  ZYNIVisProperties_var sheetProperties = ZYNQRL_QUERY(ZYNIVisProperties, sheet.get());
  if (!sheetProperties) return E_UNEXPECTED;
  if (FAILED(SetObjectInShowMode(sheetProperties))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  return S_OK;
}

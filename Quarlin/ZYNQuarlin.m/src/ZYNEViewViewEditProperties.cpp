/*
 * Backs the edit properties of a view: whether it may be rotated and whether its framing clips the
 * content. Clipping is read from and written to the view's ZYNIDftFramingDefinition. Turning it on
 * for a view without a polygon first derives one from the visual bounds, and changes are announced
 * to the displays. Validity and lock are checked first, so a locked view can be read but not
 * changed.
 */
#include "ZYNEViewViewEditProperties.h"

#include "ZYNDfsBoundsToolbox.h"
#include "ZYNDfsVisuEventsToolbox.h"
#include "ZYNDftGenToolbox.h"
#include "ZYNIDftFramingDefinition.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlRegistration.h"

ZYNQRL_DATA_EXTENSION(ZYNEViewViewEditProperties, ZYNIDrwViewEditProperties, "View")

namespace {
// The top bit is clear, so SUCCEEDED holds for this value; a caller that must know about the lock
// has to compare with it.
constexpr HRESULT kReadOnly = 0x00040201;  // valid but may not be modified

// Kinds of framing modification announced to the displays.
constexpr int kFramingState = 0;
constexpr int kFramingPolygon = 1;

// Frames the view's visual bounds (the square of side 100 about the origin
// when nothing is shown), inset by a twentieth of the width and height on
// each side.
HRESULT DefineFraming(ZYNBaseUnknown* view, ZYNIDftFramingDefinition* framing) {
  int mode = 1;
  double xmin = 0.0, xmax = 0.0, ymin = 0.0, ymax = 0.0;
  if (FAILED(ZYNDfsBoundsToolbox::ComputeViewVisuBounds(view, mode, xmin, xmax, ymin, ymax))) return E_FAIL;
  // Any other mode means that the bounds do not describe shown content, so the default square
  // replaces them.
  if (mode != ZYNDfsBoundsToolbox::ShownGeometry && mode != ZYNDfsBoundsToolbox::GeometryAndFrame) {
    xmin = ymin = -50.0;
    xmax = ymax = 50.0;
  }
  // Worked on the default square: the width of 100 gives dx = 5, so x runs from -45 to 45, and y
  // likewise.
  double dx = (xmax - xmin) / 20.0;
  double dy = (ymax - ymin) / 20.0;
  xmin += dx;
  xmax -= dx;
  ymin += dy;
  ymax -= dy;
  // The corners go round the rectangle from the lower left, through the upper left; swapping two
  // of them would make the outline cross itself.
  const ZYNMathPoint2D corners[4] = {ZYNMathPoint2D(xmin, ymin), ZYNMathPoint2D(xmin, ymax), ZYNMathPoint2D(xmax, ymax),
                                     ZYNMathPoint2D(xmax, ymin)};
  HRESULT hr = framing->SetFramingPolygon(corners, 4);
  if (FAILED(hr)) return hr;
  // Announced only after the polygon was accepted, so displays never react to a framing that was
  // not set.
  ZYNDfsVisuEventsToolbox::DispatchModifyFramingDefinition(view, kFramingPolygon);
  return S_OK;
}
}  // namespace

HRESULT ZYNEViewViewEditProperties::DoBeforeAngle() {
  // Only an explicit S_FALSE forbids the rotation; any other status, a failure included, lets it
  // go ahead.
  return ZYNDftGenToolbox::IsViewRotationAllowed(GetImpl()) == S_FALSE ? S_FALSE : S_OK;
}

HRESULT ZYNEViewViewEditProperties::IsClippingActivated(unsigned char& activated) {
  if (!IsValid()) return E_NOTIMPL;
  ZYNIDftFramingDefinition_var framing(this);
  if (!framing) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  // Cleared first, so that a state that cannot be read counts as not clipped.
  activated = 0;
  unsigned char active = 0;
  int count = 0;
  unsigned char userDefined = 0;
  if (SUCCEEDED(framing->GetFramingState(active, count, userDefined))) activated = active;
  // The value is filled in either way; the status only adds that it may not be changed.
  return IsLockedNow() ? kReadOnly : S_OK;
}

HRESULT ZYNEViewViewEditProperties::SetClipping(unsigned char activated) {
  if (!IsValid()) return E_NOTIMPL;
  if (IsLockedNow()) return kReadOnly;
  ZYNIDftFramingDefinition_var framing(this);
  if (!framing) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  ZYNBaseUnknown* view = GetImpl();
  unsigned char active = 0;
  int count = 0;
  unsigned char userDefined = 0;
  HRESULT read = framing->GetFramingState(active, count, userDefined);
  // Without a polygon the framing would clip nothing: it stays off.
  if (activated && (FAILED(read) || count == 0) && FAILED(DefineFraming(view, framing.get()))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  // Active was read before any polygon was defined, so it is the earlier state. An unchanged state
  // gives S_FALSE, even if a polygon was just supplied.
  if ((active != 0) == (activated != 0)) return S_FALSE;
  framing->SetFramingActive(activated);
  ZYNDfsVisuEventsToolbox::DispatchModifyFramingDefinition(view, kFramingState);
  return S_OK;
}

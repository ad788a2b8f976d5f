/*
 * Switches back clipping planes and clipping frames on or off for lists of views, and fits a frame
 * to a view's content or background. Both list loops pass over entries without a clipping
 * interface and skipped sections, and a step that fails on one view does not stop the others.
 * Frame bounds come from UpdateClippingFrame, which the frame loop calls for views with no frame
 * yet and the two reframe methods call directly. Switching on an inactive back plane needs a
 * current editor with an active object, because its distance is computed from them.
 */
#include "ZYNQrlClippingToolbox.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "ZYN2DBoundingBox.h"
#include "ZYNDocument.h"
#include "ZYNEnv.h"
#include "ZYNFrmEditor.h"
#include "ZYNI2DLClipping.h"
#include "ZYNI2DLSection.h"
#include "ZYNI3DMOverallDimensions.h"
#include "ZYNIDbsContextSpecific.h"
#include "ZYNIDib3DBoxClipping.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlViewBoxTools.h"
#include "ZYNSettingRepository.h"

namespace {

constexpr const char* kSectionVariable = "ZYN_SAP_LA";
constexpr const char* kOptionsRepository = "DraftingOptions";
constexpr const char* kAxisSizeKey = "ViewAxisSize";
constexpr double kDefaultAxisSize = 30.0;
constexpr double kMinimalDistance = 0.001;
constexpr std::uint64_t kContentFlags = 2;
constexpr std::uint64_t kBackgroundFlags = 0x200000000800ULL;

// A section is clipped only when it is made of one view, and never while the
// section variable is set.
bool IsSkippedSection(ZYNBaseUnknown* entry) {
  // An entry that is no section is not skipped. When the sub views cannot be read the answer is
  // true, so the section is left as it is.
  ZYNI2DLSection_var section(entry);
  if (!section) return false;
  if (ZYNGetEnv(kSectionVariable)) return true;
  ZYNListValZYNBaseUnknown_var subViews;
  if (FAILED(section->GetSubViews(subViews))) {
    ZYNQRL_ASSERT_FALSE();
    return true;
  }
  return subViews.Size() != 1;
}

// The background distance of the view's context, in the order of its steps.
bool BackgroundDistance(ZYNIDbsContextSpecific& context, double& distance) {
  ZYNMathPlane plane;
  if (FAILED(context.GetSupportPlane(plane))) {
    ZYNQRL_ASSERT_FALSE();
    return false;
  }
  ZYNFrmEditor* editor = ZYNFrmEditor::GetCurrentEditor();
  if (!editor) {
    ZYNQRL_ASSERT_POINTER();
    return false;
  }
  ZYNPathElement path(editor->GetUIActiveObject());
  if (path.GetSize() == 0) {
    ZYNQRL_ASSERT_FALSE();
    return false;
  }
  // The active path may start with the document. It is taken off so that the path handed to
  // Compute3DBackgroundViewBox starts at the object below it; a path holding only the document
  // fails.
  if (ZYNSysDynamicCast<ZYNDocument>(path[0])) {
    path.RemoveElement(path[0]);
    if (path.GetSize() == 0) {
      ZYNQRL_ASSERT_FALSE();
      return false;
    }
  }
  if (!path[0]) {
    ZYNQRL_ASSERT_POINTER();
    return false;
  }
  ZYNMathPoint origin(0, 0, 0);
  ZYNMathVector vectors[3];
  if (FAILED(ZYNQrlViewBoxTools::Compute3DBackgroundViewBox(path, plane, 1, origin, vectors, nullptr))) {
    ZYNQRL_ASSERT_FALSE();
    return false;
  }
  distance = plane.DistanceTo(origin);
  return true;
}

// "ViewAxisSize", or the default when it cannot be read or is no size. A size
// beyond the range of floats is held at the largest float, which the frame's
// bounds pass through.
double AxisSize() {
  ZYNSysSettingRepository* repository = ZYNSysSettingRepository::GetRepository(kOptionsRepository);
  if (!repository) return kDefaultAxisSize;
  double size = kDefaultAxisSize;
  // NaN and infinity fail the isfinite test, and zero and negative sizes fail the comparison, so
  // what is returned is positive and finite.
  if (repository->ReadAttr(kAxisSizeKey, &size, 1) != 1 || !std::isfinite(size) || !(size > 0)) {
    ZYNQRL_ASSERT_FALSE();
    return kDefaultAxisSize;
  }
  return std::min(size, static_cast<double>(FLT_MAX));
}

// Overall dimensions that can frame the view: not empty and finite.
bool Usable(const ZYN2DBoundingBox& box) {
  if (box.IsEmpty()) return false;
  float xmin, xmax, ymin, ymax;
  box.GetParameter(xmin, xmax, ymin, ymax);
  return std::isfinite(xmin) && std::isfinite(xmax) && std::isfinite(ymin) && std::isfinite(ymax);
}

}  // namespace

HRESULT ZYNQrlClippingToolbox::ComputeBackgroundDistance(ZYNBaseUnknown_var& view, double& distance) {
  ZYNIDbsContextSpecific_var context = ZYNQRL_QUERY(ZYNIDbsContextSpecific, view.get());
  if (!context) return E_UNEXPECTED;
  // Held apart so that the caller's distance keeps its value when a step fails.
  double computed = 0;
  if (!BackgroundDistance(*context, computed)) return E_UNEXPECTED;
  distance = computed;
  return S_OK;
}

HRESULT ZYNQrlClippingToolbox::SetBackClippingPlane(ZYNListValZYNBaseUnknown_var& views, const unsigned char& on) {
  for (int i = 1; i <= views.Size(); ++i) {
    ZYNBaseUnknown_var entry = views[i];
    ZYNI2DLClipping_var clipping(entry.get());
    if (!clipping || IsSkippedSection(entry.get())) continue;
    // Only switching on drops an active 3D box clipping; switching off leaves it as it was.
    if (on) {
      ZYNIDib3DBoxClipping_var box(entry.get());
      if (box && box->Is3DBoxClippingActivated()) box->Activate3DBoxClipping(0);
    }
    unsigned char active = 0;
    if (FAILED(clipping->GetBackClippingPlaneState(active))) {
      ZYNQRL_ASSERT_FALSE();
      continue;
    }
    // A distance is computed only for a plane going from off to on; one that is already active
    // keeps the distance it has. A background distance of -5 becomes 0.001.
    if (on && !active) {
      double distance = 0;
      if (FAILED(ComputeBackgroundDistance(entry, distance))) {
        ZYNQRL_ASSERT_FALSE();
        continue;
      }
      // Not greater than 0 (NaN included): just off the support plane.
      if (!(distance > 0.0)) distance = kMinimalDistance;
      if (FAILED(clipping->SetBackClippingPlaneDistance(distance))) {
        ZYNQRL_ASSERT_FALSE();
        continue;
      }
    }
    // Comes after the distance is set, so a plane being switched on does not start from an earlier
    // distance.
    clipping->ActivateBackClippingPlane(on);
  }
  return S_OK;
}

HRESULT ZYNQrlClippingToolbox::SetClippingFrame(ZYNListValZYNBaseUnknown_var& views, const unsigned char& on) {
  for (int i = views.Size(); i >= 1; --i) {
    ZYNBaseUnknown_var entry = views[i];
    ZYNI2DLClipping_var clipping(entry.get());
    if (!clipping || IsSkippedSection(entry.get())) continue;
    int state = 0;
    if (FAILED(clipping->GetClippingFrameState(state))) {
      ZYNQRL_ASSERT_FALSE();
      continue;
    }
    if (on) {
      unsigned char defined = 0;
      if (FAILED(clipping->IsClippingFrameDefined(defined))) {
        ZYNQRL_ASSERT_FALSE();
        continue;
      }
      // An existing frame keeps its bounds. A missing one is fitted to the content, with a margin,
      // before the frame is switched on.
      if (!defined) {
        ZYNPathElement noPath;
        UpdateClippingFrame(ZYNBaseUnknown_var(clipping.get()), noPath, kContentFlags, 1);
      }
      // Any state other than 1 counts as off: it leads to activation here and to no call when
      // switching off.
      if (state != 1) clipping->ActivateClippingFrame(1);
    } else if (state == 1) {
      clipping->ActivateClippingFrame(0);
    }
  }
  return S_OK;
}

HRESULT ZYNQrlClippingToolbox::SetClippingBox(ZYNListValZYNBaseUnknown_var& views, unsigned char frameOn,
                                              unsigned char backPlaneOn) {
  // Neither result is checked, since both loops return S_OK whatever happens to single views.
  SetClippingFrame(views, frameOn);
  SetBackClippingPlane(views, backPlaneOn);
  return S_OK;
}

HRESULT ZYNQrlClippingToolbox::ReframeOnViewBackground(const ZYNBaseUnknown_var& view) {
  ZYNFrmEditor* editor = ZYNFrmEditor::GetCurrentEditor();
  if (!editor) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  ZYNPathElement path(editor->GetUIActiveObject());
  UpdateClippingFrame(view, path, kBackgroundFlags, 0);
  return S_OK;
}

HRESULT ZYNQrlClippingToolbox::ReframeOnViewContent(const ZYNBaseUnknown_var& view) {
  ZYNPathElement noPath;
  UpdateClippingFrame(view, noPath, kContentFlags, 1);
  return S_OK;
}

void ZYNQrlClippingToolbox::UpdateClippingFrame(const ZYNBaseUnknown_var& view, ZYNPathElement& path,
                                                const std::uint64_t& flags, unsigned char withMargin) {
  ZYNI2DLClipping_var clipping = ZYNQRL_QUERY(ZYNI2DLClipping, view.get());
  ZYNI3DMOverallDimensions_var dimensions = ZYNQRL_QUERY(ZYNI3DMOverallDimensions, view.get());
  if (!clipping || !dimensions) return;

  ZYN2DBoundingBox box;
  const HRESULT hr = dimensions->GetOverall2DDimensions(&path, box, flags);
  if (FAILED(hr)) {
    ZYNQRL_ASSERT_FALSE();
    return;
  }
  double xmin, xmax, ymin, ymax;
  // S_FALSE passes the FAILED test above, so it is caught here before the box is used. The
  // fallback is a square centred on 0, from -30 to 30 with the default size.
  if (hr == S_FALSE || !Usable(box)) {
    const double size = AxisSize();
    // As the platform's box would hold them: all but the upper x bound in
    // single precision.
    xmin = static_cast<float>(-size);
    ymin = static_cast<float>(-size);
    ymax = static_cast<float>(size);
    xmax = size;
  } else {
    float fxmin, fxmax, fymin, fymax;
    box.GetParameter(fxmin, fxmax, fymin, fymax);
    xmin = fxmin;
    xmax = fxmax;
    ymin = fymin;
    ymax = fymax;
  }
  // Each side moves out by a fifth of the extent: -30 to 30 gives a margin of 12 and a frame from
  // -42 to 42. The arithmetic is in double, so bounds near the largest float do not overflow.
  const double dx = withMargin ? (xmax - xmin) / 5 : 0.0;
  const double dy = withMargin ? (ymax - ymin) / 5 : 0.0;
  if (FAILED(clipping->SetClippingFrame(xmin - dx, xmax + dx, ymin - dy, ymax + dy))) ZYNQRL_ASSERT_FALSE();
}

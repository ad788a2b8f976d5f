// Facets of 2D-layout views for clipping and rendering: the clipping frame
// and back clipping plane, sections and their sub-views, the 3D-box
// clipping, the overall 2D dimensions and the layout viewer's mode. Each
// holds the data its operations read and write and can be told to fail.
#pragma once

#include "SimGuard.h"

#include <cstdint>
#include <vector>

#include "SimObject.h"
#include "ZYN2DBoundingBox.h"
#include "ZYNI2DLClipping.h"
#include "ZYNI2DLRenderingMode.h"
#include "ZYNI2DLSection.h"
#include "ZYNI3DMOverallDimensions.h"
#include "ZYNIDib3DBoxClipping.h"

namespace sim::drafting {

// Setting the frame defines it. A failing answer leaves everything as it
// was (outputs included).
class ClippingFacet : public ZYNI2DLClipping {
 public:
  HRESULT ActivateClippingFrame(unsigned char on) override;
  HRESULT GetClippingFrameState(int& state) override;
  HRESULT ReservedOperation3() override { return E_NOTIMPL; }
  HRESULT ReservedOperation4() override { return E_NOTIMPL; }
  HRESULT ReservedOperation5() override { return E_NOTIMPL; }
  HRESULT ReservedOperation6() override { return E_NOTIMPL; }
  HRESULT ReservedOperation7() override { return E_NOTIMPL; }
  HRESULT ReservedOperation8() override { return E_NOTIMPL; }
  HRESULT SetClippingFrame(double xmin, double xmax, double ymin, double ymax) override;
  HRESULT IsClippingFrameDefined(unsigned char& defined) override;
  HRESULT ReservedOperation11() override { return E_NOTIMPL; }
  HRESULT ReservedOperation12() override { return E_NOTIMPL; }
  HRESULT ReservedOperation13() override { return E_NOTIMPL; }
  HRESULT SetBackClippingPlaneDistance(double distance) override;
  HRESULT GetBackClippingPlaneState(unsigned char& active) override;
  HRESULT ReservedOperation16() override { return E_NOTIMPL; }
  HRESULT ActivateBackClippingPlane(unsigned char on) override;
  HRESULT GetClippingType(int& type) override;
  unsigned char IsFirst3DClippingActivated() override { return first3D ? 1 : 0; }
  unsigned char IsSecond3DClippingActivated() override { return second3D ? 1 : 0; }
  bool first3D = false, second3D = false;
  HRESULT GetBackClippingPlaneFlag(unsigned char& flag) override;
  HRESULT GetClipProfileVisualProperties(ZYN2DLClipProfileVP& properties) override;
  // A failing `setProfileAnswer` keeps the profile.
  HRESULT SetClipProfileVisualProperties(const ZYN2DLClipProfileVP& properties) override;
  int profileWrites = 0;  // calls of SetClipProfileVisualProperties that succeeded
  HRESULT setProfileAnswer = S_OK;
  bool backPlaneFlag = false;
  ZYN2DLClipProfileVP profile;
  HRESULT backPlaneFlagAnswer = S_OK;
  HRESULT profileAnswer = S_OK;

  struct Frame {
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    bool operator==(const Frame&) const = default;
  };

  int clippingType = 0;
  HRESULT answer = S_OK;  // of the clipping-type read

  int frameState = 0;  // 1: the frame clips
  bool frameDefined = false;
  Frame frame;
  int frameSwitches = 0;  // calls of ActivateClippingFrame
  int frameWrites = 0;    // calls of SetClippingFrame that succeeded
  HRESULT frameStateAnswer = S_OK;
  HRESULT frameDefinedAnswer = S_OK;
  HRESULT setFrameAnswer = S_OK;

  bool backPlaneOn = false;
  double backPlaneDistance = 0;
  int backPlaneSwitches = 0;  // calls of ActivateBackClippingPlane
  int distanceWrites = 0;     // calls of SetBackClippingPlaneDistance that succeeded
  HRESULT backPlaneStateAnswer = S_OK;
  HRESULT setDistanceAnswer = S_OK;
};

class LayoutSectionFacet : public ZYNI2DLSection {
 public:
  HRESULT ReservedOperation1() override { return E_NOTIMPL; }
  HRESULT GetSubViews(ZYNListValZYNBaseUnknown_var& views) override;
  HRESULT GetDisplaySubViews(unsigned char& display) override;
  HRESULT SetDisplaySubViews(unsigned char display) override;
  int displayWrites = 0;            // calls of SetDisplaySubViews that succeeded
  HRESULT setDisplayAnswer = S_OK;  // a failure keeps the display
  std::vector<Ref<ZYNBaseUnknown>> subViews;
  HRESULT answer = S_OK;  // a failure appends nothing
  bool displaySubViews = true;
  HRESULT displayAnswer = S_OK;  // a failure leaves the output
};

class BoxClippingFacet : public ZYNIDib3DBoxClipping {
 public:
  HRESULT ReservedOperation1() override { return E_NOTIMPL; }
  HRESULT ReservedOperation2() override { return E_NOTIMPL; }
  HRESULT Activate3DBoxClipping(unsigned char on) override;
  unsigned char Is3DBoxClippingActivated() override { return on ? 1 : 0; }
  bool on = false;
  int switches = 0;  // calls of Activate3DBoxClipping
};

// Answers `box` with `answer` (a failure leaves the caller's box); records
// each request.
class OverallDimensionsFacet : public ZYNI3DMOverallDimensions {
 public:
  HRESULT GetOverallDimensions(ZYNPathElement* path, ZYNBaseUnknown* other, ZYN2DBoundingBox& boxOut,
                               std::uint64_t flags) override;
  HRESULT GetOverall2DDimensions(ZYNPathElement* path, ZYN2DBoundingBox& boxOut, std::uint64_t flags) override;
  struct Request {
    std::vector<ZYNBaseUnknown*> path;  // not owned; empty for an empty or no path
    std::uint64_t flags = 0;
  };
  ZYN2DBoundingBox box;
  HRESULT answer = S_OK;
  std::vector<Request> requests;
};

class LayoutRenderingModeFacet : public ZYNI2DLRenderingMode {
 public:
  HRESULT GetViewerViewMode(int& mode) override;
  bool IsShownInLayoutViewer() override { return shown; }
  int viewerMode = 0;
  HRESULT answer = S_OK;  // a failure leaves the output
  bool shown = true;
};

}  // namespace sim::drafting

/*
 * Holds the clipping, section and rendering state of layout views in plain fields. Getters and
 * most setters first consult a stored HRESULT of their own, so one operation can fail while the
 * others work; a failure changes neither state nor outputs. Counters such as frameWrites go up for
 * accepted writes, and the activation calls, which have no such check, count each call. Flags are
 * normalised, so a non-zero input such as 5 reads back as 1.
 */
#include "SimLayoutClipping.h"

namespace sim::drafting {

HRESULT ClippingFacet::ActivateClippingFrame(unsigned char on) {
  // Counts calls, not changes, so switching on twice adds two.
  ++frameSwitches;
  frameState = on ? 1 : 0;
  return S_OK;
}

HRESULT ClippingFacet::GetClippingFrameState(int& state) {
  if (FAILED(frameStateAnswer)) return frameStateAnswer;
  state = frameState;
  return frameStateAnswer;
}

// The arguments pair up by axis, not by corner: (0, 100, 0, 50) spans 100 in x and 50 in y.
// Defining the frame does not activate it; frameState changes only through ActivateClippingFrame.
HRESULT ClippingFacet::SetClippingFrame(double xmin, double xmax, double ymin, double ymax) {
  if (FAILED(setFrameAnswer)) return setFrameAnswer;
  frame = {xmin, xmax, ymin, ymax};
  frameDefined = true;
  ++frameWrites;
  return setFrameAnswer;
}

HRESULT ClippingFacet::IsClippingFrameDefined(unsigned char& defined) {
  if (FAILED(frameDefinedAnswer)) return frameDefinedAnswer;
  defined = frameDefined ? 1 : 0;
  return frameDefinedAnswer;
}

HRESULT ClippingFacet::SetBackClippingPlaneDistance(double distance) {
  if (FAILED(setDistanceAnswer)) return setDistanceAnswer;
  backPlaneDistance = distance;
  ++distanceWrites;
  return setDistanceAnswer;
}

HRESULT ClippingFacet::GetBackClippingPlaneState(unsigned char& active) {
  if (FAILED(backPlaneStateAnswer)) return backPlaneStateAnswer;
  active = backPlaneOn ? 1 : 0;
  return backPlaneStateAnswer;
}

HRESULT ClippingFacet::ActivateBackClippingPlane(unsigned char on) {
  ++backPlaneSwitches;
  backPlaneOn = on != 0;
  return S_OK;
}

HRESULT ClippingFacet::GetClippingType(int& type) {
  if (FAILED(answer)) return answer;
  type = clippingType;
  return answer;
}

HRESULT LayoutSectionFacet::GetSubViews(ZYNListValZYNBaseUnknown_var& views) {
  if (FAILED(answer)) return answer;
  // Appended to whatever the list already holds, so pass an empty list to get the sub-views alone.
  for (const Ref<ZYNBaseUnknown>& v : subViews) views.Append(ZYNBaseUnknown_var(v.get()));
  return answer;
}

HRESULT BoxClippingFacet::Activate3DBoxClipping(unsigned char onFlag) {
  ++switches;
  on = onFlag != 0;
  return S_OK;
}

// The unnamed object argument is ignored. The request is logged and answered exactly as a direct
// 2D one.
HRESULT OverallDimensionsFacet::GetOverallDimensions(ZYNPathElement* path, ZYNBaseUnknown*, ZYN2DBoundingBox& boxOut,
                                                     std::uint64_t flags) {
  return GetOverall2DDimensions(path, boxOut, flags);
}

HRESULT OverallDimensionsFacet::GetOverall2DDimensions(ZYNPathElement* path, ZYN2DBoundingBox& boxOut,
                                                       std::uint64_t flags) {
  Request request;
  request.flags = flags;
  for (int i = 0; path && i < path->GetSize(); ++i) request.path.push_back((*path)[i]);
  // Logged before answer is checked, so failed requests are recorded too. A null path is logged as
  // an empty one.
  requests.push_back(std::move(request));
  if (FAILED(answer)) return answer;
  boxOut = box;
  return answer;
}

HRESULT LayoutRenderingModeFacet::GetViewerViewMode(int& mode) {
  if (FAILED(answer)) return answer;
  mode = viewerMode;
  return answer;
}

// Reads backPlaneFlag, which is separate from backPlaneOn: ActivateBackClippingPlane does not
// change it.
HRESULT ClippingFacet::GetBackClippingPlaneFlag(unsigned char& flag) {
  if (FAILED(backPlaneFlagAnswer)) return backPlaneFlagAnswer;
  flag = backPlaneFlag ? 1 : 0;
  return backPlaneFlagAnswer;
}

HRESULT ClippingFacet::GetClipProfileVisualProperties(ZYN2DLClipProfileVP& properties) {
  if (FAILED(profileAnswer)) return profileAnswer;
  properties = profile;
  return profileAnswer;
}

HRESULT ClippingFacet::SetClipProfileVisualProperties(const ZYN2DLClipProfileVP& properties) {
  if (FAILED(setProfileAnswer)) return setProfileAnswer;
  profile = properties;
  ++profileWrites;
  return setProfileAnswer;
}

HRESULT LayoutSectionFacet::SetDisplaySubViews(unsigned char display) {
  if (FAILED(setDisplayAnswer)) return setDisplayAnswer;
  displaySubViews = display != 0;
  // Counts accepted writes only, including those that leave the value unchanged.
  ++displayWrites;
  return setDisplayAnswer;
}

HRESULT LayoutSectionFacet::GetDisplaySubViews(unsigned char& display) {
  if (FAILED(displayAnswer)) return displayAnswer;
  display = displaySubViews ? 1 : 0;
  return displayAnswer;
}

}  // namespace sim::drafting

// Clipping of 2D-layout views: the clipping frame (a rectangle of the view)
// and the back clipping plane (at a distance from the view's support plane),
// switched on lists of views, and the frame fitted to a view's background or
// content. Everything changed is held by the views.
#pragma once

#include <cstdint>

#include "ZYNLists.h"
#include "ZYNPathElement.h"

class ZYNQrlClippingToolbox {
 public:
  // The distance from the view's support plane to the near side of the box
  // around the 3D background of the editor's UI-active object. S_OK, or
  // E_UNEXPECTED with `distance` unchanged.
  static HRESULT ComputeBackgroundDistance(ZYNBaseUnknown_var& view, double& distance);
  // Fits the clipping frame to the view's background, without margin.
  // E_UNEXPECTED without a current editor.
  static HRESULT ReframeOnViewBackground(const ZYNBaseUnknown_var& view);
  // Fits the clipping frame to the view's content with a margin of a fifth
  // of each side.
  static HRESULT ReframeOnViewContent(const ZYNBaseUnknown_var& view);

  // The list services switch each view that can be clipped and skip the
  // others (sections of more than one view, or any section while
  // "ZYN_SAP_LA" is set); they always answer S_OK.
  // Switching the back plane on switches a view's 3D-box clipping off and
  // places the plane at the view's background distance (at least 0.001).
  static HRESULT SetBackClippingPlane(ZYNListValZYNBaseUnknown_var& views, const unsigned char& on);
  static HRESULT SetClippingBox(ZYNListValZYNBaseUnknown_var& views, unsigned char frameOn, unsigned char backPlaneOn);
  // Switching the frame on fits a frame to the content of a view that has
  // none defined.
  static HRESULT SetClippingFrame(ZYNListValZYNBaseUnknown_var& views, const unsigned char& on);

  ZYNQrlClippingToolbox() = delete;

 private:
  // Sets the clipping frame to the view's overall 2D dimensions for the path
  // and flags (a square of half-side "ViewAxisSize" around the origin when
  // they are empty), grown by a fifth of each side with the margin.
  static void UpdateClippingFrame(const ZYNBaseUnknown_var& view, ZYNPathElement& path, const std::uint64_t& flags,
                                  unsigned char withMargin);
};

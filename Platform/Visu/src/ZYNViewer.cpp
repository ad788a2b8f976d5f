/*
 * Keeps a viewer's graphic size and its optional main 3D viewpoint, which exists from construction
 * and is released with the viewer.
 */
#include "ZYNViewer.h"

#include <utility>

#include "ZYNIBuildPath.h"

ZYN_IMPLEMENT_CLASS(ZYN3DViewpoint, ZYNMetaKind_Class, ZYNBaseUnknown::MetaObject(), "ZYN3DViewpoint", "Visu")
ZYN_IMPLEMENT_CLASS(ZYNViewer, ZYNMetaKind_Class, ZYNBaseUnknown::MetaObject(), "ZYNViewer", "Visu")

ZYNViewer::ZYNViewer() : _viewpoint(new ZYN3DViewpoint()) {}

ZYNViewer::~ZYNViewer() {
  if (_viewpoint) _viewpoint->Release();
}

void ZYNViewer::GetGraphicSize(float* width, float* height) const {
  if (width) *width = _width;
  if (height) *height = _height;
}

void ZYNViewer::SetGraphicSize(float width, float height) {
  _width = width;
  _height = height;
}

// Repeating the current setting changes nothing. Switching off and on again gives a new viewpoint,
// not the former one.
void ZYNViewer::SetHasMain3DViewpoint(bool has) {
  if (has && !_viewpoint) _viewpoint = new ZYN3DViewpoint();
  if (!has && _viewpoint) std::exchange(_viewpoint, nullptr)->Release();
}

const IID IID_ZYNIBuildPath = {0x5A1A0006, 0x3C00, 0x4E10, {0x90, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x06}};

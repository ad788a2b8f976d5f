// Services over the path of an element picked through a capture shown on a
// 2D-layout sheet: the part of the path down to the capture instance, the
// capture instance and its capture, and the conversions between the top of
// the path, the capture's 2D space and 3D space. No state.
#pragma once

#include "ZYN4x4Matrix.h"
#include "ZYNIDifCapture.h"
#include "ZYNIDifCaptureInstance.h"
#include "ZYNMathPlane.h"
#include "ZYNPathElement.h"

class ZYNQrlDifPathElementToolbox {
 public:
  // S_OK with the path from the root to the capture instance (the caller
  // releases it; null when there is no capture instance) when the path
  // passes through a sheet instance; E_FAIL, `capturePath` untouched, when it
  // does not; E_UNEXPECTED for a null path.
  static HRESULT GetSelectionCapturePath(ZYNPathElement* path, ZYNPathElement*& capturePath);
  // Null handles when there is none.
  static ZYNIDifCaptureInstance_var GetSelectionCaptureInstance(ZYNPathElement* path);
  static ZYNIDifCapture_var GetSelectionCapture(ZYNPathElement* path);
  // 1 when the path passes through a sheet instance.
  static unsigned char IsFromLayout(ZYNPathElement* path);
  // From the capture instance's 2D coordinates to the top of the path.
  static HRESULT Compute2DMatrix(ZYNPathElement* path, ZYN4x4Matrix& matrix);
  // The capture instance's plane: its two directions, its normal and its
  // origin.
  static HRESULT Compute3DMatrix(ZYNPathElement* path, ZYN4x4Matrix& matrix);
  // A point (x, y) at the top of the path with a height z above the
  // capture's plane, into 3D space. S_OK, the point unchanged, for a path
  // through no sheet instance.
  static HRESULT ConvertFromTopToSpace(ZYNPathElement* path, ZYNMathPoint& point);

 private:
  static ZYNIDifCapture_var GetCaptureRefFromCaptureInst(const ZYNIDifCaptureInstance_var& instance);
};

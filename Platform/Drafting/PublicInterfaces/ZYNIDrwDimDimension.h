// A 2D dimension of a drawing.
#pragma once

#include "ZYNBaseUnknown.h"

// Numbers of the platform's dimension types. Types are compared as numbers.
using ZYNDrwDimType = int;
constexpr ZYNDrwDimType ZYNDrwDimDistance = 0;
constexpr ZYNDrwDimType ZYNDrwDimLength = 1;
constexpr ZYNDrwDimType ZYNDrwDimAngle = 4;

// The sector of an angular dimension, by the platform's numbers.
using ZYNDrwDimAngleSector = int;

extern const IID IID_ZYNIDrwDimDimension;

// Operations keep the platform's slot order.
class ZYNIDrwDimDimension : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDrwDimDimension, ZYNBaseUnknown)
 public:
  // 1
  virtual ZYNDrwDimType GetDimType() = 0;
  // 2: the geometry connection the dimension itself holds (answering
  // ZYNIAnnGeometryConnection), or null.
  virtual HRESULT GetGeometryConnection(ZYNBaseUnknown_var& connection) = 0;
  // 3: the extension-line object (answering ZYNIDrwDimExtensionLine).
  virtual HRESULT GetExtensionLine(ZYNBaseUnknown_var& line) = 0;
  // 4: the dimension-line object (answering ZYNIDrwDimDimensionLine).
  virtual HRESULT GetDimensionLine(ZYNBaseUnknown_var& line) = 0;
  // 5: the value object (answering ZYNIDrwDimValue).
  virtual HRESULT GetValue(ZYNBaseUnknown_var& value) = 0;
  // Non-zero (1) when the dimension is shown as a half dimension. No caller
  // fixes its position: it follows the numbered operations.
  virtual int GetHalfDimMode() = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDrwDimDimension);

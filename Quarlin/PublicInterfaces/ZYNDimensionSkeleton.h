// The light geometric model of a dimension: one skeleton per extension line,
// recomputed at will from the dimension without touching its graphics.
// Created and destroyed by its users; used on the user-interface thread only.
#pragma once

#include "ZYNDrwCoordConverter.h"
#include "ZYNExtensionLineSkeleton.h"
#include "ZYNIDrwDimDimension.h"

class ZYNDimensionSkeleton {
 public:
  ZYNDimensionSkeleton(ZYNIDrwDimDimension_var& dimension, ZYNDrwCoordConverter* converter);
  // Copies own their extension-line skeletons; the last modified leader of a
  // copy is the copy's own line.
  ZYNDimensionSkeleton(const ZYNDimensionSkeleton& other);
  ZYNDimensionSkeleton& operator=(const ZYNDimensionSkeleton& other);
  ~ZYNDimensionSkeleton();

  // Recomputes both extension lines: E_FAIL for a null dimension or a failing
  // line, S_FALSE for a dimension without a dimension line.
  HRESULT Update(ZYNIDrwDimDimension_var& dimension, ZYNDrwCoordConverter* converter);
  // E_FAIL for a type the skeleton does not know.
  HRESULT GetDimType(ZYNDrwDimType& type);
  unsigned char IsFunnelShapeAllowed();
  // Hands each extension line the funnel the dimension draws on it.
  HRESULT SetFunnelData(ZYNIDrwDimDimension_var& dimension);

  HRESULT GetLastModifiedLdr(ZYNExtensionLineSkeleton*& leader);
  HRESULT SetLastModifiedLdr(ZYNExtensionLineSkeleton* leader);

  ZYNExtensionLineSkeleton* _firstLdr = nullptr;
  ZYNExtensionLineSkeleton* _secondLdr = nullptr;
  unsigned char _halfDim = 0;
  unsigned char _funnelShapeAllowed = 1;
  // No type (-1) until read from a dimension.
  ZYNDrwDimType _dimType = -1;
  ZYNExtensionLineSkeleton* _lastModifiedLdr = nullptr;  // not owned
};

// The boundaries that a 2D-layout section draws between its sub-views,
// counted from 1, with their common visual properties.
#pragma once

#include "ZYN2DLSectionBoundariesVP.h"
#include "ZYNBaseUnknown.h"

extern const IID IID_ZYNI2DLSectionBoundary;

// One boundary: it is drawn only when both of its show states are on.
class ZYNI2DLSectionBoundary : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNI2DLSectionBoundary, ZYNBaseUnknown)
 public:
  virtual bool IsShown() = 0;
  virtual bool IsShownInSection() = 0;
};
ZYN_DECLARE_HANDLE(ZYNI2DLSectionBoundary);

extern const IID IID_ZYNI2DLSectionBoundaries;

class ZYNI2DLSectionBoundaries : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNI2DLSectionBoundaries, ZYNBaseUnknown)
 public:
  virtual HRESULT GetVisualProperties(ZYN2DLSectionBoundariesVP& properties) = 0;
  virtual HRESULT SetVisualProperties(const ZYN2DLSectionBoundariesVP& properties) = 0;
  virtual int GetBoundaryCount() = 0;
  // The boundary at that 1-based index, or a null handle.
  virtual ZYNI2DLSectionBoundary_var GetBoundary(int index) = 0;
};
ZYN_DECLARE_HANDLE(ZYNI2DLSectionBoundaries);

// The properties of a 3D grid.
#pragma once

#include "ZYNMathPlane.h"
#include "ZYNUnicodeString.h"

extern const IID IID_ZYNIDibBansenProperties;

class ZYNIDibBansenProperties : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDibBansenProperties, ZYNBaseUnknown)
 public:
  // The two corners of the grid's extent, in the owner's view coordinates,
  // and how the size is chosen (0 as given; 1 and 2 sized automatically).
  virtual HRESULT GetGridSize(ZYNMathPoint2D& corner1, ZYNMathPoint2D& corner2, int& sizeMode) = 0;
  // How far the grid runs past its automatic extent, on every side.
  virtual HRESULT GetOverrun(double& overrun) = 0;
  // The label codes of the horizontal sides (bottom, top) and of the
  // vertical ones (left, right): 0 first side only, 1 second side only, 2
  // both, 3 none.
  virtual HRESULT GetHorizontalLabels(int& code) = 0;
  virtual HRESULT SetHorizontalLabels(int code) = 0;
  virtual HRESULT GetVerticalLabels(int& code) = 0;
  virtual HRESULT SetVerticalLabels(int code) = 0;
  // Where the labels are measured from, kept as a number (2D-layout grids).
  virtual HRESULT GetLabelPositionReference(int& reference) = 0;
  virtual HRESULT SetLabelPositionReference(int reference) = 0;
  // Gives the grid the extent between the two corners.
  virtual HRESULT SetGridSize(const ZYNMathPoint2D& corner1, const ZYNMathPoint2D& corner2) = 0;
  // Whether the grid takes its size from its owner automatically.
  virtual HRESULT GetAutomaticSize(unsigned char& automatic) = 0;
  virtual HRESULT SetAutomaticSize(unsigned char automatic) = 0;
  // The explicit extent of the grid: S_FALSE while it has none.
  virtual HRESULT GetExplicitSize(ZYNMathPoint2D& corner1, ZYNMathPoint2D& corner2) = 0;
  virtual HRESULT SetOverrun(double overrun) = 0;
  // The labels' font and its size in millimetres.
  virtual HRESULT GetFontName(ZYNUnicodeString& name) = 0;
  virtual HRESULT SetFontName(const ZYNUnicodeString& name) = 0;
  virtual HRESULT GetFontSize(double& size) = 0;
  virtual HRESULT SetFontSize(double size) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDibBansenProperties);

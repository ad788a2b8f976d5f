// The visualisation properties of a drafting or 2D-layout view, implemented
// by the libraries that own the views.
#pragma once

#include "ZYNLists.h"
#include "ZYNPathElement.h"
#include "ZYNString.h"

extern const IID IID_ZYNIDrwVisuEditProperties;

class ZYNIDrwVisuEditProperties : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIDrwVisuEditProperties, ZYNBaseUnknown)
 public:
  // The object that owns the view's visualisation filters.
  virtual HRESULT GetVisuFiltersOwner(ZYNBaseUnknown_var& owner) = 0;
  // Appends the filters offered for the view; the first entry stands for no
  // filter.
  virtual HRESULT GetFilterList(ZYNListValZYNBaseUnknown_var& filters, unsigned char displayFiltersOnly) = 0;
  // The current filter, null for none.
  virtual HRESULT GetFilter(ZYNBaseUnknown_var& filter) = 0;
  virtual HRESULT SetFilter(const ZYNBaseUnknown_var& filter) = 0;
  virtual HRESULT IsVisibleIn3D(unsigned char& visible) = 0;
  virtual HRESULT SetVisibleIn3D(unsigned char visible) = 0;
  // 1-based line of the background display modes.
  virtual HRESULT GetBckgndDisplayModeIndex(int& index) = 0;
  virtual HRESULT SetBckgndDisplayModeIndex(int index) = 0;
  virtual HRESULT GetBckgnd2DMode(unsigned char& mode) = 0;
  virtual HRESULT SetBckgnd2DMode(unsigned char mode) = 0;
  virtual HRESULT ManageBoundariesOnSection(ZYNPathElement& path, unsigned char display, unsigned char flag) = 0;
  virtual HRESULT ManageBoundariesOnSectionSubView(ZYNPathElement& path, unsigned char applyFirst,
                                                   unsigned char firstDisplay, unsigned char applySecond,
                                                   unsigned char secondDisplay) = 0;
  virtual HRESULT GetVisuModeOfAnnotation(unsigned char& mode) = 0;
  virtual HRESULT SetVisuModeOfAnnotation(unsigned char mode) = 0;
  virtual HRESULT GetRenderingMode(int& mode) = 0;
  // Whether the view has a rendering mode of its own.
  virtual HRESULT HasRenderingMode(unsigned char& own) = 0;
  virtual HRESULT SetRenderingMode(const int& mode) = 0;
  virtual HRESULT ResetRenderingMode() = 0;
  virtual HRESULT GetRenderingModeOfLayoutViewer(int& mode) = 0;
  virtual HRESULT SetRenderingModeOfLayoutViewer(const int& mode) = 0;
  // Rendering-style keys.
  virtual HRESULT GetAvailableRenderingModes(ZYNListValZYNString& modes) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIDrwVisuEditProperties);

// Base adapter of the visualisation properties of drafting and 2D-layout
// views, for other libraries to attach to their view types: the filter and
// the visibility in 3D come from the view's 2D-layout interfaces, everything
// else is not implemented. A derived class says which object owns the
// filters (GetVisuFiltersOwner).
//
// "The view" is the object the adapter extends.
#pragma once

#include "ZYNIDrwVisuEditProperties.h"

class ZYNDrwVisuEditPropertiesAdapt : public ZYNIDrwVisuEditProperties {
  ZYN_DECLARE_CLASS(ZYNDrwVisuEditPropertiesAdapt)
 public:
  ZYNDrwVisuEditPropertiesAdapt();
  ~ZYNDrwVisuEditPropertiesAdapt() override;

  HRESULT GetVisuFiltersOwner(ZYNBaseUnknown_var& owner) override;
  // Appends a null entry (no filter), then the owner's filters in order
  // (display filters only when asked); a failing owner, a missing filters
  // interface or a count that cannot be read gives E_UNEXPECTED.
  HRESULT GetFilterList(ZYNListValZYNBaseUnknown_var& filters, unsigned char displayFiltersOnly) override;
  // S_OK, the platform's failure code, or E_UNEXPECTED for a view without
  // the filter interface.
  HRESULT GetFilter(ZYNBaseUnknown_var& filter) override;
  HRESULT SetFilter(const ZYNBaseUnknown_var& filter) override;
  // E_NOTIMPL for a view without the 3D-visualisation interfaces.
  HRESULT IsVisibleIn3D(unsigned char& visible) override;
  HRESULT SetVisibleIn3D(unsigned char visible) override;

  HRESULT GetBckgndDisplayModeIndex(int& index) override;
  HRESULT SetBckgndDisplayModeIndex(int index) override;
  HRESULT GetBckgnd2DMode(unsigned char& mode) override;
  HRESULT SetBckgnd2DMode(unsigned char mode) override;
  HRESULT ManageBoundariesOnSection(ZYNPathElement& path, unsigned char display, unsigned char flag) override;
  HRESULT ManageBoundariesOnSectionSubView(ZYNPathElement& path, unsigned char applyFirst, unsigned char firstDisplay,
                                           unsigned char applySecond, unsigned char secondDisplay) override;
  HRESULT GetVisuModeOfAnnotation(unsigned char& mode) override;
  HRESULT SetVisuModeOfAnnotation(unsigned char mode) override;
  HRESULT GetRenderingMode(int& mode) override;
  HRESULT HasRenderingMode(unsigned char& own) override;
  HRESULT SetRenderingMode(const int& mode) override;
  HRESULT ResetRenderingMode() override;
  HRESULT GetRenderingModeOfLayoutViewer(int& mode) override;
  HRESULT SetRenderingModeOfLayoutViewer(const int& mode) override;
  HRESULT GetAvailableRenderingModes(ZYNListValZYNString& modes) override;
};

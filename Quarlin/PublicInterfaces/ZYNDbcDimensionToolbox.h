// Dimension systems: whether a dimension may be added to or removed from a
// system, whether selected dimensions and systems may be grouped into a new
// system, which dimensions, type and reference element that system gets, and
// whether a view is fit for dimensioning.
#pragma once

#include "ZYNIDibView.h"
#include "ZYNIDrwDimDimension.h"
#include "ZYNIDrwDimSystem.h"
#include "ZYNIDrwDimSystemMdl.h"
#include "ZYNLists.h"
#include "ZYNPathElement.h"

class ZYNDbcDimensionToolbox {
 public:
  // True when the path's leaf is a dimension system, or a dimension of type
  // 0, 1 or 4.
  static unsigned char AllowAddToASystem(ZYNPathElement* path);
  // True when the path's leaf is a dimension system, or a dimension of type
  // 0, 1 or 4 whose father in the path is a dimension system.
  static unsigned char AllowRemoveFromASystem(ZYNPathElement* path);
  // Whether the selected dimensions and systems can form one new system (not
  // one system or one dimension alone).
  static unsigned char AllowToGroup(ZYNSO* selection);

  // S_OK when all the dimensions can form one system: `ordered` gets them in
  // system order, `type` the system type and, unless the dimensions form a
  // chain found link by link, `reference` the shared element. S_FALSE when
  // they cannot (outputs untouched); E_UNEXPECTED on bad input.
  static HRESULT GiveInfoToCreateSystem(const ZYNListValZYNBaseUnknown_var& dimensions,
                                        ZYNListValZYNBaseUnknown_var& ordered, ZYNDrwDimSystemType& type,
                                        ZYNBaseUnknown_var& reference);
  // Whether the dimension may join the existing system together with the
  // further dimensions.
  static unsigned char IsValidCombination(const ZYNIDrwDimDimension_var& dimension, const ZYNIDrwDimSystem_var& system,
                                          const ZYNListValZYNBaseUnknown_var& furtherDimensions);
  // Checks the view before dimensioning in it: `fit` tells whether its
  // update status allows it. S_OK when the view is unlocked and up to date;
  // otherwise S_FALSE, after asking the UI-active object to be activated
  // again. E_UNEXPECTED without the setting repository.
  static HRESULT CheckViewForDim(const ZYNIDibView_var& view, const ZYNString& repositoryName, unsigned char& fit);
  // Not available: E_FAIL, nothing written.
  static HRESULT ComputeVisualizedAngleDimSector(const ZYNIDrwDimDimension_var& dimension,
                                                 ZYNDrwDimAngleSector& sector);

  ZYNDbcDimensionToolbox() = delete;

 private:
  // Splits the selected paths into dimensions (outside any system, or not
  // with their whole system) and systems (selected, or all of whose
  // dimensions are selected).
  static void ExtractDimsAndSystems(ZYNSO* selection, ZYNSO* dimensions, ZYNSO* systems);
  // The system type that two dimensions form by their 2D geometry: 1 (a
  // chain) or 2.
  static ZYNDrwDimSystemType GetCorrectSysTypeFor2Dims(const ZYNBaseUnknown_var& first,
                                                       const ZYNBaseUnknown_var& second);
  // Appends the elements the dimension is attached to.
  static HRESULT GetDimensionalElements(const ZYNIDrwDimDimension_var& dimension,
                                        ZYNListValZYNBaseUnknown_var& elements);
  // The elements one geometry data object stands for (replaces the list).
  static void GetElementsFromGeomData(const ZYNBaseUnknown_var& geometry, ZYNListValZYNBaseUnknown_var& elements);
  // Whether the dimension may join `systemDimensions` in a system of `type`
  // whose shared element is `reference`.
  static unsigned char IsAdditionPossible(const ZYNIDrwDimDimension_var& dimension,
                                          const ZYNListValZYNBaseUnknown_var& systemDimensions,
                                          const ZYNDrwDimSystemType& type, const ZYNBaseUnknown_var& reference);
};

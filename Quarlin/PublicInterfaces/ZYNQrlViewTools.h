// The 3D grid of 2D-layout views and the working supports it can lie on:
// the default grid options of the settings, the grid's label sides and
// label position reference, its default size, and the working supports of
// the view's part whose plane is compatible with the view's, with display
// names and icon names for a chooser.
//
// A grid owner is an object that answers ZYNIDibBansenOwner and whose grid
// settings answer ZYNIDibBansenProperties. Lists count from 1.
#pragma once

#include "ZYNIDibBansenOwner.h"
#include "ZYNLists.h"
#include "ZYNPathElement.h"

class ZYNQrlViewTools {
 public:
  // The user's default grid options (repository "ZYN2DLToolsOptions"); a key
  // that gives nothing leaves the caller's value. An empty font name becomes
  // the standard's default font, a font size below 0.2 the standard's size,
  // and at least 0.2.
  static HRESULT Get3DGridToolsOptionsValues(const ZYNIDibBansenOwner_var& owner, int& display, int& top, int& bottom,
                                             int& left, int& right, int& labelPosReference, int& autoSize,
                                             double& fontSize, double& overrun, ZYNUnicodeString& fontName);

  // Whether the grid shows its labels on that side.
  static unsigned char IsTop3DGridLabelDisplayed(const ZYNBaseUnknown_var& owner);
  static unsigned char IsBottom3DGridLabelDisplayed(const ZYNBaseUnknown_var& owner);
  static unsigned char IsLeft3DGridLabelDisplayed(const ZYNBaseUnknown_var& owner);
  static unsigned char IsRight3DGridLabelDisplayed(const ZYNBaseUnknown_var& owner);
  // Shows or hides the labels of that side, keeping the opposite side's.
  static void SetTop3DGridLabel(const ZYNBaseUnknown_var& owner, unsigned char on);
  static void SetBottom3DGridLabel(const ZYNBaseUnknown_var& owner, unsigned char on);
  static void SetLeft3DGridLabel(const ZYNBaseUnknown_var& owner, unsigned char on);
  static void SetRight3DGridLabel(const ZYNBaseUnknown_var& owner, unsigned char on);

  // The label position reference of a 2D-layout grid (1 for any other).
  static int Get3DGridLabelPosReference(const ZYNBaseUnknown_var& owner);
  static void Set3DGridLabelPosReference(const ZYNBaseUnknown_var& owner, int reference);

  // Gives the grid the extent it takes when sized automatically, or the
  // view's bounds shown in `path`, or the square from (-10, -10) to (10, 10).
  static HRESULT Initialize3DGridSizeWithDefaultValue(const ZYNBaseUnknown_var& owner, ZYNPathElement& path);

  // Whether the working support has a cartesian grid on a plane compatible
  // with the view's.
  static unsigned char IsWOSCompatibleWithView(const ZYNBaseUnknown_var& view, const ZYNBaseUnknown_var& support);
  // The supports of the part of the view's path that are compatible with
  // the view (standalone supports, or single planes of 3D grids) and, at the
  // same positions, the 3D grid of each plane (a null handle for a standalone
  // support): planes of grids without a marker first, then those of marked
  // grids, then standalone supports. S_FALSE with empty lists when the part
  // has no working supports.
  static HRESULT GetAllWOSFromView(ZYNPathElement* viewPath, ZYNListValZYNBaseUnknown_var& supports,
                                   ZYNListValZYNBaseUnknown_var& grids);
  // The first of those supports; S_FALSE when there is none.
  static HRESULT GetMostCompatibleWOS(ZYNPathElement* viewPath, ZYNBaseUnknown_var& support);
  // The supports to offer for the views of the paths, each once: a
  // standalone support by its alias, a 3D grid with one compatible plane as
  // that plane ("grid (plane)"), a grid with several as the grid itself.
  static HRESULT GetNamesOfWOS(const ZYNListValZYNBaseUnknown_var& viewPaths, ZYNListValZYNUnicodeString& names,
                               ZYNListValZYNBaseUnknown_var& objects, ZYNListValZYNString& iconNames);

  ZYNQrlViewTools() = delete;
};

// Reading and writing the visualisation of 2D-layout views for their
// property page. Every function takes the views and the paths of one
// selection as two lists of equal length, position i of both describing the
// same view.
#pragma once

#include "ZYN2DLVisualizationValues.h"
#include "ZYNLists.h"

// The 3D grid and working-support group: reads the grids of the views into
// the record (their display, supports, labels, size, overrun and font) with
// one multi-selection state per value, and the supports to offer. S_OK, or
// E_UNEXPECTED when the lists differ in length or the offered supports
// cannot be listed.
HRESULT ReadGridValues(const ZYNListValZYNBaseUnknown_var& views, const ZYNListValZYNBaseUnknown_var& paths,
                       ZYN2DLVisualizationValues& values);
// Writes the defined values of the group to the grids that differ, then
// refreshes each grid it changed. S_OK, or E_UNEXPECTED, with nothing
// written, when the lists differ in length or the chosen support is not
// offered.
HRESULT ApplyGridValues(const ZYNListValZYNBaseUnknown_var& views, const ZYNListValZYNBaseUnknown_var& paths,
                        const ZYN2DLVisualizationValues& values);

#include "ZYN2DLClipProfileVP.h"
#include "ZYNIDrwVisuEditProperties.h"

// Reads the selected views into a fresh record, one value and one state per
// group. Entries without a visualisation interface are dropped from both
// lists at the same position. S_OK; E_INVALIDARG when no view is left;
// E_UNEXPECTED when the lists differ in length. On failure the record is
// untouched.
HRESULT ReadVisualizationValues(ZYNListValZYNBaseUnknown_var& views, ZYNListValZYNBaseUnknown_var& paths,
                                ZYN2DLVisualizationValues& values);
// The visualisation interfaces of the views, in list order, into `working`;
// the entries without one are reported and leave both lists at the same
// position. S_OK; E_UNEXPECTED, nothing changed, when the lists differ in
// length.
HRESULT PruneToVisuEditProperties(ZYNListValZYNBaseUnknown_var& views, ZYNListValZYNBaseUnknown_var& paths,
                                  ZYNListValZYNBaseUnknown_var& working);
// The object's visualisation interface, or that of the reference a
// product-data instance instantiates; else a null handle.
ZYNIDrwVisuEditProperties_var GetVisuEditProperties(const ZYNBaseUnknown_var& object);
// Whether the view inherits a lock; false for a view without one.
bool IsViewLocked(const ZYNBaseUnknown_var& view);

// Writes the defined groups of the record to the selected views. Entries
// without a visualisation interface, then locked views, leave both lists at
// their position; only the visibility in 3D also reaches locked views. Then
// signals the change: the active 2D-layout sheet is updated, or else every
// written view is dispatched as modified. S_OK whatever the single setters
// answer; E_INVALIDARG when no unlocked view is left; E_UNEXPECTED when the
// lists differ in length (nothing written).
HRESULT ApplyVisualizationValues(ZYNListValZYNBaseUnknown_var& views, ZYNListValZYNBaseUnknown_var& paths,
                                 const ZYN2DLVisualizationValues& values);
// The display of sub-views, when offered and defined, on every section of
// more than one sub-view. S_OK.
HRESULT ApplySubViewsValue(const ZYNListValZYNBaseUnknown_var& views, const ZYN2DLVisualizationValues& values);

// The readers behind ReadVisualizationValues; `views` holds visualisation
// interfaces.
//
// The filters list of the views when they share one filters owner, and the
// 1-based list position of their common filter. S_OK when they agree,
// 0x40202 when they disagree (index untouched), S_FALSE when nothing can be
// offered, E_UNEXPECTED without a reference view.
HRESULT ReadFilterValues(const ZYNListValZYNBaseUnknown_var& views, ZYNListValZYNBaseUnknown_var& filters, int& index);
HRESULT ReadClippingValues(const ZYNListValZYNBaseUnknown_var& views, bool& any, bool& frameValue, bool& backValue,
                           bool& frameEditable, bool& backEditable, bool& frameAgree, bool& backAgree);
// E_UNEXPECTED for an empty list.
HRESULT ReadClipProfileValues(const ZYNListValZYNBaseUnknown_var& views, bool& any, bool& colorDiffers,
                              bool& thicknessDiffers, bool& lineTypeDiffers, bool& displayDiffers,
                              ZYN2DLClipProfileVP& profile);
HRESULT ReadRenderingValues(const ZYNListValZYNBaseUnknown_var& views, ZYN2DLVisualizationValues& values);
HRESULT ReadSubViewsValues(const ZYNListValZYNBaseUnknown_var& views, ZYN2DLVisualizationValues& values);
// S_OK when a view has section boundaries, S_FALSE when none has,
// E_UNEXPECTED for an empty list.
HRESULT ReadSectionBoundaryValues(const ZYNListValZYNBaseUnknown_var& views, bool& colorAgree, bool& lineTypeAgree,
                                  bool& thicknessAgree, bool& displayAgree, int& red, int& green, int& blue,
                                  int& lineType, int& thickness, bool& display);
// S_OK when a sub-view of a section qualified, S_FALSE when none did,
// E_UNEXPECTED for an empty list.
HRESULT ReadSubViewBoundaryValues(const ZYNListValZYNBaseUnknown_var& views, bool& firstAgree, bool& secondAgree,
                                  bool& firstValue, bool& secondValue);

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

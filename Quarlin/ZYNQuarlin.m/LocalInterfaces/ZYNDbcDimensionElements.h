// What the dimension-system rules share about the elements dimensions are
// attached to: the case of a dimension and when two elements are one.
#pragma once

#include "ZYNIDrwDimDimension.h"
#include "ZYNLists.h"

// A dimension attached to geometry of its own document (the geometric case)
// or through assembly data, and the geometry connection that lists what it is
// attached to (null when it has none).
struct ZYNDbcDimensionCase {
  bool assembly = false;
  ZYNBaseUnknown_var connection;
};

// False, with the assertion reported, when the dimension has no presentation.
bool ZYNDbcReadDimensionCase(ZYNIDrwDimDimension* dimension, ZYNDbcDimensionCase& dimensionCase);

// Whether two elements are one: the same component in the geometric case,
// descriptors that compare 0 in the assembly case (an element without a
// descriptor reports an assertion and is none). A null element is none.
bool ZYNDbcSameElement(ZYNBaseUnknown* first, ZYNBaseUnknown* second, bool assembly);

// The pairs (e of `mine`, h of `theirs`) that are one element, leaving out
// every e that is `excluded` (when given); counting stops once it exceeds
// `limit`.
int ZYNDbcCountSharedElements(const ZYNListValZYNBaseUnknown_var& mine, const ZYNListValZYNBaseUnknown_var& theirs,
                              bool assembly, ZYNBaseUnknown* excluded, int limit);

/*
 * A working support that hands out its grid unless its preset answer fails, and a grid that
 * reports a stored extent kind.
 */
#include "SimSketcher.h"

namespace sim::sketcher {

HRESULT WorkingSupportFacet::GetGrid(ZYNBaseUnknown_var& gridOut) {
  if (FAILED(answer)) return answer;
  gridOut = grid.get();
  return answer;
}

int CartesianGridFacet::GetExtentKind() { return extentKind; }

}  // namespace sim::sketcher

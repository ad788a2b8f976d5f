/*
 * Translates the name of a dimension symbol into its numeric code by searching a fixed table.
 */
#include "ZYNQrlSymbol.h"

#include <string_view>

#include "ZYNQrlAssertion.h"

namespace {
struct Symbol {
  std::string_view name;
  int code;
};
// Codes do not follow the order of the rows, so each is written out: "DoubleFilledArrow" is sixth
// but has 14, and "Slash" has 5.
constexpr Symbol kSymbols[] = {{"NoSymbol", 0},
                               {"OpenArrow", 1},
                               {"OutlinedArrow", 2},
                               {"FilledArrow", 3},
                               {"TransparentArrow", 4},
                               {"DoubleFilledArrow", 14},
                               {"OutlinedCircle", 6},
                               {"FilledCircle", 7},
                               {"TransparentCircle", 8},
                               {"CrossedCircle", 9},
                               {"OutlinedTriangle", 10},
                               {"FilledTriangle", 11},
                               {"Slash", 5},
                               {"Plus", 12},
                               {"Cross", 13}};
}  // namespace

int ZYNQrlSymbol::GetDimSymbolFromName(const ZYNString& name) {
  // The whole name must match, including case; "Arrow" or "openarrow" finds nothing and gives -1,
  // which stays distinct from the 0 of "NoSymbol".
  for (const Symbol& symbol : kSymbols)
    if (symbol.name == std::string_view(name)) return symbol.code;
  ZYNQRL_ASSERT_FALSE();
  return -1;
}

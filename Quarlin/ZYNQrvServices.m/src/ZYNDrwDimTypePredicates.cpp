/*
 * Answers yes-or-no questions about a dimension by looking up its numeric type in fixed lists. Two
 * predicates go further for types that the lists cannot settle, counting the symbols on the
 * dimension line or the parents of the dimension. A null dimension gives 0.
 */
#include "ZYNDrwDimTypePredicates.h"

#include <initializer_list>

#include "ZYNDrwDimServices.h"
#include "ZYNIDrwDimDimensionLine.h"
#include "ZYNQrlAssertion.h"

namespace {

using Types = std::initializer_list<ZYNDrwDimType>;

// The dimension types of each kind.
constexpr Types kDistanceLength = {0, 1, 2, 3, 22, 26};
constexpr Types kAngle = {4, 21};
constexpr Types kChamfer = {14};
// The lists overlap: 5 and 23 are also radius types and 9 is also a diameter type, so IsCtrDim can
// return 1 together with IsRadiusDim or IsDiameterDim.
constexpr Types kCentre = {5, 9, 23};
constexpr Types kRadius = {5, 6, 7, 8, 23, 24};
constexpr Types kDiameter = {9, 10, 11, 12, 13, 25};
constexpr Types kOneSymbolCentre = {5, 23};
constexpr Types kHalf = {0, 4, 10, 11, 12, 25, 26};
// A diameter centre dimension has one symbol or two.
constexpr ZYNDrwDimType kCentreDiameter = 9;
// A radius dimension may be a half dimension between two parents.
constexpr ZYNDrwDimType kTwoParentsHalf = 7;
// Chains and cumulated systems have no half dimensions.
constexpr int kChainSystem = 1;
constexpr int kCumulatedSystem = 3;

bool In(ZYNDrwDimType type, Types types) {
  for (ZYNDrwDimType t : types)
    if (t == type) return true;
  return false;
}

unsigned char OfKind(const ZYNIDrwDimDimension_var& dimension, Types types) {
  // The null test must come first, as it lets the one-line predicates pass their argument on
  // unchecked.
  return dimension && In(dimension->GetDimType(), types) ? 1 : 0;
}

int SymbolCount(const ZYNIDrwDimDimension_var& dimension) {
  ZYNBaseUnknown_var lineObject;
  dimension->GetDimensionLine(lineObject);
  ZYNIDrwDimDimensionLine_var line(lineObject.get());
  // Starts at zero so that a dimension without a line object is not taken for one with a single
  // symbol.
  int count = 0;
  if (line) line->GetSymbolCount(count);
  return count;
}

}  // namespace

unsigned char IsDistanceLengthDim(ZYNIDrwDimDimension_var dimension) {
  // Here a null dimension also raises the assertion; the other predicates return 0 silently.
  if (!dimension) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return 0;
  }
  return OfKind(dimension, kDistanceLength);
}

unsigned char IsAngleDim(ZYNIDrwDimDimension_var dimension) { return OfKind(dimension, kAngle); }
unsigned char IsChamferDim(ZYNIDrwDimDimension_var dimension) { return OfKind(dimension, kChamfer); }
unsigned char IsCtrDim(ZYNIDrwDimDimension_var dimension) { return OfKind(dimension, kCentre); }
unsigned char IsRadiusDim(ZYNIDrwDimDimension_var dimension) { return OfKind(dimension, kRadius); }
unsigned char IsDiameterDim(ZYNIDrwDimDimension_var dimension) { return OfKind(dimension, kDiameter); }

unsigned char IsCtrOneSymbolDim(ZYNIDrwDimDimension_var dimension) {
  if (!dimension) return 0;
  const ZYNDrwDimType type = dimension->GetDimType();
  if (In(type, kOneSymbolCentre)) return 1;
  // For type 9 the symbol count decides: one symbol gives 1, while two symbols or no line give 0.
  return type == kCentreDiameter && SymbolCount(dimension) == 1 ? 1 : 0;
}

unsigned char CanBeHalfDim(ZYNIDrwDimDimension_var dimension) {
  if (!dimension) return 0;
  if (ZYNIDrwDimSystem_var system = ZYNDrwDimServices::DimensionInASystem(dimension); system) {
    int systemType = 0;
    system->GetSystemType(systemType);
    // The system outranks the type: a dimension of type 0 could be a half dimension alone, but not
    // within a chain or cumulated system.
    if (systemType == kChainSystem || systemType == kCumulatedSystem) return 0;
  }
  const ZYNDrwDimType type = dimension->GetDimType();
  if (In(type, kHalf)) return 1;
  return type == kTwoParentsHalf && ZYNDrwDimServices::GetParentsNbr(dimension) == 2 ? 1 : 0;
}

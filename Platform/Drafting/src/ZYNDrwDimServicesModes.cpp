// The dimension services' answers that the dimension menus ask for, read from
// what the test set on each dimension.
#include "SimDimensionMenu.h"
#include "ZYNDrwDimServices.h"
#include "ZYNIDrwDimDimensionMdl.h"
#include "ZYNIsLengthOrAngleOrRadiusDim.h"

#include <iterator>
#include <vector>

namespace {
// Plain values: a component object made at load would outlive every check
// of live objects.
const sim::dimmenu::ServicesValues kDefaults;

// One row of the table: a dimension type with the measuring and representation modes offered for
// it.
struct Modes {
  ZYNDrwDimType type;
  std::vector<int> measure;
  std::vector<int> representation;
};
// The table by type: distances measure in more ways than lengths, angles in
// one; any other type as the last row.
const Modes kModes[] = {
    {ZYNDrwDimDistance, {0, 1, 2, 3}, {0, 1}},
    {ZYNDrwDimLength, {0, 1}, {0, 1}},
    {ZYNDrwDimAngle, {0}, {0, 2}},
    {-1, {0, 2}, {0}},
};

// Takes the first row of that type, else the last row, which must therefore stay last. An angle
// gets {0} and {0, 2}; a type without a row gets {0, 2} and {0}.
const Modes& ModesOfType(ZYNDrwDimType type) {
  for (const Modes& m : kModes)
    if (m.type == type) return m;
  return kModes[std::size(kModes) - 1];
}

// Falls back to the shared defaults when nothing was set for the dimension, so callers can read
// the result without a null test.
const sim::dimmenu::ServicesValues& AnswersOf(ZYNIDrwDimDimension* dimension) {
  const sim::dimmenu::ServicesAnswers* answers = sim::dimmenu::ServicesOf(dimension);
  return answers ? *answers : kDefaults;
}

// Works on the raw type numbers; one that is not listed, such as 9 or 25, is neither length, angle
// nor radius.
bool IsLengthAngleOrRadiusType(int type) {
  switch (type) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 22:
    case 26:  // lengths
    case 4:
    case 21:  // angles
    case 5:
    case 6:
    case 7:
    case 8:
    case 23:
    case 24:  // radii
      return true;
    default:
      return false;
  }
}
}  // namespace

HRESULT ZYNDrwDimServices::IsSwapRadDiamPossible(ZYNIDrwDimDimension* dimension) {
  if (!dimension) return E_INVALIDARG;
  return AnswersOf(dimension).swap;
}

HRESULT ZYNDrwDimServices::GetRadiusDimType(ZYNIDrwDimDimension* dimension, ZYNAnn2DType& type) {
  if (!dimension) return E_INVALIDARG;
  const auto& answers = AnswersOf(dimension);
  // The type is written on success alone, so a failing answer leaves the caller's value as it was.
  if (SUCCEEDED(answers.radiusTypeAnswer)) type = answers.radiusType;
  return answers.radiusTypeAnswer;
}

HRESULT ZYNDrwDimServices::GetListOfPossibleMeasureModesAndRepModes(ZYNIDrwDimDimension* dimension,
                                                                    ZYNRawCollint& measuringModes,
                                                                    ZYNRawCollint& representationModes) {
  // A null dimension empties both lists, whereas the failing answer further down leaves them
  // untouched.
  if (!dimension) {
    measuringModes.RemoveAll();
    representationModes.RemoveAll();
    return E_INVALIDARG;
  }
  // Counted before the answer is looked at, so queries that fail count too. The count goes through
  // the dimension's own answers because the defaults are const.
  if (auto* answers = sim::dimmenu::ServicesOf(dimension)) ++answers->modeQueries;
  const auto& answers = AnswersOf(dimension);
  if (FAILED(answers.modesAnswer)) return answers.modesAnswer;
  // Either the table row for the dimension's type or the explicitly set lists replace the callers'
  // contents; nothing is appended.
  if (answers.modesByType) {
    const Modes& row = ModesOfType(dimension->GetDimType());
    measuringModes.Items() = row.measure;
    representationModes.Items() = row.representation;
  } else {
    measuringModes.Items() = answers.measuringModes;
    representationModes.Items() = answers.representationModes;
  }
  return answers.modesAnswer;
}

HRESULT ZYNDrwDimServices::IsInvertPartialDimPossible(ZYNIDrwDimDimension* dimension) {
  if (!dimension) return E_INVALIDARG;
  return AnswersOf(dimension).invertPartial;
}

int IsLengthOrAngleOrRadiusDim(ZYNIDrwDimDimension* dimension) {
  if (!dimension) return 0;
  const auto& answers = AnswersOf(dimension);
  // An answer that was set wins over the type, even when it is 0.
  if (answers.lengthOrAngleOrRadius) return *answers.lengthOrAngleOrRadius;
  return IsLengthAngleOrRadiusType(dimension->GetDimType()) ? 1 : 0;
}

// The dimension services' answers that the dimension menus ask for, read from
// what the test set on each dimension.
#include "SimDimensionMenu.h"
#include "ZYNDrwDimServices.h"
#include "ZYNIDrwDimDimensionMdl.h"
#include "ZYNIsLengthOrAngleOrRadiusDim.h"

const IID IID_ZYNIDrwDimDimensionMdl = {0x5A3D1001, 0x2D10, 0x4D10, {0x93, 0x10, 0x00, 0x00, 0x00, 0x00, 0x10, 0x01}};

namespace {
const sim::dimmenu::ServicesAnswers kDefaults;

const sim::dimmenu::ServicesAnswers& AnswersOf(ZYNIDrwDimDimension* dimension) {
  const sim::dimmenu::ServicesAnswers* answers = sim::dimmenu::ServicesOf(dimension);
  return answers ? *answers : kDefaults;
}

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
  if (SUCCEEDED(answers.radiusTypeAnswer)) type = answers.radiusType;
  return answers.radiusTypeAnswer;
}

HRESULT ZYNDrwDimServices::GetListOfPossibleMeasureModesAndRepModes(ZYNIDrwDimDimension* dimension,
                                                                    ZYNRawCollint& measuringModes,
                                                                    ZYNRawCollint& representationModes) {
  if (!dimension) return E_INVALIDARG;
  if (auto* answers = sim::dimmenu::ServicesOf(dimension)) ++answers->modeQueries;
  const auto& answers = AnswersOf(dimension);
  if (FAILED(answers.modesAnswer)) return answers.modesAnswer;
  measuringModes.Items() = answers.measuringModes;
  representationModes.Items() = answers.representationModes;
  return answers.modesAnswer;
}

HRESULT ZYNDrwDimServices::IsInvertPartialDimPossible(ZYNIDrwDimDimension* dimension) {
  if (!dimension) return E_INVALIDARG;
  return AnswersOf(dimension).invertPartial;
}

int IsLengthOrAngleOrRadiusDim(ZYNIDrwDimDimension* dimension) {
  if (!dimension) return 0;
  const auto& answers = AnswersOf(dimension);
  if (answers.lengthOrAngleOrRadius) return *answers.lengthOrAngleOrRadius;
  return IsLengthAngleOrRadiusType(dimension->GetDimType()) ? 1 : 0;
}

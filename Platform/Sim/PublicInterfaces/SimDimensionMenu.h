// What the dimension sub-menus read of a dimension beyond its geometry: its
// model (value kind, forced value, null-dimension switch, angle computation,
// current modes) and the answers of the dimension services about it (swap,
// radius kind, possible modes, partial length, length-angle-radius test).
#pragma once

#include "SimGuard.h"

#include <optional>
#include <vector>

#include "SimObject.h"
#include "ZYNDrwDimServices.h"
#include "ZYNIDrwDimDimensionMdl.h"

namespace sim::dimmenu {

class ModelFacet : public ZYNIDrwDimDimensionMdl {
 public:
  int GetValueKind() override { return valueKind; }
  unsigned char IsValueForced(int index) override { return index == 0 && forced ? 1 : 0; }
  unsigned char IsNullDimAllowed() override { return nullAllowed ? 1 : 0; }
  int GetAngleComputation() override { return angleComputation; }
  HRESULT GetMeasureAndRepModes(int& measuring, int& representation, ZYNBaseUnknown_var& element,
                                double& angle) override;
  // Not read by the menus.
  HRESULT GetMeasureMode(int&, int&, double (&)[2]) override { return E_NOTIMPL; }
  // The panels' operations (SimDimensionPanels.cpp). Update is journalled
  // ("dimension.update": dimension, level) and answers `updateAnswer`.
  HRESULT GetBreakTakenIntoAccount(int& out) override;
  HRESULT SetBreakTakenIntoAccount(int in) override;
  HRESULT Update(int level) override;
  int breakTaken = 0;
  HRESULT breakAnswer = S_OK, setAnswer = S_OK, updateAnswer = S_OK;
  int writes = 0;
  int valueKind = 1;
  bool forced = false;
  bool nullAllowed = false;
  int angleComputation = 1;
  int measuringMode = 0;
  int representationMode = 0;
  HRESULT modesAnswer = S_OK;  // a failure leaves the outputs untouched
};

// What the dimension services answer about a dimension. A dimension without
// answers is not swappable, of radius kind 0, has no possible modes, no
// partial length to invert, and is a length, angle or radius dimension by
// its type.
struct ServicesValues {
  HRESULT swap = S_FALSE;
  ZYNAnn2DType radiusType = 0;
  HRESULT radiusTypeAnswer = S_OK;
  std::vector<int> measuringModes;
  std::vector<int> representationModes;
  HRESULT modesAnswer = S_OK;  // a failure leaves the lists untouched
  // The possible modes follow the dimension's current type (a fixed table of
  // the stand-in) instead of the two lists.
  bool modesByType = false;
  HRESULT invertPartial = S_FALSE;
  std::optional<int> lengthOrAngleOrRadius;
};

// Answers no interface: the dimension services read it.
class ServicesAnswers : public ZYNBaseUnknown, public ServicesValues {
 public:
  // How many times the possible modes were asked for.
  int modeQueries = 0;
};

// The dimension's model and service answers, made if needed.
ModelFacet& Model(Object& dimension);
ServicesAnswers& Services(Object& dimension);
// The answers of that dimension, or null.
ServicesAnswers* ServicesOf(ZYNBaseUnknown* dimension);

}  // namespace sim::dimmenu

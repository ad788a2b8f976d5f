/*
 * Answers the blankings and overruns of a dimension's extension lines from the graphics facet of
 * the simulated object behind it. The two getters differ in the facet member they pass to Read,
 * which does the lookup.
 */
#include "ZYNDrwDimDimensionGraphicServices.h"

#include "SimExtensionLines.h"

namespace {
using Values = std::optional<std::pair<double, double>> sim::dims::ExtLineGraphicsFacet::*;

// Fails if the dimension has no owner, the owner no facet, or the chosen pair is unset; first and
// second then keep the caller's values.
HRESULT Read(ZYNBaseUnknown* dimension, Values which, double& first, double& second) {
  sim::Object* owner = sim::OwnerOf(dimension);
  auto* graphics = owner ? owner->Get<sim::dims::ExtLineGraphicsFacet>() : nullptr;
  if (!graphics || !(graphics->*which)) return E_FAIL;
  first = (graphics->*which)->first;
  second = (graphics->*which)->second;
  return S_OK;
}
}  // namespace

HRESULT ZYNDrwDimDimensionGraphicServices::GetExtLineVisualBlankings(ZYNBaseUnknown* dimension, double& first,
                                                                     double& second) {
  return Read(dimension, &sim::dims::ExtLineGraphicsFacet::blankings, first, second);
}

HRESULT ZYNDrwDimDimensionGraphicServices::GetExtLineVisualOverruns(ZYNBaseUnknown* dimension, double& first,
                                                                    double& second) {
  return Read(dimension, &sim::dims::ExtLineGraphicsFacet::overruns, first, second);
}

/*
 * Keeps the menu-related answers of a dimension in facets that are added on first use and reused
 * afterwards, so settings made in several calls land on one object. ServicesOf only looks and adds
 * nothing.
 */
#include "SimDimensionMenu.h"

#include "SimDimensions.h"

namespace sim::dimmenu {

HRESULT ModelFacet::GetMeasureAndRepModes(int& measuring, int& representation, ZYNBaseUnknown_var& element,
                                          double& angle) {
  // On failure all four outputs keep their values; on success the element is cleared and the angle
  // zeroed.
  if (FAILED(modesAnswer)) return modesAnswer;
  measuring = measuringMode;
  representation = representationMode;
  element = nullptr;
  angle = 0;
  return modesAnswer;
}

ModelFacet& Model(Object& dimension) {
  auto* facet = dimension.Get<ModelFacet>();
  return facet ? *facet : *dimension.Add<ModelFacet>();
}

ServicesAnswers& Services(Object& dimension) {
  auto* facet = dimension.Get<ServicesAnswers>();
  return facet ? *facet : *dimension.Add<ServicesAnswers>();
}

ServicesAnswers* ServicesOf(ZYNBaseUnknown* dimension) {
  // A null handle or one implemented by another class yields null.
  auto* owner = dimension ? dynamic_cast<Object*>(dimension->GetImpl()) : nullptr;
  return owner ? owner->Get<ServicesAnswers>() : nullptr;
}

}  // namespace sim::dimmenu

namespace sim::dims {
HRESULT DimensionLineFacet::GetSymbolCentring(int index, int& centredOut) {
  if (index != 1) return E_INVALIDARG;
  centredOut = centred;
  return S_OK;
}
}  // namespace sim::dims

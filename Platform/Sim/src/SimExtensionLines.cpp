/*
 * Models the extension line, funnel and annotation line of a dimension as separate objects linked
 * by references. The facet methods answer from that structure, and the free functions build it,
 * adding facets that are absent. The funnel switch is kept on ExtensionLineFacet and reached
 * through the common owner.
 */
#include "SimExtensionLines.h"

namespace sim::dims {

HRESULT AnnDimLineFacet::GetPoints(double (&first)[2], double (&second)[2]) {
  first[0] = points[0].x;
  first[1] = points[0].y;
  second[0] = points[1].x;
  second[1] = points[1].y;
  return S_OK;
}

HRESULT AnnDimensionFacet::GetDimensionLine(ZYNBaseUnknown*& out) {
  out = line.get();
  if (!out) return E_FAIL;
  // The caller receives its own reference and must release it.
  out->AddRef();
  return S_OK;
}

unsigned char ExtensionLineLinearFacet::IsFunnelOn() {
  Object* owner = OwnerOf(this);
  auto* line = owner ? owner->Get<ExtensionLineFacet>() : nullptr;
  return line && line->funnelOn ? 1 : 0;
}

HRESULT ExtensionLineLinearFacet::SetFunnelOn(int on) {
  Object* owner = OwnerOf(this);
  auto* line = owner ? owner->Get<ExtensionLineFacet>() : nullptr;
  // Without a sibling ExtensionLineFacet there is nowhere to keep the switch, so this comes before
  // setAnswer is consulted.
  if (!line) return E_FAIL;
  if (FAILED(setAnswer)) return setAnswer;
  line->funnelOn = on != 0;
  ++switches;
  return S_OK;
}

// The dimension must already have a DimensionFacet with an extension line. Each call installs a
// new funnel object, so a reference returned earlier should not be used afterwards.
FunnelFacet& SetFunnel(Object& dimension, bool on, int side, int mode, double width) {
  Object* extensionLine = dimension.Get<DimensionFacet>()->extensionLine.get();
  auto* linear = extensionLine->Get<ExtensionLineLinearFacet>();
  if (!linear) linear = extensionLine->Add<ExtensionLineLinearFacet>();
  if (auto* line = extensionLine->Get<ExtensionLineFacet>()) line->funnelOn = on;
  linear->funnel = Object::Make("DrwDimFunnel");
  auto* funnel = linear->funnel->Add<FunnelFacet>();
  funnel->side = side;
  funnel->mode = mode;
  funnel->width = width;
  return *funnel;
}

AnnDimLineFacet& SetAnnotationLine(Object& dimension, Point a, Point b) {
  auto* annotation = dimension.Get<AnnDimensionFacet>();
  if (!annotation) annotation = dimension.Add<AnnDimensionFacet>();
  // Replaces any earlier line, so fetch the facet again after a second call.
  annotation->line = Object::Make("AnnDimLine");
  auto* line = annotation->line->Add<AnnDimLineFacet>();
  line->points[0] = a;
  line->points[1] = b;
  return *line;
}

ExtLineGraphicsFacet& ExtLineGraphics(Object& dimension) {
  auto* graphics = dimension.Get<ExtLineGraphicsFacet>();
  return graphics ? *graphics : *dimension.Add<ExtLineGraphicsFacet>();
}

}  // namespace sim::dims

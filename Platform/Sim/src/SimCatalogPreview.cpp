/*
 * Turns line lists into a bag of 2D line representations, with leader lines told apart by their
 * visual priority. BuildRep makes a new bag on each call, while GiveRep keeps its first one.
 */
#include "SimCatalogPreview.h"

#include "ZYN2DBagRep.h"
#include "ZYN2DLineRep.h"
#include "ZYNDrwAnnotRepServices.h"

namespace sim::drafting {

GeoVisuFacet::~GeoVisuFacet() {
  // Destroys only the bag kept by GiveRep; one from a direct BuildRep call is left to its caller.
  if (_given) _given->Destroy();
}

ZYN2DRep* GeoVisuFacet::BuildRep() {
  if (noRep) return nullptr;
  ZYN2DBagRep* bag = ZYN2DBagRep::CreateRep();
  if (!bag) return nullptr;
  ++builds;
  auto add = [bag](const std::array<float, 4>& l, int priority) {
    if (ZYN2DLineRep* line = ZYN2DLineRep::CreateRep(l[0], l[1], l[2], l[3])) {
      ZYNGraphicAttributeSet attributes;
      attributes.SetVisualPriority(priority);
      line->SetGraphicAttributeSet(attributes);
      bag->AddChild(*line);
    }
  };
  for (const auto& l : lines) add(l, 0);
  for (const auto& l : leaderLines) add(l, ZYNDrwAnnotRepServices::LeaderVisualPriority);
  return bag;
}

ZYN2DRep* GeoVisuFacet::GiveRep() {
  if (noRep) return nullptr;
  // Lines added after this first build do not appear in later GiveRep results.
  if (!_given) _given = BuildRep();
  return _given;
}

void GeoVisuFacet::AddBox(float xmin, float ymin, float xmax, float ymax) {
  lines.push_back({xmin, ymin, xmax, ymin});
  lines.push_back({xmax, ymin, xmax, ymax});
  lines.push_back({xmax, ymax, xmin, ymax});
  lines.push_back({xmin, ymax, xmin, ymin});
}

}  // namespace sim::drafting

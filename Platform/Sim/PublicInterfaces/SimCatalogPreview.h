// What catalog previews of annotations read: the 2D visualisation of an
// annotation as line segments (its own and its leaders'), attachments to
// viewpoints, and failures of the split and attach services.
#pragma once

#include "SimGuard.h"

#include <array>
#include <vector>

#include "ZYNI2DGeoVisu.h"

class ZYN2DRep;

namespace sim::drafting {

// Builds a bag of line representations in model units: `lines` as drawn,
// `leaderLines` at the leaders' visual priority. GiveRep hands out one
// representation that the facet keeps (and destroys with itself).
class GeoVisuFacet : public ZYNI2DGeoVisu {
 public:
  ~GeoVisuFacet() override;
  ZYN2DRep* BuildRep() override;
  ZYN2DRep* GiveRep() override;
  // The four sides of a box.
  void AddBox(float xmin, float ymin, float xmax, float ymax);

  std::vector<std::array<float, 4>> lines;
  std::vector<std::array<float, 4>> leaderLines;
  bool noRep = false;  // BuildRep and GiveRep answer null
  int builds = 0;

 private:
  ZYN2DRep* _given = nullptr;
};

// ZYNDrwAnnotRepServices::SplitRep fails (E_FAIL) until reset.
void FailSplitRep(bool fail);

}  // namespace sim::drafting

namespace sim::visu {
// ZYNVisManager::AttachTo or DetachFrom fail (E_FAIL) until reset.
void FailAttach(bool fail);
void FailDetach(bool fail);
// Viewpoints that show an object now.
int AttachedViewpoints();
}  // namespace sim::visu

// Facets of drafting views for their property page: the model tolerances,
// the framing, the dress-up of generated elements and the platform's rotation
// rule. The make-up (SimGenerative.h), locks (SimDraftingViewFeatures.h,
// SimDraftingAvailability.h) and name (SimNaming.h) have their own builders.
#pragma once

#include "SimGuard.h"

#include <string>
#include <vector>

#include "SimObject.h"
#include "ZYNIDftFramingDefinition.h"
#include "ZYNIDibTolerancesManager.h"
#include "ZYNIDrwDressUp.h"

namespace sim::drafting {

// Kind 3 gives `comparison`, 6 `smallestScale`, 7 `largestScale`, any other
// kind 0.
class TolerancesManagerFacet : public ZYNIDibTolerancesManager {
 public:
  double GetTolerance(int kind) override;
  double comparison = 1e-6;
  double smallestScale = 1e-4;
  double largestScale = 1e4;
};

class FramingDefinitionFacet : public ZYNIDftFramingDefinition {
 public:
  // Keeps the points unless `polygonAnswer` is a failure (then nothing
  // changes).
  HRESULT SetFramingPolygon(const ZYNMathPoint2D* points, int count) override;
  // A failing `stateAnswer` leaves the outputs untouched.
  HRESULT GetFramingState(unsigned char& activeOut, int& countOut, unsigned char& userDefinedOut) override;
  void SetFramingActive(unsigned char on) override;
  std::vector<ZYNMathPoint2D> polygon;
  unsigned char active = 0;
  unsigned char userDefined = 0;
  HRESULT stateAnswer = S_OK;
  HRESULT polygonAnswer = S_OK;
  int polygonWrites = 0;
  int switches = 0;
};

class DressUpFacet : public ZYNIDrwDressUp {
 public:
  ZYNListValZYNISpecObject_var GetElements() override;
  std::vector<Ref<ZYNBaseUnknown>> elements;  // null entries stay null
};

// What ZYNDftGenToolbox::IsViewRotationAllowed answers for the view (answers
// no interface); a view without it may be turned.
class ViewRotationFacet : public ZYNBaseUnknown {
 public:
  HRESULT answer = S_OK;
};

// Appends an element named `name` to the view's dress-up, making the dress-up
// ("DrwDressUp") if needed. A dimension ("DrwDimension") also answers
// ZYNIDrwDimDimension. Updates are journalled as "element.update".
Object* AddDressUpElement(Object& view, const std::string& name, bool dimension = false);

}  // namespace sim::drafting

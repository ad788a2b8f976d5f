// Dimensions as their measuring modes are read: the model's mode of a 2D or
// 3D dimension, and the leaders of a 3D dimension with the data they are made
// from. Adding a leader to a 3D dimension makes a real 2D leader, which the
// dimension then counts.
#pragma once

#include "SimGuard.h"

#include <array>
#include <map>
#include <vector>

#include "SimDimensions.h"
#include "SimObject.h"
#include "ZYNIAnnDimension.h"
#include "ZYNIAnnDimensionData.h"
#include "ZYNIAnnDimensionGeometry.h"
#include "ZYNIDftElementWithLeader.h"
#include "SimDimensionMenu.h"
#include "ZYNIDrwDimDimensionMdl.h"

namespace sim::modes {

// Answers the menus' questions as a plain model does.
class DimensionMdlFacet : public sim::dimmenu::ModelFacet {
 public:
  // Writes its data unless it is told to fail.
  HRESULT GetMeasureMode(int& modeOut, int& secondOut, double (&valueOut)[2]) override;
  int mode = 0;
  int second = 0;
  std::array<double, 2> value{};
  HRESULT answer = S_OK;
  // What the out-arguments held on entry, call by call: mode, second, value.
  std::vector<std::array<double, 4>> entries;
};

class GeometryFacet : public ZYNIAnnDimensionGeometry {
 public:
  HRESULT GetComponents(ZYNOmxBaseVector& out) override;
  std::vector<Ref<ZYNBaseUnknown>> components;
};

// The leaders of the dimension are the objects in `leaders`.
class DimensionDataFacet : public ZYNIAnnDimensionData {
 public:
  ZYNIAnnDimensionGeometry* GetGeometry() override;
  HRESULT PrepareLeaders(int mode) override;
  int GetLeaderCount() override { return static_cast<int>(leaders.size()); }
  HRESULT GetLeaderPoints(ZYNMathPoint2D& anchorOut, ZYNMathPoint2D& secondOut) override;
  Ref<Object> geometry;       // answering ZYNIAnnDimensionGeometry, or none
  std::vector<int> prepared;  // the argument of each call
  HRESULT prepareAnswer = S_OK;
  ZYNMathPoint2D anchor;
  ZYNMathPoint2D second;
  HRESULT pointsAnswer = S_OK;
  std::vector<Ref<Object>> leaders;
};

class AnnDimensionFacet : public ZYNIAnnDimension {
 public:
  HRESULT GetDimensionLine(ZYNBaseUnknown*& line) override;
  ZYNIAnnDimensionData* GetDimensionData() override;
  Ref<Object> data;  // answering ZYNIAnnDimensionData, or none
};

// Creates a 2D leader ("DrwLeader") and gives it to the dimension's data.
class ElementWithLeaderFacet : public ZYNIDftElementWithLeader {
 public:
  HRESULT CreateLeader(int number, const ZYNMathPoint2D& point, ZYNBaseUnknown*& leader, int kind) override;
  struct Creation {
    int number;
    ZYNMathPoint2D point;
    int kind;
  };
  std::vector<Creation> creations;
  DimensionDataFacet* data = nullptr;  // not owned: receives the new leaders
  bool makesLeader = true;             // false: answers without a leader
  HRESULT answer = S_OK;
  std::map<int, int> leaderAnswers;  // scripted answers of each new leader, by position
};

// A 3D dimension ("AnnDimension") of the given type: its 2D dimension and
// model facets, its annotation facet with its data object D, what it is
// attached to (X, listing `components`), and the leader factory.
struct AnnDimension {
  Ref<Object> dimension;
  Ref<Object> data;
  Ref<Object> geometry;
  sim::dims::DimensionFacet* dim;
  DimensionMdlFacet* model;
  AnnDimensionFacet* annotation;
  DimensionDataFacet* leaders;
  GeometryFacet* components;
  ElementWithLeaderFacet* factory;
};
AnnDimension NewAnnDimension(ZYNDrwDimType type);

// A 2D dimension ("DrwDimension") of the given type with its model facet.
Ref<Object> NewDrwDimension(ZYNDrwDimType type);

}  // namespace sim::modes

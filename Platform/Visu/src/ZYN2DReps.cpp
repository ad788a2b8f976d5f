#include <algorithm>
#include <array>
#include <map>

#include "SimReps.h"
#include "SimReset.h"
#include "ZYN2DBagRep.h"
#include "ZYN2DLineRep.h"
#include "ZYN2DPointRep.h"
#include "ZYN2DTextRep.h"
#include "ZYNDibVisuToolbox.h"

namespace {
long g_live = 0;
// Creations each kind still allows; negative: no limit.
std::array<int, 4> g_budget = {-1, -1, -1, -1};
std::map<int, int> g_priorities;
const bool g_reset = sim::RegisterReset([] {
  g_budget.fill(-1);
  g_priorities.clear();
});

bool MayCreate(sim::visu::RepKind kind) {
  int& budget = g_budget[static_cast<std::size_t>(kind)];
  if (budget == 0) return false;
  if (budget > 0) --budget;
  return true;
}
}  // namespace

ZYN2DRep::ZYN2DRep() { ++g_live; }
ZYN2DRep::~ZYN2DRep() { --g_live; }

ZYN2DLineRep* ZYN2DLineRep::CreateRep(float x1, float y1, float x2, float y2) {
  return MayCreate(sim::visu::RepKind::Line) ? new ZYN2DLineRep(x1, y1, x2, y2) : nullptr;
}
void ZYN2DLineRep::GetPoints(float (&start)[2], float (&end)[2]) const {
  start[0] = _points[0];
  start[1] = _points[1];
  end[0] = _points[2];
  end[1] = _points[3];
}

ZYN2DPointRep* ZYN2DPointRep::CreateRep(const float (&point)[2], int symbol) {
  return MayCreate(sim::visu::RepKind::Point) ? new ZYN2DPointRep(point, symbol) : nullptr;
}
void ZYN2DPointRep::GetPoint(float (&point)[2]) const {
  point[0] = _point[0];
  point[1] = _point[1];
}

ZYN2DTextRep* ZYN2DTextRep::CreateRep(const ZYNUnicodeString& text, const float (&position)[2], int anchorPoint,
                                      float height) {
  return MayCreate(sim::visu::RepKind::Text) ? new ZYN2DTextRep(text, position, anchorPoint, height) : nullptr;
}
void ZYN2DTextRep::GetPosition(float (&position)[2]) const {
  position[0] = _position[0];
  position[1] = _position[1];
}

ZYN2DBagRep* ZYN2DBagRep::CreateRep() { return MayCreate(sim::visu::RepKind::Bag) ? new ZYN2DBagRep() : nullptr; }
ZYN2DBagRep::~ZYN2DBagRep() {
  for (ZYN2DRep* child : _children) child->Destroy();
}
void ZYN2DBagRep::AddChild(ZYN2DRep& child) {
  if (&child == this || std::find(_children.begin(), _children.end(), &child) != _children.end()) return;
  _children.push_back(&child);
}
ZYN2DRep* ZYN2DBagRep::GetChild(int index) const {
  return index >= 0 && index < GetChildrenCount() ? _children[static_cast<std::size_t>(index)] : nullptr;
}

void ZYNDibVisuToolbox::SetVisualPriority(ZYNGraphicAttributeSet& attributes, int visuObjectType) {
  auto it = g_priorities.find(visuObjectType);
  attributes.SetVisualPriority(it == g_priorities.end() ? 0 : it->second);
}

namespace sim::visu {
long LiveReps() { return g_live; }
void FailRepCreation(RepKind kind, int successes) { g_budget[static_cast<std::size_t>(kind)] = std::max(successes, 0); }
void SetVisualPriority(int visuObjectType, int priority) { g_priorities[visuObjectType] = priority; }
}  // namespace sim::visu

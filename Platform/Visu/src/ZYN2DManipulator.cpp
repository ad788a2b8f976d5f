/*
 * Turns pointer actions in a 2D viewer into the notifications a manipulator sends to its father
 * command. Construction and destruction keep a list of the manipulators alive; Hover and Pick
 * search it through ManipulatorAt, along with the viewer's representations, while Indicate and
 * Move are handed their manipulator. All four send through one helper that also ends the
 * notification's life. Only Hover keeps state between calls: the manipulator last hovered, so that
 * leaving it can be reported.
 */
#include "ZYN2DManipulator.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "SimJournal.h"
#include "SimReset.h"
#include "SimViewDrag.h"
#include "ZYN2DBagRep.h"
#include "ZYN2DIndication.h"
#include "ZYN2DViewer.h"
#include "ZYN3x3Matrix.h"
#include "ZYNI2DGeoVisu.h"
#include "ZYNTransformation2DNotification.h"

namespace {
// Manipulators alive, oldest first, and the one the pointer is over.
std::vector<ZYN2DManipulator*>& LiveManipulators() {
  // The vector is never deleted, so a manipulator destroyed during program exit can still take
  // itself off the list.
  static auto* live = new std::vector<ZYN2DManipulator*>();
  return *live;
}
ZYN2DManipulator* g_hovered = nullptr;
// A reset forgets the hover without sending ZYNEndPreactivate. The live list stays, since
// manipulators enter and leave it themselves.
const bool g_reset = sim::RegisterReset([] { g_hovered = nullptr; });
}  // namespace

const IID IID_ZYNI2DGeoVisu = {0x5A7D2102, 0x2E21, 0x4E21, {0x97, 0x00, 0x00, 0x00, 0x00, 0x00, 0x21, 0x02}};

ZYN_IMPLEMENT_CLASS(ZYNManipulator, ZYNMetaKind_Class, ZYNCommand::MetaObject(), "ZYNManipulator", "Visu")
ZYN_IMPLEMENT_CLASS(ZYN2DManipulator, ZYNMetaKind_Class, ZYNManipulator::MetaObject(), "ZYN2DManipulator", "Visu")
ZYN_IMPLEMENT_CLASS(ZYNPreactivate, ZYNMetaKind_Class, ZYNNotification::MetaObject(), "ZYNPreactivate", "Visu")
ZYN_IMPLEMENT_CLASS(ZYNEndPreactivate, ZYNMetaKind_Class, ZYNNotification::MetaObject(), "ZYNEndPreactivate", "Visu")
ZYN_IMPLEMENT_CLASS(ZYNActivate, ZYNMetaKind_Class, ZYNNotification::MetaObject(), "ZYNActivate", "Visu")
ZYN_IMPLEMENT_CLASS(ZYN2DIndication, ZYNMetaKind_Class, ZYNNotification::MetaObject(), "ZYN2DIndication", "Visu")
ZYN_IMPLEMENT_CLASS(ZYNTransformation2DNotification, ZYNMetaKind_Class, ZYNNotification::MetaObject(),
                    "ZYNTransformation2DNotification", "Visu")

ZYN2DManipulator::ZYN2DManipulator(ZYNCommand* father, const ZYNString& name, ZYN2DRep* rep, int firstStyle,
                                   int secondStyle)
    : ZYNManipulator(father, name), _rep(rep), _firstStyle(firstStyle), _secondStyle(secondStyle) {
  // Appending keeps creation order, which ManipulatorAt relies on to prefer the newest.
  LiveManipulators().push_back(this);
  sim::Journal::Record("manipulator.create",
                       {{"name", std::string(name)},
                        {"rep", rep ? "yes" : "none"},
                        {"styles", std::to_string(firstStyle) + "," + std::to_string(secondStyle)}});
}

ZYN2DManipulator::~ZYN2DManipulator() {
  std::erase(LiveManipulators(), this);
  // Otherwise the next Hover elsewhere would send ZYNEndPreactivate through a destroyed
  // manipulator.
  if (g_hovered == this) g_hovered = nullptr;
}
ZYNManipulator::~ZYNManipulator() = default;
// These three strings equal the class names given to ZYN_IMPLEMENT_CLASS above, so a rename must
// change both.
const char* ZYNManipulator::GetZYNPreactivate() { return "ZYNPreactivate"; }
const char* ZYNManipulator::GetZYNEndPreactivate() { return "ZYNEndPreactivate"; }
const char* ZYNManipulator::GetZYNActivate() { return "ZYNActivate"; }
ZYN2DIndication::~ZYN2DIndication() = default;
ZYNTransformation2DNotification::~ZYNTransformation2DNotification() = default;

namespace sim::visu {
namespace {
// Takes over the reference that came with `new`: callers pass a fresh notification and do not
// release it.
void Send(ZYN2DManipulator& manipulator, ZYNNotification* notification) {
  manipulator.SendNotification(manipulator.GetFather(), notification);
  notification->Release();
}
}  // namespace

void Indicate(ZYN2DManipulator& manipulator, const ZYNMathPoint2D& point) {
  Send(manipulator, new ZYN2DIndication(point));
}

void Move(ZYN2DManipulator& manipulator, const ZYNMathTransformation2D& step) {
  Send(manipulator, new ZYNTransformation2DNotification(step));
}

namespace {
// A point hits a bag when it hits one of the representations inside.
bool Contains(const ZYN2DRep& rep, float x, float y) {
  // Children are tested one by one because the bag's own box also covers the gaps: with children
  // over x 0 to 1 and 5 to 6, x = 3 misses.
  if (const auto* bag = dynamic_cast<const ZYN2DBagRep*>(&rep)) {
    for (const ZYN2DRep* child : bag->GetChildren())
      if (Contains(*child, x, y)) return true;
    return false;
  }
  const ZYN2DBoundingBox box = rep.GetBoundingBox();
  float xmin, xmax, ymin, ymax;
  box.GetParameter(xmin, xmax, ymin, ymax);
  // Edges count as hits, so a box without extent, such as a point's, is hit at exactly its
  // coordinates.
  return !box.IsEmpty() && x >= xmin && x <= xmax && y >= ymin && y <= ymax;
}
// A manipulator of a representation the viewer shows is found on the
// representation or on a bag that holds it.
bool Holds(const ZYN2DRep& shown, const ZYN2DRep* target) {
  if (&shown == target) return true;
  if (const auto* bag = dynamic_cast<const ZYN2DBagRep*>(&shown))
    for (const ZYN2DRep* child : bag->GetChildren())
      if (Holds(*child, target)) return true;
  return false;
}
}  // namespace

ZYN2DManipulator* ManipulatorAt(const ZYN2DViewer& viewer, const ZYNMathPoint2D& point) {
  // Boxes hold floats, so the point is narrowed once before the comparisons.
  const auto x = static_cast<float>(point.x), y = static_cast<float>(point.y);
  const std::vector<ZYN2DRep*>& reps = viewer.GetReps();
  // The representation drawn last is on top.
  for (auto shown = reps.rbegin(); shown != reps.rend(); ++shown) {
    if (!Contains(**shown, x, y)) continue;
    // Newest manipulator first. The point must hit the manipulator's own representation, not just
    // a sibling in the same bag. When none fits, the search goes on to the representations drawn
    // underneath.
    for (auto m = LiveManipulators().rbegin(); m != LiveManipulators().rend(); ++m)
      if ((*m)->GetRep() && (*m)->GetFather() && Holds(**shown, (*m)->GetRep()) && Contains(*(*m)->GetRep(), x, y))
        return *m;
  }
  return nullptr;
}

ZYN2DManipulator* Hover(const ZYN2DViewer& viewer, const ZYNMathPoint2D& point) {
  ZYN2DManipulator* target = ManipulatorAt(viewer, point);
  if (g_hovered && g_hovered != target) {
    // Cleared before sending, so a handler that calls Hover again cannot end the same hover twice.
    ZYN2DManipulator* left = std::exchange(g_hovered, nullptr);
    Send(*left, new ZYNEndPreactivate());
  }
  g_hovered = target;
  // Sent on each call, even when the target is unchanged: hovering A, A, B gives two
  // ZYNPreactivate for A, then its ZYNEndPreactivate, then ZYNPreactivate for B.
  if (target) Send(*target, new ZYNPreactivate());
  return target;
}

// Leaves the hover state as it is; a pick needs no Hover before it. Returns null, with nothing
// sent, when no manipulator is hit.
ZYN2DManipulator* Pick(const ZYN2DViewer& viewer, const ZYNMathPoint2D& point) {
  ZYN2DManipulator* target = ManipulatorAt(viewer, point);
  if (target) Send(*target, new ZYNActivate());
  return target;
}
}  // namespace sim::visu

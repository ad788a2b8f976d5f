// Dragging objects with the sketcher's manipulation: the editor dictionary,
// the sketcher's settings and manipulation adapters, the sketching manager of
// a UI-active object, and the 2D manipulator a test moves as the user would.
#pragma once

#include "SimGuard.h"

#include <vector>

#include "ZYN2DManipulator.h"
#include "ZYN2DViewer.h"
#include "ZYNISketchingManager.h"
#include "ZYNMathTransformation2D.h"
#include "ZYNSkuManipAdapter.h"

namespace sim::frame {
// Every editor dictionary refuses new entries while on (off after a reset).
void RefuseEditorDictionaryInserts(bool refuse);
}  // namespace sim::frame

namespace sim::visu {
// The manipulator tells its father the user indicated `point`.
void Indicate(ZYN2DManipulator& manipulator, const ZYNMathPoint2D& point);
// The manipulator tells its father the user moved by `step`.
void Move(ZYN2DManipulator& manipulator, const ZYNMathTransformation2D& step);

// The pointer at a point of the viewer (in the viewer's model coordinates):
// the manipulator of the topmost representation under it that the viewer
// shows (itself or inside a bag it shows), or null. A bag is under the point
// when the box of one representation inside it holds the point. A
// manipulator without father is not found.
ZYN2DManipulator* ManipulatorAt(const ZYN2DViewer& viewer, const ZYNMathPoint2D& point);
// The pointer moves to the point: the manipulator it leaves tells its father
// of the end of preactivation, the one under it of a preactivation (again
// while the pointer stays over it). Gives the one under it.
ZYN2DManipulator* Hover(const ZYN2DViewer& viewer, const ZYNMathPoint2D& point);
// The user picks at the point: the manipulator under it tells its father of
// an activation. Gives it (null: nothing picked).
ZYN2DManipulator* Pick(const ZYN2DViewer& viewer, const ZYNMathPoint2D& point);
}  // namespace sim::visu

namespace sim::sketcher {
// What every manipulation adapter's start answers (0 after a reset).
void SetManipStartStatus(int status);
// The adapters alive now, oldest first (no reference added).
std::vector<ZYNSkuManipAdapter*> ManipAdapters();
// Whether the sketcher has settings for containers (it has after a reset).
void SetSketcherSettingsAvailable(bool available);
// What the settings answer to IsSelectManipulationOn (1 after a reset).
void SetSelectManipulationOn(int on);

class SketchingManagerFacet : public ZYNISketchingManager {
 public:
  void GetWorkingInterface(IID& iidOut) override { iidOut = iid; }
  IID iid{};
};
}  // namespace sim::sketcher

// Dragging objects with the sketcher's manipulation: the editor dictionary,
// the sketcher's settings and manipulation adapters, the sketching manager of
// a UI-active object, and the 2D manipulator a test moves as the user would.
#pragma once

#include "SimGuard.h"

#include <vector>

#include "ZYN2DManipulator.h"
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

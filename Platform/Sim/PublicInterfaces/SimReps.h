// 2D representations of the stand-in: how many are alive, making them fail,
// and the drafting visual priorities.
#pragma once

#include "SimGuard.h"

namespace sim::visu {

enum class RepKind { Line, Bag, Point, Text, Hatching, Dotting, Coloring, ImagePixel, ImageVector, Custom, Arc };

// Representations created and not yet destroyed.
long LiveReps();
// After `successes` more creations of that kind, every creation of it fails
// (answers null) until the next reset.
void FailRepCreation(RepKind kind, int successes = 0);
// The drafting visual priority of a kind of visual object (0 until set; back
// to 0 on reset).
void SetVisualPriority(int visuObjectType, int priority);

}  // namespace sim::visu

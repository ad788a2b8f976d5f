// Display rules shared by the drafting representations.
#pragma once

class ZYNGraphicAttributeSet;

class ZYNDibVisuToolbox {
 public:
  // Gives the attributes the drafting visual priority of that kind of visual
  // object (0 for a kind the platform does not rank).
  static void SetVisualPriority(ZYNGraphicAttributeSet& attributes, int visuObjectType);
};

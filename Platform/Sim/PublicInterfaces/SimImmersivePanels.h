// The immersive panels of the stand-in's frame: where component description
// files are found, what their instances show, and "the user" activating an
// item or closing a panel.
#pragma once

#include "SimGuard.h"

#include <string>
#include <vector>

#include "ZYNBaseUnknown.h"

namespace sim::panels {

// Folders searched, in order, for component description files (none at
// reset).
void SetComponentFolders(std::vector<std::string> folders);

// Whether a window is open, so that ZYNVizViewer::GetCurrentViewer answers
// (open at reset).
void SetCurrentViewerOpen(bool open);

// What an instance made from now on under that name fails to do (cleared at
// reset).
enum class InstanceFailure {
  None,
  Refused,     // the instantiation fails
  NoView,      // the component does not answer ZYNIAfrULMImmersiveView
  NoFrame,     // the view gives no frame
  NoTreeView,  // the frame does not answer ZYNIULMTreeViewFrame
};
void SetInstanceFailure(const std::string& instanceName, InstanceFailure failure);

// What the tree-view frame of an instance shows.
struct FrameState {
  std::string title;
  int mode = 0;
  int state = 0;
  bool visible = false;
  bool expanded = false;
  bool viewerGiven = false;  // the component got a non-null viewer
  std::vector<ZYNBaseUnknown_var> items;
  std::vector<int> selected;             // positions in items, from 1, in order
  std::vector<std::string> childFrames;  // instance names, in order
  int activationCallbacks = 0;
  bool closeCallback = false;
};
// The frame of the live instance of that name; null when there is none (or
// its frame fails).
const FrameState* FrameOf(const std::string& instanceName);
// Live instance names, in the order they were made.
std::vector<std::string> Instances();

// The user clicks the item at `position` (from 1) of the instance's frame:
// it becomes the frame's only selection and the frame's activation reactions
// run. False, nothing done, when there is no such instance or item.
bool ActivateItem(const std::string& instanceName, int position);
// The user closes the panel of the instance: its close reaction runs. False
// when there is no such instance.
bool ClosePanel(const std::string& instanceName);

}  // namespace sim::panels

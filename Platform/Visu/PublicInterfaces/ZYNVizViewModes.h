// View modes: bit sets of how objects are rendered (0x4 outline, 0x800
// rendering per object, ...), for representation filters and viewers.
#pragma once

// How a representation-filter mode and a viewer mode go together.
struct ZYNVizViewModesFeedback {
  int conflict = 0;      // non-zero: the modes conflict
  int lackingModes = 0;  // the view-mode bits the viewer lacks
};

// The valid representation-filter mode nearest to `mode`.
int ZYNVizGetValidRepFilterViewMode(int mode, int option1, int option2);
// The viewer mode the platform allows when `requested` is asked of a viewer
// in `viewerMode`.
int ZYNVizGetValidViewerViewMode(int requested, int option, int viewerMode);
ZYNVizViewModesFeedback ZYNVizValidateRepFilterViewerViewMode(int viewerMode, int repFilterMode);

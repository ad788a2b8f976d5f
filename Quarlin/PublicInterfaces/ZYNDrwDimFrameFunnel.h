// The funnel panel that a dimension-properties dialog embeds as a tab page:
// height, width, angle, mode and side of the funnel of the selected
// dimensions' linear extension lines, and, in the full form, the funnel
// switch with a sketch explaining the values. The caller constructs it,
// calls Build, Initialize with the selection, Apply once per object, then
// ThereWasSomeChange.
#pragma once

#include <memory>

#include "ZYNDialog.h"
#include "ZYNLists.h"

class ZYN2DBagRep;
class ZYN2DViewer;
class ZYNDlgCheckButton;
class ZYNDlgCombo;
class ZYNDlgLabel;
class ZYNDlgSeparator;
class ZYNDlgSpinner;

class ZYNDrwDimFrameFunnel : public ZYNDlgFrame {
  ZYN_DECLARE_CLASS(ZYNDrwDimFrameFunnel)
 public:
  // A non-zero `option` makes the full frame (switch, separator, preview).
  ZYNDrwDimFrameFunnel(ZYNDialog* parent, const ZYNString& name, int option);
  // A copy names the original's controls, which stay owned by the
  // original's dialog tree, and shares its sketch: the sketch goes with the
  // last of them.
  ZYNDrwDimFrameFunnel(const ZYNDrwDimFrameFunnel& original);
  ZYNDrwDimFrameFunnel& operator=(const ZYNDrwDimFrameFunnel& original);

  static const char* ClassName();
  // A class is known to the object modeler by its name.
  static const char* ClassId();
  const char* IsA() const;
  bool IsAKindOf(const char* className) const override;
  ZYNString GetResourceFilename(int level) const override;

  void Build();
  // Removes from `selection` every entry that is not a dimension with a
  // linear extension line, and shows what the others have in common.
  void Initialize(ZYNListValZYNBaseUnknown_var& selection, int forcedSide);
  // 1 when the object is a dimension with a linear extension line and the
  // panel went through its values, else 0.
  int Apply(ZYNBaseUnknown_var object);
  // Whether any Apply since construction wrote.
  int ThereWasSomeChange() const { return _written; }

  void CheckButtonFunnel_GetChkBModifyNotification(ZYNCommand* sender, ZYNNotification* notification, void* data);
  void EnableWidget(ZYNCommand* sender, ZYNNotification* notification, void* data);

 protected:
  // The controls go with the dialog tree.
  ~ZYNDrwDimFrameFunnel() override;

 private:
  friend class ZYNDrwDimFrameFunnelProbe;
  struct Sketch;

  // The value controls the switch disables when the funnel is off.
  void DisableValueControls();
  void NullControls();

  int _option = 0;
  int _forcedSide = 0;
  int _written = 0;
  ZYNDlgFrame* _frameFunnelTitle = nullptr;
  ZYNDlgCheckButton* _checkButtonFunnel = nullptr;
  ZYNDlgSeparator* _separator = nullptr;
  ZYNDlgFrame* _frameFunnelData = nullptr;
  ZYNDlgFrame* _frameFunnel = nullptr;
  ZYNDlgLabel* _labelHeightSpace = nullptr;
  ZYNDlgLabel* _labelHeight = nullptr;
  ZYNDlgSpinner* _spinnerHeight = nullptr;
  ZYNDlgLabel* _labelWidth = nullptr;
  ZYNDlgSpinner* _spinnerWidth = nullptr;
  ZYNDlgLabel* _labelAngle = nullptr;
  ZYNDlgSpinner* _spinnerAngle = nullptr;
  ZYNDlgCombo* _comboFunnelMode = nullptr;
  ZYNDlgLabel* _labelFunnelModeSpace = nullptr;
  ZYNDlgLabel* _labelFunnelMode = nullptr;
  ZYNDlgCombo* _comboFunnelSide = nullptr;
  ZYNDlgLabel* _labelFunnelSide = nullptr;
  ZYNDlgFrame* _framePreview = nullptr;
  ZYN2DViewer* _viewer = nullptr;
  ZYN2DBagRep* _sketch = nullptr;
  unsigned char _modified = 0;
  // Destroys the sketch once, after the last copy, taking it from the viewer
  // first (the viewer is held alive until then).
  std::shared_ptr<Sketch> _sketchOwner;
};

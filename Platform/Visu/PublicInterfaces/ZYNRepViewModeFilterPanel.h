// The platform's per-representation view-mode filter panel: the view mode
// that the user composes for representations, beside the viewer's.
#pragma once

#include "ZYNViewModePanel.h"

class ZYNRepViewModeFilterPanel : public ZYNViewModePanel {
  ZYN_DECLARE_CLASS(ZYNRepViewModeFilterPanel)
 public:
  ZYNRepViewModeFilterPanel(ZYNDialog* parent, const ZYNString& name, ZYNViewer* viewer);

  void SetPanelRepViewMode(int mode) { _repViewMode = mode; }

  // Stand-in side: the two option flags of the panel.
  unsigned char GetFirstOption() const { return _firstOption; }
  unsigned char GetSecondOption() const { return _secondOption; }

 protected:
  ~ZYNRepViewModeFilterPanel() override = default;

  // On OK the panel's own action also gives the mode to its representations.
  void OkCBAction(ZYNNotification* notification) override;

  int _repViewMode = 0;
  unsigned char _firstOption = 0;
  unsigned char _secondOption = 0;
};

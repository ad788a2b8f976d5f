// The styled-widget variant of the generative-configuration frame: a grid
// holding the combo and, for sheet ranges, the range label and editor.
#pragma once

#include "ZYNVidCtlLineEditor.h"
#include "ZYNVidCtlSimpleCombo.h"
#include "ZYNVidLayGrid.h"

class ZYNDrwGenerativeConfigFrameForNew;

class ZYNDrwGenerativeConfigVidFrame : public ZYNVidLayGrid {
  ZYN_DECLARE_CLASS(ZYNDrwGenerativeConfigVidFrame)
 public:
  // Builds the widgets; the range row only with `withRange`. Its events
  // reach the command through weak references.
  ZYNDrwGenerativeConfigVidFrame(ZYNCommand* parent, ZYNDrwGenerativeConfigFrameForNew* command, bool withRange);

  ZYNVidCtlSimpleCombo* GetCombo() const { return _combo; }
  // Null without the range row.
  ZYNVidCtlLineEditor* GetRangeEditor() const { return _rangeEditor; }

 protected:
  ~ZYNDrwGenerativeConfigVidFrame() override;

 private:
  ZYNVidCtlSimpleCombo* _combo = nullptr;
  ZYNVidCtlLineEditor* _rangeEditor = nullptr;
};

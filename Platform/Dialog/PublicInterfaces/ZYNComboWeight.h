// The line-thickness chooser: one line per thickness of the platform, from
// the thinnest.
#pragma once

#include "ZYNDlgComboWidget.h"

class ZYNComboWeight : public ZYNDlgComboWidget {
  ZYN_DECLARE_CLASS(ZYNComboWeight)
 public:
  // The number of thicknesses offered.
  static constexpr int ThicknessCount = 7;

  ZYNComboWeight(ZYNDialog* parent, const ZYNString& name, ZYNDlgStyle style = 0);
  // With the toolkit's two further arguments (its option flags).
  ZYNComboWeight(ZYNDialog* parent, const ZYNString& name, ZYNDlgStyle style, int option1, int option2);

  // Stand-in side: the two further arguments given (-1 without them).
  int GetCreationOption1() const { return _option1; }
  int GetCreationOption2() const { return _option2; }

  // Selects the line of that index; nothing for an index past the lines.
  void SetSelect(unsigned int index, int notify = 0);
  // The selected index, -1 when none.
  int GetSelect() const;

 protected:
  ~ZYNComboWeight() override = default;

 private:
  int _option1 = -1, _option2 = -1;
};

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

  // Selects the line of that index; nothing for an index past the lines.
  void SetSelect(unsigned int index, int notify = 0);
  // The selected index, -1 when none.
  int GetSelect() const;

 protected:
  ~ZYNComboWeight() override = default;
};

// The line-type chooser: one line per line type of the platform.
#pragma once

#include "ZYNDlgComboWidget.h"

class ZYNComboDashed : public ZYNDlgComboWidget {
  ZYN_DECLARE_CLASS(ZYNComboDashed)
 public:
  // The number of line types offered.
  static constexpr int LineTypeCount = 8;

  ZYNComboDashed(ZYNDialog* parent, const ZYNString& name, ZYNDlgStyle style = 0);
  // With the toolkit's two further arguments (its option flags).
  ZYNComboDashed(ZYNDialog* parent, const ZYNString& name, ZYNDlgStyle style, int option1, int option2);

  // Stand-in side: the two further arguments given (-1 without them).
  int GetCreationOption1() const { return _option1; }
  int GetCreationOption2() const { return _option2; }

  // Selects the line of that index; nothing for an index past the lines.
  void SetSelect(unsigned int index, int notify = 0);
  // The selected index, -1 when none.
  int GetSelect() const;
  // Offers one more line type, by name, after the others; the flag is the
  // platform's.
  void AddOtherType(const ZYNString& name, int flag);

 protected:
  ~ZYNComboDashed() override = default;

 private:
  int _option1 = -1, _option2 = -1;
};

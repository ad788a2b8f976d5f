// A combo whose lines are widgets, under a top line that shows the choice.
// The combo keeps a reference to each of its lines and to its top line.
#pragma once

#include <vector>

#include "ZYNVidCtlBaseCombo.h"

class ZYNVidCtlCombo : public ZYNVidCtlBaseCombo {
  ZYN_DECLARE_CLASS(ZYNVidCtlCombo)
 public:
  ZYNVidCtlCombo() = default;
  ZYNVidCtlCombo(ZYNCommand* father, const ZYNString& name) : ZYNVidCtlBaseCombo(father, name) {}

  // Inserts the widget at `index` (-1 appends; the line count appends too),
  // or with `replace` puts it in place of the line there. Gives the line's
  // index, or -1 (null widget, index out of range) with nothing changed.
  int SetLine(ZYNVidWidget* widget, int index, unsigned char replace);
  // The line at that index (no reference added), or null.
  ZYNVidWidget* GetLine(int index) const;
  ZYNVidWidget* GetTopLine() const { return _topLine; }
  void SetTopLine(ZYNVidWidget* widget);

  int GetLineCount() override { return static_cast<int>(_lines.size()); }
  void ClearLine(int index) override;
  // Removes every line; the top line stays.
  void Clear() override;

  ZYNString GetResourceFilename(int i) override;

 protected:
  ~ZYNVidCtlCombo() override;
  void DescribeProperties(Properties& out) const override;

 private:
  std::vector<ZYNVidWidget*> _lines;
  ZYNVidWidget* _topLine = nullptr;
};

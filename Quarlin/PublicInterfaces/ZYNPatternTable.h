// The area-fill patterns that the pattern choosers offer: filled from a
// document's drafting standard or with the built-in table; entry 0 is always
// the none pattern.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNIDftElementWithStandard.h"
#include "ZYNLists.h"
#include "ZYNPatternVisu.h"

class ZYNPatternTable : public ZYNBaseUnknown {
  ZYN_DECLARE_CLASS(ZYNPatternTable)
 public:
  ZYNPatternTable();
  ~ZYNPatternTable() override;
  // Two tables never own the same patterns.
  ZYNPatternTable(const ZYNPatternTable&) = delete;
  ZYNPatternTable& operator=(const ZYNPatternTable&) = delete;

  // The 197 built-in patterns.
  void InitDynamicPrjRGB();
  // The patterns of the element's standard, after the none pattern.
  void InitDynamicPrjFromStdr(ZYNIDftElementWithStandard_var element);
  // The indices of the entries of `kind` (every entry for 5), entry 0
  // always first; null entries are skipped. The integer is not used.
  void Query(PatternType kind, int unused, ZYNRawCollint& indices);

  ZYNPatternVisu** entries = nullptr;
  int count = 0;

 private:
  void Empty();
  void Allocate(int size);
};

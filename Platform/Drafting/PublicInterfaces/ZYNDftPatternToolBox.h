// The area-fill patterns that a drafting standard defines.
#pragma once

#include "ZYNIDftElementWithStandard.h"
#include "ZYNLists.h"
#include "ZYNPatternVisu.h"

class ZYNDftPatternToolBox {
 public:
  // The names of the patterns of the element's standard and, at the same
  // positions, their kind codes (0 hatching, 1 dotting, 2 colouring, 3 motif,
  // 4 vector, 5 none). Both lists are emptied first.
  static HRESULT GetStdPatternList(ZYNListValZYNUnicodeString& names, ZYNRawCollint& kinds,
                                   const ZYNIDftElementWithStandard_var& element);
  // Sets the pattern at `pattern` from the standard's definition of `name`.
  // The pattern may be replaced (the old one deleted) or deleted and set to
  // null; its number is kept. E_FAIL, untouched, for a name not defined.
  static HRESULT GetStdPattern(const ZYNUnicodeString& name, ZYNPatternVisu** pattern,
                               const ZYNIDftElementWithStandard_var& element);
};

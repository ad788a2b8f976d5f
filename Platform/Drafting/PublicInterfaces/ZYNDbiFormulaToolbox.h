// Texts of knowledge parameters and formulas of relations.
#pragma once

#include "ZYNICkeParm.h"
#include "ZYNICkeRelation.h"
#include "ZYNLists.h"

class ZYNDbiFormulaToolbox {
 public:
  // The parameter's value as text (UTF-8); empty for a null parameter.
  static ZYNString GetStringInParam(ZYNICkeParm* parameter);
  // Gives the relation that formula over the parameters (in order a1, a2...).
  static HRESULT SetFormula(ZYNICkeRelation* relation, const ZYNUnicodeString& formula,
                            const ZYNListValZYNBaseUnknown_var& parameters);
};

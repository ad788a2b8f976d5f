/*
 * Forwards the question to ZYNDfsDittoServices, so both toolboxes give the same answer.
 */
#include "ZYNDbiDittoServices.h"

#include "ZYNDfsDittoServices.h"

HRESULT ZYNDbiDittoServices::IsDittoExposable(ZYNI2DDitto* ditto) {
  return ZYNDfsDittoServices::IsDittoExposable(ditto);
}

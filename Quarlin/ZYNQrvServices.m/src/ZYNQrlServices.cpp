/*
 * Finds the drawing standard behind an element and decides from its version whether view texts are
 * possible. The version check builds on GetStandardVersion, which in turn builds on GetStandard.
 */
#include "ZYNQrlServices.h"

#include "ZYNIDbsViewText.h"
#include "ZYNIDftElementWithStandard.h"
#include "ZYNQrlAssertion.h"

namespace {
// Standards before this version cannot hold view texts.
constexpr int kFirstViewTextVersion = 120;
}  // namespace

ZYNIDrwStandard_var ZYNQrlServices::GetStandard(ZYNBaseUnknown* element) {
  ZYNIDftElementWithStandard_var withStandard = ZYNQRL_QUERY(ZYNIDftElementWithStandard, element);
  if (!withStandard) return NULL_var;
  ZYNBaseUnknown_var raw;
  {
    ZYNBaseUnknown* standard = nullptr;
    withStandard->GetStandard(standard);
    // The inner scope ends the raw pointer's life once the handle holds it, so nothing below can
    // use it by mistake.
    raw.Attach(standard);
  }
  return ZYNQRL_QUERY(ZYNIDrwStandard, raw.get());
}

int ZYNQrlServices::GetStandardVersion(ZYNBaseUnknown* element) {
  ZYNIDrwStandard_var standard = GetStandard(element);
  if (!standard) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return -1;
  }
  return standard->GetVersion();
}

bool ZYNQrlServices::IsAViewText(ZYNBaseUnknown* object) { return ZYNIDbsViewText_var(object) != NULL_var; }

bool ZYNQrlServices::IsStandardVersionCompatibleForViewText(ZYNBaseUnknown* element) {
  if (!element) {
    ZYNQRL_ASSERT_POINTER();
    return false;
  }
  // An element without a standard yields -1, which is below the limit and so counts as
  // incompatible.
  return GetStandardVersion(element) >= kFirstViewTextVersion;
}

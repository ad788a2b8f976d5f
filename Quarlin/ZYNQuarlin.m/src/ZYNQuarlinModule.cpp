// The library's load sequence. This is the first static initialiser of the
// library: it hands the registration table to the object modeler's module
// object, which runs every registration function. Nothing else happens at
// load.
#include <algorithm>
#include <vector>

#include "ZYNDictionary.h"
#include "ZYNQrlRegistration.h"

extern "C" {
// Bounds of the registration section, made by the linker.
extern const ZYNRegistrationFunction __start_zynqrl_reg[];
extern const ZYNRegistrationFunction __stop_zynqrl_reg[];
}

namespace {
const ZYNRegistrationFunction* RegistrationTable() {
  // The module object takes a null-bounded array.
  static const std::vector<ZYNRegistrationFunction> table = [] {
    std::vector<ZYNRegistrationFunction> t;
    for (const ZYNRegistrationFunction* f = __start_zynqrl_reg; f != __stop_zynqrl_reg; ++f)
      if (*f) t.push_back(*f);
    t.push_back(nullptr);
    return t;
  }();
  return table.data();
}

// An empty entry keeps the section (and its bounds) present in every build.
[[gnu::used, gnu::section("zynqrl_reg")]] const ZYNRegistrationFunction g_sectionAnchor = nullptr;

__attribute__((init_priority(101))) ZYNOMModule g_module("ZYNQuarlin", RegistrationTable());
}  // namespace

void ZYNQrlRegisterExtension(const ZYNMetaClass* meta, const IID& iid, ZYNFactory factory,
                             const char* const* lateTypes, ZYNTieFactory tie, ZYNImplementationCondition condition,
                             const char* conditionName) {
  if (!meta || !lateTypes || !lateTypes[0]) return;
  ZYNFillDictionary(lateTypes[0], iid, factory, meta, tie, condition, conditionName);
  for (const char* const* lt = lateTypes + 1; *lt; ++lt) {
    const auto& declared = meta->GetExtendedLateTypes();
    if (std::find(declared.begin(), declared.end(), *lt) == declared.end()) meta->DeclareExtensionOf(*lt);
    ZYNFillDictionary(*lt, iid, factory, meta, tie, condition, conditionName);
  }
}

// Marker of the library's build, looked up by name.
extern "C" int BRENVIK_QPX2_INTERNAL_ZYNQuarlin() { return 1; }

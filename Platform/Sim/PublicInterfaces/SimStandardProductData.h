// Drafting standards stored as product data: standard representations
// (found by physical identifier or unique key and opened by the open
// service) and standards embedded in a document.
#pragma once

#include "SimGuard.h"

#include <string>

#include "SimObject.h"

namespace sim::stdplm {

// What opening the component gives.
enum class OpenResult {
  One,      // its loaded object
  Fails,    // the open service fails
  Nothing,  // the open succeeds without an object
  Two,      // the open gives two objects
};

struct StandardComponent {
  // 32 hexadecimal digits; empty: the component has none.
  std::string physicalId;
  // "<type>/<identifier>"; empty: the component has no unique key.
  std::string keyText;
  // A standard embedded in a document ("DifStandardDefinition") rather
  // than a standard representation ("PCCMemDIFStandardRep").
  bool embedded = false;
  // The alias; none when `withAlias` is false.
  std::string alias;
  bool withAlias = true;
  // Its "V_maturity" attribute; no attribute when `withMaturity` is false.
  std::string maturity = "RELEASED";
  bool withMaturity = true;
  OpenResult open = OpenResult::One;
  // Each open loads a new object instead of handing back the loaded one.
  bool newObjectEachOpen = false;
  // Whether the loaded object answers ZYNIPLMComponent and whether its
  // unique key guarantees unicity.
  bool component = true;
  bool uniqueKey = true;
  // Whether the loaded object answers ZYNIDrwStandard.
  bool drawingStandard = true;
};

// Stores the component and gives its loaded object (what the chooser or a
// document hands around).
Ref<Object> AddStandard(const StandardComponent& component);

// Whether ZYNPLMServices::GetOpenServices answers (it does by default).
void SetOpenServicesAvailable(bool available);

// Opens since the reset; each is journalled on "plm.openStandard"
// (element: the physical identifier, mode: the open mode in hexadecimal).
int Opens();

}  // namespace sim::stdplm

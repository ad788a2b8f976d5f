// The product-data chooser of the stand-in: what each chooser was told, "the
// user" who confirms a scripted selection or cancels, and failures to play.
#pragma once

#include "SimGuard.h"

#include <string>
#include <vector>

#include "ZYNFrmDialog.h"
#include "ZYNIPLMChooser.h"

namespace sim::plmchooser {

// What one chooser was told; kept after the chooser is gone (its pointers
// are then only identities).
struct Record {
  std::string name;
  const ZYNDialog* parent = nullptr;
  // Identities of the types and filters of the last SetTypes and SetFilters.
  std::vector<const ZYNBaseUnknown*> types;
  std::vector<const ZYNBaseUnknown*> filters;
  int setTypesCalls = 0;
  int setFiltersCalls = 0;
  bool openParametersSet = false;
  unsigned int openMode = 0;
  int openFlags = 0;
  bool selectionModesSet = false;
  std::vector<int> selectionModes;
  int defaultSelectionMode = 0;
  // Null once the chooser is released.
  ZYNIPLMChooser* chooser = nullptr;
  ZYNFrmDialog* dialog = nullptr;
};

// The choosers made since the reset, in order.
const std::vector<Record>& Choosers();
// The last chooser made that is still alive, or null.
ZYNIPLMChooser* Current();
// Choosers alive now.
int Alive();

// "The user": confirms `selection` (null entries allowed; each object is
// kept with a reference by the chooser) or cancels. Refused (false) for a
// null chooser or while its window is hidden.
bool PressOk(ZYNIPLMChooser* chooser, const std::vector<ZYNBaseUnknown*>& selection);
bool PressCancel(ZYNIPLMChooser* chooser);

// Whether ZYNPLMUIBasicServices::GetPLMChooserFactory answers (it does by
// default), and whether the factory makes choosers.
void SetFactoryAvailable(bool available);
void SetCreationFails(bool fails);

enum class Operation {
  SetTypes,
  SetFilters,
  SetOpenParameters,
  SetSelectionModes,
  GetDialog,
  GetOKNotification,
  GetCancelNotification,
  GetSelection,
  SetVisibility,
};
// Makes every later call of that operation answer `failure` and do nothing
// (S_OK: work again).
void SetFailure(Operation operation, HRESULT failure);

}  // namespace sim::plmchooser

// Drafting objects of the current editor.
#pragma once

#include "ZYNBaseUnknown.h"

class ZYNDftEditorToolbox {
 public:
  // The object of the current editor's UI-active path, nearest to the leaf,
  // that answers the interface (`out` receives it with a reference). E_FAIL,
  // and a null `out`, without a current editor or such an object.
  static HRESULT GetActiveWorkingForm(const IID& iid, void** out);

  ZYNDftEditorToolbox() = delete;
};

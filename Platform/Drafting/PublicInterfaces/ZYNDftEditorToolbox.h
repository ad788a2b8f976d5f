// Services of the drafting editors.
#pragma once

#include "ZYNBaseUnknown.h"

class ZYNDftEditorToolbox {
 public:
  ZYNDftEditorToolbox() = delete;

  // The current editor's active working form (the UI-active object) queried
  // for `iid`, with a reference the caller releases. E_FAIL and null without
  // an editor, a UI-active object or the interface.
  static HRESULT GetActiveWorkingForm(const IID& iid, ZYNBaseUnknown** form);
};

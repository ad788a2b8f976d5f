// The drafting objects of the current editor.
#pragma once

#include "ZYNBaseUnknown.h"

class ZYNDftEditorToolbox {
 public:
  // The drawing (or other form) shown by the current editor, as the
  // interface asked for (a new reference): S_OK, or E_FAIL and null when
  // there is no editor or its UI-active path holds no object answering it.
  static HRESULT GetActiveWorkingForm(const IID& iid, void** out);
};

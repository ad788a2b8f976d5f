// Converts coordinates between a base view, its sheet and the model.
#pragma once

#include "ZYNBaseUnknown.h"

class ZYNDrwCoordConverter {
 public:
  ZYNDrwCoordConverter() = default;
  // The view whose coordinates the converter starts from (a reference kept).
  HRESULT SetBaseView(ZYNBaseUnknown* view) {
    _baseView = view;
    return view ? S_OK : E_INVALIDARG;
  }
  ZYNBaseUnknown* GetBaseView() const { return _baseView.get(); }

 private:
  ZYNBaseUnknown_var _baseView;
};

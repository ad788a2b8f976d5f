// Model-range checks before views of a 3D object are extracted into a
// drawing, and the boxes that explain a refusal or ask the user.
#pragma once

#include <cstdint>

#include "ZYNBaseUnknown.h"
#include "ZYNUnicodeString.h"

class ZYNQrlScaleToolbox {
 public:
  enum ScaleDiagnostic : std::int32_t {
    ScaleCompatible = 0,
    // The drawing's range is smaller than the 3D object's (error).
    ErrorTooSmallDrawingRange = 1,
    // The drawing's range is larger and the setting refuses it (error).
    ErrorTooLargeDrawingRange = 2,
    // The drawing's range is larger and the setting asks the user (warning).
    WarnTooLargeDrawingRange = 3
  };

  // S_OK when the extraction may go on without a question; S_FALSE when the
  // diagnostic stops or questions it; E_UNEXPECTED on failure. A null drawing
  // stands for the default range. The names are set only when the ranges
  // differ.
  static HRESULT CheckScalesCompatibilityForExtraction(ZYNBaseUnknown_var& object3D, ZYNBaseUnknown_var& drawing,
                                                       ScaleDiagnostic& diagnostic, ZYNUnicodeString& range3DName,
                                                       ZYNUnicodeString& drawingRangeName);

  // Shows the box of the diagnostic, naming `object`. S_OK only when the
  // warning was shown and the user answered 1.
  static HRESULT DisplayWarningMsg_NotCompatible3DScaleForViewExtraction(ScaleDiagnostic diagnostic,
                                                                         ZYNUnicodeString& range3DName,
                                                                         ZYNUnicodeString& drawingRangeName,
                                                                         ZYNBaseUnknown_var& object);

  ZYNQrlScaleToolbox() = delete;
};

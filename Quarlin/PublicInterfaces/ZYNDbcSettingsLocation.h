// Which settings repository applies to an object.
#pragma once

enum ZYNDbcSettingsLocation : int {
  ZYNDbcSettingsDrafting = 0,      // "DraftingOptions"
  ZYNDbcSettings2DLayout = 1,      // "ZYN2DLToolsOptions"
  ZYNDbcSettings3DAnnotation = 2,  // "ZYNTPSEditor"
  ZYNDbcSettingsDraftingPLM = 3,   // "DraftingOptions", answered by product-data layouts
};

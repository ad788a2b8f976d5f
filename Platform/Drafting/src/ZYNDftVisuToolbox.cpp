/*
 * Reads and sets a sheet's background colour, which a facet on the sheet object holds. Reading a
 * sheet without that facet fails and leaves the results untouched; setting adds the facet when
 * needed.
 */
#include "ZYNDftVisuToolbox.h"

#include "SimSheetBackground.h"

HRESULT ZYNDftVisuToolbox::GetSheetBackgroundColor(ZYNBaseUnknown* sheet, float color[3], int& mode) {
  auto* object = sheet ? dynamic_cast<sim::Object*>(sheet->GetImpl()) : nullptr;
  auto* background = object ? object->Get<sim::drafting::SheetBackgroundFacet>() : nullptr;
  if (!background || !color) return E_FAIL;
  for (int i = 0; i < 3; ++i) color[i] = background->color[i];
  mode = background->mode;
  return S_OK;
}

namespace sim::drafting {
void SetSheetBackground(Object& sheet, float red, float green, float blue) {
  auto* background = sheet.Get<SheetBackgroundFacet>();
  if (!background) background = sheet.Add<SheetBackgroundFacet>();
  // Only the colour changes here; the facet's mode keeps its value.
  background->color[0] = red;
  background->color[1] = green;
  background->color[2] = blue;
}
}  // namespace sim::drafting

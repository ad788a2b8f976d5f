/*
 * Chooses between the 3D-annotation settings and the drafting settings for a layout, a sheet
 * instance or a view instance. GetSettingsLocation works its way to a layout, through the sheet
 * when needed, and lets the layout decide.
 */
#include "ZYNEBaseSettingContext.h"

#include "DIFILayout.h"
#include "ZYNIDibSheetInstance.h"
#include "ZYNIDifViewInstance.h"
#include "ZYNIPLMNavReference.h"
#include "ZYNListPtrZYNIPLMNavInstance.h"
#include "ZYNQrlRegistration.h"

ZYNQRL_DATA_EXTENSION(ZYNEBaseSettingContext, ZYNIDbcSettingContext, "PCCMemDIFLayout", "PCCMemDIFSheet",
                      "PCCMemDIFSheetInstance", "PCCMemDIFBackgroundViewRepInstance")

namespace {
// The sheet instance of a view instance: its reference's first instance.
ZYNIDibSheetInstance_var SheetInstanceOfView(ZYNIDifViewInstance* view) {
  ZYNIPLMNavReference_var reference(view->GetReference());
  if (!reference) return nullptr;
  ZYNListPtrZYNIPLMNavInstance instances;
  reference->ListInstances(instances);
  // The sheet has to be taken before the loop below, which releases the instances and empties
  // their slots.
  ZYNIDibSheetInstance_var sheet;
  if (instances.Size() > 0 && instances[1]) sheet = ZYNIDibSheetInstance_var(instances[1]);
  // The list is indexed from 1. Each non-null entry is released here, not just the first one used.
  for (int i = 1; i <= instances.Size(); ++i) {
    if (instances[i]) instances[i]->Release();
    instances[i] = nullptr;
  }
  return sheet;
}
}  // namespace

ZYNDbcSettingsLocation ZYNEBaseSettingContext::GetSettingsLocation() {
  ZYNBaseUnknown* object = GetImpl();
  DIFILayout_var layout(object);
  if (!layout) {
    ZYNIDibSheetInstance_var sheet(object);
    // The view is tried only when the object is neither a layout nor a sheet instance.
    if (!sheet)
      if (ZYNIDifViewInstance_var view = ZYNIDifViewInstance_var(object)) sheet = SheetInstanceOfView(view);
    if (sheet) layout = DIFILayout_var(sheet->GetLayout());
  }
  // Drafting is also the answer when no layout was found.
  if (layout && layout->IsFor3DAnnotation() != 0) return ZYNDbcSettings3DAnnotation;
  return ZYNDbcSettingsDraftingPLM;
}

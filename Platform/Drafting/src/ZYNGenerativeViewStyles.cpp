// Identifiers of the generative view-style interfaces and the current
// editor's drafting form.
#include "ZYNDftEditorToolbox.h"
#include "ZYNFrmEditor.h"
#include "ZYNIDftGVSManager.h"
#include "ZYNIDftGVSOverloadOwner.h"
#include "ZYNIDftGVSProperties.h"
#include "ZYNPathElement.h"

const IID IID_ZYNIDftGVSManager = {0x5A1DA127, 0x0001, 0x4A00, {0x81, 0x27, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01}};
const IID IID_ZYNIDftGVSProperties = {0x5A1DA127, 0x0002, 0x4A00, {0x81, 0x27, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02}};
const IID IID_ZYNIDftGVSOverloadOwner = {0x5A1DA127, 0x0003, 0x4A00, {0x81, 0x27, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03}};

HRESULT ZYNDftEditorToolbox::GetActiveWorkingForm(const IID& iid, void** out) {
  if (!out) return E_FAIL;
  *out = nullptr;
  ZYNFrmEditor* editor = ZYNFrmEditor::GetCurrentEditor();
  if (!editor) return E_FAIL;
  // The form is the first object from the root of the UI-active path that
  // answers the interface.
  const ZYNPathElement& path = editor->GetUIActiveObject();
  for (int i = 0; i < path.GetSize(); ++i)
    if (ZYNBaseUnknown* object = path[i]; object && SUCCEEDED(object->QueryInterface(iid, out)) && *out) return S_OK;
  *out = nullptr;
  return E_FAIL;
}

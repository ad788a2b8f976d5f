/*
 * Gets an interface from the last element of the current editor's UI-active path; without an
 * editor, an element or the interface, the caller receives null and E_FAIL.
 */
#include "ZYNDftEditorToolbox.h"

#include "ZYNFrmEditor.h"

HRESULT ZYNDftEditorToolbox::GetActiveWorkingForm(const IID& iid, ZYNBaseUnknown** form) {
  if (!form) return E_INVALIDARG;
  *form = nullptr;
  ZYNFrmEditor* editor = ZYNFrmEditor::GetCurrentEditor();
  if (!editor) return E_FAIL;
  ZYNPathElement& uiActive = editor->GetUIActiveObject();
  if (uiActive.GetSize() < 1) return E_FAIL;
  ZYNBaseUnknown* object = uiActive[uiActive.GetSize() - 1];
  if (!object) return E_FAIL;
  void* answer = nullptr;
  // The reference that QueryInterface adds passes to the caller, who must release it.
  if (FAILED(object->QueryInterface(iid, &answer)) || !answer) return E_FAIL;
  *form = static_cast<ZYNBaseUnknown*>(answer);
  return S_OK;
}

// Identifiers of the generative view-style interfaces, and the current
// editor's drafting form.
#include "ZYNDftEditorToolbox.h"
#include "ZYNFrmEditor.h"
#include "ZYNIDftGVSManager.h"
#include "ZYNIDftGVSOverloadOwner.h"

namespace {
constexpr IID StyleIID(std::uint8_t n) {
  // n goes into the first field and the last byte, so 0x02 gives 0x5A2C7F02 and a final 0x02. Each
  // interface needs its own number.
  return IID{0x5A2C7F00u + n, 0x6A57, 0x4C17, {0x93, 0x00, 0x00, 0x00, 0x00, 0x00, 0x7F, n}};
}
}  // namespace

const IID IID_ZYNIDftGVSManager = StyleIID(0x01);
const IID IID_ZYNIDftGVSProperties = StyleIID(0x02);
const IID IID_ZYNIDftGVSOverloadOwner = StyleIID(0x03);

HRESULT ZYNDftEditorToolbox::GetActiveWorkingForm(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  ZYNFrmEditor* editor = ZYNFrmEditor::GetCurrentEditor();
  if (!editor) return E_FAIL;
  // The path's own Search picks the element here, while the overload returning a ZYNBaseUnknown
  // queries the last element itself.
  return editor->GetUIActiveObject().Search(iid, out);
}

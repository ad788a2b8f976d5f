// Taking controls off the tabulation lines of a dialog and putting them back,
// and the resource files of its texts.
#include <algorithm>

#include "ZYNDialog.h"

void ZYNDialog::RemoveAttachment(ZYNDialog* control) {
  if (!control) return;
  for (ZYNDlgAttachment& a : _attachments) std::erase(a.controls, control);
}

void ZYNDialog::InsertAttachmentAfter(ZYNDialog* previous, ZYNDialog* control) {
  if (!control) return;
  bool placed = false;
  if (previous)
    for (ZYNDlgAttachment& a : _attachments) {
      auto at = std::find(a.controls.begin(), a.controls.end(), previous);
      if (at == a.controls.end()) continue;
      std::erase(a.controls, control);
      at = std::find(a.controls.begin(), a.controls.end(), previous);
      a.controls.insert(at + 1, control);
      placed = true;
    }
  if (placed) return;
  for (ZYNDlgAttachment& a : _attachments) {
    std::erase(a.controls, control);
    a.controls.insert(a.controls.begin(), control);
  }
}

ZYNString ZYNDialog::GetResourceFile(int level) const {
  const ZYNMetaClass* meta = GetMetaObject();
  for (int i = 0; meta && i < level; ++i) meta = meta->GetBase();
  return meta ? ZYNString(meta->GetClassName()) : ZYNString();
}

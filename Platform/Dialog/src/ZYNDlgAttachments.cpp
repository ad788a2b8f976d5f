// Taking controls off the tabulation lines of a dialog and putting them back,
// and the resource files of its texts.
#include <algorithm>

#include "ZYNDialog.h"

// Takes the control off every line; a line left empty stays in the list, and the control itself is
// not released.
void ZYNDialog::RemoveAttachment(ZYNDialog* control) {
  if (!control) return;
  for (ZYNDlgAttachment& a : _attachments) std::erase(a.controls, control);
}

void ZYNDialog::ReplaceKeepAttachments(ZYNDialog* control, ZYNDialog* replacement) {
  if (!control || !replacement || control == replacement) return;
  for (ZYNDlgAttachment& a : _attachments) {
    if (std::find(a.controls.begin(), a.controls.end(), control) == a.controls.end()) continue;
    // The replacement may already stand on this line and must not appear twice: replacing A by C
    // in {A, B, C} gives {C, B}. Lines without `control` are left alone.
    std::erase(a.controls, replacement);
    std::replace(a.controls.begin(), a.controls.end(), control, replacement);
  }
}

void ZYNDialog::SetGridColumnResizable(int column, int resizable) {
  if (column < 0) return;
  // Repeated calls may store a column more than once; switching it off erases all its entries, so
  // one call is enough.
  if (resizable)
    _resizableColumns.push_back(column);
  else
    std::erase(_resizableColumns, column);
}

int ZYNDialog::IsGridColumnResizable(int column) const {
  return std::find(_resizableColumns.begin(), _resizableColumns.end(), column) != _resizableColumns.end() ? 1 : 0;
}

void ZYNDialog::InsertAttachmentAfter(ZYNDialog* previous, ZYNDialog* control) {
  if (!control) return;
  bool placed = false;
  if (previous)
    for (ZYNDlgAttachment& a : _attachments) {
      auto at = std::find(a.controls.begin(), a.controls.end(), previous);
      if (at == a.controls.end()) continue;
      std::erase(a.controls, control);
      // The erase may have shifted the elements, so the place is looked up again: putting C after
      // P in {C, P, D} gives {P, C, D}.
      at = std::find(a.controls.begin(), a.controls.end(), previous);
      a.controls.insert(at + 1, control);
      placed = true;
    }
  if (placed) return;
  // With no previous control, or one on no line, the control goes to the front of every line.
  for (ZYNDlgAttachment& a : _attachments) {
    std::erase(a.controls, control);
    a.controls.insert(a.controls.begin(), control);
  }
}

ZYNString ZYNDialog::GetResourceFile(int level) const {
  const ZYNMetaClass* meta = GetMetaObject();
  // Climbs one base class per level: 0 gives the object's own class, 1 its base, and a level above
  // the root the empty text.
  for (int i = 0; meta && i < level; ++i) meta = meta->GetBase();
  return meta ? ZYNString(meta->GetClassName()) : ZYNString();
}

/*
 * Imitates user gestures by making a control or window send its own notification to itself. False
 * means nothing was sent; true means only that it was sent. Windows must be visible as well as
 * editable.
 */
#include "SimDialogWindows.h"

#include "SimDialogPage.h"

namespace {
bool Send(ZYNFrmDialog* window, ZYNNotification* notification) {
  if (!window || window->GetVisibility() == ZYNDlgHide || sim::dialog::IsReadOnly(window)) return false;
  window->SendNotification(window, notification);
  return true;
}
}  // namespace

namespace sim::dialog {
bool Push(ZYNDlgPushButton* button) {
  if (!button || IsReadOnly(button)) return false;
  button->SendNotification(button, button->GetPushBActivateNotification());
  return true;
}
bool FocusIn(ZYNDlgEditor* editor) {
  if (!editor || IsReadOnly(editor)) return false;
  editor->SendNotification(editor, editor->GetEditFocusInNotification());
  return true;
}
// The null test must come first, because the notification is fetched from the window before Send
// can check it.
bool PressOk(ZYNFrmDialog* window) { return window && Send(window, window->GetDiaOKNotification()); }
bool PressCancel(ZYNFrmDialog* window) { return window && Send(window, window->GetDiaCANCELNotification()); }
bool CloseWindow(ZYNFrmDialog* window) { return window && Send(window, window->GetWindCloseNotification()); }
}  // namespace sim::dialog

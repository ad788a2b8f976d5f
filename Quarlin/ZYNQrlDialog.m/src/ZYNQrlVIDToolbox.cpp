/*
 * Builds a modal message box whose buttons depend on its icon.
 */
#include "ZYNQrlVIDToolbox.h"

#include "ZYNVidFraDialog.h"

namespace {
// The buttons of a message box by icon; 0 leaves the default or escape
// button unset.
struct IconButtons {
  int icon;
  int buttons;
  int defaultButton;
  int escapeButton;
};
// An error can only be closed, and Close is also its escape button; information and success offer
// Ok as default.
constexpr IconButtons kByIcon[] = {
    {ZYNVidFraMessageBox::Error, ZYNVidButtonClose, 0, ZYNVidButtonClose},
    {ZYNVidFraMessageBox::Information, ZYNVidButtonOk, ZYNVidButtonOk, 0},
    {ZYNVidFraMessageBox::Success, ZYNVidButtonOk, ZYNVidButtonOk, 0},
};
// Used for icons without a row above, which ask a question: Ok is the default and Cancel the
// escape. Its icon value -1 is never compared.
constexpr IconButtons kOtherIcons = {-1, ZYNVidButtonOk | ZYNVidButtonCancel, ZYNVidButtonOk, ZYNVidButtonCancel};

const IconButtons& ButtonsFor(int icon) {
  for (const IconButtons& b : kByIcon)
    if (b.icon == icon) return b;
  return kOtherIcons;
}
}  // namespace

// Returns the box already visible without waiting for an answer, so the caller can still subscribe
// to its buttons.
ZYNVidFraMessageBox* ZYNQrlVIDToolbox::DisplayMessage(ZYNCommand* father, ActionIcon icon,
                                                      const ZYNUnicodeString& title, const ZYNUnicodeString& text) {
  auto* box = new ZYNVidFraMessageBox(father, "ZYNQrlFraMessageBox");
  const IconButtons& buttons = ButtonsFor(icon);
  box->SetStandardButtons(buttons.buttons);
  if (buttons.defaultButton) box->SetDefaultButton(buttons.defaultButton);
  if (buttons.escapeButton) box->SetEscapeButton(buttons.escapeButton);
  box->SetCompact(false);
  box->SetAutoClose(true);
  box->SetVisible(true);
  box->SetModal(true);
  box->SetActionIcon(icon);
  box->SetWindowTitle(title);
  box->SetInformativeText(text);
  return box;
}

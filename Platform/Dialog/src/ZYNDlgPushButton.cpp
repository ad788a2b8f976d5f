/*
 * A push button that shows icons by name or an image from raw pixels, and owns the notification
 * for its activation.
 */
#include "ZYNDlgPushButton.h"

ZYN_IMPLEMENT_CLASS(ZYNPushButtonActivateNotification, ZYNMetaKind_Class, ZYNNotification::MetaObject(),
                    "ZYNPushButtonActivateNotification", "Dialog")
ZYN_IMPLEMENT_CLASS(ZYNDlgPushButton, ZYNMetaKind_Class, ZYNDlgControl::MetaObject(), "ZYNDlgPushButton", "Dialog")

ZYNDlgPushButton::ZYNDlgPushButton(ZYNDialog* parent, const ZYNString& name, ZYNDlgStyle style)
    : ZYNDlgControl(parent, name, style), _activate(new ZYNPushButtonActivateNotification()) {}

ZYNDlgPushButton::~ZYNDlgPushButton() { _activate->Release(); }

void ZYNDlgPushButton::SetIconName(const ZYNString& normal, const ZYNString& selected, const ZYNString& focused,
                                   const ZYNString& disabled, int flag) {
  ZYNDialog::SetIconName(normal);
  _selected = selected;
  _focused = focused;
  _disabled = disabled;
  _iconFlag = flag;
}

void ZYNDlgPushButton::SetPixelImage(const unsigned char* pixels, int width, int height) {
  _pixels.clear();
  // The old image goes first, so null pixels or a size of zero or less leave the button without
  // one.
  _pixelWidth = _pixelHeight = 0;
  if (!pixels || width <= 0 || height <= 0) return;
  // Copies three bytes per pixel, 12 for a 2 by 2 image, so the caller may free its buffer
  // afterwards. The casts make the product size_t, not int.
  _pixels.assign(pixels, pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
  _pixelWidth = width;
  _pixelHeight = height;
}

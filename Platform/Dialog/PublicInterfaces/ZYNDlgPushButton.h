// A push button: a text or icons, and an activate notification when pushed.
#pragma once

#include <cstdint>
#include <vector>

#include "ZYNDlgControl.h"

// Sent by a push button that was pushed.
class ZYNPushButtonActivateNotification : public ZYNNotification {
  ZYN_DECLARE_CLASS(ZYNPushButtonActivateNotification)
};

class ZYNDlgPushButton : public ZYNDlgControl {
  ZYN_DECLARE_CLASS(ZYNDlgPushButton)
 public:
  ZYNDlgPushButton(ZYNDialog* parent, const ZYNString& name, ZYNDlgStyle style = 0);

  using ZYNDialog::SetIconName;
  // The icon shown normally, then for the selected, focused and disabled
  // states (empty: the normal one); the last argument is the toolkit's.
  void SetIconName(const ZYNString& normal, const ZYNString& selected, const ZYNString& focused,
                   const ZYNString& disabled, int flag);

  // Stand-in side: the icons of the last SetIconName with five arguments.
  const ZYNString& GetSelectedIconName() const { return _selected; }
  const ZYNString& GetFocusedIconName() const { return _focused; }
  const ZYNString& GetDisabledIconName() const { return _disabled; }
  int GetIconFlag() const { return _iconFlag; }

  // Shows `width` x `height` raw pixels of three bytes (red, green, blue)
  // instead of an icon; the button copies them.
  void SetPixelImage(const unsigned char* pixels, int width, int height);
  // Stand-in side: the pixels of the last SetPixelImage and their size.
  const std::vector<std::uint8_t>& GetPixelImage() const { return _pixels; }
  int GetPixelImageWidth() const { return _pixelWidth; }
  int GetPixelImageHeight() const { return _pixelHeight; }

  ZYNNotification* GetPushBActivateNotification() const { return _activate; }

 protected:
  ~ZYNDlgPushButton() override;

 private:
  ZYNString _selected, _focused, _disabled;
  int _iconFlag = 0;
  std::vector<std::uint8_t> _pixels;
  int _pixelWidth = 0, _pixelHeight = 0;
  ZYNNotification* _activate;
};

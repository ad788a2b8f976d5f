// A fly-out item for an image with a label, shown or used as the tooltip.
#pragma once

#include "ZYNPixelImage.h"
#include "ZYNQrlFlyoutDataItem.h"
#include "ZYNUnicodeString.h"

class ZYNQrlFlyoutDataItemImage : public ZYNQrlFlyoutDataItem {
  ZYN_DECLARE_CLASS(ZYNQrlFlyoutDataItemImage)
 public:
  ZYNQrlFlyoutDataItemImage() = default;

  ZYNUnicodeString GetLabel() const { return _label; }
  void SetLabel(const ZYNUnicodeString& label) { _label = label; }
  int GetStyle() const { return _style; }
  void SetStyle(int style) { _style = style; }
  // The low byte of the style: the label is shown when it is not 0.
  unsigned char GetLabelVisibility() const { return static_cast<unsigned char>(_style & 0xFF); }
  // No reference added.
  ZYNPixelImage* GetImage() const { return _image; }
  // Null is reported and changes nothing.
  void SetImage(ZYNPixelImage* image);

  // Empty when the label is shown, else the label.
  ZYNUnicodeString GetShortHelp() override;
  ZYNUnicodeString GetStyleSheet() override;
  ZYNUnicodeString GetUsualDataTemplate(int kind) override;
  ZYNUnicodeString GetTopLineDataTemplate(int kind) override;

 protected:
  ~ZYNQrlFlyoutDataItemImage() override;

 private:
  ZYNUnicodeString _label;
  ZYNPixelImage* _image = nullptr;
  int _style = 0;
};

ZYNBaseUnknown* fctCreateZYNQrlFlyoutDataItemImage();

// A fly-out item for an image with a label, shown or used as the tooltip.
#pragma once

#include "ZYNPixelImage.h"
#include "ZYNQrlFlyoutDataItem.h"
#include "ZYNUnicodeString.h"

class ZYNQrlFlyoutDataItemImage : public ZYNQrlFlyoutDataItem {
  ZYN_DECLARE_CLASS(ZYNQrlFlyoutDataItemImage)
 public:
  ZYNQrlFlyoutDataItemImage() = default;

  ZYNUnicodeString GetLabel() const;
  void SetLabel(const ZYNUnicodeString& label);
  int GetStyle() const;
  void SetStyle(int style);
  // The low byte of the style: the label is shown when it is not 0.
  unsigned char GetLabelVisibility() const;
  // No reference added.
  ZYNPixelImage* GetImage() const;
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

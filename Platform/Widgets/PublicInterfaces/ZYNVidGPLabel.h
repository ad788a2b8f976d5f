// A label drawn as a graphic primitive: a text and its crop policy.
#pragma once

#include "ZYNUnicodeString.h"
#include "ZYNVidLabel.h"

class ZYNVidGPLabel : public ZYNVidWidget {
  ZYN_DECLARE_CLASS(ZYNVidGPLabel)
 public:
  using ZYNVidWidget::ZYNVidWidget;

  void SetText(const ZYNUnicodeString& text) { _text = text; }
  const ZYNUnicodeString& GetText() const { return _text; }
  // ZYNVidCropNone, ZYNVidCropRight or ZYNVidCropLeft.
  void SetCropPolicy(int policy) { _cropPolicy = policy; }
  int GetCropPolicy() const { return _cropPolicy; }

 protected:
  void DescribeProperties(Properties& out) const override;

 private:
  ZYNUnicodeString _text;
  int _cropPolicy = ZYNVidCropRight;
};

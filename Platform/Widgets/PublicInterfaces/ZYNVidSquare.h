// A square area painted with a texture (an image resource name).
#pragma once

#include "ZYNVidWidget.h"

class ZYNVidSquare : public ZYNVidWidget {
  ZYN_DECLARE_CLASS(ZYNVidSquare)
 public:
  using ZYNVidWidget::ZYNVidWidget;

  void SetTexture(const ZYNString& texture) { _texture = texture; }
  const ZYNString& GetTexture() const { return _texture; }

 protected:
  void DescribeProperties(Properties& out) const override;

 private:
  ZYNString _texture;
};

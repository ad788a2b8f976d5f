// A grid layout: places widgets in cells with spans and stick flags.
#pragma once

#include "ZYNVidWidget.h"

class ZYNVidLayGrid : public ZYNVidWidget {
  ZYN_DECLARE_CLASS(ZYNVidLayGrid)
 public:
  using ZYNVidWidget::ZYNVidWidget;

  void SetCellSpacing(int spacing) { _cellSpacing = spacing; }
  int GetCellSpacing() const { return _cellSpacing; }
  // Places a widget; placing it again moves it. E_INVALIDARG for a null
  // widget or the grid itself.
  HRESULT Place(ZYNVidWidget* child, const ZYNVidGridConstraints& constraints) {
    return PlaceChild(child, constraints);
  }

 protected:
  void DescribeProperties(Properties& out) const override;

 private:
  int _cellSpacing = 0;
};

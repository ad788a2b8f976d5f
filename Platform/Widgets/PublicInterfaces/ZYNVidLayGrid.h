// A grid layout: places widgets in cells with spans and stick flags.
#pragma once

#include <map>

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
  // How much of the grid's extra width a column takes, against the other
  // columns' weights (negative columns are ignored).
  void SetColumnWeight(int column, int weight) {
    if (column >= 0) _columnWeights[column] = weight;
  }
  // Stand-in side: -1 for a column never given a weight.
  int GetColumnWeight(int column) const {
    auto found = _columnWeights.find(column);
    return found != _columnWeights.end() ? found->second : -1;
  }

 protected:
  void DescribeProperties(Properties& out) const override;

 private:
  int _cellSpacing = 0;
  std::map<int, int> _columnWeights;
};

// A control of the styled widgets: a widget that takes its look from a style
// of a style sheet.
#pragma once

#include <vector>

#include "ZYNVidWidget.h"

class ZYNVidCtl : public ZYNVidWidget {
  ZYN_DECLARE_CLASS(ZYNVidCtl)
 public:
  ZYNVidCtl() : ZYNVidCtl(nullptr, ZYNString()) {}
  ZYNVidCtl(ZYNCommand* father, const ZYNString& name) : ZYNVidWidget(father, name) {}

  // Applies a style: recorded, and the elements of the style's template (the
  // stand-in's equivalent of the sheet) replace those of the previous style.
  HRESULT SetCustomStyle(const ZYNString& sheet, const ZYNString& style, const ZYNString& third);
  const ZYNString& GetCustomStyleSheet() const { return _sheet; }
  const ZYNString& GetCustomStyleName() const { return _style; }

  ZYNString GetResourceFilename(int i) override;

 protected:
  ~ZYNVidCtl() override;
  void DescribeProperties(Properties& out) const override;

 private:
  ZYNString _sheet;
  ZYNString _style;
  std::vector<ZYNVidWidget*> _templateElements;  // kept as children
};

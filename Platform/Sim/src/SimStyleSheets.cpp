// The stand-in's equivalents of the style sheets of the library's widgets:
// which elements each style shows, which of the widget's event handlers they
// raise and which of its properties they show.
#include "SimStyledWidgets.h"

namespace {
const bool g_defined = [] {
  using sim::widgets::DefineStyle;
  using sim::widgets::TemplateElement;
  const char* line = "ZYNQrlVIDFavoriteComboLine.sypstyle";
  TemplateElement star{"ZYNVidCtlButtonIcon",
                       "FavoriteButton",
                       true,
                       {{"Press", "FavoriteButtonPress"}, {"Entry", "FavoriteButtonEntry"}},
                       {{"FavoriteButtonState", "CheckState"}}};
  DefineStyle(line, "Default", {});
  DefineStyle(line, "Usual", {star});
  DefineStyle(line, "Header", {{"ZYNVidLabel", "HeaderLabel", false, {{"Press", "HeaderLabelPress"}}, {}}});
  DefineStyle(line, "TopLineWithBtn",
              {{"ZYNVidCtlButtonIcon", "TopLineButton", false, {{"Press", "TopLineButtonPress"}}, {}}});
  DefineStyle("ZYNQrlVIDEditHeader.sypstyle", "Default", {});
  return true;
}();
}  // namespace

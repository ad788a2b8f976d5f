// Drives the styled widgets as a user would, and defines the stand-in's
// equivalents of style sheets.
#pragma once

#include "SimGuard.h"

#include <string>
#include <utility>
#include <vector>

class ZYNVidWidget;
class ZYNVidCtlBaseCombo;

namespace sim::widgets {

// One element of a style's template: a widget made under the styled widget
// (class "ZYNVidCtlButtonIcon" or "ZYNVidLabel"), its events ("Press",
// "Entry") bound to event handlers of the styled widget by name, and
// properties of the styled widget copied into properties of the element.
struct TemplateElement {
  std::string className;
  std::string name;
  bool checkable = false;
  std::vector<std::pair<std::string, std::string>> handlers;  // event, handler name
  std::vector<std::pair<std::string, std::string>> bindings;  // widget property, element property
};
// Defines (or redefines) a style of a sheet.
void DefineStyle(const std::string& sheet, const std::string& style, std::vector<TemplateElement> elements);

// The user presses the widget: a checkable button flips its check state
// first; then the widget's press event is dispatched from it.
void Press(ZYNVidWidget* widget);
// The pointer enters the widget: its entry event is dispatched from it.
void Enter(ZYNVidWidget* widget);
// The user chooses a line of the combo: it becomes the selected line and the
// combo's selection hook runs.
void SelectLine(ZYNVidCtlBaseCombo* combo, int index);
// While on, ZYNVidWidget::GetEventFactory answers null (off at reset).
void SetEventFactoryAbsent(bool absent);

}  // namespace sim::widgets

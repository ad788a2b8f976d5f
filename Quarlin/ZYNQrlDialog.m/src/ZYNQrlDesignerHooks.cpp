/*
 * Exports C hooks through which a designer creates widgets and sets them up from a property
 * source. For each widget an Inst hook constructs it under a parent, named by the Name property,
 * and a Build hook then applies further properties and the grid cell to that widget. Shared guards
 * make a null source a quiet no-op, while a missing parent or widget is also reported by an
 * assertion.
 */
#include "ZYNQrlDesignerHooks.h"

#include "ZYNQrlAssertion.h"

namespace {
// Only the text "true" counts; another value such as "1" is taken as false.
bool IsTrue(ZYNDesignerPropertySource& source, const char* path) {
  return source.GetStringProperty(path) == ZYNUnicodeString("true");
}

ZYNString WidgetName(ZYNDesignerPropertySource& source) { return source.GetStringProperty("Name").ToUTF8(); }

// Whether an Inst hook may make its widget: without a parent nobody would
// own it.
bool CanMake(ZYNDesignerPropertySource* source, ZYNDialog* parent) {
  if (!source) return false;
  if (!parent) {
    ZYNQRL_ASSERT_POINTER();
    return false;
  }
  return true;
}

bool CanBuild(ZYNDialog* widget, ZYNDesignerPropertySource* source) {
  if (!source) return false;
  if (!widget) {
    ZYNQRL_ASSERT_POINTER();
    return false;
  }
  return true;
}

// The widget's cell in its parent's grid, when the designer gave one.
void ApplyGridConstraints(ZYNDialog* widget, ZYNDesignerPropertySource& source) {
  // Without this property the widget's placement is left untouched, and the row, column and size
  // below are not read.
  if (source.GetStringProperty("GridLayoutConstraint").GetLengthInChar() == 0) return;
  static const struct {
    const char* path;
    int flag;
  } anchors[] = {
      {"GridLayoutConstraint/Anchor/AttachedToLeft", 2}, {"GridLayoutConstraint/Anchor/AttachedToRight", 4},
      {"GridLayoutConstraint/Anchor/AttachedToTop", 8},  {"GridLayoutConstraint/Anchor/AttachedToBottom", 16},
      {"GridLayoutConstraint/Anchor/ConstantWidth", 32}, {"GridLayoutConstraint/Anchor/ConstantHeight", 64},
  };
  int flags = 0;
  // Every flag is a different power of two and is listed once, so adding works like a bitwise or:
  // left and right give 2 + 4 = 6, all six give 126.
  for (const auto& anchor : anchors)
    if (IsTrue(source, anchor.path)) flags += anchor.flag;
  const int row = source.GetIntProperty("GridLayoutConstraint/Row");
  const int column = source.GetIntProperty("GridLayoutConstraint/Col");
  const int width = source.GetIntProperty("GridLayoutConstraint/Width");
  const int height = source.GetIntProperty("GridLayoutConstraint/Height");
  widget->SetGridConstraints(row, column, width, height, flags);
}

void BuildGridOnly(ZYNDialog* widget, ZYNDesignerPropertySource* source) {
  if (CanBuild(widget, source)) ApplyGridConstraints(widget, *source);
}
}  // namespace

extern "C" {
ZYNQrlGVSFrm* ZmxDevSimulateZYNQrlGVSFrmInst(ZYNDesignerPropertySource* source, ZYNDialog* parent) {
  // The name is read only after CanMake has accepted the source, so the dereference never meets a
  // null pointer.
  return CanMake(source, parent) ? new ZYNQrlGVSFrm(parent, WidgetName(*source)) : nullptr;
}

void ZmxDevSimulateZYNQrlGVSFrmBuild(ZYNQrlGVSFrm* widget, ZYNDesignerPropertySource* source) {
  if (!CanBuild(widget, source)) return;
  // Keep this order: the selection mode is set before Build and the grid cell after it, as in the
  // options frame's hook.
  widget->SetMultiSelection(source->GetBoolProperty("MultiSelection"));
  widget->Build();
  ApplyGridConstraints(widget, *source);
}

ZYNDlgToolsOptionsFrame1* ZmxDevSimulateZYNDlgToolsOptionsFrame1Inst(ZYNDesignerPropertySource* source,
                                                                     ZYNDialog* parent) {
  return CanMake(source, parent) ? new ZYNDlgToolsOptionsFrame1(parent, WidgetName(*source)) : nullptr;
}

void ZmxDevSimulateZYNDlgToolsOptionsFrame1Build(ZYNDlgToolsOptionsFrame1* widget, ZYNDesignerPropertySource* source) {
  if (!CanBuild(widget, source)) return;
  // The designer offers no way to drop the header.
  static const struct {
    const char* property;
    int bit;
  } bits[] = {
      {"NoIcon", ZYNDlgToolsOptionsFrame1::NoIcon},
      {"InvisibleIcon", ZYNDlgToolsOptionsFrame1::InvisibleIcon},
      {"BottomFrame", ZYNDlgToolsOptionsFrame1::BottomFrame},
      {"Collapsable", ZYNDlgToolsOptionsFrame1::Collapsable},
  };
  // The sum is a valid mask only while the four constants are distinct bits and each appears once
  // in the table. It stays 0 when none of the properties is true.
  int style = 0;
  for (const auto& b : bits)
    if (IsTrue(*source, b.property)) style += b.bit;
  widget->SetIconName(source->GetStringProperty("IconName").ToUTF8());
  widget->SetStyle(style);
  widget->Build();
  ApplyGridConstraints(widget, *source);
}

ZYNComboColor* ZmxDevSimulateZYNComboColorInst(ZYNDesignerPropertySource* source, ZYNDialog* parent) {
  return CanMake(source, parent) ? new ZYNComboColor(parent, WidgetName(*source), 0, 255, 255, 255, 0, 0, 0) : nullptr;
}

ZYNComboDashed* ZmxDevSimulateZYNComboDashedInst(ZYNDesignerPropertySource* source, ZYNDialog* parent) {
  if (!CanMake(source, parent)) return nullptr;
  auto* combo = new ZYNComboDashed(parent, WidgetName(*source), 0, 1, 0);
  // The extra line type is added at creation, because this combo's Build hook handles nothing but
  // the grid cell.
  if (IsTrue(*source, "WithZigZag")) combo->AddOtherType("S_DrwBreakLine8", 1);
  return combo;
}

ZYNComboWeight* ZmxDevSimulateZYNComboWeightInst(ZYNDesignerPropertySource* source, ZYNDialog* parent) {
  return CanMake(source, parent) ? new ZYNComboWeight(parent, WidgetName(*source), 0, 1, 0) : nullptr;
}

// The three combos are complete once constructed, so their Build hooks only place them in the grid
// and do not call a Build method on the widget.
void ZmxDevSimulateZYNComboColorBuild(ZYNComboColor* widget, ZYNDesignerPropertySource* source) {
  BuildGridOnly(widget, source);
}
void ZmxDevSimulateZYNComboDashedBuild(ZYNComboDashed* widget, ZYNDesignerPropertySource* source) {
  BuildGridOnly(widget, source);
}
void ZmxDevSimulateZYNComboWeightBuild(ZYNComboWeight* widget, ZYNDesignerPropertySource* source) {
  BuildGridOnly(widget, source);
}
}

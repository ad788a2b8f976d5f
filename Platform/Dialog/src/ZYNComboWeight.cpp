/*
 * Offers line thicknesses in a combo and selects them by zero-based line index, so index 2 is the
 * line showing thickness 3.
 */
#include "ZYNComboWeight.h"

ZYN_IMPLEMENT_CLASS(ZYNComboWeight, ZYNMetaKind_Class, ZYNDlgComboWidget::MetaObject(), "ZYNComboWeight", "Dialog")

ZYNComboWeight::ZYNComboWeight(ZYNDialog* parent, const ZYNString& name, ZYNDlgStyle style)
    : ZYNDlgComboWidget(parent, name, style) {
  // Lines carry the platform's thickness numbers, from 1.
  for (int thickness = 1; thickness <= ThicknessCount; ++thickness) GetCombo()->SetLine(static_cast<double>(thickness));
}

// The range is checked while the index is still unsigned; one past the last line changes nothing
// and sends no notification.
void ZYNComboWeight::SetSelect(unsigned int index, int notify) {
  if (index < static_cast<unsigned int>(GetCombo()->GetLineCount()))
    GetCombo()->SetSelect(static_cast<int>(index), notify);
}

int ZYNComboWeight::GetSelect() const { return GetCombo()->GetSelect(); }

ZYNComboWeight::ZYNComboWeight(ZYNDialog* parent, const ZYNString& name, ZYNDlgStyle style, int option1, int option2)
    : ZYNComboWeight(parent, name, style) {
  _option1 = option1;
  _option2 = option2;
}

/*
 * A frame around one combo, named after it with "_Combo" added. The combo is a child of the frame,
 * so ZYNDialog's destructor releases it.
 */
#include "ZYNDlgComboWidget.h"

ZYN_IMPLEMENT_CLASS(ZYNDlgComboWidget, ZYNMetaKind_Class, ZYNDlgFrame::MetaObject(), "ZYNDlgComboWidget", "Dialog")

ZYNDlgComboWidget::ZYNDlgComboWidget(ZYNDialog* parent, const ZYNString& name, ZYNDlgStyle style)
    : ZYNDlgFrame(parent, name, style), _combo(new ZYNDlgCombo(this, name + "_Combo")) {}

// The state is passed on so that frame and combo agree.
void ZYNDlgComboWidget::SetSensitivity(int state) {
  ZYNDlgFrame::SetSensitivity(state);
  _combo->SetSensitivity(state);
}

void ZYNDlgComboWidget::SetVisibility(int state) {
  ZYNDlgFrame::SetVisibility(state);
  _combo->SetVisibility(state);
}

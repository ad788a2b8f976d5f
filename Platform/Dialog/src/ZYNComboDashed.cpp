/*
 * Offers line types in a combo and selects them by zero-based line index. Index 0 is therefore the
 * line showing type 1.
 */
#include "ZYNComboDashed.h"

ZYN_IMPLEMENT_CLASS(ZYNComboDashed, ZYNMetaKind_Class, ZYNDlgComboWidget::MetaObject(), "ZYNComboDashed", "Dialog")

ZYNComboDashed::ZYNComboDashed(ZYNDialog* parent, const ZYNString& name, ZYNDlgStyle style)
    : ZYNDlgComboWidget(parent, name, style) {
  // Lines carry the platform's line-type numbers, from 1.
  for (int type = 1; type <= LineTypeCount; ++type) GetCombo()->SetLine(static_cast<double>(type));
}

// An index past the last line is ignored and keeps the current selection. The limit is the combo's
// own line count, so lines from AddOtherType can be selected too.
void ZYNComboDashed::SetSelect(unsigned int index, int notify) {
  if (index < static_cast<unsigned int>(GetCombo()->GetLineCount()))
    GetCombo()->SetSelect(static_cast<int>(index), notify);
}

int ZYNComboDashed::GetSelect() const { return GetCombo()->GetSelect(); }

void ZYNComboDashed::AddOtherType(const ZYNString& name, int) { GetCombo()->SetLine(ZYNUnicodeString(name)); }

ZYNComboDashed::ZYNComboDashed(ZYNDialog* parent, const ZYNString& name, ZYNDlgStyle style, int option1, int option2)
    : ZYNComboDashed(parent, name, style) {
  _option1 = option1;
  _option2 = option2;
}

/*
 * Gives controls a common class between ZYNDialog and the concrete widgets.
 */
#include "ZYNDlgControl.h"

ZYN_IMPLEMENT_CLASS(ZYNDlgControl, ZYNMetaKind_Class, ZYNDialog::MetaObject(), "ZYNDlgControl", "Dialog")

ZYNDlgControl::ZYNDlgControl(ZYNDialog* parent, const ZYNString& name, ZYNDlgStyle style)
    : ZYNDialog(parent, name, style) {}

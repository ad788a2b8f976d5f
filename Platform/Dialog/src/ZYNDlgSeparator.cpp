/*
 * A separator control that adds just its class identity to what ZYNDlgControl does.
 */
#include "ZYNDlgSeparator.h"

ZYN_IMPLEMENT_CLASS(ZYNDlgSeparator, ZYNMetaKind_Class, ZYNDlgControl::MetaObject(), "ZYNDlgSeparator", "Dialog")

ZYNDlgSeparator::ZYNDlgSeparator(ZYNDialog* parent, const ZYNString& name, ZYNDlgStyle style)
    : ZYNDlgControl(parent, name, style) {}

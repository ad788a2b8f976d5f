/*
 * Keeps the status that decides whether the dialog offers OK, and counts each setting, even of an
 * unchanged value.
 */
#include "ZYNPLMNewSpecificPage.h"

ZYN_IMPLEMENT_CLASS(ZYNPLMNewSpecificPage, ZYNMetaKind_Class, ZYNDlgFrame::MetaObject(), "ZYNPLMNewSpecificPage", "PLM")

ZYNPLMNewSpecificPage::ZYNPLMNewSpecificPage(ZYNDialog* parent, const ZYNString& name, ZYNDlgStyle style)
    : ZYNDlgFrame(parent, name, style) {}

void ZYNPLMNewSpecificPage::SetPageStatus(unsigned char status) {
  _status = status;
  ++_statusChanges;
}

#include "ZYNDlgToolsOptionsFrame.h"

ZYN_IMPLEMENT_CLASS(ZYNDlgToolsOptionsFrame, ZYNMetaKind_Class, ZYNDlgFrame::MetaObject(), "ZYNDlgToolsOptionsFrame",
                    "Dialog")

ZYNDlgToolsOptionsFrame::ZYNDlgToolsOptionsFrame(ZYNDialog* parent, const ZYNString& name,
                                                 const ZYNUnicodeString& title, ZYNDlgStyle style)
    : ZYNDlgFrame(parent, name, style), _options(new ZYNDlgFrame(this, "OptionsFrame", ZYNDlgFramePlain)) {
  SetTitle(title);
}

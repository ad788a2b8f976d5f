/*
 * Defines three notification classes and a dialog that owns one of each for its whole life,
 * created in the constructor.
 */
#include "ZYNFrmDialog.h"

ZYN_IMPLEMENT_CLASS(ZYNDiaOKNotification, ZYNMetaKind_Class, ZYNNotification::MetaObject(), "ZYNDiaOKNotification",
                    "Dialog")
ZYN_IMPLEMENT_CLASS(ZYNDiaCANCELNotification, ZYNMetaKind_Class, ZYNNotification::MetaObject(),
                    "ZYNDiaCANCELNotification", "Dialog")
ZYN_IMPLEMENT_CLASS(ZYNWindCloseNotification, ZYNMetaKind_Class, ZYNNotification::MetaObject(),
                    "ZYNWindCloseNotification", "Dialog")
ZYN_IMPLEMENT_CLASS(ZYNFrmDialog, ZYNMetaKind_Class, ZYNDlgDialog::MetaObject(), "ZYNFrmDialog", "Dialog")

ZYNFrmDialog::ZYNFrmDialog(ZYNDialog* parent, const ZYNString& name, ZYNDlgStyle style)
    : ZYNDlgDialog(parent, name, style),
      _ok(new ZYNDiaOKNotification()),
      _cancel(new ZYNDiaCANCELNotification()),
      _close(new ZYNWindCloseNotification()) {}

ZYNFrmDialog::~ZYNFrmDialog() {
  // Gives back the reference that each new in the constructor produced. Code that keeps one of
  // these notifications beyond the dialog's life must hold a reference of its own.
  _ok->Release();
  _cancel->Release();
  _close->Release();
}

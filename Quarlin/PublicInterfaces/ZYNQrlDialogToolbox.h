// Helpers on the classic dialog toolkit.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNDialog.h"
#include "ZYNString.h"

class ZYNQrlDialogToolbox {
 public:
  // The dialog window that holds the widget, found up its fathers (no
  // reference added). E_UNEXPECTED when the chain ends before one.
  static HRESULT GetDialogFromWidget(ZYNDialog* widget, ZYNDlgDialog** dialog);
  // The OK-button sensitivity of the dialog window that holds the widget.
  static HRESULT SetDialogOKBtnSensitivity(ZYNDialog* widget, int sensitivity);
  // Gives the focus to the widget in its dialog window.
  static HRESULT SetFocusOnWidget(ZYNDialog* widget);
  // The widget's help, short help and long help from the catalog, under the
  // keys key + ".Help", ".ShortHelp" and ".LongHelp".
  static HRESULT SetHelp(ZYNDialog* widget, const ZYNString& catalog, const ZYNString& key);
};

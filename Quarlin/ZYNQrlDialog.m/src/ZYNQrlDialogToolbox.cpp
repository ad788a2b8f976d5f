#include "ZYNQrlDialogToolbox.h"

#include "ZYNQrlAssertion.h"

namespace {
// The walk up the fathers shared by the three operations.
HRESULT FindDialogWindow(ZYNDialog* widget, ZYNDlgDialog** dialog) {
  if (!dialog) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  *dialog = nullptr;
  for (ZYNDialog* current = widget;;) {
    ZYNCommand* father = current ? current->GetFather() : nullptr;
    if (!father) {
      ZYNQRL_ASSERT_POINTER();
      return E_UNEXPECTED;
    }
    if (auto* window = ZYNSysDynamicCast<ZYNDlgDialog>(father)) {
      *dialog = window;
      return S_OK;
    }
    // A father that is no dialog ends the walk at the next step.
    current = ZYNSysDynamicCast<ZYNDialog>(father);
  }
}

// The dialog window of the widget for the setters, which also report the
// failed walk as a false condition.
ZYNDlgDialog* DialogWindowFor(ZYNDialog* widget) {
  ZYNDlgDialog* window = nullptr;
  if (FAILED(FindDialogWindow(widget, &window)) || !window) {
    ZYNQRL_ASSERT_FALSE();
    return nullptr;
  }
  return window;
}

struct HelpText {
  const char* suffix;
  void (ZYNDialog::*set)(const ZYNUnicodeString&);
};
const HelpText kHelpTexts[] = {
    {".Help", &ZYNDialog::SetHelp}, {".ShortHelp", &ZYNDialog::SetShortHelp}, {".LongHelp", &ZYNDialog::SetLongHelp}};
}  // namespace

HRESULT ZYNQrlDialogToolbox::GetDialogFromWidget(ZYNDialog* widget, ZYNDlgDialog** dialog) {
  return FindDialogWindow(widget, dialog);
}

HRESULT ZYNQrlDialogToolbox::SetDialogOKBtnSensitivity(ZYNDialog* widget, int sensitivity) {
  ZYNDlgDialog* window = DialogWindowFor(widget);
  if (!window) return E_UNEXPECTED;
  window->SetOKSensitivity(sensitivity);
  return S_OK;
}

HRESULT ZYNQrlDialogToolbox::SetFocusOnWidget(ZYNDialog* widget) {
  ZYNDlgDialog* window = DialogWindowFor(widget);
  if (!window) return E_UNEXPECTED;
  window->SetFocusOn(widget);
  return S_OK;
}

HRESULT ZYNQrlDialogToolbox::SetHelp(ZYNDialog* widget, const ZYNString& catalog, const ZYNString& key) {
  if (!widget) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  for (const HelpText& help : kHelpTexts)
    (widget->*help.set)(ZYNMsgCatalog::BuildMessage(catalog, key + help.suffix, nullptr, 0, ZYNString()));
  return S_OK;
}

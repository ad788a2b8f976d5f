/*
 * Implements an edit control for a number, typed plainly or, in mode 2, as a ratio. The text is
 * the value: the setters store it, and GetCurrentValue parses it on each call. One notification
 * object, made with the control and released with it, serves each change that asks for notice.
 */
#include "ZYNDfuDlgFractionalEditors.h"

#include "SimDialogPage.h"
#include "SimReset.h"

ZYN_IMPLEMENT_CLASS(ZYNFractionalModifyNotification, ZYNMetaKind_Class, ZYNNotification::MetaObject(),
                    "ZYNFractionalModifyNotification", "Drafting")
ZYN_IMPLEMENT_CLASS(ZYNDfuDlgFractionalEditors, ZYNMetaKind_Class, ZYNDlgControl::MetaObject(),
                    "ZYNDfuDlgFractionalEditors", "Drafting")

namespace {
bool g_emptyingFails = false;
const bool g_reset = sim::RegisterReset([] { g_emptyingFails = false; });

bool Number(const ZYNUnicodeString& text, double& value) {
  ZYNUnicodeString stripped = text.Strip(ZYNUnicodeString::ZYNStripModeBoth);
  // Blank text is turned down before the conversion, so it does not depend on what ConvertToNum
  // makes of it.
  return !stripped.IsNull() && stripped.ConvertToNum(&value) != 0;
}
}  // namespace

ZYNDfuDlgFractionalEditors::ZYNDfuDlgFractionalEditors(ZYNDialog* parent, const ZYNString& name, int mode)
    : ZYNDlgControl(parent, name, 0), _mode(mode), _modify(new ZYNFractionalModifyNotification()) {}

ZYNDfuDlgFractionalEditors::~ZYNDfuDlgFractionalEditors() { _modify->Release(); }

HRESULT ZYNDfuDlgFractionalEditors::SetEmpty() {
  if (g_emptyingFails) return E_FAIL;
  // Emptying sends no notification, and GetCurrentValue fails afterwards.
  _text = ZYNUnicodeString();
  return S_OK;
}

HRESULT ZYNDfuDlgFractionalEditors::SetCurrentValue(double value, int notify) {
  _text.BuildFromNum(value);
  if (notify) SendNotification(this, _modify);
  return S_OK;
}

HRESULT ZYNDfuDlgFractionalEditors::GetCurrentValue(double& value) const {
  // A plain number is tried first, so "0.5" reads the same in every mode.
  if (Number(_text, value)) return S_OK;
  if (_mode != 2) return E_FAIL;
  for (const char* separator : {":", "/"}) {
    // "1:2" is split at 1 into "1" and "2" and gives 0.5.
    int at = _text.SearchSubString(ZYNUnicodeString(separator));
    if (at < 0) continue;
    double numerator = 0, denominator = 0;
    // Once a separator is found, a bad part or a zero denominator fails at once, without trying
    // the other separator.
    if (!Number(_text.SubString(0, at), numerator) ||
        !Number(_text.SubString(at + 1, _text.GetLengthInChar() - at - 1), denominator) || denominator == 0.0)
      return E_FAIL;
    value = numerator / denominator;
    return S_OK;
  }
  return E_FAIL;
}

void ZYNDfuDlgFractionalEditors::TypeText(const ZYNUnicodeString& text, int notify) {
  // The text is stored unchecked; whether it is a number shows when it is read.
  _text = text;
  if (notify) SendNotification(this, _modify);
}

namespace sim::dialog {
void SetFractionalEmptyingFails(bool fails) { g_emptyingFails = fails; }
}  // namespace sim::dialog

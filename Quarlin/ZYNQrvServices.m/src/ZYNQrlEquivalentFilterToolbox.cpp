/*
 * Turns a product-context status into a blocking warning box over the application's main window.
 * The status is matched to a catalogue key first, so one that needs no message, or has no key,
 * ends with S_OK before the frame is even looked up. A missing main window or a failed allocation
 * gives E_UNEXPECTED.
 */
#include "ZYNQrlEquivalentFilterToolbox.h"

#include <new>

#include "ZYNDialog.h"
#include "ZYNFrmEditor.h"
#include "ZYNQrlAssertion.h"

namespace {

struct StatusMessage {
  int status;
  const char* key;
};

// Product-context problems and their messages; statuses 0 and 1 need none.
constexpr StatusMessage kMessages[] = {
    {2, "NoProductContext"},
    {3, "MultiProductContext"},
    {4, "InvalidFavoriteContext"},
    {5, "NotLoadedFavoriteContext"},
};

// The dialog toolkit's warning style of notification boxes.
constexpr ZYNDlgStyle kWarningStyle = 0x4000;

}  // namespace

HRESULT ZYNQrlEquivalentFilterToolbox::DisplayWarningIfNeeded(const int& status) {
  if (status == 0 || status == 1) return S_OK;
  const char* key = nullptr;
  for (const StatusMessage& m : kMessages)
    if (m.status == status) key = m.key;
  if (!key) {
    ZYNQRL_ASSERT("", "Enum value not supported");
    return S_OK;
  }
  ZYNApplicationFrame* frame = ZYNApplicationFrame::GetFrame();
  ZYNDialog* mainWindow = frame ? frame->GetMainWindow() : nullptr;
  if (!mainWindow) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  // The main window keeps the box until its delayed destruction.
  auto* box = new (std::nothrow) ZYNDlgNotify(mainWindow, "EquivalentFilterNotif", kWarningStyle);
  // The nothrow form of new answers null instead of throwing, so this test is what turns a lack of
  // memory into an error code.
  if (!box) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  ZYNUnicodeString message = ZYNMsgCatalog::BuildMessage("ZYNQrlEquivalentFilterToolbox", key, nullptr, 0, "");
  box->DisplayBlocked(message, "EquivalentFilterNotification");
  box->RequestDelayedDestruction();
  return S_OK;
}

/*
 * Makes the view-mode dialog and plays its user. Create builds a dialog and remembers it in
 * g_last, and the functions of sim::visu then turn a simulated click or close into a journal entry
 * followed by a dispatched event. Ok, Cancel and Closed share one path through Fire, while
 * choosing a mode only sets it on the dialog.
 */
#include "VisViewModePerRepDlg.h"

#include <string>

#include "SimJournal.h"
#include "SimReset.h"
#include "SimVisuPanels.h"
#include "ZYNSYPEvent.h"
#include "ZYNSYPEventArgs.h"

ZYN_IMPLEMENT_CLASS(VisViewModePerRepDlg, ZYNMetaKind_Class, ZYNVidFraDialog::MetaObject(), "VisViewModePerRepDlg",
                    "Widgets")

namespace {
// While set, Create returns null; the registered reset clears it so that a requested failure does
// not outlast a reset.
bool g_creationFails = false;
VisViewModePerRepDlg* g_last = nullptr;
const bool g_reset = sim::RegisterReset([] { g_creationFails = false; });

ZYNSYPEvent* DialogEvent(const std::string& name) {
  // The dialog's events are the framework's own even when the factory is
  // switched off for the library's widgets.
  static ZYNSYPEventFactory factory;
  return factory.NewEvent(ZYNUnicodeString(name), 1, ZYNSYPEventArgs::MetaObject(), VisViewModePerRepDlg::MetaObject());
}

bool Fire(VisViewModePerRepDlg* dialog, ZYNSYPEvent* event, const char* what) {
  // A hidden dialog cannot be clicked: the call reports false and leaves neither journal entry nor
  // event.
  if (!dialog || !dialog->IsVisible() || !event) return false;
  // A handler may release the dialog, so this reference holds it until Dispatch has returned.
  ZYNBaseUnknown_var keep(static_cast<ZYNBaseUnknown*>(dialog));
  sim::Journal::Record("visu.viewModeDialog", {{"name", dialog->GetName()}, {"action", what}});
  auto* args = new ZYNSYPEventArgs(event);
  dialog->Dispatch(args);
  args->Release();
  return true;
}
}  // namespace

VisViewModePerRepDlg::VisViewModePerRepDlg(ZYNCommand* father, int option1, int option2, bool option3)
    : ZYNVidFraDialog(father, "VisViewModePerRepDlg"), _option1(option1), _option2(option2), _option3(option3) {
  SetStandardButtons(ZYNVidButtonOk | ZYNVidButtonCancel);
}

VisViewModePerRepDlg::~VisViewModePerRepDlg() {
  // The test matters when a newer dialog exists: destroying an older one must leave the newer one
  // remembered.
  if (g_last == this) g_last = nullptr;
}

VisViewModePerRepDlg* VisViewModePerRepDlg::Create(ZYNCommand* father, int option1, int option2, bool option3) {
  if (g_creationFails) return nullptr;
  g_last = new VisViewModePerRepDlg(father, option1, option2, option3);
  return g_last;
}

ZYNSYPEvent* VisViewModePerRepDlg::GetClosedEvent() {
  static ZYNSYPEvent* event = DialogEvent("Closed");
  return event;
}

ZYNSYPEvent* VisViewModePerRepDlg::GetButtonClickedEvent(int role) {
  const char* button = GetStandardButtonName(role);
  // An empty name means the role has no button; the null returned here makes Fire refuse.
  if (!*button) return nullptr;
  return DialogEvent(std::string("ButtonClicked.") + button);
}

namespace sim::visu {

bool AcceptViewModeDialog(VisViewModePerRepDlg* dialog) {
  return Fire(dialog, VisViewModePerRepDlg::GetButtonClickedEvent(ZYNVidButtonOk), "Ok");
}
bool CancelViewModeDialog(VisViewModePerRepDlg* dialog) {
  return Fire(dialog, VisViewModePerRepDlg::GetButtonClickedEvent(ZYNVidButtonCancel), "Cancel");
}
bool CloseViewModeDialog(VisViewModePerRepDlg* dialog) {
  return Fire(dialog, VisViewModePerRepDlg::GetClosedEvent(), "Closed");
}
bool ChooseDialogRepViewMode(VisViewModePerRepDlg* dialog, int mode) {
  if (!dialog || !dialog->IsVisible()) return false;
  dialog->SetRepViewMode(mode);
  return true;
}
void SetViewModeDialogCreationFails(bool fails) { g_creationFails = fails; }
VisViewModePerRepDlg* LastViewModeDialog() { return g_last; }

}  // namespace sim::visu

/*
 * Implements a dialog panel driven by three notifications of its own: OK, Cancel and window close.
 * The constructor ties each notification to a handler, and the handlers pass on to OkCBAction,
 * which journals the view mode and hides the panel, or to CloseCBAction, which just hides it. The
 * functions in sim::visu play the user's part by sending those same notifications, and they work
 * only while the panel is shown.
 */
#include "ZYNViewModePanel.h"

#include "SimJournal.h"
#include "SimVisuPanels.h"
#include "ZYNRepViewModeFilterPanel.h"

ZYN_IMPLEMENT_CLASS(ZYNDlgDiaOKNotification, ZYNMetaKind_Class, ZYNNotification::MetaObject(),
                    "ZYNDlgDiaOKNotification", "Dialog")
ZYN_IMPLEMENT_CLASS(ZYNDlgDiaCANCELNotification, ZYNMetaKind_Class, ZYNNotification::MetaObject(),
                    "ZYNDlgDiaCANCELNotification", "Dialog")
ZYN_IMPLEMENT_CLASS(ZYNDlgWindCloseNotification, ZYNMetaKind_Class, ZYNNotification::MetaObject(),
                    "ZYNDlgWindCloseNotification", "Dialog")
ZYN_IMPLEMENT_CLASS(ZYNViewModePanel, ZYNMetaKind_Class, ZYNDlgDialog::MetaObject(), "ZYNViewModePanel", "Visu")
ZYN_IMPLEMENT_CLASS(ZYNRepViewModeFilterPanel, ZYNMetaKind_Class, ZYNViewModePanel::MetaObject(),
                    "ZYNRepViewModeFilterPanel", "Visu")

namespace {
// Converts a handler of a derived class to the base method type that callback registration takes.
// The result may be called only on an object that really is a Cls, which holds here because the
// panel registers handlers on itself.
template <class Cls>
ZYNCommand::Method AsMethod(void (Cls::*method)(ZYNCommand*, ZYNNotification*, void*)) {
  return static_cast<ZYNCommand::Method>(method);
}
}  // namespace

// Each notification is created here and owned by the panel until the destructor releases it. The
// panel starts hidden, so a simulated press returns false until something shows it.
ZYNViewModePanel::ZYNViewModePanel(ZYNDialog* parent, const ZYNString& name, ZYNViewer* viewer)
    : ZYNDlgDialog(parent, name),
      _viewer(viewer),
      _ok(new ZYNDlgDiaOKNotification()),
      _cancel(new ZYNDlgDiaCANCELNotification()),
      _close(new ZYNDlgWindCloseNotification()) {
  SetVisibility(ZYNDlgHide);
  AddAnalyseNotificationCB(this, _ok, AsMethod(&ZYNViewModePanel::OnOK), nullptr);
  // Cancel and window close share one handler, so the panel reacts to both in the same way.
  AddAnalyseNotificationCB(this, _cancel, AsMethod(&ZYNViewModePanel::OnClose), nullptr);
  AddAnalyseNotificationCB(this, _close, AsMethod(&ZYNViewModePanel::OnClose), nullptr);
}

ZYNViewModePanel::~ZYNViewModePanel() {
  _ok->Release();
  _cancel->Release();
  _close->Release();
}

void ZYNViewModePanel::OnOK(ZYNCommand*, ZYNNotification* notification, void*) { OkCBAction(notification); }
void ZYNViewModePanel::OnClose(ZYNCommand*, ZYNNotification* notification, void*) { CloseCBAction(notification); }

void ZYNViewModePanel::OkCBAction(ZYNNotification*) {
  sim::Journal::Record("visu.panel.apply", {{"name", GetName()}, {"viewMode", std::to_string(_viewerViewMode)}});
  SetVisibility(ZYNDlgHide);
}

// Nothing is journalled and the stored view mode is not restored, so a value set before closing
// stays in the panel.
void ZYNViewModePanel::CloseCBAction(ZYNNotification*) { SetVisibility(ZYNDlgHide); }

ZYNRepViewModeFilterPanel::ZYNRepViewModeFilterPanel(ZYNDialog* parent, const ZYNString& name, ZYNViewer* viewer)
    : ZYNViewModePanel(parent, name, viewer) {}

// Journals this panel's own mode first, then lets the base journal the viewer mode and hide the
// panel, so one OK leaves two records in that order.
void ZYNRepViewModeFilterPanel::OkCBAction(ZYNNotification* notification) {
  sim::Journal::Record("visu.panel.repViewMode", {{"name", GetName()}, {"mode", std::to_string(_repViewMode)}});
  ZYNViewModePanel::OkCBAction(notification);
}

namespace sim::visu {

namespace {
// `which` is the getter of the notification to send. A null or hidden panel gives false with no
// journal entry; true means the notification was sent, not that a handler accepted it.
bool Press(ZYNViewModePanel* panel, ZYNNotification* (ZYNViewModePanel::*which)() const, const char* button) {
  if (!panel || panel->GetVisibility() == ZYNDlgHide) return false;
  // Holds a reference across the send, since a handler may release the panel while it is still in
  // use here.
  ZYNBaseUnknown_var keep(static_cast<ZYNBaseUnknown*>(panel));
  sim::Journal::Record("visu.panel.button", {{"name", panel->GetName()}, {"button", button}});
  panel->SendNotification(panel, (panel->*which)());
  return true;
}
}  // namespace

bool PressPanelOK(ZYNViewModePanel* panel) { return Press(panel, &ZYNViewModePanel::GetDiaOKNotification, "OK"); }
bool PressPanelCancel(ZYNViewModePanel* panel) {
  return Press(panel, &ZYNViewModePanel::GetDiaCANCELNotification, "Cancel");
}
bool ClosePanelWindow(ZYNViewModePanel* panel) {
  return Press(panel, &ZYNViewModePanel::GetWindCloseNotification, "Close");
}

}  // namespace sim::visu

/*
 * Builds the view-mode filter panel on the application's document dialog, with the caller's option
 * kept as 0 or 1. Mode changes go to the inherited setters, and both button callbacks hand their
 * notification on to the panel's father.
 */
#include "ZYN2DLRepViewModeFilterPanel.h"

#include "ZYNFrmEditor.h"
#include "ZYNQrlRegistration.h"

ZYNQRL_IMPLEMENT_CLASS(ZYN2DLRepViewModeFilterPanel, ZYNRepViewModeFilterPanel::MetaObject())

namespace {
// Null while there is no application frame; the panel is then constructed with a null parent.
ZYNDialog* ApplicationDocument() {
  ZYNApplicationFrame* frame = ZYNApplicationFrame::GetFrame();
  return frame ? frame->GetApplicationDocument() : nullptr;
}
}  // namespace

ZYN2DLRepViewModeFilterPanel::ZYN2DLRepViewModeFilterPanel(unsigned char option)
    : ZYNRepViewModeFilterPanel(ApplicationDocument(), "ZYN2DLRepViewModeFilterPanel", nullptr) {
  _firstOption = 1;
  // Any nonzero option is stored as 1.
  _secondOption = option ? 1 : 0;
}

ZYN2DLRepViewModeFilterPanel::~ZYN2DLRepViewModeFilterPanel() = default;

const char* ZYN2DLRepViewModeFilterPanel::ClassName() { return MetaObject()->GetClassName(); }
const char* ZYN2DLRepViewModeFilterPanel::ClassId() { return ClassName(); }
ZYNBaseUnknown* ZYN2DLRepViewModeFilterPanel::CreateItself() { return nullptr; }
const char* ZYN2DLRepViewModeFilterPanel::IsA() const { return GetMetaObject()->GetClassName(); }

// A null class name answers false before the meta-class is asked.
bool ZYN2DLRepViewModeFilterPanel::IsAKindOf(const char* className) const {
  return className && MetaObject()->IsAKindOf(className);
}

int ZYN2DLRepViewModeFilterPanel::GetRepViewMode() { return _repViewMode; }
void ZYN2DLRepViewModeFilterPanel::SetRepViewMode(int mode) { SetPanelRepViewMode(mode); }
void ZYN2DLRepViewModeFilterPanel::SetLayoutViewMode(int mode) { SetViewerViewMode(mode); }

// The notification is forwarded as it came, so the father must tell the two callbacks apart by it.
void ZYN2DLRepViewModeFilterPanel::OkCBAction(ZYNNotification* notification) {
  SendNotification(GetFather(), notification);
}

void ZYN2DLRepViewModeFilterPanel::CloseCBAction(ZYNNotification* notification) {
  SendNotification(GetFather(), notification);
}

/*
 * Dialogs and message boxes that hold one applicative widget and remember the last standard button
 * clicked. PressStandardButton plays the user: it turns a name into a button bit, checks that the
 * dialog has it, journals the press and calls StandardButtonClicked, where a message box may also
 * hide itself. Message boxes enter a shared list when constructed and leave a snapshot there when
 * destroyed, so MessageBoxes can report live and gone ones alike.
 */
#include "ZYNVidFraDialog.h"

#include <iterator>

#include "SimJournal.h"
#include "SimMessageBoxes.h"
#include "SimReset.h"
#include "SimWidgets.h"
#include "ZYNVidFormat.h"
#include "ZYNVidFraMessageBox.h"

namespace {
struct ButtonName {
  int button;
  const char* name;
};
constexpr ButtonName kButtonNames[] = {
    {ZYNVidButtonApply, "Apply"},   {ZYNVidButtonOk, "Ok"},       {ZYNVidButtonYes, "Yes"},   {ZYNVidButtonNo, "No"},
    {ZYNVidButtonCancel, "Cancel"}, {ZYNVidButtonClose, "Close"}, {ZYNVidButtonHelp, "Help"},
};
}  // namespace

ZYN_IMPLEMENT_CLASS(ZYNVidFraDialog, ZYNMetaKind_Class, ZYNVidWidget::MetaObject(), "ZYNVidFraDialog", "Widgets")
ZYN_IMPLEMENT_CLASS(ZYNVidFraMessageBox, ZYNMetaKind_Class, ZYNVidFraDialog::MetaObject(), "ZYNVidFraMessageBox",
                    "Widgets")

ZYNVidFraDialog::ZYNVidFraDialog(ZYNCommand* father, const ZYNString& name)
    : ZYNVidWidget(father, name, Keeping::ByCreator) {
  // A window is hidden until its owner shows it.
  SetVisible(false);
}

ZYNVidFraDialog::~ZYNVidFraDialog() = default;

const char* ZYNVidFraDialog::GetStandardButtonName(int button) {
  for (const ButtonName& b : kButtonNames)
    if (b.button == button) return b.name;
  return "";
}

int ZYNVidFraDialog::GetStandardButtonFromName(const ZYNString& name) {
  for (const ButtonName& b : kButtonNames)
    if (name == b.name) return b.button;
  // An unknown name gives ZYNVidButtonNone, which PressStandardButton takes as a refusal.
  return ZYNVidButtonNone;
}

void ZYNVidFraDialog::SetApplicativeWidget(ZYNVidWidget* widget) {
  // Clearing first keeps a single applicative widget and makes null mean "none". The old widget is
  // unplaced, not released; its owner still keeps it.
  ClearLayout();
  if (widget) PlaceChild(widget, ZYNVidGridConstraints());
}

ZYNVidWidget* ZYNVidFraDialog::GetApplicativeWidget() const {
  // SetApplicativeWidget empties the layout before placing, so its widget is the front slot.
  return GetLayoutChildren().empty() ? nullptr : GetLayoutChildren().front().child;
}

void ZYNVidFraDialog::StandardButtonClicked(const ZYNString& buttonName) { _lastClicked = buttonName; }

void ZYNVidFraDialog::DescribeProperties(Properties& out) const {
  ZYNVidWidget::DescribeProperties(out);
  out.emplace_back("buttons", std::to_string(_standardButtons));
  out.emplace_back("default", std::to_string(_defaultButton));
  out.emplace_back("escape", std::to_string(_escapeButton));
  out.emplace_back("closeButton", _closeButtonVisible ? "1" : "0");
  out.emplace_back("title", zynvid::Quoted(_title.ToUTF8()));
}

namespace {
// Every message box made since the reset: live ones are read as they are,
// the others as they were when they went.
struct MessageBoxEntry {
  const ZYNVidFraMessageBox* box;
  sim::widgets::MessageBoxRecord record;
};
std::vector<MessageBoxEntry>& MessageBoxEntries() {
  static std::vector<MessageBoxEntry> entries;
  return entries;
}
// The initialiser registers the action at program start. A box still alive at a reset drops out of
// the list and does not come back.
const bool g_reset = sim::RegisterReset([] { MessageBoxEntries().clear(); });

sim::widgets::MessageBoxRecord RecordOf(const ZYNVidFraMessageBox& box) {
  // The values are positional and must follow the field order of MessageBoxRecord.
  return {box.GetName(),
          box.GetWindowTitle().ToUTF8(),
          box.GetInformativeText().ToUTF8(),
          box.GetActionIcon(),
          box.GetStandardButtons(),
          box.IsModal(),
          box.IsVisible(),
          box.IsAutoClose()};
}
}  // namespace

ZYNVidFraMessageBox::ZYNVidFraMessageBox(ZYNCommand* father, const ZYNString& name) : ZYNVidFraDialog(father, name) {
  // The record stays empty while the box lives, since MessageBoxes reads the box itself. Entries
  // keep the order of construction.
  MessageBoxEntries().push_back({this, {}});
}

ZYNVidFraMessageBox::~ZYNVidFraMessageBox() {
  // The snapshot is taken in the destructor's body, while the members and the base are still
  // whole. Nulling the pointer then sends MessageBoxes to the record instead of the dead box.
  // After a reset the loop may find no entry, and nothing is kept.
  for (MessageBoxEntry& entry : MessageBoxEntries())
    if (entry.box == this) {
      entry.record = RecordOf(*this);
      entry.box = nullptr;
    }
}

namespace sim::widgets {
std::vector<MessageBoxRecord> MessageBoxes() {
  std::vector<MessageBoxRecord> records;
  for (const MessageBoxEntry& entry : MessageBoxEntries())
    records.push_back(entry.box ? RecordOf(*entry.box) : entry.record);
  return records;
}
}  // namespace sim::widgets

void ZYNVidFraMessageBox::StandardButtonClicked(const ZYNString& buttonName) {
  // The base stores the clicked name first, so it is already set when the box hides.
  ZYNVidFraDialog::StandardButtonClicked(buttonName);
  if (_autoClose) SetVisible(false);
}

void ZYNVidFraMessageBox::DescribeProperties(Properties& out) const {
  ZYNVidFraDialog::DescribeProperties(out);
  out.emplace_back("compact", _compact ? "1" : "0");
  out.emplace_back("autoClose", _autoClose ? "1" : "0");
  out.emplace_back("modal", _modal ? "1" : "0");
  out.emplace_back("icon", std::to_string(_icon));
  out.emplace_back("text", zynvid::Quoted(_informativeText.ToUTF8()));
}

namespace sim::widgets {

bool PressStandardButton(ZYNVidFraDialog* dialog, const ZYNString& buttonName) {
  if (!dialog) return false;
  int button = ZYNVidFraDialog::GetStandardButtonFromName(buttonName);
  // The dialog's buttons are a bit mask. With Ok and Cancel set, "Yes" is refused just like an
  // unknown name, before anything is journaled.
  if (button == ZYNVidButtonNone || !(dialog->GetStandardButtons() & button)) return false;
  sim::Journal::Record("widget.button", {{"dialog", dialog->GetName()}, {"button", buttonName}});
  dialog->StandardButtonClicked(buttonName);
  return true;
}

}  // namespace sim::widgets

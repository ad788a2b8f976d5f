/*
 * Lays out the grid variant of the choice, a combo with an optional label and range editor, and
 * binds their events straight to the command. The grid holds no reaction of its own: selecting a
 * line runs ComboCB, changing the text RangeEditorCB, and finishing the edit EditorCB. The command
 * fills and reads the widgets through the grid's getters.
 */
#include "ZYNDrwGenerativeConfigVidFrame.h"

#include "ZYNDialog.h"
#include "ZYNDrwGenerativeConfigFrameForNew.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlRegistration.h"
#include "ZYNSYPEventHandler.h"
#include "ZYNVidGPLabel.h"

ZYNQRL_IMPLEMENT_CLASS(ZYNDrwGenerativeConfigVidFrame, ZYNVidLayGrid::MetaObject())

namespace {
constexpr int kImageSize = 22;

using Command = ZYNDrwGenerativeConfigFrameForNew;

// The widget runs the command's reaction while the command lives.
void Bind(ZYNVidWidget* widget, ZYNSYPEvent* event, Command* command,
          ZYNSYPMemberEventHandler<Command>::Method method) {
  // Without a handler the widget stays unbound. Create's reference is released once the widget has
  // been given the handler.
  ZYNSYPEventHandler* handler = ZYNSYPMemberEventHandler<Command>::Create(command, method);
  if (!handler) return;
  widget->AddHandler(event, handler, 0);
  handler->Release();
}
}  // namespace

ZYNDrwGenerativeConfigVidFrame::ZYNDrwGenerativeConfigVidFrame(ZYNCommand* parent, Command* command, bool withRange)
    : ZYNVidLayGrid(parent, "VidGenerativeConfigFrame") {
  _combo = new ZYNVidCtlSimpleCombo(this, "StandardCombo", 0);
  _combo->SetImageSize(kImageSize, kImageSize);
  Bind(_combo, ZYNVidCtlSimpleCombo::SelectEvent(), command, &Command::ComboCB);
  // The combo is then alone in the grid and takes its whole width; _rangeEditor is not created.
  if (!withRange) {
    Place(_combo, ZYNVidGridConstraints(0, 0, 1, 1, ZYNVidStickAll));
    SetColumnWeight(0, 1);
    return;
  }
  auto* label = new ZYNVidGPLabel(this, "RangeLabel");
  label->SetText(ZYNMsgCatalog::BuildMessage("ZYNDrwGenerativeConfigFrameForNew", "RangeLabel.Title"));
  label->SetCropPolicy(ZYNVidCropNone);
  _rangeEditor = new ZYNVidCtlLineEditor(this, "RangeEditor");
  _rangeEditor->SetFocusable(true);
  Bind(_rangeEditor, ZYNVidCtlLineEditor::TextChangedEvent(), command, &Command::RangeEditorCB);
  Bind(_rangeEditor, ZYNVidCtlLineEditor::EditingFinishedEvent(), command, &Command::EditorCB);
  Place(_combo, ZYNVidGridConstraints(0, 0, 2, 1, ZYNVidStickAll));
  Place(label, ZYNVidGridConstraints(0, 1, 1, 1, ZYNVidStickLeft | ZYNVidStickTop | ZYNVidStickBottom));
  Place(_rangeEditor, ZYNVidGridConstraints(1, 1, 1, 1, ZYNVidStickAll));
  // The spare width goes to column 1 and none to column 0.
  SetColumnWeight(0, 0);
  SetColumnWeight(1, 1);
}

ZYNDrwGenerativeConfigVidFrame::~ZYNDrwGenerativeConfigVidFrame() {
  // The widgets die with the grid that keeps them.
  _combo = nullptr;
  _rangeEditor = nullptr;
}

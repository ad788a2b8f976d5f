/*
 * Shows the choice of a generative configuration in a dialog: an icon, a combo and, when asked
 * for, a range editor. The command fills the combo through ClearLines and AddLine and sets the
 * line through Choose; what the user does goes back the other way, to the command's ComboCB,
 * CheckRangeField and EditorCB. Texts and icons of the lines are also kept in two parallel lists,
 * from which the combo is rewritten when it drops down and when it closes. Those lists count from
 * 1, the combo from 0.
 */
#include "ZYNDrwGenerativeConfigDlgFrame.h"

#include "ZYNDrwGenerativeConfigFrameForNew.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlRegistration.h"

ZYNQRL_IMPLEMENT_CLASS(ZYNDrwGenerativeConfigDlgFrame, ZYNDlgFrame::MetaObject())

namespace {
constexpr ZYNDlgStyle kFrameStyle = 0xC0001;
constexpr ZYNDlgStyle kComboStyle = 0x1040000;
constexpr int kVisibleLines = 7;
// Every side of its cell.
constexpr int kFillCell = 30;
const char* const kNoIcon = "I_Z3K_Nothing.png";
}  // namespace

ZYNDrwGenerativeConfigDlgFrame::ZYNDrwGenerativeConfigDlgFrame(ZYNDialog* parent,
                                                               ZYNDrwGenerativeConfigFrameForNew* command,
                                                               bool withRange)
    : ZYNDlgFrame(parent, "DlgGenerativeConfigFrame", kFrameStyle), _command(command) {
  using Self = ZYNDrwGenerativeConfigDlgFrame;
  // The hidden separator takes column 0, so the icon stands in column 1 and the combo in column 2,
  // the one that stretches.
  auto* separator = new ZYNDlgLabel(this, "Separator");
  separator->SetIconName("I_Z3K_Separator.png");
  separator->SetVisibility(ZYNDlgHide);
  separator->SetGridConstraints(0, 0, 1, 1, kFillCell);
  _iconLabel = new ZYNDlgLabel(this, "ConfigIcon");
  _iconLabel->SetGridConstraints(0, 1, 1, 1, kFillCell);
  _combo = new ZYNDlgCombo(this, "DlgGenFrame", kComboStyle);
  _combo->SetVisibleTextHeight(kVisibleLines);
  _combo->SetGridConstraints(0, 2, 1, 1, kFillCell);
  SetGridColumnResizable(2, 1);
  AddAnalyseNotificationCB(_combo, _combo->GetComboSelectNotification(), static_cast<Method>(&Self::OnSelect), nullptr);
  AddAnalyseNotificationCB(_combo, _combo->GetComboDropNotification(), static_cast<Method>(&Self::OnDrop), nullptr);
  AddAnalyseNotificationCB(_combo, _combo->GetComboCloseUpNotification(), static_cast<Method>(&Self::OnCloseUp),
                           nullptr);
  // Without a range there is no second row and no editor, so whoever calls GetRangeEditor must
  // test it for null.
  if (!withRange) return;

  auto* editorFrame = new ZYNDlgFrame(this, "EditorFrame", kFrameStyle);
  editorFrame->SetGridConstraints(1, 0, 3, 1, kFillCell);
  auto* label = new ZYNDlgLabel(editorFrame, "RangeLabel");
  label->SetGridConstraints(0, 0, 1, 1, kFillCell);
  _rangeEditor = new ZYNDlgEditor(editorFrame, "RangeEditor");
  _rangeEditor->SetGridConstraints(0, 1, 1, 1, kFillCell);
  editorFrame->SetGridColumnResizable(0, 0);
  editorFrame->SetGridColumnResizable(1, 1);
  // Input goes to CheckRangeField while the user types; leaving the field goes to EditorCB, which
  // reads the whole text again.
  _rangeEditor->SetCallbackOnInput(&Self::OnInput, this);
  AddAnalyseNotificationCB(_rangeEditor, _rangeEditor->GetEditFocusOutNotification(),
                           static_cast<Method>(&Self::OnFocusOut), nullptr);
}

ZYNDrwGenerativeConfigDlgFrame::~ZYNDrwGenerativeConfigDlgFrame() {
  // The controls die with the dialog tree.
  _combo = nullptr;
  _rangeEditor = nullptr;
  _iconLabel = nullptr;
}

// Level 0 names the resources of the command, so that dialog and command share them. Higher levels
// go to the base class less one: level 1 here is its level 0.
ZYNString ZYNDrwGenerativeConfigDlgFrame::GetResourceFilename(int level) const {
  return level > 0 ? ZYNDlgFrame::GetResourceFilename(level - 1) : ZYNString("ZYNDrwGenerativeConfigFrameForNew");
}

ZYNDrwGenerativeConfigFrameForNew* ZYNDrwGenerativeConfigDlgFrame::Command() const {
  ZYNBaseUnknown_var command = _command.Get();
  return ZYNSysDynamicCast<ZYNDrwGenerativeConfigFrameForNew>(command.get());
}

void ZYNDrwGenerativeConfigDlgFrame::ClearLines() {
  _combo->ClearLine();
  _lineTexts.RemoveAll();
  _lineIcons.RemoveAll();
}

void ZYNDrwGenerativeConfigDlgFrame::AddLine(const ZYNUnicodeString& text, const ZYNString& icon) {
  _combo->SetLine(text);
  _lineTexts.Append(text);
  _lineIcons.Append(icon);
}

// An index outside the lines, such as -1, clears the selection. The icon follows in both cases,
// but ComboCB is not called from here.
void ZYNDrwGenerativeConfigDlgFrame::Choose(int index) {
  if (index >= 0 && index < _combo->GetLineCount())
    _combo->SetSelect(index, 0);
  else
    _combo->ClearSelect();
  ShowChosenIcon();
}

void ZYNDrwGenerativeConfigDlgFrame::ShowChosenIcon() {
  int chosen = _combo->GetSelect();
  ZYNString icon = chosen >= 0 && chosen < _lineIcons.Size() ? _lineIcons[chosen + 1] : ZYNString();
  if (icon.IsNull()) {
    _iconLabel->SetVisibility(ZYNDlgHide);
    return;
  }
  _iconLabel->SetIconName(icon);
  _iconLabel->SetVisibility(ZYNDlgShow);
}

// Rewrites the lines in place from the two lists, with icons for the open list and without them
// for the closed combo. Lists of different length would pair texts with wrong icons, so they are
// refused before the combo is touched.
HRESULT ZYNDrwGenerativeConfigDlgFrame::ResetLines(bool withIcons) {
  if (_lineTexts.Size() != _lineIcons.Size()) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  int chosen = _combo->GetSelect();
  for (int i = 0; i < _lineTexts.Size(); ++i) {
    _combo->SetLine(_lineTexts[i + 1], i);
    const ZYNString& icon = _lineIcons[i + 1];
    // While the list is open, a line without an icon of its own gets kNoIcon; when it closes, each
    // line gets an empty name.
    _combo->SetLineIcon(i, withIcons ? (icon.IsNull() ? ZYNString(kNoIcon) : icon) : ZYNString());
  }
  // The first drop replaces kVisibleLines by the real number of lines, for example 5, and closing
  // does not put it back.
  if (withIcons) _combo->SetVisibleTextHeight(_lineTexts.Size());
  // The choice was read before the lines were rewritten and is set again here, so that the
  // rewriting cannot lose it.
  if (chosen >= 0) _combo->SetSelect(chosen, 0);
  return S_OK;
}

void ZYNDrwGenerativeConfigDlgFrame::OnSelect(ZYNCommand*, ZYNNotification*, void*) {
  ShowChosenIcon();
  if (ZYNDrwGenerativeConfigFrameForNew* command = Command()) command->ComboCB(this, nullptr);
}

void ZYNDrwGenerativeConfigDlgFrame::OnDrop(ZYNCommand*, ZYNNotification*, void*) { ResetLines(true); }

void ZYNDrwGenerativeConfigDlgFrame::OnCloseUp(ZYNCommand*, ZYNNotification*, void*) { ResetLines(false); }

void ZYNDrwGenerativeConfigDlgFrame::OnFocusOut(ZYNCommand*, ZYNNotification*, void*) {
  if (ZYNDrwGenerativeConfigFrameForNew* command = Command()) command->EditorCB(this, nullptr);
}

int ZYNDrwGenerativeConfigDlgFrame::OnInput(const ZYNUnicodeString& text, void* data) {
  // The callback has no object of its own; data is the frame that the constructor registered with
  // SetCallbackOnInput.
  auto* self = static_cast<ZYNDrwGenerativeConfigDlgFrame*>(data);
  if (ZYNDrwGenerativeConfigFrameForNew* command = self->Command()) command->CheckRangeField(text);
  return 1;
}

/*
 * Shows a warning with a detail text and, when the setting behind it is unlocked, a check box that
 * changes this setting. The keys and the alternate text must be given before CreateDlgBox, which
 * reads them once while it builds the widgets. A button click sends the father the OK or the
 * cancel notification and then writes the check box state to the setting repository. Both
 * notifications are made on first request and belong to the box.
 */
#include "ZYNQrlVIDWarningDialogBox.h"

#include <new>

#include "ZYNDialog.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlRegistration.h"
#include "ZYNSettingRepository.h"
#include "ZYNVidLabel.h"
#include "ZYNVidLayGrid.h"
#include "ZYNVidSpacer.h"
#include "ZYNVidSquare.h"
#include "ZYNVidText.h"

ZYNQRL_IMPLEMENT_CLASS(ZYNQrlVIDWarningDialogBox, ZYNVidFraDialog::MetaObject())

namespace {
const ZYNVidGridConstraints kSpacerCell(0, 0, 1, 1, ZYNVidStickAll);
const ZYNVidGridConstraints kIconCell(1, 1, 1, 1, 0);
const ZYNVidGridConstraints kSecondSpacerCell(2, 1, 1, 1, ZYNVidStickAll);
const ZYNVidGridConstraints kTextGridCell(3, 1, 1, 1, ZYNVidStickAll);
const ZYNVidGridConstraints kTextCell(0, 1, 1, 1, ZYNVidStickAll);
const ZYNVidGridConstraints kDetailCell(0, 2, 1, 1, ZYNVidStickAll);
const ZYNVidGridConstraints kCheckBoxCell(1, 2, 3, 1, ZYNVidStickAll);

ZYNUnicodeString CatalogText(const ZYNString& catalog, const ZYNString& key) {
  return ZYNMsgCatalog::BuildMessage(catalog, key, nullptr, 0, ZYNString());
}

// A widget of the box, or null (reported) when it cannot be made.
template <class W, class... A>
W* MakeWidget(A&&... args) {
  W* widget = new (std::nothrow) W(std::forward<A>(args)...);
  if (!widget) ZYNQRL_ASSERT_POINTER();
  return widget;
}

// A notification made on first request and kept by the box.
template <class N>
N* MadeOnce(ZYNVar<N>& slot) {
  if (!slot) {
    slot.Attach(new (std::nothrow) N());
    if (!slot) ZYNQRL_ASSERT_POINTER();
  }
  return slot.get();
}
}  // namespace

ZYNQrlVIDWarningDialogBox::ZYNQrlVIDWarningDialogBox(ZYNCommand* father, const ZYNString& name)
    : ZYNVidFraDialog(father, name) {}

// The notifications are detached from the box, so that its own pointers do not release them, and
// are handed over for deletion at the end of the transaction.
ZYNQrlVIDWarningDialogBox::~ZYNQrlVIDWarningDialogBox() {
  // The father may still be handling one of them in this transaction.
  if (_okNotification) ZYNCleaner::DeleteOnTransactionEnd(_okNotification.Detach());
  if (_cancelNotification) ZYNCleaner::DeleteOnTransactionEnd(_cancelNotification.Detach());
  _checkBox = nullptr;
}

void ZYNQrlVIDWarningDialogBox::SetMessageKeys(const ZYNString& catalog, const ZYNString& messageKey,
                                               const ZYNString& detailKey, const ZYNString& checkBoxKey) {
  _catalog = catalog;
  _messageKey = messageKey;
  _detailKey = detailKey;
  _checkBoxKey = checkBoxKey;
}

// The reference is the setting value for which the check box is not checked. It should be 0 or 1,
// because WriteSetting takes 1 minus the reference as the other value.
void ZYNQrlVIDWarningDialogBox::SetSettingKeys(const ZYNString& repository, const ZYNString& attribute, int reference) {
  _repository = repository;
  _attribute = attribute;
  _reference = reference;
}

void ZYNQrlVIDWarningDialogBox::SetAlternateDetailText(const ZYNUnicodeString& text) { _alternateDetailText = text; }

ZYNQrlOKNotification* ZYNQrlVIDWarningDialogBox::GetOKNotification() { return MadeOnce(_okNotification); }

ZYNQrlCancelNotification* ZYNQrlVIDWarningDialogBox::GetCancelNotification() { return MadeOnce(_cancelNotification); }

// Every failure stops the building where it is: the box then has no
// applicative widget, buttons or title.
void ZYNQrlVIDWarningDialogBox::CreateDlgBox(int buttons, int defaultButton) {
  // Set before the building starts, so a second call does nothing, even after a first one that
  // failed halfway.
  if (_built) return;
  _built = true;

  auto* grid = MakeWidget<ZYNVidLayGrid>(this, "Grid");
  if (!grid) return;
  grid->SetCellSpacing(4);

  auto* spacer = MakeWidget<ZYNVidSpacer>(this);
  if (!spacer) return;
  spacer->SetMinimumSize(30, 5);
  grid->Place(spacer, kSpacerCell);

  auto* icon = MakeWidget<ZYNVidSquare>(this, "Icon");
  if (!icon) return;
  icon->SetTexture("WarningMessage.png");
  icon->SetMinimumSize(64, 64);
  grid->Place(icon, kIconCell);

  auto* secondSpacer = MakeWidget<ZYNVidSpacer>(this);
  if (!secondSpacer) return;
  secondSpacer->SetMinimumSize(30, 5);
  grid->Place(secondSpacer, kSecondSpacerCell);

  auto* textGrid = MakeWidget<ZYNVidLayGrid>(this, "TextGrid");
  if (!textGrid) return;
  textGrid->SetCellSpacing(4);
  grid->Place(textGrid, kTextGridCell);

  auto* text = MakeWidget<ZYNVidLabel>(this, "Text");
  if (!text) return;
  text->SetText(CatalogText(_catalog, _messageKey));
  text->SetCaptionFont(true);
  text->SetCropPolicy(ZYNVidCropNone);
  text->SetTextColor(ZYNVidPaletteColor(0.9, 255, ZYNVidPaletteForeground, ZYNVidPaletteBase));
  textGrid->Place(text, kTextCell);

  auto* detail = MakeWidget<ZYNVidText>(this, "DetailedText", 0, 1);
  if (!detail) return;
  // A text given through SetAlternateDetailText takes the place of the catalog's; the detail key
  // is then not used.
  detail->SetText(_alternateDetailText.IsNull() ? CatalogText(_catalog, _detailKey) : _alternateDetailText);
  detail->SetWordWrap(true);
  detail->SetMinimumSize(100, 100);
  textGrid->Place(detail, kDetailCell);

  // The setting is looked up even if no check box results. A missing repository or attribute
  // therefore stops the building here, before the buttons are set.
  ZYNSysSettingRepository* repository = ZYNSysSettingRepository::GetRepository(_repository.c_str(), 0);
  if (!repository) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  ZYNSettingInfo info;
  if (FAILED(repository->GetInfo(_attribute.c_str(), &info, 0))) {
    ZYNQRL_ASSERT_FALSE();
    return;
  }
  // Only an unlocked setting may be changed by the user: anything else gets
  // no check box, so nothing is ever written for it.
  ZYNString lock;
  if (SUCCEEDED(info.MapLock(lock)) && lock == "Unlocked") {
    _checkBox = ZYNVidCtlCheckBox::CreateCheckBox(this, "Button");
    if (!_checkBox) {
      ZYNQRL_ASSERT_POINTER();
      return;
    }
    _checkBox->SetMinimumSize(100, 18);
    _checkBox->SetLabel(CatalogText(_catalog, _checkBoxKey));
    grid->Place(_checkBox, kCheckBoxCell);
    int value = 0;
    // ReadAttr returns the number of values read. Anything but the one asked for counts as a
    // stored 0.
    if (repository->ReadAttr(_attribute.c_str(), &value, 1) != 1) value = 0;
    // Checked means that the setting differs from the reference: with reference 1, a stored 0
    // shows a checked box and a stored 1 an unchecked one.
    _checkBox->SetChecked(value != _reference);
  }

  // Done last, when the grid holds all its widgets.
  SetApplicativeWidget(grid);
  SetStandardButtons(buttons);
  SetDefaultButton(defaultButton);
  // The default button is also the escape button, so both keys give the same answer. With the
  // close button hidden, the user leaves through one of the standard buttons.
  SetEscapeButton(defaultButton);
  SetCloseButtonVisibility(false);
  SetTitle(CatalogText(_catalog, "Title"));
}

// Every name other than "Ok" counts as a cancel. The setting is written after either answer, so a
// changed check box is kept on cancel too.
void ZYNQrlVIDWarningDialogBox::StandardButtonClicked(const ZYNString& buttonName) {
  // The father may destroy the box while it handles the notification: keep
  // the box alive until the setting is written.
  ZYNBaseUnknown_var self(this);
  ZYNNotification* answer = nullptr;
  if (buttonName == "Ok")
    answer = GetOKNotification();
  else
    answer = GetCancelNotification();
  // The father is told before the setting is written: if it reads the setting while handling the
  // notification, it still gets the old value.
  if (answer) SendNotification(GetFather(), answer);
  WriteSetting();
}

// Without a check box, because the setting is locked or the building stopped early, nothing is
// written.
void ZYNQrlVIDWarningDialogBox::WriteSetting() {
  if (!_checkBox) return;
  ZYNSysSettingRepository* repository = ZYNSysSettingRepository::GetRepository(_repository.c_str(), 0);
  if (!repository) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  // The reverse of the reading in CreateDlgBox: with reference 1, checked writes 0 and unchecked
  // writes 1; with reference 0, checked writes 1.
  int value = _checkBox->IsChecked() ? 1 - _reference : _reference;
  if (repository->WriteAttr(_attribute.c_str(), &value, 1) != 1) {
    ZYNQRL_ASSERT_FALSE();
    return;
  }
  // Saved only after the attribute was written; a failure is reported but not passed on to the
  // caller.
  if (FAILED(repository->SaveRepository())) ZYNQRL_ASSERT_FALSE();
}

/*
 * Shows a list of style names with icon columns and a row of push buttons whose sensitivity
 * follows the selection. The three setters only store name lists; UpdateMultilist turns them into
 * rows through GetDisplayList, which keeps _displayList in row order so that GetSelectedStyle can
 * map a row back to its name. Build must run before the list or buttons are used. A selection made
 * in the list refreshes the buttons and then notifies the father dialog, while button presses
 * reach a dialog agent through the Accept methods.
 */
#include "ZYNQrlGVSFrm.h"

#include <vector>

#include "ZYNDbsGVSToolbox.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlRegistration.h"

ZYNQRL_IMPLEMENT_CLASS(ZYNQrlGVSFrm, ZYNDlgFrame::MetaObject())

namespace {
constexpr ZYNDlgStyle kFrameStyle = 0xC0000;
constexpr ZYNDlgStyle kSingleListStyle = 0x80000;
constexpr int kAppendLine = 0x40;

// Row flags of a style name.
constexpr int kRowNamed = 1;
constexpr int kRowXML = 2;
constexpr int kRowEmbedded = 4;
constexpr int kRowUnused = 8;

// True only when every bit of the mask is set, so a mask of several flags means "and". With flags
// 7, mask 5 passes and mask 13 does not, because 7 & 13 is 5.
bool Has(int flags, int bits) { return (flags & bits) == bits; }
}  // namespace

ZYNQrlGVSFrm::ZYNQrlGVSFrm(ZYNDialog* parent, const ZYNString& name)
    : ZYNDlgFrame(parent, name, kFrameStyle), _listSelectNotification(new ZYNNotification()) {}

// The widget pointers are only cleared, not deleted. The notification is different: the
// constructor created it, so its reference is released here.
ZYNQrlGVSFrm::~ZYNQrlGVSFrm() {
  _pMListGVS = nullptr;
  _pFrmButton = nullptr;
  _pPBtnUpdate = _pPBtnDelete = _pPBtnCleanUp = nullptr;
  _listSelectNotification->Release();
}

// Storing names does not touch the rows. Once Build has run, UpdateMultilist must be called for
// new names to show and for the buttons to follow.
void ZYNQrlGVSFrm::SetListOfEmbeddedStyle(const ZYNListValZYNUnicodeString& names) { _embeddedStyles = names; }
void ZYNQrlGVSFrm::SetListOfUnusedEmbeddedStyle(const ZYNListValZYNUnicodeString& names) {
  _unusedEmbeddedStyles = names;
}
void ZYNQrlGVSFrm::SetListOfXMLStyle(const ZYNListValZYNUnicodeString& names) { _xmlStyles = names; }

// Level 0 answers this class's own file; a higher level goes to the base class with one level
// less, so level 1 is the base's level 0.
ZYNString ZYNQrlGVSFrm::GetResourceFilename(int level) const {
  return level > 0 ? ZYNDlgFrame::GetResourceFilename(level - 1) : ZYNString("ZYNQrlGVSFrm");
}

void ZYNQrlGVSFrm::Build() {
  using Self = ZYNQrlGVSFrm;
  _pMListGVS = new ZYNDlgMultiList(this, "pMListGVS", kFrameStyle);
  _pFrmButton = new ZYNDlgFrame(this, "pFrmButton", kFrameStyle);
  _pPBtnUpdate = new ZYNDlgPushButton(_pFrmButton, "pPBtnUpdate", 0);
  _pPBtnDelete = new ZYNDlgPushButton(_pFrmButton, "pPBtnDelete", 0);
  _pPBtnCleanUp = new ZYNDlgPushButton(_pFrmButton, "pPBtnCleanUp", 0);

  // The list on the left, the column of buttons on its right.
  SetHorizontalAttachment(0, ZYNDlgAttachStart, _pMListGVS, _pFrmButton);
  SetHorizontalAttachment(1, ZYNDlgAttachEnd, _pMListGVS, _pFrmButton);
  SetVerticalAttachment(0, ZYNDlgAttachStart, _pMListGVS);
  SetVerticalAttachment(1, ZYNDlgAttachEndStretched, _pMListGVS);
  SetVerticalAttachment(2, ZYNDlgAttachStart, _pFrmButton);
  SetVerticalAttachment(3, ZYNDlgAttachEnd, _pFrmButton);
  // The callback is tied to this particular list widget, which is why the single-selection list
  // created below needs its own registration.
  AddAnalyseNotificationCB(_pMListGVS, _pMListGVS->GetListSelectNotification(),
                           static_cast<ZYNCommand::Method>(&Self::Action_SelectGVS), nullptr);

  _pFrmButton->SetHorizontalAttachment(0, ZYNDlgAttachStart, _pPBtnUpdate);
  _pFrmButton->SetHorizontalAttachment(2, ZYNDlgAttachStart, _pPBtnDelete);
  _pFrmButton->SetHorizontalAttachment(4, ZYNDlgAttachStart, _pPBtnCleanUp);
  _pFrmButton->SetVerticalAttachment(0, ZYNDlgAttachStart, _pPBtnUpdate, _pPBtnDelete, _pPBtnCleanUp);
  _pFrmButton->SetVerticalAttachment(1, ZYNDlgAttachEnd, _pPBtnUpdate, _pPBtnDelete, _pPBtnCleanUp);

  if (_multiSelection == 0) {
    // Single selection has a list of its own style in the same place.
    auto* single = new ZYNDlgMultiList(this, "pMListGVS2", kSingleListStyle);
    AddAnalyseNotificationCB(single, single->GetListSelectNotification(),
                             static_cast<ZYNCommand::Method>(&Self::Action_SelectGVS), nullptr);
    // The replacement takes over the attachments set above, so this has to come after them. The
    // first list stays as a hidden child.
    ReplaceKeepAttachments(_pMListGVS, single);
    _pMListGVS->SetVisibility(ZYNDlgHide);
    single->SetVisibility(ZYNDlgShow);
    // From here on the member means the visible list, so the titles, rows and selection calls
    // below work the same in both modes.
    _pMListGVS = single;
    _pFrmButton->SetVisibility(ZYNDlgHide);
  }

  const ZYNUnicodeString titles[3] = {ZYNMsgCatalog::BuildMessage("ZYNQrlGVSFrm", "pMListGVS.Title"),
                                      ZYNUnicodeString(), ZYNUnicodeString()};
  _pMListGVS->SetColumnTitles(3, titles);
  _pMListGVS->SetVisibleColumnCount(3);
  _pMListGVS->SetColumnTextWidth(0, 30);
  _pMListGVS->SetColumnTextWidth(1, 1);
  _pMListGVS->SetColumnTextWidth(2, 1);

  // Comes last because filling the rows also sets the button sensitivities, which fails unless the
  // list and the three buttons exist.
  if (FAILED(UpdateMultilist())) ZYNQRL_ASSERT_FALSE();
}

// Rebuilds _displayList and gives one display name and one flag word for each row. With embedded
// styles A, B and XML styles B, C, a multiple selection lists A and B, and a single selection
// lists the blank row, A, B and C.
void ZYNQrlGVSFrm::GetDisplayList(ZYNListValZYNUnicodeString& displayNames, ZYNRawCollint& flags) {
  _displayList.RemoveAll();
  // The first row of a single selection stands for no style.
  if (_multiSelection == 0) _displayList.Append(ZYNUnicodeString());
  _displayList.Append(_embeddedStyles);
  if (_multiSelection == 0) _displayList.Append(_xmlStyles);
  // A style that is both embedded and XML was appended twice in single selection. One row is
  // enough, since its flags record both origins.
  _displayList.RemoveDuplicates();

  // The flags below are taken from _displayList by position, so this relies on the call leaving
  // that list in the same order as displayNames.
  if (FAILED(ZYNDbsGVSToolbox::TranslateAndSortGVS(_displayList, displayNames))) {
    ZYNQRL_ASSERT_FALSE();
    return;
  }
  flags.RemoveAll();
  for (const ZYNUnicodeString& name : _displayList) {
    // The flags add up: a named style that is embedded, unused and also XML gets 1 + 2 + 4 + 8 =
    // 15. The blank row lacks kRowNamed, which keeps icons off it.
    int row = 0;
    if (name.GetLengthInChar() > 0) row |= kRowNamed;
    if (_xmlStyles.Locate(name)) row |= kRowXML;
    if (_embeddedStyles.Locate(name)) row |= kRowEmbedded;
    if (_unusedEmbeddedStyles.Locate(name)) row |= kRowUnused;
    flags.Append(row);
  }
}

HRESULT ZYNQrlGVSFrm::UpdateMultilist() {
  ZYNListValZYNUnicodeString displayNames;
  ZYNRawCollint flags;
  GetDisplayList(displayNames, flags);
  // Also catches a failed translation that left names behind, since GetDisplayList returns before
  // adding any flags in that case.
  if (displayNames.Size() != flags.Size()) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  if (!_pMListGVS) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }

  _pMListGVS->ClearLine();
  for (int row = 1; row <= displayNames.Size(); ++row) {
    const int f = flags[row];
    ZYNString embeddedIcon;
    // The unused test must precede the plain embedded one, because flags that satisfy mask 13
    // satisfy mask 5 as well and would get the ordinary icon.
    if (Has(f, kRowNamed | kRowEmbedded | kRowUnused))
      embeddedIcon = "I_DftEmbeddedGVSWarning";
    else if (Has(f, kRowNamed | kRowEmbedded))
      embeddedIcon = "I_DftEmbeddedGVS";
    const ZYNString xmlIcon = Has(f, kRowNamed | kRowXML) ? ZYNString("I_DftXMLGVS") : ZYNString();
    // Each of the three columns receives an entry for every row, with an empty icon name where no
    // icon applies.
    _pMListGVS->SetColumnItem(0, displayNames[row], -1, kAppendLine);
    _pMListGVS->SetColumnItem(1, ZYNUnicodeString(), embeddedIcon, -1, kAppendLine);
    _pMListGVS->SetColumnItem(2, ZYNUnicodeString(), xmlIcon, -1, kAppendLine);
  }

  if (FAILED(UpdateButtonSensitivity())) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  return S_OK;
}

// Appends to the caller's list without clearing it. No selection is a success that adds nothing,
// and in single selection the blank row adds an empty name.
HRESULT ZYNQrlGVSFrm::GetSelectedStyle(ZYNListValZYNUnicodeString& names) {
  if (!_pMListGVS) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  const int count = _pMListGVS->GetSelectCount();
  if (count <= 0) return S_OK;
  std::vector<int> rows(static_cast<std::size_t>(count));
  _pMListGVS->GetSelect(rows.data(), count);
  for (int row : rows) {
    // Row r shows entry r + 1 of the display list, which counts from 1.
    if (row < 0 || row >= _displayList.Size()) {
      ZYNQRL_ASSERT_FALSE();
      continue;
    }
    names.Append(_displayList[row + 1]);
  }
  return S_OK;
}

// One suitable style in the selection is enough to enable a button. Update needs a style that is
// both embedded and XML, Delete needs an embedded one in multiple selection, and CleanUp ignores
// the selection and depends only on there being unused styles.
HRESULT ZYNQrlGVSFrm::UpdateButtonSensitivity() {
  if (!_pPBtnUpdate || !_pPBtnDelete || !_pPBtnCleanUp) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  ZYNListValZYNUnicodeString selected;
  if (FAILED(GetSelectedStyle(selected))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  int update = ZYNDlgDisable;
  int remove = ZYNDlgDisable;
  const int cleanUp = _unusedEmbeddedStyles.Size() > 0 ? ZYNDlgEnable : ZYNDlgDisable;
  for (const ZYNUnicodeString& name : selected) {
    // Skips the blank row and styles that are XML only, as neither Update nor Delete applies to
    // them.
    if (!_embeddedStyles.Locate(name)) continue;
    if (_multiSelection == 1) remove = ZYNDlgEnable;
    if (_xmlStyles.Locate(name)) update = ZYNDlgEnable;
  }
  _pPBtnUpdate->SetSensitivity(update);
  _pPBtnDelete->SetSensitivity(remove);
  _pPBtnCleanUp->SetSensitivity(cleanUp);
  return S_OK;
}

HRESULT ZYNQrlGVSFrm::SetSelectedStyle(const ZYNListValZYNUnicodeString& names) {
  if (!_pMListGVS) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  _pMListGVS->ClearSelect();
  if (names.Size() == 0) return S_OK;

  // The translation takes a list it can sort, so it works on a copy and the caller's names keep
  // their order.
  ZYNListValZYNUnicodeString sorted(names);
  ZYNListValZYNUnicodeString displayNames;
  if (FAILED(ZYNDbsGVSToolbox::TranslateAndSortGVS(sorted, displayNames))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  // Rows are found by the text they show.
  _pMListGVS->SetSelect(0, displayNames.Items().data(), displayNames.Size(), 0);

  if (FAILED(UpdateButtonSensitivity())) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  return S_OK;
}

// The buttons are brought up to date before the father hears of the selection, and if that fails
// no notification is sent.
void ZYNQrlGVSFrm::Action_SelectGVS(ZYNCommand*, ZYNNotification*, void*) {
  if (FAILED(UpdateButtonSensitivity())) {
    ZYNQRL_ASSERT_FALSE();
    return;
  }
  SendNotification(GetFather(), _listSelectNotification);
}

// Has the agent accept the button's activation notification. The three wrappers below pass buttons
// that Build creates, so they are to be called after it.
HRESULT ZYNQrlGVSFrm::Accept(ZYNDialogAgent* agent, ZYNDlgPushButton* button) {
  if (!agent || !button) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  agent->AcceptOnNotify(button, button->GetPushBActivateNotification());
  return S_OK;
}

HRESULT ZYNQrlGVSFrm::AcceptOnPushButtonUpdate(ZYNDialogAgent* agent) { return Accept(agent, _pPBtnUpdate); }
HRESULT ZYNQrlGVSFrm::AcceptOnPushButtonDelete(ZYNDialogAgent* agent) { return Accept(agent, _pPBtnDelete); }
HRESULT ZYNQrlGVSFrm::AcceptOnPushButtonCleanUp(ZYNDialogAgent* agent) { return Accept(agent, _pPBtnCleanUp); }

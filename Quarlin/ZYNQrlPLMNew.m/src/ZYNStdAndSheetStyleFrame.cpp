/*
 * Lets the user pick a standard and, unless that part is hidden, a sheet style and its
 * orientation, and stores the picks in a setting repository and in preferences. BuildFrame comes
 * first and once; it creates the controls and has InitializeFrameWithSetting fill them. A pick
 * goes from a combo callback to SetStandard or SetSheetStyle, then to storage, an overridable hook
 * and a notification to the father. The standard combo and _standards must stay in step: line n
 * shows position n + 1, and a line for adding more may follow the last standard. Added standards
 * arrive later, through the chooser's callbacks.
 */
#include "ZYNStdAndSheetStyleFrame.h"

#include <cstdio>

#include "ZYNAdpConnectionServices.h"
#include "ZYNDfuFormatToolbox.h"
#include "ZYNDfuFrameToolbox.h"
#include "ZYNDfuScaleAndUnitsToolbox.h"
#include "ZYNEnv.h"
#include "ZYNPLMUIBasicServices.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlRegistration.h"
#include "ZYNQrlVIDToolbox.h"
#include "ZYNSysPreferenceRepository.h"

ZYNQRL_IMPLEMENT_CLASS(ZYNStdAndSheetStyleFrame, ZYNDlgFrame::MetaObject())

namespace {

constexpr const char* kCatalog = "ZYNStdAndSheetStyleFrame";
// Answer of GetStandardSettingLocation: read the setting, never write it.
constexpr HRESULT kReadOnlySetting = 0x00040201;
// How the chooser opens the standards the user adds.
constexpr unsigned int kChooserOpenMode = 0x2000000;
constexpr int kChooserFlags = 0x400092;
constexpr const char* kPortraitIcon = "I_Z3K_Portrait";
constexpr const char* kLandscapeIcon = "I_Z3K_Landscape";

ZYNUnicodeString Message(const char* key) { return ZYNMsgCatalog::BuildMessage(kCatalog, key); }

// The cast to a base-class method pointer holds as long as the method is called on a
// ZYNStdAndSheetStyleFrame, which is the case here since the frame registers its own callbacks.
ZYNCommand::Method AsMethod(void (ZYNStdAndSheetStyleFrame::*method)(ZYNCommand*, ZYNNotification*, void*)) {
  return static_cast<ZYNCommand::Method>(method);
}

// Gives the control back, so it can be created, placed and stored in one expression. The spans
// come after row and column, columns first.
template <class Control>
Control* Place(Control* control, int row, int column, int columns, int rows, int justification) {
  control->SetGridConstraints(row, column, columns, rows, justification);
  return control;
}

// The lock character of a setting, when its information can be read.
bool LockOf(ZYNSysSettingRepository* repository, const char* key, char& lock) {
  ZYNSettingInfo info;
  return repository && SUCCEEDED(repository->GetInfo(key, &info, 0)) && SUCCEEDED(info.GetLockCharacter(lock));
}

// Orientation lines of a sheet format's orientation mode: which lines there
// are and which one a reset selects.
struct OrientationMode {
  bool portrait;
  bool landscape;
  int resetLine;
  bool fixed;  // one orientation only: the combo is disabled
};
OrientationMode ModeOf(int mode) {
  switch (mode) {
    case 1:
      return {true, true, 0, false};
    case 2:
      return {true, false, 0, true};
    case 3:
      return {false, true, 0, true};
    default:
      return {true, true, 1, false};
  }
}

}  // namespace

ZYNStdAndSheetStyleFrame::ZYNStdAndSheetStyleFrame(ZYNDialog* parent, const ZYNString& name,
                                                   ZYNDrwStdAndSheetStyleUtility* utility)
    : ZYNDlgFrame(parent, name, 0xC0001), _utility(utility) {
  SetGridColumnResizable(0, 1);
}

ZYNStdAndSheetStyleFrame::~ZYNStdAndSheetStyleFrame() {
  ReleaseChooser();
  // Listeners may still be handling it in this transaction.
  if (_notification) ZYNCleaner::DeleteOnTransactionEnd(_notification);
  FreeSheetStyles();
  // The constructor stores the pointer without adding a reference, so this gives up the one that
  // came with it.
  if (_utility) _utility->Release();
}

// Level 0 is this frame's own resource file; higher levels are passed on to the dialog base,
// counted one lower.
ZYNString ZYNStdAndSheetStyleFrame::GetResourceFilename(int level) const {
  return level <= 0 ? ZYNString(kCatalog) : ZYNDialog::GetResourceFilename(level - 1);
}

// Pointer and count are cleared together, because the loops over the styles rely on the count.
// Pointers got from GetSelectedSheetStyle are dead after this.
void ZYNStdAndSheetStyleFrame::FreeSheetStyles() {
  delete[] _sheetStyles;
  _sheetStyles = nullptr;
  _styleCount = 0;
}

void ZYNStdAndSheetStyleFrame::ReleaseChooser() {
  if (!_chooser) return;
  ZYNIPLMChooser* chooser = _chooser;
  // Cleared before Release, so that a call coming back into the frame meanwhile finds no chooser
  // and cannot release it twice.
  _chooser = nullptr;
  chooser->Release();
}

void ZYNStdAndSheetStyleFrame::SelectCurrentStandardLine() {
  if (_currentPosition >= 1)
    _standardCombo->SetSelect(_currentPosition - 1, 0);
  else
    _standardCombo->ClearSelect();
}

HRESULT ZYNStdAndSheetStyleFrame::BuildFrame() {
  // Either pointer set means an earlier call got at least that far; building again would create a
  // second set of controls.
  if (_standardCombo || _notification) {
    ZYNQRL_ASSERT(ZYNQrlKindFalse, "The frame is already built");
    return E_UNEXPECTED;
  }
  // A title frame in the first column of the given row.
  auto placeTitle = [this](const char* name, int row) {
    ZYNDlgFrame* title = ZYNDfuFrameToolbox::CreateTitleFrame(this, name, 1);
    if (!title) {
      ZYNQRL_ASSERT_POINTER();
      return false;
    }
    title->SetGridConstraints(row, 0, 1, 1, 30);
    return true;
  };
  if (!placeTitle("StandardTitleFrame", 0)) return E_UNEXPECTED;
  auto* standardFrame = Place(new ZYNDlgFrame(this, "frmStandard", 0x80001), 1, 0, 1, 1, 30);
  standardFrame->SetGridColumnResizable(0, 1);
  _standardCombo = Place(new ZYNDlgCombo(standardFrame, "standardCombo", 0x1040000), 1, 0, 1, 1, 30);
  AddAnalyseNotificationCB(_standardCombo, _standardCombo->GetComboSelectNotification(),
                           AsMethod(&ZYNStdAndSheetStyleFrame::StandardChangedCB), nullptr);

  // When the part is hidden, the sheet style controls stay null, which is why the methods that use
  // them test them first.
  if (!IsSheetStyleHidden()) {
    if (!placeTitle("SheetStyleTitleFrame", 2)) return E_UNEXPECTED;
    auto* sheetFrame = Place(new ZYNDlgFrame(this, "frmSheetStyle", 0x80001), 3, 0, 1, 1, 30);
    sheetFrame->SetGridColumnResizable(0, 1);
    sheetFrame->SetGridColumnResizable(1, 1);
    _sheetStyleCombo = Place(new ZYNDlgCombo(sheetFrame, "sheetStyleCombo", 0x40000), 0, 0, 2, 1, 30);
    auto* orientationFrame = Place(new ZYNDlgFrame(sheetFrame, "frmOrientation", 0x80001), 1, 0, 1, 1, 90);
    orientationFrame->SetGridColumnResizable(0, 0);
    orientationFrame->SetGridColumnResizable(1, 0);
    _styleDescription = Place(new ZYNDlgEditor(sheetFrame, "styleDescriptionField", 0x4080000), 1, 1, 1, 1, 30);
    _styleDescription->SetVisibleTextHeight(3);
    _styleDescription->SetVisibleTextWidth(20);
    _orientIcon = Place(new ZYNDlgLabel(orientationFrame, "orientIcon", 0), 0, 0, 1, 1, 126);
    _orientCombo = Place(new ZYNDlgCombo(orientationFrame, "orientCombo", 0x1040000), 0, 1, 1, 1, 126);
    // Called before the orientation callbacks are added, so the selection it notifies does not yet
    // reach OrientationChangedCB.
    UpdateOrientCombo(1, 0);
    AddAnalyseNotificationCB(_sheetStyleCombo, _sheetStyleCombo->GetComboSelectNotification(),
                             AsMethod(&ZYNStdAndSheetStyleFrame::SheetSyleChangedCB), nullptr);
    AddAnalyseNotificationCB(_orientCombo, _orientCombo->GetComboSelectNotification(),
                             AsMethod(&ZYNStdAndSheetStyleFrame::OrientationChangedCB), nullptr);
    AddAnalyseNotificationCB(_orientCombo, _orientCombo->GetComboDropNotification(),
                             AsMethod(&ZYNStdAndSheetStyleFrame::OrientationDropCB), nullptr);
    AddAnalyseNotificationCB(_orientCombo, _orientCombo->GetComboCloseUpNotification(),
                             AsMethod(&ZYNStdAndSheetStyleFrame::OrientationCloseCB), nullptr);
  } else {
    _standardCombo->SetVisibleTextWidth(30);
  }

  // Must exist before the frame is filled: that selects an orientation, and OrientationChangedCB
  // sends this notification.
  _notification = new ZYNStdAndSheetStyleNotification();
  InitializeFrameWithSetting();
  return S_OK;
}

// Fills the standard combo from the imposed standard or, without one, from the setting repository,
// then restores the preferred sheet style. E_FAIL is also the answer for an empty list, even
// though the rest of the frame has been set up.
HRESULT ZYNStdAndSheetStyleFrame::InitializeFrameWithSetting() {
  if (!_utility || !_standardCombo) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  int position = 0;
  ZYNBaseUnknown_var imposed;
  const bool isImposed = GetImposedStandard(imposed) != 0;
  const bool excluded = IsStandardRepresentationExcluded() != 0;
  if (isImposed) {
    // An imposed standard is not the user's choice, so it must not overwrite the stored one. The
    // imposed object may be null, which leaves an empty, disabled combo.
    _writeBack = 0;
    if (imposed) {
      ZYNDrwStdItem item;
      item.SetStdRepOrEmbeddedFromComponent(imposed);
      _standards.Append(item);
      position = 1;
    }
  } else {
    ZYNString repository;
    const HRESULT location = GetStandardSettingLocation(repository, _settingKey);
    if (FAILED(location)) {
      ZYNQRL_ASSERT_FALSE();
      return E_UNEXPECTED;
    }
    // This answer is a success code, its top bit being clear, so it passes the FAILED test above
    // and needs its own check.
    if (location == kReadOnlySetting) _writeBack = 0;
    _repository = ZYNSysSettingRepository::GetRepository(repository.CastToCharPtr(), 0);
    if (!_repository) {
      ZYNQRL_ASSERT_POINTER();
      return E_UNEXPECTED;
    }
    unsigned char allNamed = 1;
    // Kind 0 lists no named standards, 1 the full listing and 2 the OOTB one. allNamed is handed
    // to the hook, which may change it, so the call must come before its use.
    const int namedKind = HideNamedStandards(allNamed) ? 0 : (allNamed ? 1 : 2);
    unsigned char documentStandardListed = 0;
    // The document's standard is not asked for here; the position is that of the stored standard,
    // or 1 when that one is not listed.
    _utility->GetStandardList(_standards, _repository, _settingKey, position, 0, excluded ? 0 : 1, namedKind,
                              documentStandardListed);
  }

  // Lines are added in list order, which sets up the match of line n with position n + 1.
  for (int i = 1; i <= _standards.Size(); ++i) {
    ZYNString icon;
    _standards[i].GetIcon(icon);
    _standardCombo->SetLine(_standards[i].GetName());
    _standardCombo->SetLineIcon(_standardCombo->GetLineCount() - 1, icon);
  }
  if (position > 0 && position <= _standards.Size()) {
    // Works on a copy, since SetStandard may append to the list the item would otherwise refer
    // into.
    ZYNDrwStdItem current(_standards[position]);
    SetStandard(current);
  }

  // A lock of 'r' on the current standard's key disables the combo. The line for adding needs
  // more: product data not excluded, lock information that can be read and a lock other than 'r'.
  char lock = 0;
  if (isImposed) {
    _standardCombo->SetSensitivity(ZYNDlgDisable);
  } else if (LockOf(_repository, _settingKey.CastToCharPtr(), lock) && lock == 'r') {
    _standardCombo->SetSensitivity(ZYNDlgDisable);
  } else if (!excluded && LockOf(_repository, "StandardPLMAdd", lock) && lock != 'r') {
    // Goes in after the standards. StandardChangedCB recognises it by its being the last line, and
    // standards added later are inserted in front of it.
    _standardCombo->SetLine(Message("AddMore"));
    _standardCombo->SetLineIcon(_standardCombo->GetLineCount() - 1, "I_Z3K_Add");
    _addMoreLine = 1;
  }

  const HRESULT listed = _standards.Size() == 0 ? E_FAIL : S_OK;
  if (IsSheetStyleHidden()) return listed;
  ZYNString preferenceRepository, preferenceKey;
  if (FAILED(GetSheetStylePreferenceLocation(preferenceRepository, preferenceKey))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  ZYNSysPreferenceRepository* preferences =
      ZYNSysPreferenceRepository::GetPreferenceRepositoryEx(preferenceRepository.CastToCharPtr());
  if (!preferences) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  ZYNString stored;
  if (SUCCEEDED(preferences->ReadPreference(preferenceKey.CastToCharPtr(), stored))) {
    ZYNUnicodeString name(stored);
    // SetStandard has already selected the first style. A stored name that this standard lacks
    // changes nothing, so the first one stays.
    SetSheetStyle(name);
  }
  return listed;
}

// Handles a pick in the standard combo. The line for adding opens the chooser and changes no
// standard yet; a standard is checked, applied, stored and announced. A rejected pick puts the
// selection back on the current standard.
void ZYNStdAndSheetStyleFrame::StandardChangedCB(ZYNCommand*, ZYNNotification*, void*) {
  if (!_notification || !_standardCombo || !_utility) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  const int picked = _standardCombo->GetSelect() + 1;
  if (_addMoreLine && picked == _standardCombo->GetLineCount()) {
    // A chooser that cannot be opened leaves the user on the current
    // standard, as a cancelled one does.
    if (FAILED(DoStandardRepresentationSearch())) SelectCurrentStandardLine();
    return;
  }
  if (picked >= 1 && picked <= _standards.Size() && _utility->CheckStandard(_standards[picked]) == S_OK) {
    ZYNDrwStdItem item(_standards[picked]);
    _currentPosition = picked;
    SetStandard(item);
    // Stored before the hook and the notification, so that a listener reading the setting finds
    // the new standard.
    if (_writeBack == 1) _utility->SetCurrentStandardOnSettingRepository(_repository, _settingKey, item);
    StandardChanged(item);
    SendNotification(GetFather(), _notification);
    return;
  }
  ZYNQRL_ASSERT(ZYNQrlKindFalse, "The selected standard file is corrupted");
  SelectCurrentStandardLine();
}

// Opens the chooser and returns without waiting for the user. On success `_chooser` stays set
// until one of the two callbacks, a new search or the destructor releases it. On failure it is
// released here.
HRESULT ZYNStdAndSheetStyleFrame::DoStandardRepresentationSearch() {
  // One chooser at a time: a new search replaces the one still open.
  ReleaseChooser();
  ZYNIPLMChooserFactory_var factory;
  {
    ZYNIPLMChooserFactory* made = nullptr;
    ZYNPLMUIBasicServices::GetPLMChooserFactory(made);
    factory.Attach(made);
  }
  if (!factory) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  if (FAILED(factory->CreateChooser(this, "PLMChooser", _chooser)) || !_chooser) {
    ZYNQRL_ASSERT_POINTER();
    ReleaseChooser();
    return E_UNEXPECTED;
  }

  ZYNIType_var type;
  ZYNRawCollPV filters;
  // The filters are the frame's to release, whatever happens to the chooser.
  auto releaseFilters = [&filters] {
    for (int i = 1; i <= filters.Size(); ++i)
      if (auto* filter = static_cast<ZYNBaseUnknown*>(filters[i])) filter->Release();
    filters.RemoveAll();
  };
  // Common exit once the chooser exists: filters and chooser must both be given back on each
  // failure below.
  auto fail = [&] {
    ZYNQRL_ASSERT_FALSE();
    releaseFilters();
    ReleaseChooser();
    return E_UNEXPECTED;
  };
  if (FAILED(GetStandardRepresentationType(type, filters))) return fail();
  ZYNListValZYNIType_var types;
  types.Append(type);
  if (FAILED(_chooser->SetTypes(types))) return fail();
  // Filters are optional; an empty collection is not passed to the chooser.
  if (filters.Size() > 0 && FAILED(_chooser->SetFilters(filters))) return fail();
  releaseFilters();

  ZYNPxrNavOpenParameters parameters;
  parameters.SetModeValue(kChooserOpenMode);
  _chooser->SetOpenParameters(parameters, kChooserFlags);
  _chooser->SetSelectionModes(ZYNRawCollint{0, 1}, 0);

  ZYNDialog* dialog = nullptr;
  ZYNNotification* ok = nullptr;
  ZYNNotification* cancel = nullptr;
  // A null notification would subscribe to every notification of the
  // window: without both, the chooser is not used.
  if (FAILED(_chooser->GetDialog(dialog)) || !dialog || FAILED(_chooser->GetOKNotification(ok)) || !ok ||
      FAILED(_chooser->GetCancelNotification(cancel)) || !cancel)
    return fail();
  dialog->SetFather(this);
  // The callbacks are tied to the chooser's dialog, but run on this frame.
  AddAnalyseNotificationCB(dialog, ok, AsMethod(&ZYNStdAndSheetStyleFrame::NewAddedStandardsCB), nullptr);
  AddAnalyseNotificationCB(dialog, cancel, AsMethod(&ZYNStdAndSheetStyleFrame::CancelAddStandardsCB), nullptr);
  return S_OK;
}

// Adds the chosen components to the list and makes one of them current. The selection's references
// are released after the loop, so a refused component is skipped with `continue`; a return inside
// the loop would keep the references and the chooser alive.
void ZYNStdAndSheetStyleFrame::NewAddedStandardsCB(ZYNCommand*, ZYNNotification*, void*) {
  if (!_chooser || !_standardCombo || !_utility) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  ZYNListPtrZYNBaseUnknown selection;
  if (FAILED(_chooser->GetSelection(selection))) {
    ZYNQRL_ASSERT_FALSE();
    // Nothing can be added: back to the current standard, as on Cancel.
    for (ZYNBaseUnknown* component : selection)
      if (component) component->Release();
    ReleaseChooser();
    SelectCurrentStandardLine();
    return;
  }

  unsigned char connected = 0;
  ZYNAdpConnectionServices::IsConnected("TST", connected);
  // Maturity is checked when `connected` is 0. Setting the environment variable, whatever its
  // value, forces the check in the other case as well.
  const bool checkMaturity = !connected || ZYNGetEnv("ZYN_CheckMaturityEvenIfTST_LA") != nullptr;

  ZYNListValZYNDrwStdItem added;
  const int count = selection.Size();
  for (int i = 1; i <= count; ++i) {
    ZYNBaseUnknown_var component(selection[i]);
    if (!component) {
      ZYNQRL_ASSERT_POINTER();
      continue;
    }
    ZYNBaseUnknown* impl = component->GetImpl();
    // The check concerns this one kind of object and can be turned off by a hook. A maturity that
    // cannot be read also refuses the component, as CheckStandardRepMaturity then gives S_FALSE.
    if (checkMaturity && impl && impl->IsAKindOf("PCCMemDIFStandardRep") && !IsMaturityCheckSkipped() &&
        _utility->CheckStandardRepMaturity(component) != S_OK) {
      ZYNVidFraMessageBox* box = ZYNQrlVIDToolbox::DisplayMessage(
          this, ZYNVidFraMessageBox::Error, Message("InvalidMaturityTitle"), Message("InvalidMaturityMsg"));
      // The box closes itself; the frame keeps no hold on it.
      if (box) box->Release();
      continue;
    }
    ZYNDrwStdItem item;
    item.SetStdRepOrEmbeddedFromComponent(component);
    // An unopened product-data standard equals nothing, itself included: it
    // could never be made current again, so it is not listed.
    if (item.GetType() == StdLocationProductData && !item.GetStdRep()) {
      ZYNQRL_ASSERT(ZYNQrlKindFalse, "Standard Rep not opened");
      continue;
    }
    // Choosing new standards A and B lists both but makes just B current. One already listed goes
    // on to be made current wherever it stands in the selection.
    const bool last = i == count;
    if (_standards.Locate(item, 1) == 0) {
      ZYNString icon;
      item.GetIcon(icon);
      const int line = _standards.Size();
      _standardCombo->SetLine(item.GetName(), line, ZYNDlgInsertLine);
      _standardCombo->SetLineIcon(line, icon);
      _standards.Append(item);
      added.Append(item);
      if (!last) continue;
    }
    // The item is in the list by now, so SetStandard locates it instead of inserting a second
    // line.
    SetStandard(item);
    if (_writeBack == 1) _utility->SetCurrentStandardOnSettingRepository(_repository, _settingKey, item);
    StandardChanged(item);
  }

  for (ZYNBaseUnknown* component : selection)
    if (component) component->Release();
  ReleaseChooser();
  // The combo may still show the line for adding, for instance when each component was refused;
  // this puts it back on the current standard.
  SelectCurrentStandardLine();
  // Just the standards new to this frame are passed on, because the utility appends them without
  // looking for duplicates.
  if (added.Size() > 0 && _writeBack == 1 &&
      FAILED(_utility->AddStandardRepresentationToSettingRepository(_repository, added)))
    ZYNQRL_ASSERT_FALSE();
}

void ZYNStdAndSheetStyleFrame::CancelAddStandardsCB(ZYNCommand*, ZYNNotification*, void*) {
  if (_standardCombo)
    SelectCurrentStandardLine();
  else
    ZYNQRL_ASSERT_POINTER();
  ReleaseChooser();
}

// Makes the item current in the combo, then reloads the sheet styles for it and selects the first.
// Storing the choice and telling the father are left to the callers, so the frame can use this
// while filling itself.
HRESULT ZYNStdAndSheetStyleFrame::SetStandard(ZYNDrwStdItem& item) {
  if (!_utility || !_standardCombo) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  int position = _standards.Locate(item, 1);
  if (position == 0) {
    // An unlisted standard is accepted only if the frame does not write back and the standard is
    // not a named one. Otherwise it should have come from the list, and the call fails before
    // anything changes.
    if (_writeBack == 1 || item.GetType() == StdLocationNamed) {
      ZYNQRL_ASSERT_FALSE();
      return E_UNEXPECTED;
    }
    ZYNString icon;
    item.GetIcon(icon);
    const int line = _standards.Size();
    _standardCombo->SetLine(item.GetName(), line, ZYNDlgInsertLine);
    _standardCombo->SetLineIcon(line, icon);
    _standards.Append(item);
    // The item just added is the current one.
    position = _standards.Size();
  }
  _currentPosition = position;
  _standardCombo->SetSelect(position - 1, 0);

  if (IsSheetStyleHidden()) return S_OK;
  if (!_styleDescription) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  FreeSheetStyles();
  if (item.GetType() == StdLocationProductData) item.GetStdRep();
  _utility->GetSortedSheetStyleList(item, _sheetStyles, _styleCount, 0);
  if (_styleCount >= 1 && _sheetStyles) {
    // A nameless style stands for no style and must be alone. Beside others it makes the list
    // contradictory, and the combo is not refilled from it.
    if (_sheetStyles[0].name.IsNull() && _styleCount > 1) {
      ZYNQRL_ASSERT(ZYNQrlKindFalse, "Non coherent style list detected.\n");
      return E_FAIL;
    }
    // The placeholder style disables the style combo. This state is separate from
    // _sheetStyleSensitivity; the combo is enabled when both allow it.
    _styleListState = _sheetStyles[0].name.IsNull() ? ZYNDlgDisable : ZYNDlgEnable;
    // Comes before SetSheetStyle, which looks the style's name up among the combo lines and does
    // nothing if it is missing.
    UpdateSheetStyleCombo(1);
    // A copy, so that it stays valid if a hook called below leads to the array being freed.
    ZYNDrwStdSheetStyle first = _sheetStyles[0];
    SetSheetStyle(first);
    SheetSyleChanged(first);
    return S_OK;
  }
  _styleListState = ZYNDlgDisable;
  _descriptionLines.RemoveAll();
  _styleDescription->ClearLine();
  UpdateSheetStyleCombo(1);
  return S_OK;
}

// Reads the combo's selection, not _currentPosition. The line for adding has index Size() and is
// rejected by the range test, as is no selection.
HRESULT ZYNStdAndSheetStyleFrame::GetStandard(ZYNDrwStdItem& item) {
  const int selected = _standardCombo ? _standardCombo->GetSelect() : -1;
  if (selected < 0 || selected >= _standards.Size()) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  item = _standards[selected + 1];
  return S_OK;
}

// S_FALSE means the combo has no line with this name and nothing was changed; SUCCEEDED would not
// show that.
HRESULT ZYNStdAndSheetStyleFrame::SetSheetStyle(ZYNDrwStdSheetStyle& style) {
  if (!_sheetStyleCombo || !_styleDescription || !_orientCombo || !_sheetStyles) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  bool shown = false;
  for (int i = 0; i < _sheetStyleCombo->GetLineCount() && !shown; ++i) {
    ZYNUnicodeString line;
    _sheetStyleCombo->GetLine(i, line);
    shown = line == style.name;
  }
  if (!shown) return S_FALSE;
  return ShowSheetStyle(style);
}

// Looks the name up among the loaded styles and gives E_FAIL when it is not there. A style found
// but missing from the combo, as when the sheet part is disabled, asserts and still gives S_OK.
HRESULT ZYNStdAndSheetStyleFrame::SetSheetStyle(ZYNUnicodeString& name) {
  ZYNDrwStdSheetStyle* style = nullptr;
  for (int i = 0; _sheetStyles && i < _styleCount && !style; ++i)
    if (_sheetStyles[i].name == name) style = &_sheetStyles[i];
  if (!style) return E_FAIL;
  ZYNDrwStdSheetStyle chosen = *style;
  if (!_sheetStyleCombo || !_styleDescription || !_orientCombo) {
    ZYNQRL_ASSERT_POINTER();
    return S_OK;
  }
  if (SetSheetStyle(chosen) == S_FALSE) ZYNQRL_ASSERT_FALSE();
  return S_OK;
}

HRESULT ZYNStdAndSheetStyleFrame::ShowSheetStyle(ZYNDrwStdSheetStyle& style) {
  _sheetStyleCombo->SetSelect(style.name, 0);
  if (FAILED(BuildStyleDescription(style, _descriptionLines)))
    ZYNQRL_ASSERT(ZYNQrlKindFalse, "Failed to create the description of the style");
  UpdateStyleDescriptionField();
  // Set before UpdateOrientCombo, which builds its lines from this mode.
  _orientationMode = style.format.orientationMode;
  // Rebuilds the lines and selects the mode's own default; the next call then replaces that with
  // the style's orientation. OrientationChangedCB is thus notified twice.
  UpdateOrientCombo(1, 0);
  SelectOrientationLine(style.orientation ? 1 : 0);
  return S_OK;
}

// The result points into _sheetStyles and is valid until the styles are reloaded, so callers that
// go on to change the frame copy it first. The style is matched by the line's text rather than by
// its index.
HRESULT ZYNStdAndSheetStyleFrame::GetSelectedSheetStyle(ZYNDrwStdSheetStyle*& style) {
  style = nullptr;
  const int selected = _sheetStyleCombo ? _sheetStyleCombo->GetSelect() : -1;
  if (!_sheetStyles || selected < 0 || selected >= _styleCount) return E_UNEXPECTED;
  ZYNUnicodeString line;
  _sheetStyleCombo->GetLine(selected, line);
  for (int i = 0; i < _styleCount; ++i)
    if (_sheetStyles[i].name == line) {
      style = &_sheetStyles[i];
      return S_OK;
    }
  return E_FAIL;
}

void ZYNStdAndSheetStyleFrame::SheetSyleChangedCB(ZYNCommand*, ZYNNotification*, void*) {
  ZYNDrwStdSheetStyle* selected = nullptr;
  if (FAILED(GetSelectedSheetStyle(selected))) {
    ZYNQRL_ASSERT_FALSE();
    return;
  }
  // Copied because the calls below, the hook included, may reload the array that `selected` points
  // into.
  ZYNDrwStdSheetStyle style = *selected;
  SetSheetStyle(style);
  ZYNString repository, key;
  if (FAILED(GetSheetStylePreferenceLocation(repository, key))) {
    ZYNQRL_ASSERT_FALSE();
    return;
  }
  ZYNSysPreferenceRepository* preferences =
      ZYNSysPreferenceRepository::GetPreferenceRepositoryEx(repository.CastToCharPtr());
  if (!preferences) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  preferences->WritePreference(key.CastToCharPtr(), ZYNString(style.name.ToUTF8()));
  preferences->SaveRepository();
  // The hook runs after the preference is saved and before the father is notified, so both find
  // the new style stored.
  SheetSyleChanged(style);
  SendNotification(GetFather(), _notification);
}

// Rebuilds the orientation lines for the current mode and sensitivity. With `reset` the mode's
// default line is selected, without it the last one the user had. The icons are wanted just while
// the list is dropped down.
HRESULT ZYNStdAndSheetStyleFrame::UpdateOrientCombo(unsigned char reset, unsigned char withIcons) {
  if (!_orientCombo || !_sheetStyleCombo) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  const OrientationMode mode = ModeOf(_orientationMode);
  _orientCombo->ClearLine();
  int line = _rememberedOrientation;
  if (reset || mode.fixed) line = mode.resetLine;
  if (_sheetStyleSensitivity == ZYNDlgEnable) {
    struct Line {
      bool present;
      const char* key;
      const char* icon;
    };
    for (const Line& l : {Line{mode.portrait, "portrait", "I_Z3K_Portrait.png"},
                          Line{mode.landscape, "landscape", "I_Z3K_Landscape.png"}}) {
      if (!l.present) continue;
      _orientCombo->SetLine(Message(l.key));
      if (withIcons) _orientCombo->SetLineIcon(_orientCombo->GetLineCount() - 1, l.icon);
    }
  } else {
    line = 0;
  }
  _orientCombo->SetSensitivity(mode.fixed ? ZYNDlgDisable : static_cast<int>(_sheetStyleSensitivity));
  if (withIcons) _orientCombo->SetVisibleTextHeight(3);
  SelectOrientationLine(line);
  return S_OK;
}

void ZYNStdAndSheetStyleFrame::SelectOrientationLine(int line) {
  _orientCombo->SetSelect(line, 0);
  // Notified even when the combo has no such line, so that a disabled sheet
  // part hides the icon.
  _orientCombo->SendNotification(_orientCombo, _orientCombo->GetComboSelectNotification());
}

// The lines are rebuilt with icons when the list drops and without them when it closes. A reset of
// 0 keeps the selection through both.
void ZYNStdAndSheetStyleFrame::OrientationDropCB(ZYNCommand*, ZYNNotification*, void*) { UpdateOrientCombo(0, 1); }

void ZYNStdAndSheetStyleFrame::OrientationCloseCB(ZYNCommand*, ZYNNotification*, void*) { UpdateOrientCombo(0, 0); }

void ZYNStdAndSheetStyleFrame::OrientationChangedCB(ZYNCommand*, ZYNNotification*, void*) {
  if (!_orientCombo || !_orientIcon) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  if (_sheetStyleSensitivity != ZYNDlgEnable) {
    _orientIcon->SetVisibility(ZYNDlgHide);
    return;
  }
  const int selected = _orientCombo->GetSelect() < 0 ? 0 : _orientCombo->GetSelect();
  _rememberedOrientation = selected;
  ZYNSheetOrientation orientation = selected == 1 ? ZYNSheetLandscape : ZYNSheetPortrait;
  if (_orientationMode == 2) orientation = ZYNSheetPortrait;
  if (_orientationMode == 3) orientation = ZYNSheetLandscape;
  _orientIcon->SetIconName(orientation == ZYNSheetLandscape ? kLandscapeIcon : kPortraitIcon);
  _orientIcon->SetVisibility(ZYNDlgShow);
  OrientationChanged(orientation);
  SendNotification(GetFather(), _notification);
}

// Shows either the loaded styles or, when the sheet part or the standard's style list is disabled,
// a single empty line. Both states must be enabled for the styles to appear.
HRESULT ZYNStdAndSheetStyleFrame::UpdateSheetStyleCombo(unsigned char reset) {
  if (!_sheetStyleCombo) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  if (reset) _rememberedStyle = 0;
  if (_sheetStyleSensitivity != ZYNDlgEnable || _styleListState != ZYNDlgEnable) {
    // Read before ClearLine, which takes the selection away together with the lines.
    _rememberedStyle = _sheetStyleCombo->GetSelect();
    _sheetStyleCombo->ClearLine();
    // The empty line matches the nameless placeholder style, so SetSheetStyle still finds that one
    // and sets its orientation.
    _sheetStyleCombo->SetLine(ZYNUnicodeString());
    _sheetStyleCombo->SetVisibleTextHeight(1);
    _sheetStyleCombo->SetSensitivity(ZYNDlgDisable);
    return S_OK;
  }
  _sheetStyleCombo->ClearLine();
  // The lines follow the order of _sheetStyles, so a remembered line number is also an index into
  // the array.
  for (int i = 0; i < _styleCount; ++i) _sheetStyleCombo->SetLine(_sheetStyles[i].name);
  _sheetStyleCombo->SetVisibleTextHeight(_styleCount);
  _sheetStyleCombo->SetSensitivity(ZYNDlgEnable);
  // A line remembered from a longer list may not exist any more; nothing is selected then.
  if (_rememberedStyle < _styleCount) _sheetStyleCombo->SetSelect(_rememberedStyle, 0);
  return S_OK;
}

HRESULT ZYNStdAndSheetStyleFrame::UpdateStyleDescriptionField() {
  if (!_styleDescription) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  _styleDescription->ClearLine();
  // A standard without real sheet styles describes none.
  if (_sheetStyleSensitivity == ZYNDlgEnable && _styleListState == ZYNDlgEnable)
    for (const ZYNUnicodeString& line : _descriptionLines) _styleDescription->AddLine(line);
  return S_OK;
}

HRESULT ZYNStdAndSheetStyleFrame::BuildStyleDescription(ZYNDrwStdSheetStyle& style, ZYNListValZYNUnicodeString& lines) {
  double numerator = 0.0, denominator = 0.0;
  // A scale that cannot be turned into a fraction returns before `lines` is touched. A failed
  // paper size further down is reported too, but the three lines are still built.
  if (FAILED(ZYNDfuScaleAndUnitsToolbox::DecimalToFractionConvertor(style.scale, numerator, denominator, 9))) {
    ZYNQRL_ASSERT(ZYNQrlKindFalse, "Failed to convert scale value to fraction");
    return E_FAIL;
  }
  char scale[64];
  // %g drops trailing zeros, so a numerator of 1.0 and a denominator of 2.0 print as "1:2".
  std::snprintf(scale, sizeof scale, "%g:%g", numerator, denominator);
  HRESULT result = S_OK;
  ZYNUnicodeString paperSize;
  if (FAILED(ZYNDfuFormatToolbox::GetPaperSizeOfFormat(style.format.height, style.format.width, paperSize))) {
    ZYNQRL_ASSERT(ZYNQrlKindFalse, "Failed to compute paper size string");
    result = E_FAIL;
  }
  lines.RemoveAll();
  lines.Append(Message("styleDescription.format").Append(style.format.name));
  lines.Append(paperSize);
  lines.Append(Message("styleDescription.globalScale").Append(ZYNUnicodeString(scale)));
  return result;
}

HRESULT ZYNStdAndSheetStyleFrame::SetSheetStyleSensitivity(unsigned long sensitivity) {
  // Stored first, because the three updates below read it. They run without a reset, so the combos
  // go back to the remembered lines where they can.
  _sheetStyleSensitivity = sensitivity;
  UpdateSheetStyleCombo(0);
  UpdateOrientCombo(0, 0);
  UpdateStyleDescriptionField();
  return S_OK;
}

HRESULT ZYNStdAndSheetStyleFrame::RestrictStandardsToStandardRep() {
  if (!_standardCombo) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  // Runs from the end so that a removal does not shift the entries still to be visited. List and
  // combo lose the same standard, position i being line i - 1. If position 3 is current and
  // position 1 is removed, the current position becomes 2.
  for (int i = _standards.Size(); i >= 1; --i) {
    if (_standards[i].GetType() == StdLocationProductData) continue;
    _standards.RemovePosition(i);
    _standardCombo->RemoveLine(i - 1);
    // The current position follows its standard, or goes with it.
    if (_currentPosition == i)
      _currentPosition = 0;
    else if (_currentPosition > i)
      --_currentPosition;
  }
  return S_OK;
}

HRESULT ZYNStdAndSheetStyleFrame::GetProjectionMethodForCurrentSheetStyle(ZynSheetProjectionMethod& method) const {
  // First angle is the answer unless the selected style says otherwise. The result is S_OK even
  // when no style matches, so callers cannot tell that case from the return value.
  method = ZynFirstAngleProjection;
  const int selected = _sheetStyleCombo ? _sheetStyleCombo->GetSelect() : -1;
  ZYNUnicodeString line;
  if (selected >= 0) _sheetStyleCombo->GetLine(selected, line);
  for (int i = 0; _sheetStyles && selected >= 0 && i < _styleCount; ++i)
    if (_sheetStyles[i].name == line) {
      if (_sheetStyles[i].format.projection != 0) method = ZynThirdAngleProjection;
      return S_OK;
    }
  ZYNQRL_ASSERT(ZYNQrlKindFalse, "No sheet style selected");
  return S_OK;
}

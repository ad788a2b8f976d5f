/*
 * Runs the choice of a generative configuration and, for the configurations that have ranges, of
 * the sheets it covers. One command serves two variants of the same controls, a dialog frame and a
 * grid, and keeps both in step. The caller builds a variant first, then calls Initialize, which
 * fills the combo and selects a line; later the user's actions arrive in ComboCB, CheckRangeField
 * and EditorCB, which update the handler and notify the parent. _keys holds the key of each combo
 * line and counts from 1, so line i has the key _keys[i + 1].
 */
#include "ZYNDrwGenerativeConfigFrameForNew.h"

#include <algorithm>

#include "ZYNDialog.h"
#include "ZYNDrwGenerativeConfigDlgFrame.h"
#include "ZYNDrwGenerativeConfigVidFrame.h"
#include "ZYNEnv.h"
#include "ZYNFrmEditor.h"
#include "ZYNGenerativeConfigNotification.h"
#include "ZYNGenerativeRangeNotification.h"
#include "ZYNPathElement.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlRegistration.h"
#include "ZYNQrlSheetRangeText.h"
#include "ZYNRecord.h"
#include "ZYNRscCatalog.h"
#include "ZYNSYPEventArgs.h"
#include "ZYNSysPreferenceRepository.h"

const IID IID_ZYNIQrvExtractableSheetRange = {
    0xC02265C8, 0x47AE, 0x4158, {0x9D, 0x28, 0xC0, 0xBE, 0x7A, 0x95, 0x85, 0xDC}};

ZYNQRL_DECLARE_INTERFACE(ZYNIQrvExtractableSheetRange)
ZYNQRL_IMPLEMENT_CLASS(ZYNDrwGenerativeConfigFrameForNew, ZYNCommand::MetaObject())
ZYNQRL_IMPLEMENT_CLASS(ZYNGenerativeConfigNotification, ZYNNotification::MetaObject())
ZYNQRL_IMPLEMENT_CLASS(ZYNGenerativeRangeNotification, ZYNNotification::MetaObject())

namespace {

const char* const kCatalog = "ZYNDrwGenerativeConfigFrameForNew";
const char* const kSessionPreferences = "DraftingSession";
const char* const kEmpty = "Empty";
const char* const kAll2DL = "All2DL";

// The record level that says which keys the range lines have: 0 gives the
// keys of the former recordings ("_Old"), which a replay of one must find.
int ReadRangeKeysLevel() {
  const char* const level = "ZYN_Z3K_UXRef";
  ZYNRecord* record = ZYNRecord::GetMain();
  if (!record) return 0;
  if (record->IsCapturing()) {
    // A capture stores level 1 with the recording, so that its replay builds the same keys.
    record->SetLevel(level, 1);
    return 1;
  }
  if (record->IsReplaying()) {
    int stored = 0;
    // A recording without this level was made with the former keys, hence 0.
    return record->GetLevel(level, stored) == S_OK ? stored : 0;
  }
  return 1;
}
// Read once during static initialization, so the keys cannot change form between filling the combo
// and looking a key up.
const int g_rangeKeysLevel = ReadRangeKeysLevel();

// Indexed by RangeType, so the order here must follow that of the enumeration.
const char* const kRangeKeys[] = {"AllDesignSheets", "CurrentSheet", "SelectedSheets", "CustomRange"};

// At level 0 "CurrentSheet" becomes "CurrentSheet_Old". Keys must be compared with this result,
// not with the bare names.
ZYNString RangeKey(RangeType type) {
  ZYNString key(kRangeKeys[type]);
  return g_rangeKeysLevel != 0 ? key : key + "_Old";
}

bool IsRangeType(int type) { return type >= RangeAllDesignSheets && type <= RangeCustomRange; }

// The range type a key names, or -1.
int RangeTypeOfKey(const ZYNString& key) {
  for (int type = RangeAllDesignSheets; type <= RangeCustomRange; ++type)
    if (key == RangeKey(static_cast<RangeType>(type))) return type;
  return -1;
}

ZYNUnicodeString Message(const char* key) { return ZYNMsgCatalog::BuildMessage(kCatalog, key); }

bool CapturesOrReplays() {
  ZYNRecord* record = ZYNRecord::GetMain();
  return record && (record->IsCapturing() || record->IsReplaying());
}

ZYNSysPreferenceRepository* SessionPreferences() {
  return ZYNSysPreferenceRepository::GetPreferenceRepository(kSessionPreferences);
}

// Saves at once, so the choice does not depend on a later save. The value goes by address, as an
// array of one.
void WriteSessionPreference(ZYNSysPreferenceRepository* repository, const char* key, int value) {
  repository->WritePreference(key, &value, 1);
  repository->SaveRepository();
}

}  // namespace

// Configuration 4 is missing here though Is2DLConfig accepts it: its frames get a range editor,
// but its only line offers no range.
unsigned char IsValid2DLConfig(const ZYNDrwGenerativeConfig& config) {
  return config == 1 || config == 2 || config == 3 || config == 5 ? 1 : 0;
}

ZYNDrwGenerativeConfigFrameForNew::ZYNDrwGenerativeConfigFrameForNew(ZYNCommand* parent, ZYNDrwGenerativeConfig config,
                                                                     const ZYNIQrvExtractableSheetRange_var& handler)
    : ZYNCommand(parent, "GenerativeConfigFrame"),
      _configNotification(new ZYNGenerativeConfigNotification()),
      _rangeNotification(new ZYNGenerativeRangeNotification()),
      _config(config),
      _handler(handler) {
  // -1 until the first choice, so that this choice tells the parent.
  _rangeNotification->_flags = -1;
  // The handler is optional; the methods below test it before each use or give up without it.
  if (_handler) _handler->InitRange();
}

ZYNDrwGenerativeConfigFrameForNew::~ZYNDrwGenerativeConfigFrameForNew() {
  // The parent may still hold them while the transaction runs.
  ZYNCleaner::DeleteOnTransactionEnd(std::exchange(_configNotification, nullptr));
  ZYNCleaner::DeleteOnTransactionEnd(std::exchange(_rangeNotification, nullptr));
  // A grid made under a command that is no widget was left to its creator.
  if (ZYNDrwGenerativeConfigVidFrame* vid = VidFrame(); vid && !vid->GetOwner()) vid->Release();
  _dlgFrame = nullptr;
  _vidFrame = nullptr;
}

unsigned char ZYNDrwGenerativeConfigFrameForNew::Is2DLConfig() const { return _config >= 1 && _config <= 5 ? 1 : 0; }

// The dialog tree can destroy the frame before the command ends. The weak reference shows this, so
// use this method rather than _dlgFrame, which would then dangle.
ZYNDrwGenerativeConfigDlgFrame* ZYNDrwGenerativeConfigFrameForNew::DlgFrame() const {
  return _dlgFrame && !_dlgFrameRef.IsExpired() ? _dlgFrame : nullptr;
}

ZYNDrwGenerativeConfigVidFrame* ZYNDrwGenerativeConfigFrameForNew::VidFrame() const {
  return _vidFrame && !_vidFrameRef.IsExpired() ? _vidFrame : nullptr;
}

// Builds the frame once and returns the same one while it lives, whatever parent is passed then.
// The range editor is decided here by the current configuration; a later ChangeGenerativeConfig
// does not add or remove it. The combo is empty until FillCombo runs.
ZYNDrwGenerativeConfigDlgFrame* ZYNDrwGenerativeConfigFrameForNew::BuildDlgFrame(ZYNDialog* parent) {
  if (!DlgFrame()) {
    _dlgFrame = new ZYNDrwGenerativeConfigDlgFrame(parent, this, Is2DLConfig() != 0);
    _dlgFrameRef = ZYNBaseUnknown_WR(_dlgFrame);
  }
  return _dlgFrame;
}

ZYNDrwGenerativeConfigVidFrame* ZYNDrwGenerativeConfigFrameForNew::BuildVidFrame(ZYNCommand* parent) {
  if (!VidFrame()) {
    _vidFrame = new ZYNDrwGenerativeConfigVidFrame(parent, this, Is2DLConfig() != 0);
    _vidFrameRef = ZYNBaseUnknown_WR(_vidFrame);
  }
  return _vidFrame;
}

void ZYNDrwGenerativeConfigFrameForNew::SendToParent(ZYNNotification* notification) {
  if (notification) SendNotification(GetFather(), notification);
}

// The grid is asked first when both variants exist. Both count from 0, and -1 means no line chosen
// or no variant alive.
int ZYNDrwGenerativeConfigFrameForNew::ChosenIndex() const {
  if (ZYNDrwGenerativeConfigVidFrame* vid = VidFrame()) return vid->GetCombo()->GetSelectedIndex();
  if (ZYNDrwGenerativeConfigDlgFrame* dlg = DlgFrame()) return dlg->GetCombo()->GetSelect();
  return -1;
}

// Sets both variants to the same line. It does not call ComboCB, so preferences and handler stay
// as they are.
void ZYNDrwGenerativeConfigFrameForNew::Choose(int index) {
  if (ZYNDrwGenerativeConfigDlgFrame* dlg = DlgFrame()) dlg->Choose(index);
  if (ZYNDrwGenerativeConfigVidFrame* vid = VidFrame()) {
    int count = vid->GetCombo()->GetLineCount();
    vid->GetCombo()->SetSelectedIndex(index >= 0 && index < count ? index : -1);
  }
}

void ZYNDrwGenerativeConfigFrameForNew::AddLine(const ZYNString& key, const ZYNString& iconKey) {
  ZYNUnicodeString text = ZYNMsgCatalog::BuildMessage(kCatalog, key);
  ZYNString icon = ZYNRscCatalog::BuildValue(kCatalog, iconKey);
  if (ZYNDrwGenerativeConfigDlgFrame* dlg = DlgFrame()) dlg->AddLine(text, icon);
  if (ZYNDrwGenerativeConfigVidFrame* vid = VidFrame()) vid->GetCombo()->AddItem(text, icon);
}

// Empties the combos, then rebuilds _keys and the lines for the current configuration. The
// selection is lost, so each caller has to choose a line afterwards.
HRESULT ZYNDrwGenerativeConfigFrameForNew::FillCombo() {
  ZYNDrwGenerativeConfigDlgFrame* dlg = DlgFrame();
  ZYNDrwGenerativeConfigVidFrame* vid = VidFrame();
  // Enables or disables the combos and the range editors of both variants.
  auto setEnabled = [&](bool combo, bool editor) {
    if (dlg) {
      dlg->GetCombo()->SetSensitivity(combo ? ZYNDlgEnable : ZYNDlgDisable);
      if (dlg->GetRangeEditor()) dlg->GetRangeEditor()->SetSensitivity(editor ? ZYNDlgEnable : ZYNDlgDisable);
    }
    if (vid) {
      vid->GetCombo()->SetEnableFlag(combo ? 1 : 0);
      if (vid->GetRangeEditor()) vid->GetRangeEditor()->SetEnableFlag(editor ? 1 : 0);
    }
  };
  if (dlg) dlg->ClearLines();
  if (vid) vid->GetCombo()->Clear();
  setEnabled(true, true);
  _keys.RemoveAll();

  switch (static_cast<int>(_config)) {
    case 1:
    case 2:
    case 3:
    case 5:
      // Configuration 1 gives Empty and the four ranges, 2 the four ranges, 3 leaves out the
      // selected sheets, and 5 has all design sheets alone, with the editor disabled.
      if (_config == 1) _keys.Append(kEmpty);
      _keys.Append(RangeKey(RangeAllDesignSheets));
      if (_config != 5) {
        _keys.Append(RangeKey(RangeCurrentSheet));
        if (_config != 3) _keys.Append(RangeKey(RangeSelectedSheets));
        _keys.Append(RangeKey(RangeCustomRange));
      }
      for (const ZYNString& key : _keys) AddLine(key, key);
      setEnabled(true, _config != 5);
      break;
    case 4:
    case 7:
      // This line only shows a message. It gets no key, so _keys stays empty, which Initialize and
      // ComboCB must allow for.
      AddLine("IncompatibleRangeNoGenerativeConfig", kEmpty);
      setEnabled(false, false);
      break;
    case 6: {
      _keys.Append(kEmpty);
      _keys.Append("All");
      _keys.Append("FDL");
      _keys.Append("FUR");
      if (ZYNGetEnv("ZYN_GENAUTO_LA")) _keys.Append("GENAUTO");
      const char* suffix = _projectionMethod == ZYNDftFirstAngle ? "firstAngle" : "thirdAngle";
      // Only the icon depends on the projection method: the line FDL takes its text from "FDL" and
      // its icon from "FDL.firstAngle" or "FDL.thirdAngle". The first line, Empty, has one icon
      // for both.
      for (int i = 1; i <= _keys.Size(); ++i) AddLine(_keys[i], i == 1 ? _keys[i] : _keys[i] + "." + suffix);
      break;
    }
    default:
      ZYNQRL_ASSERT("", "No");
      break;
  }
  return S_OK;
}

// Fills the combo and selects the line of the given key. All2DL is no line of its own: it stands
// for the ranges, so the handler's range type replaces it by the key of a real line. A key that is
// not found clears the selection.
HRESULT ZYNDrwGenerativeConfigFrameForNew::Initialize(ZYNDftProjectionMethod method, ZYNString key) {
  _projectionMethod = method;
  FillCombo();
  if (key == kAll2DL && IsValid2DLConfig(_config)) {
    if (_handler) _handler->GetRangeType(_rangeType);
    if (IsRangeType(_rangeType)) key = RangeKey(_rangeType);
    if (_rangeType == RangeCustomRange) {
      if (_handler) _handler->GetCustomRange(_customRange);
      FillRangeEditor(ZYNUnicodeString(_customRange));
    } else if (_rangeType == RangeSelectedSheets) {
      FillRangeEditorWithSelection();
    }
  }
  // Configurations 4 and 7 have a line but no keys to search, so their message line is selected
  // directly.
  if (_keys.Size() == 0) {
    Choose(0);
    return S_OK;
  }
  int found = -1;
  // With configuration 3 the custom range is the third key, so found becomes 2, the combo's index.
  for (int i = 1; i <= _keys.Size() && found < 0; ++i)
    if (_keys[i] == key) found = i - 1;
  Choose(found);
  return S_OK;
}

HRESULT ZYNDrwGenerativeConfigFrameForNew::ChangeGenerativeConfig(ZYNDrwGenerativeConfig config) {
  if (config == _config) return S_FALSE;
  _config = config;
  FillCombo();
  Choose(0);
  return S_OK;
}

// Only the icons of configuration 6 depend on the method. Others just store it for a later
// FillCombo.
HRESULT ZYNDrwGenerativeConfigFrameForNew::ChangeProjMethod(ZYNDftProjectionMethod method) {
  _projectionMethod = method;
  if (_config != 6) return S_OK;
  // Must be read before FillCombo, which empties the combos.
  int chosen = ChosenIndex();
  FillCombo();
  Choose(chosen);
  return S_OK;
}

HRESULT ZYNDrwGenerativeConfigFrameForNew::GetConfig(ZYNString& key) {
  int index = ChosenIndex();
  switch (static_cast<int>(_config)) {
    case 1:
      key = index != 0 ? kAll2DL : kEmpty;
      return S_OK;
    case 6:
      // No line chosen (-1) is as wrong as a line past the keys.
      if (index < 0 || index >= _keys.Size()) {
        ZYNQRL_ASSERT_FALSE();
        return E_UNEXPECTED;
      }
      key = _keys[index + 1];
      return S_OK;
    default:
      key = kEmpty;
      return S_OK;
  }
}

HRESULT ZYNDrwGenerativeConfigFrameForNew::GetRangeType(RangeType& type) {
  type = _rangeType;
  return S_OK;
}

HRESULT ZYNDrwGenerativeConfigFrameForNew::GetCustomRange(ZYNUnicodeString& range) {
  range = _customRange;
  return S_OK;
}

// Reacts to a chosen line: stores the choice in the session preferences, passes the range type to
// the handler and tells the parent last, when the command's own state is up to date. With no line
// chosen nothing happens.
void ZYNDrwGenerativeConfigFrameForNew::ComboCB(ZYNBaseUnknown*, ZYNSYPEventArgs*) {
  ZYNSysPreferenceRepository* preferences = SessionPreferences();
  if (!_rangeNotification || !preferences) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  // Keeps the frame alive while the parent reacts to the notifications.
  ZYNBaseUnknown_var keep(static_cast<ZYNBaseUnknown*>(this));
  int index = ChosenIndex();
  if (index < 0) return;

  if (_config == 6) {
    WriteSessionPreference(preferences, "DrawingConfiguration", index);
    SendToParent(_configNotification);
    return;
  }
  if (!IsValid2DLConfig(_config)) {
    // The message line has nothing to store, so the parent is only told.
    if (_config == 4 || _config == 7) SendToParent(_configNotification);
    return;
  }
  if (index >= _keys.Size()) {
    ZYNQRL_ASSERT_FALSE();
    return;
  }
  const ZYNString key = _keys[index + 1];
  int type = RangeTypeOfKey(key);
  // Empty names no range and gives -1; the last range type then stays.
  if (type >= 0) _rangeType = static_cast<RangeType>(type);
  if (_handler) {
    RangeType held = _rangeType;
    // The handler is set only if it holds another type. Its answer is used as problem flags, and 0
    // opens no box.
    _handler->GetRangeType(held);
    if (held != _rangeType) NotifyRangeProblem(_handler->SetRangeType(_rangeType));
  }
  if (key != RangeKey(RangeCustomRange)) {
    // Cleared before the editors are: if they report the new text as input, CheckRangeField finds
    // it equal to _customRange and returns.
    _customRange = ZYNUnicodeString();
    SetEditorsText(ZYNUnicodeString());
    // The flags start at -1, so the first such choice sends 0; the next one finds 0 and sends
    // nothing.
    if (_rangeNotification->_flags != 0) {
      _rangeNotification->_flags = 0;
      SendToParent(_rangeNotification);
    }
  }
  if (key == RangeKey(RangeSelectedSheets)) FillRangeEditorWithSelection();
  WriteSessionPreference(preferences, "DrawingConfiguration2DL", std::min(index, 1));
  SendToParent(_configNotification);
}

// Takes the text while it is being typed. Typing a range also means choosing the custom line, so
// the combos are moved there first; then the handler checks the text and the parent hears of it
// only if the flags changed.
void ZYNDrwGenerativeConfigFrameForNew::CheckRangeField(const ZYNUnicodeString& text) {
  if (!_rangeNotification) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  // Stops the text that the command itself wrote into an editor from being handled as new input.
  if (text == _customRange) return;
  _customRange = text;
  if (!IsValid2DLConfig(_config)) {
    ZYNQRL_ASSERT_FALSE();
    return;
  }
  ZYNBaseUnknown_var keep(static_cast<ZYNBaseUnknown*>(this));
  if (!text.IsNull()) {
    // Configuration 5 has no custom line; custom then stays -1 and the combos are left alone.
    int custom = -1;
    for (int i = 1; i <= _keys.Size() && custom < 0; ++i)
      if (_keys[i] == RangeKey(RangeCustomRange)) custom = i - 1;
    ZYNDrwGenerativeConfigDlgFrame* dlg = DlgFrame();
    ZYNDrwGenerativeConfigVidFrame* vid = VidFrame();
    bool changed = false;
    if (custom >= 0 && dlg && dlg->GetCombo()->GetSelect() != custom) {
      dlg->Choose(custom);
      changed = true;
    }
    if (custom >= 0 && vid && vid->GetCombo()->GetSelectedIndex() != custom) {
      vid->GetCombo()->SetSelectedIndex(custom);
      changed = true;
    }
    // The user's choice of the line, once, with both variants on that line.
    if (changed) ComboCB(nullptr, nullptr);
  }
  if (!_handler) return;
  // ComboCB has already run if the line changed, so the handler knows the custom type before it
  // checks the text.
  int flags = _handler->CheckCustomRange(_customRange);
  if (flags != _rangeNotification->_flags) {
    _rangeNotification->_flags = flags;
    SendToParent(_rangeNotification);
  }
  // During capture or replay the box opens at the input itself. Otherwise it waits for EditorCB,
  // so typing is not interrupted by half-finished ranges.
  if (CapturesOrReplays()) NotifyRangeProblem(flags);
}

void ZYNDrwGenerativeConfigFrameForNew::RangeEditorCB(ZYNBaseUnknown*, ZYNSYPEventArgs*) {
  ZYNDrwGenerativeConfigVidFrame* vid = VidFrame();
  if (!vid || !vid->GetRangeEditor()) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  CheckRangeField(ZYNUnicodeString(vid->GetRangeEditor()->GetLineEditorText()));
}

// Runs when editing ends. It reads the text again, checks it and opens the box for a problem, but
// sends the parent no notification.
void ZYNDrwGenerativeConfigFrameForNew::EditorCB(ZYNBaseUnknown*, ZYNSYPEventArgs*) {
  if (!IsValid2DLConfig(_config)) {
    ZYNQRL_ASSERT_FALSE();
    return;
  }
  ZYNBaseUnknown_var keep(static_cast<ZYNBaseUnknown*>(this));
  ZYNDrwGenerativeConfigDlgFrame* dlg = DlgFrame();
  ZYNDrwGenerativeConfigVidFrame* vid = VidFrame();
  if (dlg && dlg->GetRangeEditor()) _customRange = dlg->GetRangeEditor()->GetText();
  // The grid's text wins when both variants have an editor, in line with ChosenIndex.
  if (vid && vid->GetRangeEditor()) _customRange = vid->GetRangeEditor()->GetLineEditorText();
  NotifyRangeProblem(RangeFlags(_customRange));
}

// Returns the problems as bits, 0 for none. Without a handler only the conversion of the text to
// indexes is checked, and the indexes are dropped.
int ZYNDrwGenerativeConfigFrameForNew::RangeFlags(const ZYNUnicodeString& text) {
  if (_handler) return _handler->CheckCustomRange(text);
  ZYNRawCollint indexes;
  return FromTextRangeToIndexesList(text, indexes);
}

void ZYNDrwGenerativeConfigFrameForNew::SetEditorsText(const ZYNUnicodeString& text) {
  ZYNDrwGenerativeConfigDlgFrame* dlg = DlgFrame();
  ZYNDrwGenerativeConfigVidFrame* vid = VidFrame();
  if (dlg && dlg->GetRangeEditor()) dlg->GetRangeEditor()->SetText(text);
  if (vid && vid->GetRangeEditor()) vid->GetRangeEditor()->SetLineEditorText(text);
}

HRESULT ZYNDrwGenerativeConfigFrameForNew::FillRangeEditor(const ZYNUnicodeString& text) {
  // Stored before the editors are written, so that a change they report is taken as already known.
  _customRange = text;
  int flags = RangeFlags(_customRange);
  SetEditorsText(_customRange);
  NotifyRangeProblem(flags);
  return S_OK;
}

// Hands the selected sheets to the handler and shows the range text it makes of them. It needs a
// handler and a current selection; without either it fails and leaves the editors unchanged.
HRESULT ZYNDrwGenerativeConfigFrameForNew::FillRangeEditorWithSelection() {
  if (!_handler) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  ZYNFrmEditor* editor = ZYNFrmEditor::GetCurrentEditor();
  ZYNCSO* selection = editor ? editor->GetCSO() : nullptr;
  if (!selection) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  _handler->SetRangeType(_rangeType);
  for (int position = selection->GetSize(); position >= 1; --position) {
    auto* path = ZYNSysDynamicCast<ZYNPathElement>(selection->GetElement(position));
    if (!path) {
      ZYNQRL_ASSERT_POINTER();
      continue;
    }
    // Elements whose conversion to a sheet gives null are passed over, so a mixed selection adds
    // its sheets only.
    path->InitToLeafElement();
    ZYNISheet_var sheet(path->NextFatherElement());
    if (sheet) _handler->AddSheet(sheet);
  }
  ZYNUnicodeString range;
  _handler->GetCustomRange(range);
  return FillRangeEditor(range);
}

// Opens a blocking box for the given problem bits. The dialog frame is its parent if alive,
// otherwise the main window; with no main window there is nothing to show it on and S_OK is
// returned.
HRESULT ZYNDrwGenerativeConfigFrameForNew::NotifyRangeProblem(int flags) {
  if (flags == 0) return S_OK;
  ZYNDialog* parent = DlgFrame();
  if (!parent) {
    ZYNApplicationFrame* frame = ZYNApplicationFrame::GetFrame();
    if (!frame) {
      ZYNQRL_ASSERT_POINTER();
      return E_UNEXPECTED;
    }
    parent = frame->GetMainWindow();
    if (!parent) return S_OK;
  }
  // The position in this array is the bit number: flags 5, bits 0 and 2, gives the texts of
  // SyntaxError and InNoShow, followed by Warning.
  const char* const problemKeys[] = {"SyntaxError", "OutOfRange", "InNoShow", "IsDetail"};
  ZYNUnicodeString text;
  for (int bit = 0; bit < 4; ++bit)
    if (flags & (1 << bit)) text.Append(Message(problemKeys[bit]));
  text.Append(Message("Warning"));
  ZYNDlgStyle style = (flags & ZYNQrvRangeSyntaxError) ? 0x10100000 : 0x08100000;
  auto* box = new ZYNDlgNotify(parent, "InvalidSheetRange", style);
  box->DisplayBlocked(text, Message("RangeProblem"));
  // DisplayBlocked has returned by now, and the box is destroyed later rather than inside this
  // call.
  box->RequestDelayedDestruction();
  return S_OK;
}

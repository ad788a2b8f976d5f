/*
 * Shows the parameters of one tolerance or numerical display description of the editor's standard,
 * picked by name in a combo. Initialize must run first: it stores the type, fills the combo and
 * selects the current line, and that selection's notification leads to ChangeDescription, which
 * fills the list. OK hands the chosen name to the caller's combo, while Cancel and closing only
 * hide the window. The standard is fetched again for each fill and may answer to either of two
 * interfaces, of which only the older one yields parameter rows.
 */
#include "ZYNDrwDescriptionWnd.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ZYNDlgCombo.h"
#include "ZYNDlgLabel.h"
#include "ZYNDlgMultiList.h"
#include "ZYNDrwDescription.h"
#include "ZYNDrwSTDValue.h"
#include "ZYNDrwStdServices.h"
#include "ZYNIAnnotationStandard.h"
#include "ZYNIDibStandardContent.h"

ZYN_IMPLEMENT_CLASS(ZYNDrwDescriptionWnd, ZYNMetaKind_Class, ZYNFrmDialog::MetaObject(), "0", "Quarlin")

namespace {
constexpr const char* kNumericalDisplay = "NUMERICAL_DISPLAY";
constexpr const char* kTolerance = "TOLERANCE";
constexpr ZYNDlgStyle kPlainFrame = 0x80000;
constexpr ZYNDlgStyle kComboStyle = 0x1040000;

// The key finds both the value and its texts in the description. The kind is compared as text in
// SetDescriptionParameter and must name the type the value is read as; a kind unknown there leaves
// the value column empty.
struct Row {
  const char* key;
  const char* kind;
};
// The parameters shown, in order ("FACNUL_3" has a wording but no row).
constexpr Row kNumericalDisplayRows[] = {
    {"FNMVAL", "CharX16"},   {"FTYFOR", "Integer"},   {"FUNITE", "Integer"},  {"FAMUAS", "Double"},
    {"FACNUL_1", "Integer"}, {"FACNUL_2", "Integer"}, {"FEXISE", "Integer"},  {"FSEMIL", "Integer"},
    {"FFACTR_1", "Double"},  {"FFACTR_2", "Double"},  {"FFACTR_3", "Double"}, {"FPOVAL_1", "Double"},
    {"FPOVAL_2", "Double"},  {"FPOVAL_3", "Double"},  {"FSEPAR_1", "CharX8"}, {"FSEPAR_2", "CharX8"},
    {"FSEPAR_3", "CharX8"},  {"FECSEP_1", "Double"},  {"FECSEP_2", "Double"}, {"FECSEP_3", "Double"},
    {"FPOSEP_1", "Double"},  {"FPOSEP_2", "Double"},  {"FPOSEP_3", "Double"}, {"FPORES", "Double"},
    {"FZERFI", "Integer"},   {"FSENUM", "Integer"},   {"FTYFRA", "Integer"},  {"FEPDEN", "Integer"},
    {"FDENUM", "Double"},    {"FRESNV", "Integer"},   {"FEPRES", "Double"},   {"FNBFAC", "Integer"},
    {"FAYOTS", "Double"},
};
constexpr Row kToleranceRows[] = {
    {"TolName", "CharX16"},      {"TolType", "Integer"},      {"TolSepar_1", "Integer"},   {"TolSepar_2", "Integer"},
    {"TolSymbolH", "Double"},    {"TolSepTo_1", "Integer"},   {"TolSepTo_2", "Integer"},   {"TolSepTo_3", "Integer"},
    {"TolTrailing", "Integer"},  {"TolFractLine", "Integer"}, {"TolPtOnValue", "Integer"}, {"TolAnchorPt", "Integer"},
    {"TolIntX", "Double"},       {"TolIntY", "Double"},       {"TolExtX", "Double"},       {"TolExtY", "Double"},
    {"TolMergeSame", "Integer"}, {"TolShowNull", "Integer"},  {"TolScale", "Double"},      {"TolDispFact", "Double"},
};

// The combo's icon of a tolerance description, by its tolerance type.
constexpr const char* kToleranceIcons[] = {
    "I_Z3K_TolMultiTol",  "I_Z3K_TolNum",   "I_Z3K_TolNumUpDown", "I_Z3K_TolResSbyS",
    "I_Z3K_TolResUpDown", "I_Z3K_TolAlpha", "I_Z3K_TolAlphaSbyS", "I_Z3K_TolAlphaUpDown",
};
// Taken from the table, so the range check in Initialize follows when an icon is added: with eight
// icons, types 0 to 7 are accepted.
constexpr int kToleranceTypes = static_cast<int>(sizeof kToleranceIcons / sizeof kToleranceIcons[0]);

// How the integer values of a group of keys are worded: resource keys of the
// window, characters put in as they are, or the number itself.
enum class Wording { Resource, Character, Number };
struct Word {
  int value;
  const char* text;
};
// The first group that lists a key decides its wording, so a key belongs in one group only. The
// words are searched by value, not by position, and may start at any number, as those of
// TolPtOnValue do at 7.
struct IntegerWording {
  std::vector<const char*> keys;
  Wording wording;
  std::vector<Word> words;
};

// Built on the first call and shared afterwards. The same number reads differently from group to
// group: 1 is "NO" for FEXISE, "/" for FSEMIL and "LENGTH" for FTYFOR.
const std::vector<IntegerWording>& IntegerWordings() {
  static const std::vector<IntegerWording> wordings = {
      {{"FACNUL_1", "FACNUL_2", "FACNUL_3", "FEXISE", "FZERFI", "FRESNV", "TolFractLine"},
       Wording::Resource,
       {{1, "NO"}, {2, "YES"}}},
      {{"FSEMIL", "FSENUM", "TolSepar_1", "TolSepar_2", "TolSepTo_1", "TolSepTo_2", "TolSepTo_3"},
       Wording::Character,
       {{0, ""},
        {1, "/"},
        {2, ":"},
        {3, "("},
        {4, ")"},
        {5, "\""},
        {6, ","},
        {7, "<"},
        {8, ">"},
        {9, "X"},
        {10, "*"},
        {11, "."},
        {12, ";"},
        {13, "+"},
        {14, "["},
        {15, "]"},
        {16, "-"},
        {17, "_"},
        {18, " "}}},
      {{"FTYFOR"}, Wording::Resource, {{1, "LENGTH"}, {2, "ANGLE"}}},
      {{"FUNITE"}, Wording::Resource, {{1, "MM"}, {2, "INCH"}, {3, "RADIAN"}, {4, "DEGREE"}, {5, "GRADE"}}},
      {{"FTYFRA"}, Wording::Resource, {{1, "SIDE"}, {2, "FRAC"}}},
      {{"FEPDEN"}, Wording::Resource, {{1, "BEFORE"}, {2, "AFTER"}}},
      {{"FNBFAC"}, Wording::Number, {}},
      {{"TolType"},
       Wording::Resource,
       {{1, "NUM_SIDE"},
        {2, "NUM_FRAC"},
        {3, "RES_SIDE"},
        {4, "RES_FRAC"},
        {5, "ALP_SING"},
        {6, "ALP_SIDE"},
        {7, "ALP_FRACT"}}},
      {{"TolTrailing"}, Wording::Resource, {{0, "YES"}, {1, "NO"}, {2, "SAME_AS_VAL"}}},
      {{"TolPtOnValue"}, Wording::Resource, {{7, "TOP"}, {8, "MIDDLE"}, {9, "BOTTOM"}}},
      {{"TolAnchorPt"}, Wording::Resource, {{1, "TOP"}, {2, "MIDDLE"}, {3, "BOTTOM"}}},
      {{"TolShowNull"}, Wording::Resource, {{1, "YES_SIGN"}, {2, "YES_NO_SIGN"}, {3, "NO"}}},
      {{"TolMergeSame"}, Wording::Resource, {{1, "COMMON"}, {2, "SEPARATE"}}},
  };
  return wordings;
}

// "%f" of any double: the largest has 309 digits before the point, so the
// buffer holds any of them with sign, point and six decimals.
ZYNUnicodeString SixDecimals(double value) {
  // The longest text takes 1 sign, 309 digits, 1 point, 6 decimals and the final zero, 318 bytes
  // in all, which fits in 330.
  char text[330];
  if (std::snprintf(text, sizeof text, "%f", value) < 0) return ZYNUnicodeString();
  return ZYNUnicodeString(text);
}

// The platform writes at most `Size` bytes and no terminator when the text
// fills them: the buffer has one byte more, and the text ends at the first
// zero within the `Size` bytes.
template <int Size>
ZYNUnicodeString FixedText(const ZYNDrwSTDValue& value, HRESULT (ZYNDrwSTDValue::*read)(char*) const) {
  char buffer[Size + 1] = {};
  if (FAILED((value.*read)(buffer))) return ZYNUnicodeString();
  return ZYNUnicodeString(std::string(buffer, strnlen(buffer, Size)));
}

// Callers test object alone: a failed request and an editor without a standard both leave it null.
struct StandardHandle {
  ZYNBaseUnknown_var object;
  StandardHandle() {
    ZYNBaseUnknown* raw = nullptr;
    HRESULT hr = ZYNDrwStdServices::GetAnnotStdFromEditor(&raw);
    // Attached before hr is tested, so that a pointer handed out by a failing call is held by the
    // handle when it is reset.
    object.Attach(raw);
    if (FAILED(hr)) object = NULL_var;
  }
};

// The tolerance type of a description of the older standard: 0 when it has
// none or it cannot be read.
int ToleranceTypeOf(ZYNIAnnotationStandard* standard, const ZYNUnicodeString& name) {
  // The 0 returned for a missing or unreadable type is also a valid icon index, so such a
  // description is still listed, with the first icon.
  int type = 0;
  ZYNDrwDescription* description = standard->GetDescription(kTolerance, name);
  if (!description) return 0;
  if (const ZYNDrwSTDValue* value = description->GetValue("TolType"); !value || FAILED(value->AsInteger(type)))
    type = 0;
  // The value was obtained from the description, so it is read before this release. The early
  // return above has nothing to release.
  description->Release();
  return type;
}

// The counterpart for the newer content: the type is the record's kind, and a name without a
// record gives 0, as in the other overload.
int ToleranceTypeOf(ZYNIDibStandardContent* content, const ZYNUnicodeString& name) {
  ZYNDibStdDescriptionRecordPtr record;
  content->GetToleranceDescription(name, record);
  return record ? record->kind : 0;
}

// Takes the row table by reference to its array type, so the loop knows its length. The callback
// is a plain function pointer, hence the window travels beside it as an untyped pointer.
template <class Rows>
void AddRows(const Rows& rows, ZYNDrwDescription* description,
             void (*add)(void* window, ZYNDrwDescription*, const Row&, ZYNDrwSTDValue&), void* window) {
  for (const Row& row : rows) {
    const ZYNDrwSTDValue* value = description->GetValue(row.key);
    // A key the description lacks has no texts either: no row.
    if (!value) continue;
    // The callback wants a value it may modify, while the description gives a const one; the copy
    // keeps the description's own value out of its reach.
    ZYNDrwSTDValue copy(*value);
    add(window, description, row, copy);
  }
}

template <class Frame>
ZYNCommand::Method AsMethod(void (Frame::*method)(ZYNCommand*, ZYNNotification*, void*)) {
  // Converts a method of the derived window to the base class's method type. The result may only
  // be called on an object that really is a Frame, which holds here because the window registers
  // its own methods on itself.
  return static_cast<ZYNCommand::Method>(method);
}
}  // namespace

// The window is built complete but hidden and empty; Initialize gives it its content and does not
// show it.
ZYNDrwDescriptionWnd::ZYNDrwDescriptionWnd(ZYNDialog* parent, const ZYNString& name)
    : ZYNDrwDescriptionBaseWnd(parent, name) {
  Build();
  SetVisibility(ZYNDlgHide);
}

ZYNDrwDescriptionWnd::~ZYNDrwDescriptionWnd() {
  // Only the pointers are cleared. The widgets were created with a parent and are not deleted
  // here, and _callerCombo came from outside.
  _frameDescription = nullptr;
  _labelDescription = nullptr;
  _comboDescription = nullptr;
  _multiParams = nullptr;
  _callerCombo = nullptr;
}

const char* ZYNDrwDescriptionWnd::ClassName() { return MetaObject()->GetClassName(); }
const char* ZYNDrwDescriptionWnd::ClassId() { return ClassName(); }
const char* ZYNDrwDescriptionWnd::IsA() const { return GetMetaObject()->GetClassName(); }

bool ZYNDrwDescriptionWnd::IsAKindOf(const char* className) const {
  return className && GetMetaObject()->IsAKindOf(className);
}

ZYNString ZYNDrwDescriptionWnd::GetResourceFilename(int level) const {
  return level <= 0 ? ZYNString(ClassName()) : ZYNDialog::GetResourceFilename(level - 1);
}

void ZYNDrwDescriptionWnd::Build() {
  // The frame comes first because the label and the combo take it as their parent.
  _frameDescription = new ZYNDlgFrame(this, "_frameDescription", kPlainFrame);
  _labelDescription = new ZYNDlgLabel(_frameDescription, "_labelDescription", 0);
  _comboDescription = new ZYNDlgCombo(_frameDescription, "_comboDescription", kComboStyle);
  _multiParams = new ZYNDlgMultiList(this, "_multiParams", 0);

  // The frame on top, the list below it taking the rest of the window.
  SetHorizontalAttachment(0, ZYNDlgAttachStart, _frameDescription);
  SetHorizontalAttachment(1, ZYNDlgAttachStart, _multiParams);
  SetHorizontalAttachment(2, ZYNDlgAttachEndStretched, _multiParams);
  SetVerticalAttachment(0, ZYNDlgAttachStart, _frameDescription, _multiParams);
  SetVerticalAttachment(1, ZYNDlgAttachEndStretched, _frameDescription, _multiParams);
  // Label and combo on one row, the combo stretching to the frame's edge.
  _frameDescription->SetHorizontalAttachment(0, ZYNDlgAttachStart, _labelDescription, _comboDescription);
  _frameDescription->SetVerticalAttachment(0, ZYNDlgAttachStart, _labelDescription);
  _frameDescription->SetVerticalAttachment(1, ZYNDlgAttachStart, _comboDescription);
  _frameDescription->SetVerticalAttachment(2, ZYNDlgAttachEndStretched, _comboDescription);

  _comboDescription->SetVisibleTextWidth(10);
  _multiParams->SetVisibleTextHeight(35);
  ZYNUnicodeString titles[3] = {GetResourceValueFromKey("PARAMETER_NAME"), GetResourceValueFromKey("PARAMETER_VALUE"),
                                GetResourceValueFromKey("PARAMETER_COMMENT")};
  _multiParams->SetColumnTitles(3, titles);
  _multiParams->SetColumnTextWidth(0, 8);
  _multiParams->SetColumnTextWidth(1, 8);
  _multiParams->SetColumnTextWidth(2, 40);

  AddAnalyseNotificationCB(_comboDescription, _comboDescription->GetComboSelectNotification(),
                           AsMethod(&ZYNDrwDescriptionWnd::ChangeDescription), nullptr);
  AddAnalyseNotificationCB(this, GetDiaOKNotification(), AsMethod(&ZYNDrwDescriptionWnd::PushOk), nullptr);
  AddAnalyseNotificationCB(this, GetDiaCANCELNotification(), AsMethod(&ZYNDrwDescriptionWnd::PushCancel), nullptr);
  // Closing the window is handled like Cancel: it is hidden, not destroyed, and can be initialized
  // again.
  AddAnalyseNotificationCB(this, GetWindCloseNotification(), AsMethod(&ZYNDrwDescriptionWnd::PushCancel), nullptr);
}

// Prepares the window for one opening. The type, the current line and the caller's combo are
// stored before anything is selected, since ChangeDescription reads _type when the selection is
// notified. A type other than the two known ones leaves the combo without lines.
void ZYNDrwDescriptionWnd::Initialize(const ZYNString& type, const ZYNUnicodeString& currentLine,
                                      ZYNDlgCombo* callerCombo) {
  _callerCombo = callerCombo;
  _type = type;
  _currentLine = currentLine;
  _comboDescription->ClearLine();
  // The rows of the last opening would otherwise stay under a combo that
  // offers nothing, whenever the current line is not selected below.
  _multiParams->ClearLine();

  const bool tolerance = _type == kTolerance;
  // The tolerance table has 20 rows, so all of them fit; the 33 numerical display rows fit in 35.
  _multiParams->SetVisibleTextHeight(tolerance ? 20 : 35);
  _multiParams->SetColumnTextWidth(1, tolerance ? 15 : 8);

  StandardHandle standard;
  if (standard.object) {
    ZYNListValZYNUnicodeString names;
    if (tolerance)
      names = ZYNDrwStdServices::GetStdTolerDescrList(ZYNDrwStdServices::AllToler);
    else if (_type == kNumericalDisplay)
      names = ZYNDrwStdServices::GetStdNumDispDescrList(ZYNDrwStdServices::AllNumDisp);
    _comboDescription->SetVisibleTextHeight(names.Size());

    ZYNIAnnotationStandard_var older(standard.object);
    // Asked only when the older interface is absent. ChangeDescription prefers the older one too,
    // so the names and the parameters come from the same interface.
    ZYNIDibStandardContent_var content(older ? NULL_var : standard.object);
    if (older || content) {
      for (int i = 1; i <= names.Size(); ++i) {
        const ZYNUnicodeString& name = names[i];
        if (tolerance) {
          int toleranceType = older ? ToleranceTypeOf(older.get(), name) : ToleranceTypeOf(content.get(), name);
          // Guards the icon table: a type of -1 or 8 has no icon, and its description is left out
          // of the combo altogether.
          if (toleranceType < 0 || toleranceType >= kToleranceTypes) continue;
          _comboDescription->SetLine(name, -1, ZYNDlgInsertLine);
          // The icon goes to the line just added, taken as the last one: with three lines that is
          // index 2.
          _comboDescription->SetLineIcon(_comboDescription->GetLineCount() - 1, kToleranceIcons[toleranceType]);
        } else if (_type == kNumericalDisplay) {
          _comboDescription->SetLine(name, -1, ZYNDlgInsertLine);
        }
      }
    }
  }
  // The selection's notification fills the list.
  _comboDescription->SetSelect(_currentLine, 1);
}

void ZYNDrwDescriptionWnd::ChangeDescription(ZYNCommand*, ZYNNotification*, void*) {
  // Cleared before any test, so each early return below leaves an empty list and not the rows of
  // the description shown before.
  _multiParams->ClearLine();
  StandardHandle standard;
  if (!standard.object) return;
  ZYNUnicodeString name;
  int selected = _comboDescription->GetSelect();
  if (selected < 0) return;
  _comboDescription->GetLine(selected, name);
  if (name.IsNull()) return;

  if (ZYNIAnnotationStandard_var older(standard.object); older) {
    ZYNDrwDescription* description = older->GetDescription(_type.c_str(), name);
    if (!description) return;
    // Captures nothing, which lets it convert to the function pointer AddRows takes; the window
    // comes back through the first argument.
    auto add = [](void* window, ZYNDrwDescription* d, const Row& row, ZYNDrwSTDValue& value) {
      static_cast<ZYNDrwDescriptionWnd*>(window)->SetDescriptionParameter(d, row.key, row.kind, value);
    };
    if (_type == kNumericalDisplay)
      AddRows(kNumericalDisplayRows, description, add, this);
    else if (_type == kTolerance)
      AddRows(kToleranceRows, description, add, this);
    // Balances GetDescription once the rows are in. A return added between the two would have to
    // release the description as well.
    description->Release();
  } else if (ZYNIDibStandardContent_var content(standard.object); content) {
    // The newer content gives no parameters to show.
    ZYNDibStdDescriptionRecordPtr record;
    if (_type == kTolerance)
      content->GetToleranceDescription(name, record);
    else
      content->GetNumericalDisplayDescription(name, record);
  }
}

// Hands the choice over by name, not by index, since the two combos need not hold the same lines.
// Without a selection the caller's combo keeps its own.
void ZYNDrwDescriptionWnd::PushOk(ZYNCommand*, ZYNNotification*, void*) {
  if (_callerCombo) {
    int selected = _comboDescription->GetSelect();
    if (selected >= 0) {
      ZYNUnicodeString name;
      _comboDescription->GetLine(selected, name);
      // The caller's own selection reaction runs.
      _callerCombo->SetSelect(name, 1);
    }
    // Forgotten once served, so another OK before the next Initialize changes nothing at the
    // caller.
    _callerCombo = nullptr;
  }
  SetVisibility(ZYNDlgHide);
}

void ZYNDrwDescriptionWnd::PushCancel(ZYNCommand*, ZYNNotification*, void*) { SetVisibility(ZYNDlgHide); }

// Adds one row to the list. A key without texts in the description adds none, whereas a value that
// cannot be read still gives a row with its label and comment.
void ZYNDrwDescriptionWnd::SetDescriptionParameter(ZYNDrwDescription* description, ZYNUnicodeString key, ZYNString kind,
                                                   ZYNDrwSTDValue& value) {
  if (!description) return;
  ZYNUnicodeString label, comment;
  const std::string key8 = key.ToUTF8();
  if (!description->GetParameterTexts(key8.c_str(), label, comment)) return;
  ZYNUnicodeString shown;
  if (kind == "Integer") {
    int number = 0;
    // For example, FUNITE holding 2 is read as the integer 2 and shown as the window's resource
    // text for "INCH".
    if (SUCCEEDED(value.AsInteger(number))) shown = BuildFromInteger(key, number);
  } else if (kind == "Double") {
    double number = 0.0;
    if (SUCCEEDED(value.AsDouble(number))) shown = SixDecimals(number);
  } else if (kind == "CharX8") {
    shown = FixedText<8>(value, &ZYNDrwSTDValue::AsCharX8);
  } else if (kind == "CharX16") {
    shown = FixedText<16>(value, &ZYNDrwSTDValue::AsCharX16);
  }
  // Each row puts one item in each of the three columns, an empty one where there is no value, so
  // that the columns stay level.
  _multiParams->SetColumnItem(0, label);
  _multiParams->SetColumnItem(2, comment);
  _multiParams->SetColumnItem(1, shown);
}

// Words an integer by its key's group: TolType 3 gives the resource text of "RES_SIDE", FSEMIL 6
// gives "," itself and FNBFAC 12 gives "12". An unlisted key gives an empty text.
ZYNUnicodeString ZYNDrwDescriptionWnd::BuildFromInteger(ZYNUnicodeString key, int value) {
  const std::string key8 = key.ToUTF8();
  for (const IntegerWording& group : IntegerWordings()) {
    bool listed = false;
    // Comparing a std::string with the literal compares characters, not addresses.
    for (const char* k : group.keys) listed = listed || key8 == k;
    if (!listed) continue;
    if (group.wording == Wording::Number) return ZYNUnicodeString(std::to_string(value));
    for (const Word& word : group.words) {
      if (word.value != value) continue;
      return group.wording == Wording::Resource ? GetResourceValueFromKey(word.text) : ZYNUnicodeString(word.text);
    }
    // The key is known but its value has no word, as with TolType 9: the text is empty and later
    // groups are not tried.
    return ZYNUnicodeString();
  }
  return ZYNUnicodeString();
}

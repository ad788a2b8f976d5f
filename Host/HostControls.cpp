/*
 * Turns command-line words of the form CONTROL=VALUE into simulated user actions on a dialog page.
 * SplitChanges separates them from object names, OpenPropertyPage opens a page on the objects and
 * prints it, and ApplyChanges hands each pair to ChangeControl, which finds the control by name
 * and picks the action from its dynamic type. Changes run in argument order, so a later one meets
 * a page already altered by the earlier ones. No state is kept here between calls.
 */
#include "HostControls.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "SimDialogControls.h"
#include "SimAnnotations.h"
#include "SimDialogPage.h"
#include "ZYNDfuDlgFractionalEditors.h"
#include "ZYNDfuFrameToolbox.h"
#include "ZYNDlgCheckButton.h"
#include "ZYNDlgCombo.h"
#include "ZYNDlgEditor.h"
#include "ZYNDlgRadioButton.h"
#include "ZYNDlgSpinner.h"
#include "ZYNEditPropertiesDialog.h"

namespace host {

std::vector<std::string> SplitChanges(const std::vector<std::string>& arguments, Changes& changes) {
  std::vector<std::string> names;
  for (const std::string& argument : arguments) {
    // The first '=' splits, so "A=B=C" gives control "A" and value "B=C", and "A=" gives an empty
    // value. An object whose name contains '=' therefore cannot be named here.
    const std::size_t equal = argument.find('=');
    if (equal == std::string::npos)
      names.push_back(argument);
    else
      changes.emplace_back(argument.substr(0, equal), argument.substr(equal + 1));
  }
  return names;
}

namespace {

bool ReadNumber(const std::string& value, double& number) {
  char* end = nullptr;
  number = std::strtod(value.c_str(), &end);
  // The whole text must be a number: "12.5" passes, "3mm" stops at the 'm' and fails, and an empty
  // text fails because nothing was read.
  return end && *end == '\0' && end != value.c_str();
}

// A spinner holds metres or radians; the user types millimetres or degrees
// when the field shows them.
double InStoredUnit(const ZYNDlgSpinner& spinner, double number) {
  // Without a unit the number is stored as typed; with millimetres shown, 3 is stored as 0.003.
  if (!spinner.HasUnit()) return number;
  if (spinner.GetUnit() == ZYNDlgControl::Degree) return ZYNDfuFrameToolbox::ConvertUnitToMKS(ZYNDfuDegree, number);
  if (spinner.GetUnit() == ZYNDlgControl::Millimeter)
    return ZYNDfuFrameToolbox::ConvertUnitToMKS(ZYNDfuMillimetre, number);
  return number;
}

bool ChangeCombo(ZYNDlgCombo* combo, const std::string& value) {
  // "#2" selects the third line. A malformed number such as "#2x" is refused without being tried
  // as text, while a lone "#" is too short for this form and is compared as text.
  if (value.size() > 1 && value[0] == '#') {
    char* end = nullptr;
    const long line = std::strtol(value.c_str() + 1, &end, 10);
    return end && *end == '\0' && sim::dialog::SelectLine(combo, static_cast<int>(line));
  }
  for (int i = 0; i < combo->GetLineCount(); ++i) {
    ZYNUnicodeString line;
    combo->GetLine(i, line);
    // The match is exact and the first hit wins; a second line with the same text can be reached
    // only through its #N.
    if (line.ToUTF8() == value) return sim::dialog::SelectLine(combo, i);
  }
  return sim::dialog::TypeInField(combo, ZYNUnicodeString(value.c_str()));
}

}  // namespace

bool ChangeControl(ZYNDialog* page, const char* pageName, const std::string& control, const std::string& value) {
  ZYNDialog* found = page ? page->FindChild(control.c_str()) : nullptr;
  if (!found) {
    std::fprintf(stderr, "zynhost: the %s has no control '%s'\n", pageName, control.c_str());
    return false;
  }
  const ZYNUnicodeString text(value.c_str());
  // The fractional editor is tested before the plain one, so a control that is both gets a
  // fraction typed.
  if (auto* editor = dynamic_cast<ZYNDfuDlgFractionalEditors*>(found)) return sim::dialog::TypeFraction(editor, text);
  if (auto* editor = dynamic_cast<ZYNDlgEditor*>(found)) return sim::dialog::TypeText(editor, text);
  if (auto* spinner = dynamic_cast<ZYNDlgSpinner*>(found)) {
    double number = 0;
    return ReadNumber(value, number) && sim::dialog::SpinTo(spinner, InStoredUnit(*spinner, number));
  }
  if (auto* combo = dynamic_cast<ZYNDlgCombo*>(found)) return ChangeCombo(combo, value);
  if (auto* radio = dynamic_cast<ZYNDlgRadioButton*>(found)) return value == "on" && sim::dialog::ClickRadio(radio);
  if (auto* check = dynamic_cast<ZYNDlgCheckButton*>(found)) {
    if (value != "on" && value != "off") return false;
    const bool on = check->GetState() == ZYNDlgCheck;
    // A click toggles, so it is sent only when the state differs; a button already as wanted
    // counts as changed. States other than ZYNDlgCheck count as off.
    return on == (value == "on") || sim::dialog::Click(check);
  }
  std::fprintf(stderr, "zynhost: '%s' is not a control a user changes\n", control.c_str());
  return false;
}

int ApplyChanges(ZYNDialog* page, const char* pageName, const Changes& changes) {
  int status = 0;
  for (const auto& [control, value] : changes) {
    const bool done = ChangeControl(page, pageName, control, value);
    std::printf("  %s=%s: %s\n", control.c_str(), value.c_str(), done ? "changed" : "refused");
    // A refusal is remembered but does not stop the remaining changes.
    if (!done) status = 2;
  }
  return status;
}

void PrintIndented(const std::string& text) {
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::printf("  %s\n", text.substr(at, end - at).c_str());
    // Stepping past the newline means "a\nb\n" prints two lines, with no empty third one.
    at = end + 1;
  }
}

ZYNListValZYNBaseUnknown_var PathsTo(const std::vector<sim::Object*>& objects, std::string& names) {
  ZYNListValZYNBaseUnknown_var selection;
  names.clear();
  for (sim::Object* object : objects) {
    ZYNPathElement* path = sim::drafting::PathTo(object).Clone();
    selection.Append(ZYNBaseUnknown_var(path));
    path->Release();
    names += (names.empty() ? "" : ", ") + object->name;
  }
  return selection;
}

std::string DemoFolder(const char* name) {
  // The error_code overload reports a failure through `ec` instead of throwing. The folder is
  // merely named here, not created.
  std::error_code ec;
  const std::filesystem::path temporary = std::filesystem::temp_directory_path(ec);
  return ((ec ? std::filesystem::path(".") : temporary) / name).string();
}

ZYNEditorPage* OpenPropertyPage(ZYNEditPropertiesDialog& dialog, const char* editor, const char* title,
                                const std::vector<sim::Object*>& objects) {
  std::string names;
  const ZYNListValZYNBaseUnknown_var selection = PathsTo(objects, names);
  std::printf("%s of %s:\n", title, names.c_str());
  if (dialog.Open({editor}, selection) != 1 || !dialog.GetTabPage(1)) {
    std::printf("  the editor manager gave no page\n");
    return nullptr;
  }
  ZYNEditorPage* page = dialog.GetTabPage(1);
  PrintIndented(sim::dialog::PrintTree(page));
  return page;
}

}  // namespace host

// The printable dialog tree.
#include <cstdio>
#include <string>

#include "SimDialogPage.h"
#include "ZYNDfuDlgFractionalEditors.h"
#include "ZYNDlgCheckButton.h"
#include "ZYNDlgCombo.h"
#include "ZYNDlgEditor.h"
#include "ZYNDlgLabel.h"
#include "ZYNDlgRadioButton.h"
#include "ZYNDlgSpinner.h"

namespace {
std::string Number(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", value);
  return buffer;
}

std::string OnOff(unsigned long state) { return state == ZYNDlgCheck ? "on" : "off"; }

// What the control shows, after its name, kind and states.
std::string Shown(const ZYNDialog* d) {
  if (auto* e = dynamic_cast<const ZYNDlgEditor*>(d)) return " text=\"" + e->GetText().ToUTF8() + "\"";
  if (auto* s = dynamic_cast<const ZYNDlgSpinner*>(d)) return " value=" + Number(s->GetValue());
  if (auto* c = dynamic_cast<const ZYNDlgCheckButton*>(d)) return " " + OnOff(c->GetState());
  if (auto* r = dynamic_cast<const ZYNDlgRadioButton*>(d)) return " " + OnOff(r->GetState());
  if (auto* f = dynamic_cast<const ZYNDfuDlgFractionalEditors*>(d))
    return f->IsEmpty() ? std::string(" empty") : " text=\"" + f->GetText().ToUTF8() + "\"";
  if (auto* c = dynamic_cast<const ZYNDlgCombo*>(d)) {
    std::string out = " lines=[";
    for (int i = 0; i < c->GetLineCount(); ++i) {
      ZYNUnicodeString line;
      c->GetLine(i, line);
      out += (i ? "|" : "") + std::string(i == c->GetSelect() ? "*" : "") + line.ToUTF8();
    }
    ZYNUnicodeString field;
    c->GetField(field);
    return out + "] field=\"" + field.ToUTF8() + "\"";
  }
  std::string out;
  if (!d->GetTitle().IsNull()) out += " title=\"" + d->GetTitle().ToUTF8() + "\"";
  if (!d->GetIconName().empty()) out += " icon=" + std::string(d->GetIconName());
  return out;
}

void Print(const ZYNDialog* d, int depth, std::string& out) {
  out += std::string(static_cast<std::size_t>(depth) * 2, ' ') + std::string(d->GetName()) + " (" + d->IsA() + ")";
  out += " sens=" + std::to_string(d->GetSensitivity()) + " vis=" + std::to_string(d->GetVisibility());
  out += Shown(d) + "\n";
  for (const ZYNDialog* child : d->GetChildren()) Print(child, depth + 1, out);
}
}  // namespace

namespace sim::dialog {
std::string PrintTree(const ZYNDialog* root) {
  std::string out;
  if (root) Print(root, 0, out);
  return out;
}
}  // namespace sim::dialog

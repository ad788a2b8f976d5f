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
// %g keeps six significant digits and drops trailing zeros, so 2.50 prints as 2.5 and 1234567 as
// 1.23457e+06.
std::string Number(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", value);
  return buffer;
}

const char* OnOff(unsigned long state) { return state == ZYNDlgCheck ? " on" : " off"; }

// What the control shows, after its name, kind and states. Appended piece by
// piece (GCC 12 misreads literal + temporary concatenations).
std::string Shown(const ZYNDialog* d) {
  std::string out;
  auto quoted = [&out](const char* key, const std::string& text) {
    out += key;
    out += "=\"";
    out += text;
    out += "\"";
  };
  // The first cast that succeeds decides the output, so a class derived from another one tested
  // here must be tested before its base.
  if (auto* e = dynamic_cast<const ZYNDlgEditor*>(d)) {
    quoted(" text", e->GetText().ToUTF8());
  } else if (auto* s = dynamic_cast<const ZYNDlgSpinner*>(d)) {
    out += " value=";
    out += Number(s->GetValue());
  } else if (auto* c = dynamic_cast<const ZYNDlgCheckButton*>(d)) {
    out += OnOff(c->GetState());
  } else if (auto* r = dynamic_cast<const ZYNDlgRadioButton*>(d)) {
    out += OnOff(r->GetState());
  } else if (auto* f = dynamic_cast<const ZYNDfuDlgFractionalEditors*>(d)) {
    if (f->IsEmpty())
      out += " empty";
    else
      quoted(" text", f->GetText().ToUTF8());
  } else if (auto* c = dynamic_cast<const ZYNDlgCombo*>(d)) {
    out += " lines=[";
    // The selected line is marked with a star: lines a, b and c with index 1 selected print as
    // lines=[a|*b|c].
    for (int i = 0; i < c->GetLineCount(); ++i) {
      ZYNUnicodeString line;
      c->GetLine(i, line);
      if (i) out += "|";
      if (i == c->GetSelect()) out += "*";
      out += line.ToUTF8();
    }
    out += "]";
    ZYNUnicodeString field;
    c->GetField(field);
    quoted(" field", field.ToUTF8());
  } else {
    // Controls of other types show a title or icon only when they have one, which keeps plain
    // containers short.
    if (!d->GetTitle().IsNull()) quoted(" title", d->GetTitle().ToUTF8());
    if (!d->GetIconName().empty()) {
      out += " icon=";
      out += d->GetIconName();
    }
  }
  return out;
}

// Writes the parent before its children and appends to one shared string. Indentation is two
// spaces a level, so a grandchild of the root starts after four.
void Print(const ZYNDialog* d, int depth, std::string& out) {
  out.append(static_cast<std::size_t>(depth) * 2, ' ');
  out += d->GetName();
  out += " (";
  out += d->IsA();
  out += ") sens=";
  out += std::to_string(d->GetSensitivity());
  out += " vis=";
  out += std::to_string(d->GetVisibility());
  out += Shown(d);
  out += "\n";
  for (const ZYNDialog* child : d->GetChildren()) Print(child, depth + 1, out);
}
}  // namespace

namespace sim::dialog {
// A null root gives an empty string; the recursion itself expects non-null children.
std::string PrintTree(const ZYNDialog* root) {
  std::string out;
  if (root) Print(root, 0, out);
  return out;
}
}  // namespace sim::dialog

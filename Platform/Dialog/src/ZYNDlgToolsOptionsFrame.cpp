/*
 * Builds a dialog frame that holds a plain inner frame, unless its name is in a process-wide set
 * of names. The constructor alone reads that set, so a name must be added before the frame is
 * created; a reset empties the set.
 */
#include "ZYNDlgToolsOptionsFrame.h"

#include <set>
#include <string>

#include "SimDialogOptionsFrames.h"
#include "SimReset.h"

namespace {
std::set<std::string>& MissingOptions() {
  // Allocated on first use and not deleted, so it outlives other static objects.
  static auto* names = new std::set<std::string>();
  return *names;
}
const bool g_reset = sim::RegisterReset([] { MissingOptions().clear(); });
}  // namespace

ZYN_IMPLEMENT_CLASS(ZYNDlgToolsOptionsFrame, ZYNMetaKind_Class, ZYNDlgFrame::MetaObject(), "ZYNDlgToolsOptionsFrame",
                    "Dialog")

ZYNDlgToolsOptionsFrame::ZYNDlgToolsOptionsFrame(ZYNDialog* parent, const ZYNString& name,
                                                 const ZYNUnicodeString& title, ZYNDlgStyle style)
    : ZYNDlgFrame(parent, name, style),
      _options(MissingOptions().count(name) ? nullptr : new ZYNDlgFrame(this, "OptionsFrame", ZYNDlgFramePlain)) {
  SetTitle(title);
}

void sim::dialog::SetOptionsFrameMissing(const std::string& name) { MissingOptions().insert(name); }

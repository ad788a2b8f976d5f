// Title frames of the panels.
#include <set>
#include <string>

#include "SimReset.h"
#include "SimTitleFrames.h"
#include "ZYNDfuFrameToolbox.h"
#include "ZYNDlgLabel.h"
#include "ZYNDlgSeparator.h"

namespace {
// Names for which CreateTitleFrame is to return null; a reset empties the set.
std::set<std::string>& Failing() {
  static std::set<std::string> names;
  return names;
}
const bool g_reset = sim::RegisterReset([] { Failing().clear(); });
}  // namespace

ZYNDlgFrame* ZYNDfuFrameToolbox::CreateTitleFrame(ZYNDialog* parent, const ZYNString& name, int withSeparator) {
  // Callers must test the result, since a null parent or a listed name creates nothing.
  if (!parent || Failing().contains(name)) return nullptr;
  auto* frame = new ZYNDlgFrame(parent, name, ZYNDlgFramePlain);
  auto* label = new ZYNDlgLabel(frame, "TitleLabel");
  // The name serves twice, as the frame's own name and as the key of the title in the parent's
  // resources.
  label->SetTitle(parent->GetResourceValueFromKey(name));
  label->SetGridConstraints(0, 0, 1, 1, 0);
  if (withSeparator)
    (new ZYNDlgSeparator(frame, "TitleSeparator", ZYNDlgSeparatorHorizontal))->SetGridConstraints(0, 1, 1, 1, 0);
  return frame;
}

namespace sim::frames {
// Affects later calls; frames already made stay.
void SetTitleFrameFails(const std::string& name) { Failing().insert(name); }
}  // namespace sim::frames

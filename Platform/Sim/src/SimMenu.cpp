/*
 * Renders a tree of command items as indented text, one line for each item. PrintLevel walks
 * siblings through GetNext and recurses into the children of containers, while PrintHeader adds
 * the command of a starter with its availability and its check or radio state.
 */
#include "SimMenu.h"

#include "ZYNCheckHeader.h"
#include "ZYNCmdContainer.h"
#include "ZYNCmdSeparator.h"
#include "ZYNCmdStarter.h"
#include "ZYNRadioHeader.h"

namespace {

void PrintHeader(std::string& out, const ZYNCmdStarter& starter) {
  if (starter.GetCommand().empty()) {
    out += " -> (no command)";
    return;
  }
  out.append(" -> ").append(starter.GetCommand());
  // A starter can name a command for which no header is found; that case is printed differently
  // from a starter without a command.
  ZYNCommandHeader* header = starter.GetHeader(0);
  if (!header) {
    out += " (not registered)";
    return;
  }
  out += header->IsAvailable() ? " available" : " unavailable";
  if (auto* check = ZYNSysDynamicCast<ZYNCheckHeader>(header)) out += check->GetState() ? " check on" : " check off";
  if (auto* radio = ZYNSysDynamicCast<ZYNRadioHeader>(header)) {
    int entry = radio->GetSelectedEntry();
    // A negative entry means no selection: -1 prints "radio none" and 0 prints "radio 0".
    out += entry < 0 ? std::string(" radio none") : " radio " + std::to_string(entry);
  }
}

void PrintLevel(std::string& out, const ZYNCmdAccess* item, int depth) {
  // A null item ends the loop at once, so a null root prints an empty string and an empty
  // container adds no lines below its own.
  for (; item; item = item->GetNext()) {
    auto* access = const_cast<ZYNCmdAccess*>(item);
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    const ZYNCmdContainer* container = ZYNSysDynamicCast<ZYNCmdContainer>(access);
    if (container) {
      out.append("container ").append(item->GetName());
    } else if (auto* starter = ZYNSysDynamicCast<ZYNCmdStarter>(access)) {
      out.append("starter ").append(item->GetName());
      PrintHeader(out, *starter);
    } else if (ZYNSysDynamicCast<ZYNCmdSeparator>(access)) {
      out.append("separator ").append(item->GetName());
    } else {
      // Other kinds print their class name from IsA, so they can still be told apart.
      out.append("item ").append(item->GetName()).append(" (").append(item->IsA()).append(")");
    }
    if (!item->GetTitle().IsNull()) out += " title \"" + item->GetTitle().ToUTF8() + "\"";
    out += '\n';
    if (container) PrintLevel(out, container->GetChild(), depth + 1);
  }
}

}  // namespace

namespace sim::menu {
std::string Print(const ZYNCmdAccess* root) {
  std::string out;
  PrintLevel(out, root, 0);
  return out;
}
}  // namespace sim::menu

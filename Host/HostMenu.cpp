/*
 * Simulates a right-click in the drafting workshop and prints the menus that the clicked object
 * offers. PlayMenu resolves all names before it touches the editor, so an unknown name leaves
 * frame and selection as they were. It then has OpenInDraftingWorkshop prepare the frame, fills
 * the editor's selection, and asks the last object for its contextual menu and its sub-menu. The
 * frame and the current editor are shared across calls, which is why their lists are emptied
 * before being filled.
 */
#include "HostMenu.h"

#include <cstdio>

#include "SimAnnotations.h"
#include "SimDimensions.h"
#include "SimFrame.h"
#include "SimMenu.h"
#include "SimSettings.h"
#include "ZYNCmdContainer.h"
#include "ZYNIContextualMenu.h"
#include "ZYNIContextualSubMenu.h"

namespace host {
namespace {

// The command headers of the drafting objects' sub-menus.
const char* const kSubMenuHeaders[] = {
    "DrwForcePick",
    "ZYNDrwUpgradeHdr",
    "ZYNDrwRefreshAttrDisplayHdr",
    "ZYNDrwAddViewTextHdr",
    "ZYNDrwViewViewTextAlignStdHdr",
    "ZYNDrwReorderObjectHdr",
    "ZYNDrwSortHdr",
    "ZYNDrwCaptureDisplayAreaHdr",
    "ZYNDrwEditDisplayAreaHdr",
    "ZYNDrwRemoveDisplayAreaHdr",
    "DrwDittoExplode",
    "ZYNDrwReplaceDetailByRevHdr",
    "ZYNDrwReplaceDetailHdr",
    "DrwDetailExpose",
    "ZYNDrwReplaceAllDetailByRevHdr",
    "ZYNDrwCreatePLMTemplatesHdr",
    "ZYNDrwEditBOMHdr",
    "ZYNDbcIsolateFromRefHdr",
};

void RegisterHeaders() {
  sim::menu::RegisterDraftingFrameHeaders();
  for (const char* name : kSubMenuHeaders) sim::menu::RegisterHeader(name);
}

// The drawing UI-active in the drafting workshop of the current editor.
ZYNFrmEditor* OpenInDraftingWorkshop(const Document& doc) {
  // The facet is added once per document, since the demo plays several menus on the same drawing.
  if (!doc.drawing->Get<sim::dims::UIActivateFacet>()) doc.drawing->Add<sim::dims::UIActivateFacet>();
  sim::settings::SetInt("DraftingOptions", "DrwLockBackgroundView", 0);
  RegisterHeaders();
  sim::frame::Frame()->SetCurrentWorkshop("DRWFRAME");
  sim::frame::Frame()->SetCurrentWorkbench("Drw");
  // A current editor left by an earlier call is used again; a new one is made only when there is
  // none.
  ZYNFrmEditor* editor = ZYNFrmEditor::GetCurrentEditor();
  if (!editor) editor = sim::frame::NewCurrentEditor();
  // Without this, a second call would add the drawing to the UI-active path once more.
  editor->GetUIActiveObject().RemoveAll();
  editor->GetUIActiveObject().AddChildElement(doc.drawing.get());
  return editor;
}

// A printed chain, indented under its title.
void PrintTree(std::string tree) {
  if (tree.empty()) tree = "(no item)\n";
  for (std::size_t at = 0; at < tree.size();) {
    std::size_t end = tree.find('\n', at);
    std::printf("  %s\n", tree.substr(at, end - at).c_str());
    at = end + 1;
  }
}

// What the platform asks of the picked object after its menu: the
// sub-menu, held only while it is shown.
void PrintSubMenu(sim::Object* picked) {
  std::printf("Sub-menu of %s:\n", picked->name.c_str());
  // The conversion asks the object for the interface and leaves the variable null when it has
  // none.
  ZYNIContextualSubMenu_var subMenu(static_cast<ZYNBaseUnknown*>(picked));
  if (!subMenu) {
    std::printf("  no contextual sub-menu\n");
    return;
  }
  PrintTree(sim::menu::Print(subMenu->GetContextualSubMenu()));
}

}  // namespace

bool PlayMenu(const Document& doc, const std::vector<std::string>& names) {
  std::vector<sim::Object*> objects;
  for (const std::string& name : names) {
    sim::Object* object = FindObject(doc, name);
    if (!object) {
      std::fprintf(stderr, "zynhost: no object named '%s' in the document\n", name.c_str());
      return false;
    }
    objects.push_back(object);
  }
  // With no names there is nothing to click, which counts as success; the return also keeps back()
  // off an empty list.
  if (objects.empty()) return true;

  ZYNFrmEditor* editor = OpenInDraftingWorkshop(doc);
  editor->GetCSO()->Empty();
  std::string selected;
  for (sim::Object* object : objects) {
    ZYNPathElement* path = sim::drafting::PathTo(object).Clone();
    editor->GetCSO()->AddElement(path);
    path->Release();
    selected += (selected.empty() ? "" : ", ") + object->name;
  }

  // The last name is the clicked object: for "Front view" and "Text.1" both are selected and
  // Text.1 gives the menu.
  sim::Object* picked = objects.back();
  std::printf("Right-click on %s (selected: %s; %s UI-active in workshop DRWFRAME):\n", picked->name.c_str(),
              selected.c_str(), doc.drawing->name.c_str());
  ZYNIContextualMenu_var contextual(static_cast<ZYNBaseUnknown*>(picked));
  ZYNCmdContainer* menu = nullptr;
  // An object without the interface reports E_NOINTERFACE, 0x80004002. A call that succeeds but
  // gives no menu is reported too, with its success code.
  HRESULT hr = contextual ? contextual->GetContextualMenu(menu) : E_NOINTERFACE;
  if (FAILED(hr) || !menu)
    std::printf("  no contextual menu (0x%08X)\n", static_cast<unsigned>(hr));
  else
    PrintTree(sim::menu::Print(menu->GetChild()));
  PrintSubMenu(picked);
  // A missing menu is a valid outcome, so it still returns true.
  return true;
}

}  // namespace host

/*
 * Fills the contextual bar and menu of the drawing workshop, first through the sketcher's plug-in
 * bar and then with its own commands. The constructor builds a model of commands with conditions;
 * FillCtxBar takes a snapshot of the selection, evaluates each condition on it and places what
 * holds in the bar's first row. Placement goes through AddStarter, AddContainer and AddSeparator,
 * which share two values owned by the caller: the name of the separator still waiting and the
 * number of items placed since the last one. The menu side uses no model and adds its few items
 * directly.
 */
#include "ZYNQrlWksAfrCtxBarAdapt.h"

#include "ZYNAfrPropertyBundle.h"
#include "ZYNCommandHeader.h"
#include "ZYNDictionary.h"
#include "ZYNEnv.h"
#include "ZYNFrmEditor.h"
#include "ZYNISheet.h"
#include "ZYNIsActivatedCommandDefaultSelectionCmd.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlCtxBarCSOState.h"
#include "ZYNQrlCtxBarCommandList.h"
#include "ZYNQrlCtxBarConditionIsCurrentSheetEmpty.h"
#include "ZYNQrlCtxBarConditionNumber.h"
#include "ZYNQrlCtxBarSeparator.h"
#include "ZYNQrlEditorToolbox.h"
#include "ZYNSysPreferenceRepository.h"
#include "ZYNVisContextualManager.h"

namespace {
const char* const kTemplateCommands[] = {"ZYNDrwTextTemplateHdr", "ZYNDrwTableTemplateHdr", "ZYNDrwDetailViewHdr"};

// The component made by `create`, or null: component types and names are
// the platform's.
ZYNBaseUnknown_var MakeChild(ZYNICAfrComponent* parent, const char* type, const ZYNString& name,
                             ZYNAfrPropertyBundle* bundle) {
  // The pointer stays null when nothing is created, and that is the failure sign callers test, as
  // the result code is not read. Attach takes over the reference without adding one. The parent
  // must not be null.
  ZYNBaseUnknown* child = nullptr;
  parent->CreateChild(&child, type, name, ZYNString(), 0, bundle);
  ZYNBaseUnknown_var handle;
  handle.Attach(child);
  return handle;
}

// The plug-in bar of the sketcher, made for one call, or null after a report.
ZYNIAfrCtxBar_var SketcherBar() {
  ZYNBaseUnknown_var object;
  object.Attach(ZYNObject("CS0WKS_AfrCtxBar"));
  // The bar is a second handle on the same object, so it outlives the local one that made it.
  ZYNIAfrCtxBar_var bar(object.get());
  if (!bar) ZYNQRL_ASSERT_POINTER();
  return bar;
}
}  // namespace

ZYNQrlWksAfrCtxBarAdapt::ZYNQrlWksAfrCtxBarAdapt(unsigned char templates, unsigned char) {
  // Without templates the model stays empty, and FillCtxBar then places nothing of its own.
  if (!templates) return;
  const ZYNQrlCtxBarConditionCollection onEmptySheet =
      ZYNQrlCtxBarConditionNumber(0, ZYNQrlCtxBarConditionNumber::Equal) * ZYNQrlCtxBarConditionIsCurrentSheetEmpty();
  for (const char* name : kTemplateCommands) {
    auto* command = new ZYNQrlCtxBarCommand(name, 0, onEmptySheet, nullptr);
    _model.Append(command);
    // Gives up the creator's reference; from here on the model keeps the command.
    command->Release();
  }
}

ZYNQrlWksAfrCtxBarAdapt::~ZYNQrlWksAfrCtxBarAdapt() = default;

HRESULT ZYNQrlWksAfrCtxBarAdapt::FillCtxBar(ZYNString contextId) {
  if (ZYNSysPreferenceRepository* preferences =
          ZYNSysPreferenceRepository::GetPreferenceRepository(GetPreferenceRepositoryName().c_str())) {
    // A missing or unreadable preference leaves the bar on.
    int available = 1;
    preferences->ReadPreference("ContextBarCustoAvailability", &available, 1);
    // Leaves before the sketcher is called, so a preference of 0 suppresses its items as well.
    if (available == 0) return S_OK;
  }
  // The result is dropped on purpose of order: a sketcher bar that cannot be made does not stop
  // the workshop's own items.
  DoFillSktCtxBar(contextId);
  // While another command than the default selection is active, the sketcher's part is the whole
  // bar.
  if (!IsActivatedCommandDefaultSelectionCmd(nullptr)) return S_OK;

  ZYNFrmEditor* editor = ZYNFrmEditor::GetCurrentEditor();
  if (!editor) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  ZYNCSO* selection = editor->GetCSO();
  if (!selection) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  // One snapshot serves every condition of the model.
  ZYNVar<ZYNQrlCtxBarCSOState> snapshot;
  snapshot.Attach(new ZYNQrlCtxBarCSOState());
  for (int i = 1; i <= selection->GetSize(); ++i) {
    auto* path = ZYNSysDynamicCast<ZYNPathElement>(selection->GetElement(i));
    if (!path) {
      ZYNQRL_ASSERT_POINTER();
      // An element that is no path is left out of the snapshot, so the conditions do not see it.
      continue;
    }
    snapshot->Append(path);
  }

  ZYNICAfrComponent* rowPointer = nullptr;
  GetComponent("AfrContextBarRow1", &rowPointer);
  ZYNICAfrComponent_var row;
  row.Attach(rowPointer);
  if (!row) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }

  // For a command, a separator and a command that are both placed, the first raises the counter to
  // 1, the separator is only noted in pending, and the second one places it, which sets the
  // counter to 0, then itself, which sets it to 1.
  ZYNString pending;
  int counter = 0;
  // The command's action runs before its item is placed.
  auto holds = [&](ZYNQrlCtxBarCommand& command) {
    // The action belongs to the condition alone: it also runs for a command whose header later
    // proves missing or unavailable.
    if (!command.condition.Evaluate(*snapshot)) return false;
    if (command.action) command.action->Execute(*snapshot, command.name);
    return true;
  };
  for (int i = 0; i < _model.Size(); ++i) {
    ZYNBaseUnknown* item = _model[i];
    if (auto* command = ZYNSysDynamicCast<ZYNQrlCtxBarCommand>(item)) {
      if (holds(*command)) AddStarter(row, command->name, command->name, command->force, pending, counter);
    } else if (auto* list = ZYNSysDynamicCast<ZYNQrlCtxBarCommandList>(item)) {
      ZYNListValZYNString names;
      ZYNListValZYNBoolean forces;
      for (int k = 0; k < list->commands.Size(); ++k) {
        auto* member = ZYNSysDynamicCast<ZYNQrlCtxBarCommand>(list->commands[k]);
        if (!member || !holds(*member)) continue;
        names.Append(member->name);
        forces.Append(member->force);
      }
      // The size here counts conditions that hold, not available headers. Two names of which one
      // is available go to AddContainer, which also falls back to a plain item but keeps that
      // command's own force flag.
      if (names.Size() == 1) {
        // A group of one is its command, shown whenever its header exists.
        AddStarter(row, names[1], names[1], 1, pending, counter);
      } else if (names.Size() > 1) {
        ZYNListValZYNString headers = names;
        AddContainer(row, list->name, names, headers, forces, pending, counter);
      }
    } else if (auto* separator = ZYNSysDynamicCast<ZYNQrlCtxBarSeparator>(item)) {
      // Nothing is placed yet: of two separators in a row the later name remains, and one at the
      // end of the model is not placed, as no item follows it.
      pending = separator->name;
    }
  }
  return S_OK;
}

void ZYNQrlWksAfrCtxBarAdapt::AddStarter(ZYNICAfrComponent* component, const ZYNString& itemName,
                                         const ZYNString& headerName, unsigned char force, ZYNString& pendingSeparator,
                                         int& counter) {
  if (!component) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  ZYNCommandHeader* header = ZYNCommandHeader::GetHeaderFromList(headerName, 0);
  if (!header) return;
  // Forcing must come before the availability test, which a forced header still has to pass.
  if (force) header->BecomeAvailable();
  if (!header->IsAvailable()) return;
  // Placed after the header tests, so an item that is not shown does not use up the waiting
  // separator.
  if (!pendingSeparator.empty()) AddSeparator(component, pendingSeparator, counter);
  ZYNAfrPropertyBundle bundle;
  bundle.PutZYNString("Command", headerName);
  // Only an item placed counts: separators go between two items.
  if (MakeChild(component, "ZYNCmdStarter", itemName, &bundle)) ++counter;
}

void ZYNQrlWksAfrCtxBarAdapt::AddSeparator(ZYNICAfrComponent* component, ZYNString& pendingSeparator, int& counter) {
  if (counter == 0) return;
  if (!component) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  MakeChild(component, "ZYNCmdSeparator", pendingSeparator, nullptr);
  // Both values are reset together: the count starts again after this separator, and the emptied
  // name keeps it from being placed twice.
  counter = 0;
  pendingSeparator = ZYNString();
}

void ZYNQrlWksAfrCtxBarAdapt::AddContainer(ZYNICAfrComponent* component, const ZYNString& containerName,
                                           ZYNListValZYNString& itemNames, ZYNListValZYNString& headerNames,
                                           ZYNListValZYNBoolean& forces, ZYNString& pendingSeparator, int& counter) {
  if (!component) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  // The three lists are parallel: index i describes one item in each of them.
  if (itemNames.Size() != headerNames.Size() || itemNames.Size() != forces.Size()) {
    ZYNQRL_ASSERT_FALSE();
    return;
  }
  // Two available headers are enough to make a container.
  int available = 0;
  int last = 0;
  // Runs backwards and stops at the second available header. If there is just one, last is its
  // index: with three items and only the second available, the scan ends with available = 1 and
  // last = 2, and that item goes straight into the row.
  for (int i = headerNames.Size(); i >= 1 && available < 2; --i) {
    ZYNCommandHeader* header = ZYNCommandHeader::GetHeaderFromList(headerNames[i], 0);
    if (!header) continue;
    if (forces[i]) header->BecomeAvailable();
    if (!header->IsAvailable()) continue;
    ++available;
    last = i;
  }
  if (available == 0) return;
  if (available == 1) {
    AddStarter(component, itemNames[last], headerNames[last], forces[last], pendingSeparator, counter);
    return;
  }
  if (!pendingSeparator.empty()) AddSeparator(component, pendingSeparator, counter);
  ZYNBaseUnknown_var made = MakeChild(component, "ZYNCmdContainer", containerName, nullptr);
  if (!made) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  // The whole container weighs as one item in the parent row; its own items are counted apart in
  // inside.
  ++counter;
  ZYNICAfrComponent_var container(made.get());
  if (!container) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  int inside = 0;
  for (int i = 1; i <= itemNames.Size(); ++i)
    AddStarter(container, itemNames[i], headerNames[i], forces[i], pendingSeparator, inside);
}

HRESULT ZYNQrlWksAfrCtxBarAdapt::DoFillSktCtxBar(ZYNString contextId) {
  ZYNIAfrCtxBar_var bar = SketcherBar();
  if (!bar) return E_UNEXPECTED;
  // The plug-in's own result is not passed on: S_OK tells that a bar was found and called.
  bar->FillCtxBar(contextId);
  return S_OK;
}

HRESULT ZYNQrlWksAfrCtxBarAdapt::DoFillSktCtxMenu(ZYNString contextId) {
  ZYNIAfrCtxBar_var bar = SketcherBar();
  if (!bar) return E_UNEXPECTED;
  bar->FillCtxMenu(contextId);
  return S_OK;
}

// The sketcher's items come first. Neither result is passed on, so a failure in one half does not
// stop the other.
HRESULT ZYNQrlWksAfrCtxBarAdapt::FillCtxMenu(ZYNString contextId) {
  DoFillSktCtxMenu(contextId);
  DoFillViewerCtxMenu(contextId);
  return S_OK;
}

HRESULT ZYNQrlWksAfrCtxBarAdapt::DoFillViewerCtxMenu(ZYNString contextId) {
  ZYNVisContextualManager* manager = ZYNVisContextualManager::GetContextualManager();
  // Another context, or a click that did not select the background, is a normal case and returns
  // S_OK without a report.
  if (contextId != "MainViewer_CtxId" || !manager || !manager->IsBackgroundSelected()) return S_OK;

  ZYNICAfrComponent* menuPointer = nullptr;
  GetComponent("AfrContextBarMenu", &menuPointer);
  ZYNICAfrComponent_var menu;
  menu.Attach(menuPointer);
  if (!menu) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  ZYNBaseUnknown* found = nullptr;
  menu->FindChild(&found, "DisplaySubMenu");
  ZYNBaseUnknown_var displayChild;
  displayChild.Attach(found);
  if (!displayChild) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  ZYNICAfrComponent_var display(displayChild.get());
  if (!display) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }

  // Nothing here sets a separator name, so both variables just serve the signature of AddStarter.
  ZYNString pending;
  int counter = 0;
  AddStarter(display, "ZYNDrwBrowserSheetStr", "ZYNDrwBrowserSheetHdr", 1, pending, counter);
  if (!ZYNGetEnv("ZYN_VB_LA")) return S_OK;
  void* sheetPointer = nullptr;
  // The interface asked for matches the cast below. Attach takes over the returned reference, and
  // a null sheet leaves the menu with the first item.
  ZYNQrlEditorToolbox::GetActiveWorkingSheet(ZYNFrmEditor::GetCurrentEditor(), IID_ZYNISheet, &sheetPointer);
  ZYNISheet_var sheet;
  sheet.Attach(static_cast<ZYNISheet*>(sheetPointer));
  if (!sheet) return S_OK;
  // Preset to false, so the view item is chosen unless the sheet reports a detail.
  bool detail = false;
  sheet->IsDetail(detail);
  if (detail)
    AddStarter(display, "ZYNQrlBrowserTemplateStr", "ZYNDrwBrowserTemplateHdr", 1, pending, counter);
  else
    AddStarter(display, "ZYNQrlBrowserViewStr", "ZYNDrwBrowserViewHdr", 1, pending, counter);
  return S_OK;
}

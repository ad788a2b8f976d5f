/*
 * Starts and stops the dragging of a view's content by selection, separately for each editor.
 * StartInSelect records an entry for the editor, checks that a drag is possible and then stores
 * the running command in that entry. StopInSelect finds the entry again, ends its command and
 * removes it. The variants for the current editor only look up the editor and forward.
 */
#include "ZYNEViewInSelect.h"

#include <memory>
#include <utility>

#include "ZYNDbcViewEditability.h"
#include "ZYNDbcViewInSelectCmd.h"
#include "ZYNFrmEditor.h"
#include "ZYNI2DGeoVisu.h"
#include "ZYNISketchingManager.h"
#include "ZYNPathElement.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlEditorToolbox.h"
#include "ZYNQrlRegistration.h"
#include "ZYNSktSketcherSettingsToolbox.h"

namespace {
const char* const g_lateTypes[] = {"View", "DrwDetail", "View2DL", nullptr};

// The status of a start that leaves the command nothing to do.
constexpr ZYNStatusChangeRC kStartEndedAtOnce = 1;

// The entry of one editor: its drag command, or none when the drag could not
// start there. The entry owns the command.
class ViewDragEntry : public ZYNQrlEditorDictionaryValue {
 public:
  // The command is asked to destroy itself later instead of being deleted here. The exchange
  // clears the member before the request is made.
  ~ViewDragEntry() override {
    if (ZYNDbcViewInSelectCmd* command = std::exchange(_command, nullptr)) command->RequestDelayedDestruction();
  }
  ZYNDbcViewInSelectCmd* GetCommand() const { return _command; }
  void SetCommand(ZYNDbcViewInSelectCmd* command) { _command = command; }

 private:
  ZYNDbcViewInSelectCmd* _command = nullptr;
};
}  // namespace

ZYN_IMPLEMENT_CLASS(ZYNEViewInSelect, ZYNMetaKind_CodeExtension,
                    ZYNInterfaceMeta(ZYNIInSelect::InterfaceName(), ZYNIInSelect::ClassId()), g_lateTypes[0], "Quarlin")

ZYNBaseUnknown* CreateBOAZYNIInSelectZYNEViewInSelect() { return new ZYNEViewInSelect(); }

ZYNQRL_REGISTRATION(ZYNQrlRegisterZYNEViewInSelect) {
  ZYNQrlRegisterExtension(ZYNEViewInSelect::MetaObject(), ZYNIInSelect::ClassId(),
                          &CreateBOAZYNIInSelectZYNEViewInSelect, g_lateTypes);
}

// The entry is added before the checks: whatever stops the start, the
// editor keeps its entry until the stop, so starts and stops come in pairs.
void ZYNEViewInSelect::StartInSelect(ZYNFrmEditor* editor) {
  if (!editor) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  // An editor can have one entry at a time. A second start without a stop is reported and leaves
  // the running command alone.
  if (_editors.Locate(editor)) {
    ZYNQRL_ASSERT_FALSE();
    return;
  }
  auto owned = std::make_unique<ViewDragEntry>();
  ViewDragEntry* entry = owned.get();
  // If the insertion fails, the unique pointer still owns the entry and deletes it on return.
  if (FAILED(_editors.Insert(editor, entry))) {
    ZYNQRL_ASSERT_FALSE();
    return;
  }
  // The dictionary holds the entry from here on; without the release it would be left with a
  // dangling pointer. The raw pointer stays usable below.
  owned.release();

  ZYNBaseUnknown* view = GetImpl();
  ZYNSktSketcherSettings* settings = ZYNSktSketcherSettingsToolbox::GetSettingsFromCont(view);
  if (!settings) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  ZYNPathElement path(view);
  // From here to the creation of the command, each early return leaves the entry with a null
  // command.
  if (settings->IsSelectManipulationOn() == 0) return;
  if (ZYNDbcViewEditability::IsEditable(&path) != S_OK) return;

  void* queried = nullptr;
  // The pointer arrives untyped; it was requested as a ZYNISketchingManager, which is what makes
  // the cast below valid.
  ZYNQrlEditorToolbox::GetUIActiveObject(editor, IID_ZYNISketchingManager, &queried);
  ZYNISketchingManager_var manager;
  manager.Attach(static_cast<ZYNISketchingManager*>(queried));
  if (!manager) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  IID geometry{};
  // The interface the sketcher currently works with is handed to the command; geometry starts
  // zeroed in case the call does not set it.
  manager->GetWorkingInterface(geometry);

  auto* command = new ZYNDbcViewInSelectCmd(this, editor, geometry, IID_ZYNI2DGeoVisu);
  // A command with nothing to do is ended and disposed of at once. Clearing the pointer keeps the
  // entry's destructor from requesting a second destruction.
  if (command->StartSelectCmd(editor) == kStartEndedAtOnce) {
    command->EndSelectCmd(editor);
    command->RequestDelayedDestruction();
    command = nullptr;
  }
  entry->SetCommand(command);
}

void ZYNEViewInSelect::StartInSelectOfCurrentEditor() {
  ZYNFrmEditor* editor = ZYNFrmEditor::GetCurrentEditor();
  if (!editor) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  StartInSelect(editor);
}

void ZYNEViewInSelect::StopInSelect(ZYNFrmEditor* editor) {
  if (!editor) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  auto* entry = static_cast<ViewDragEntry*>(_editors.Locate(editor));
  if (!entry) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  // The command is ended while its entry still exists, because it is reached through that entry;
  // removing the entry first would lose it.
  if (auto* command = ZYNSysDynamicCast<ZYNDbcViewInSelectCmd>(entry->GetCommand())) command->EndSelectCmd(editor);
  _editors.Remove(editor);
}

void ZYNEViewInSelect::StopInSelectOfCurrentEditor() {
  ZYNFrmEditor* editor = ZYNFrmEditor::GetCurrentEditor();
  if (!editor) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  StopInSelect(editor);
}

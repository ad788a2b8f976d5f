/*
 * Shows one tab for each named property editor that accepts something from the selection, and
 * drives these editors through build, fill, commit or cancel. Open fills _tabs; Refresh, OK and
 * Cancel walk it, handing each editor the objects kept for its own tab. OK and Cancel end in
 * Close, which drops the editors and pages. Tab positions are counted from 1.
 */
#include "ZYNEditPropertiesDialog.h"

#include "SimJournal.h"
#include "ZYNEditorManager.h"

ZYN_IMPLEMENT_CLASS(ZYNEditPropertiesDialog, ZYNMetaKind_Class, ZYNDlgDialog::MetaObject(), "ZYNEditPropertiesDialog",
                    "Frame")

ZYNEditPropertiesDialog::ZYNEditPropertiesDialog(ZYNDialog* parent) : ZYNDlgDialog(parent, "EditPropertiesDialog", 0) {}

ZYNEditPropertiesDialog::~ZYNEditPropertiesDialog() { Close(); }

int ZYNEditPropertiesDialog::Open(const ZYNListValZYNString& editorNames,
                                  const ZYNListValZYNBaseUnknown_var& selection) {
  // Opening again drops the former tabs with neither a commit nor a cancel.
  Close();
  for (const ZYNString& name : editorNames) {
    ZYNIEditProperties_var editor = ZYNEditorManager::GetEditor(ZYNUnicodeString(name));
    if (!editor) continue;
    Tab tab{name, editor, nullptr, {}};
    editor->ExtractFromSelection(tab.kept, &selection);
    // An editor that keeps no object gets no page, so the returned tab count can be lower than the
    // number of names.
    if (tab.kept.Size() == 0) continue;
    tab.page = new ZYNEditorPage(this, name);
    // The editor builds into the page, so the page has to exist by now; values are set only after
    // the build.
    editor->BuildEditor(tab.page);
    editor->SetPropertyValue(tab.kept, ZYNModeReadWrite);
    tab.page->SetTitle(editor->GetEditorTitle());
    sim::Journal::Record("editprops", {{"event", "tab"},
                                       {"editor", name},
                                       {"objects", std::to_string(tab.kept.Size())},
                                       {"title", tab.page->GetTitle().ToUTF8()}});
    _tabs.push_back(std::move(tab));
  }
  return GetTabCount();
}

void ZYNEditPropertiesDialog::Refresh() {
  for (Tab& tab : _tabs) tab.editor->SetPropertyValue(tab.kept, ZYNModeReadWrite);
}

void ZYNEditPropertiesDialog::OK() {
  for (Tab& tab : _tabs) {
    sim::Journal::Record("editprops", {{"event", "ok"}, {"editor", tab.name}});
    tab.editor->CommitModification(tab.kept);
  }
  Close();
}

void ZYNEditPropertiesDialog::Cancel() {
  for (Tab& tab : _tabs) {
    sim::Journal::Record("editprops", {{"event", "cancel"}, {"editor", tab.name}});
    tab.editor->CancelModification(tab.kept);
  }
  Close();
}

// The editors go first: their frames belong to the pages.
void ZYNEditPropertiesDialog::Close() {
  std::vector<Tab> tabs;
  // The swap empties _tabs before anything is torn down, so a call back into the dialog finds no
  // tabs and a second Close does nothing.
  tabs.swap(_tabs);
  for (Tab& tab : tabs) tab.editor = nullptr;
  for (Tab& tab : tabs) tab.page->RequestDelayedDestruction();
}

ZYNEditorPage* ZYNEditPropertiesDialog::GetTabPage(int position) const {
  // Position 1 is _tabs[0]; with two tabs, positions 0 and 3 give null.
  return position >= 1 && position <= GetTabCount() ? _tabs[static_cast<std::size_t>(position - 1)].page : nullptr;
}

ZYNIEditProperties* ZYNEditPropertiesDialog::GetTabEditor(int position) const {
  return position >= 1 && position <= GetTabCount() ? _tabs[static_cast<std::size_t>(position - 1)].editor.get()
                                                    : nullptr;
}

const ZYNListValZYNBaseUnknown_var* ZYNEditPropertiesDialog::GetTabObjects(int position) const {
  return position >= 1 && position <= GetTabCount() ? &_tabs[static_cast<std::size_t>(position - 1)].kept : nullptr;
}

// The Edit-Properties dialog, headless: one tab page per property editor that
// keeps something of the selection. Each editor comes from the editor
// manager by name and is driven in the platform's order: the selection is
// handed over, the page built, the values shown; OK commits every tab,
// Cancel cancels every tab; either closes the tabs.
#pragma once

#include <vector>

#include "ZYNEditorPage.h"
#include "ZYNIEditProperties.h"

class ZYNEditPropertiesDialog : public ZYNDlgDialog {
  ZYN_DECLARE_CLASS(ZYNEditPropertiesDialog)
 public:
  explicit ZYNEditPropertiesDialog(ZYNDialog* parent = nullptr);

  // Closes the tabs open before, then opens one per editor name (in order)
  // whose editor keeps a non-empty part of `selection`. Gives the count.
  int Open(const ZYNListValZYNString& editorNames, const ZYNListValZYNBaseUnknown_var& selection);
  // Asks every tab to show the values of its objects again.
  void Refresh();
  // Commits (or cancels) every tab with the objects it kept, then closes them.
  void OK();
  void Cancel();

  int GetTabCount() const { return static_cast<int>(_tabs.size()); }
  // 1-based; null out of range.
  ZYNEditorPage* GetTabPage(int position) const;
  ZYNIEditProperties* GetTabEditor(int position) const;
  const ZYNListValZYNBaseUnknown_var* GetTabObjects(int position) const;

 protected:
  ~ZYNEditPropertiesDialog() override;

 private:
  struct Tab {
    ZYNString name;
    ZYNIEditProperties_var editor;
    ZYNEditorPage* page;
    ZYNListValZYNBaseUnknown_var kept;
  };
  void Close();
  std::vector<Tab> _tabs;
};

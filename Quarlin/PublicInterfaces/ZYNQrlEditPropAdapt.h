// Base of the drafting property-page editors: the selection's product-data
// owners decide whether the page may be changed; on commit they are locked
// all at once before the subclass writes, and the drafting update follows.
#pragma once

#include "ZYNDialog.h"
#include "ZYNEditor.h"

class ZYNQrlEditPropAdapt : public ZYNEditor {
  ZYN_DECLARE_CLASS(ZYNQrlEditPropAdapt)
 public:
  const char* ClassName() const { return GetMetaObject()->GetClassName(); }
  // The class cannot be made by name: null.
  static ZYNBaseUnknown* CreateItself();

  // Builds the subclass's frame in the page, read-only when the selection
  // may not be changed.
  void BuildEditor(ZYNEditorPage* page) override;
  using ZYNEditor::CommitModification;
  // Locks the owners of every path, then lets the subclass write and
  // launches the drafting update; a refused lock writes nothing.
  void CommitModification(ZYNListValZYNBaseUnknown_var& paths) override;
  // Lets the subclass keep the paths it handles and asks the editability of
  // their owners.
  void ExtractFromSelection(ZYNListValZYNBaseUnknown_var& kept, const ZYNListValZYNBaseUnknown_var* selected) override;

  // The subclass's hooks: the page frame (null on failure), the paths it
  // handles, and the writing of the frame's values to them.
  virtual ZYNDialog* BuildEditorFrame(ZYNEditorPage* page) = 0;
  virtual void FilterSelection(ZYNListValZYNBaseUnknown_var& kept, const ZYNListValZYNBaseUnknown_var* selected) = 0;
  virtual void ApplyModification(ZYNListValZYNBaseUnknown_var& paths) = 0;

 protected:
  ZYNQrlEditPropAdapt();
  ~ZYNQrlEditPropAdapt() override;

  bool _editable;
};

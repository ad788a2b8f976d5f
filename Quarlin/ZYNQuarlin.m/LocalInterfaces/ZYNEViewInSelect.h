// What views, details and 2D-layout views do while selected: one view drag
// command per editor, started and stopped by the select command.
#pragma once

#include "ZYNIInSelect.h"
#include "ZYNQrlEditorDictionary.h"

class ZYNEViewInSelect : public ZYNIInSelect {
  ZYN_DECLARE_CLASS(ZYNEViewInSelect)
 public:
  ZYNEViewInSelect() = default;

  // A second start in an editor that has an entry, even one without a
  // command, is refused until the stop.
  void StartInSelect(ZYNFrmEditor* editor) override;
  void StartInSelectOfCurrentEditor() override;
  void StopInSelect(ZYNFrmEditor* editor) override;
  void StopInSelectOfCurrentEditor() override;

 protected:
  // Destroying the dictionary lets every command still running go.
  ~ZYNEViewInSelect() override = default;

 private:
  ZYNQrlEditorDictionary _editors;
};

ZYNBaseUnknown* CreateBOAZYNIInSelectZYNEViewInSelect();

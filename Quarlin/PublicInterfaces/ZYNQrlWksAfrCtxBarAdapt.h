// The base of the drafting workbenches' context bars (and of other
// libraries' bars built the same way). On each selection change it fills the
// bar's row with the sketcher's items, then, while the user is only
// selecting, with the items of its model whose conditions hold for the
// selection; it fills the bar's menu with the sketcher's menu and, when the
// viewer's background is selected, with browser items.
//
// A forced command makes its header available for good: every menu that
// shows the header then shows it available.
#pragma once

#include "ZYNAdapterAfrCtxBar.h"
#include "ZYNListValZYNBoolean.h"
#include "ZYNLists.h"

class ZYNQrlWksAfrCtxBarAdapt : public ZYNAdapterAfrCtxBar {
 public:
  // Always S_OK.
  HRESULT FillCtxMenu(ZYNString contextId) override;
  // S_OK, or E_UNEXPECTED without a current editor, its selection or the
  // bar's row; what was placed before stays.
  HRESULT FillCtxBar(ZYNString contextId) override;

  // The preference repository whose "ContextBarCustoAvailability" at 0
  // switches the bar off.
  virtual ZYNString GetPreferenceRepositoryName() = 0;

 protected:
  // With `templates` the model starts with the three template commands of a
  // detail sheet; `second` adds nothing.
  ZYNQrlWksAfrCtxBarAdapt(unsigned char templates, unsigned char second);
  ~ZYNQrlWksAfrCtxBarAdapt() override;

  // The sketcher's bar fills the row, respectively the menu.
  virtual HRESULT DoFillSktCtxBar(ZYNString contextId);
  virtual HRESULT DoFillSktCtxMenu(ZYNString contextId);

  // The ZYNQrlCtxBarCommand, ZYNQrlCtxBarCommandList and
  // ZYNQrlCtxBarSeparator items, in display order, each with a reference.
  ZYNOmxBaseVector _model;

 private:
  void AddStarter(ZYNICAfrComponent* component, const ZYNString& itemName, const ZYNString& headerName,
                  unsigned char force, ZYNString& pendingSeparator, int& counter);
  void AddSeparator(ZYNICAfrComponent* component, ZYNString& pendingSeparator, int& counter);
  void AddContainer(ZYNICAfrComponent* component, const ZYNString& containerName, ZYNListValZYNString& itemNames,
                    ZYNListValZYNString& headerNames, ZYNListValZYNBoolean& forces, ZYNString& pendingSeparator,
                    int& counter);
  HRESULT DoFillViewerCtxMenu(ZYNString contextId);
};

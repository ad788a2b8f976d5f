// The generative view styles of a drawing in a multi-column list: the style
// names, an icon for the styles embedded in the document (a warning for an
// embedded style no view uses) and one for the XML styles, with the buttons
// Update, Delete and CleanUp beside the list in multi-selection. The frame
// tells its father of each selection change with its own notification.
#pragma once

#include "ZYNDialog.h"
#include "ZYNDialogAgent.h"
#include "ZYNDlgMultiList.h"
#include "ZYNDlgPushButton.h"
#include "ZYNLists.h"

class ZYNQrlGVSFrm : public ZYNDlgFrame {
  ZYN_DECLARE_CLASS(ZYNQrlGVSFrm)
 public:
  // No controls until Build; multi-selection on.
  ZYNQrlGVSFrm(ZYNDialog* parent, const ZYNString& name);

  // Each list is copied; a later UpdateMultilist shows the new ones.
  void SetListOfEmbeddedStyle(const ZYNListValZYNUnicodeString& names);
  void SetListOfUnusedEmbeddedStyle(const ZYNListValZYNUnicodeString& names);
  void SetListOfXMLStyle(const ZYNListValZYNUnicodeString& names);
  // Before Build: 1, several embedded styles and the buttons; 0, one style
  // among the embedded and XML ones (or none), without buttons.
  void SetMultiSelection(unsigned char multiSelection) { _multiSelection = multiSelection; }

  void Build();
  // Refills the rows from the lists and updates the buttons.
  HRESULT UpdateMultilist();
  // Appends the names (not the display names) of the selected rows.
  HRESULT GetSelectedStyle(ZYNListValZYNUnicodeString& names);
  // Selects the rows that show these styles, in place of the selection.
  HRESULT SetSelectedStyle(const ZYNListValZYNUnicodeString& names);
  // Sent to the father when the selection changes; owned by the frame.
  ZYNNotification* GetListSelectNotification() { return _listSelectNotification; }

  // The agent takes the activations of that button.
  HRESULT AcceptOnPushButtonUpdate(ZYNDialogAgent* agent);
  HRESULT AcceptOnPushButtonDelete(ZYNDialogAgent* agent);
  HRESULT AcceptOnPushButtonCleanUp(ZYNDialogAgent* agent);

  ZYNString GetResourceFilename(int level) const override;

 protected:
  // The controls go with the dialog tree.
  ~ZYNQrlGVSFrm() override;

 private:
  // The names of the rows (sorted by display name) into the display list,
  // their display names and row flags.
  void GetDisplayList(ZYNListValZYNUnicodeString& displayNames, ZYNRawCollint& flags);
  HRESULT UpdateButtonSensitivity();
  void Action_SelectGVS(ZYNCommand* sender, ZYNNotification* notification, void* data);
  HRESULT Accept(ZYNDialogAgent* agent, ZYNDlgPushButton* button);

  ZYNDlgMultiList* _pMListGVS = nullptr;
  ZYNDlgFrame* _pFrmButton = nullptr;
  ZYNDlgPushButton* _pPBtnUpdate = nullptr;
  ZYNDlgPushButton* _pPBtnDelete = nullptr;
  ZYNDlgPushButton* _pPBtnCleanUp = nullptr;
  ZYNListValZYNUnicodeString _embeddedStyles;
  ZYNListValZYNUnicodeString _unusedEmbeddedStyles;
  ZYNListValZYNUnicodeString _xmlStyles;
  ZYNListValZYNUnicodeString _displayList;
  unsigned char _multiSelection = 1;
  ZYNNotification* _listSelectNotification;
};

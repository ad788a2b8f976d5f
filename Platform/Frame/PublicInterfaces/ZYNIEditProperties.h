// What the Edit-Properties dialog drives a property editor through. Its
// operations are those of ZYNEditor that a dialog calls, in the editor's
// order, and GetListOfUnexpectedTabpages; ZYNEditor's BuildMultiEditors,
// CloseWindowFromEditor, QueryAcceptDocument, SetEditorSize and
// GetUndoFromEditor are not part of it.
#pragma once

#include "ZYNEditor.h"

extern const IID IID_ZYNIEditProperties;

class ZYNIEditProperties : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIEditProperties, ZYNBaseUnknown)
 public:
  virtual void BuildEditor(ZYNEditorPage* page) = 0;
  virtual ZYNUnicodeString GetEditorTitle() = 0;
  virtual ZYNListValZYNUnicodeString GetSubEditors(ZYNListValZYNBaseUnknown_var& objects) = 0;
  virtual void SetPropertyValue(ZYNListValZYNBaseUnknown_var& objects, ModeReadWrite mode) = 0;
  virtual void SetUserSettingsValue(ZYNSettingRepository* repository) = 0;
  virtual void ResetUserSettingsValue() = 0;
  virtual void CommitModification(ZYNSettingRepository* repository) = 0;
  virtual void CommitModification(ZYNListValZYNBaseUnknown_var& objects) = 0;
  virtual void CancelModification(ZYNSettingRepository* repository) = 0;
  virtual void CancelModification(ZYNListValZYNBaseUnknown_var& objects) = 0;
  virtual HRESULT OKToRepaintOnCommit(int& repaint) = 0;
  virtual HRESULT ValuePropertyOnOK(unsigned char& value) = 0;
  virtual void ExtractFromSelection(ZYNListValZYNBaseUnknown_var& kept,
                                    const ZYNListValZYNBaseUnknown_var* selected) = 0;
  virtual HRESULT CheckPropertyValues(unsigned char& valid) = 0;
  virtual HRESULT GetListOfUnexpectedTabpages(ZYNListValZYNString& pages) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIEditProperties);

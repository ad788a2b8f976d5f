// The platform's property editor: one tab of the Edit-Properties dialog,
// which hands it the selection, lets it build its page, show the values and
// commit or cancel them. Every operation does nothing by default.
#pragma once

#include "ZYNEditorPage.h"
#include "ZYNEventSubscriber.h"
#include "ZYNLists.h"

class ZYNSettingRepository;
class ZYNDocument;
class ZYNCommandGlobalUndo;

// How the values are shown: read only, or to be changed.
enum ModeReadWrite { ZYNModeRead = 0, ZYNModeReadWrite = 1 };

class ZYNEditor : public ZYNEventSubscriber {
  ZYN_DECLARE_CLASS(ZYNEditor)
 public:
  ZYNEditor() = default;

  virtual void BuildEditor(ZYNEditorPage* page);
  virtual void BuildMultiEditors(ZYNListPtrZYNEditorPage* pages);
  virtual void CloseWindowFromEditor();
  virtual ZYNUnicodeString GetEditorTitle();
  virtual ZYNListValZYNUnicodeString GetSubEditors(ZYNListValZYNBaseUnknown_var& objects);
  virtual void SetPropertyValue(ZYNListValZYNBaseUnknown_var& objects, ModeReadWrite mode);
  virtual void SetUserSettingsValue(ZYNSettingRepository* repository);
  virtual void ResetUserSettingsValue();
  virtual void CommitModification(ZYNSettingRepository* repository);
  virtual void CommitModification(ZYNListValZYNBaseUnknown_var& objects);
  virtual void CancelModification(ZYNSettingRepository* repository);
  virtual void CancelModification(ZYNListValZYNBaseUnknown_var& objects);
  virtual HRESULT OKToRepaintOnCommit(int& repaint);
  virtual HRESULT ValuePropertyOnOK(unsigned char& value);
  // By default the editor keeps the whole selection.
  virtual void ExtractFromSelection(ZYNListValZYNBaseUnknown_var& kept, const ZYNListValZYNBaseUnknown_var* selected);
  virtual int QueryAcceptDocument(const ZYNDocument* document);
  virtual void SetEditorSize(int& size);
  virtual ZYNCommandGlobalUndo* GetUndoFromEditor();
  virtual HRESULT CheckPropertyValues(unsigned char& valid);

  // Tab pages the editor does not want beside its own (none by default); not
  // an operation of the editor's table, answered for ZYNIEditProperties.
  HRESULT GetListOfUnexpectedTabpages(ZYNListValZYNString& pages);

 protected:
  ~ZYNEditor() override = default;
};

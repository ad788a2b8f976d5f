// The forwarding of ZYNIEditProperties to an editor (a ZYNEditor subclass):
// each operation goes to the editor's operation of the same name. The
// forwarder is ZYNTie<TIEZYNIEditProperties, Editor, kind>.
#pragma once

#include "ZYNIEditProperties.h"
#include "ZYNTie.h"

// Calls go through the pointer to Impl, so the compiler picks each operation by name in Impl first
// and then in its bases. Arguments pass through by pointer, reference or value, and results come
// back unchanged; the forwarder adds no state or checks of its own.
template <class Impl>
class TIEZYNIEditProperties : public ZYNTieBase<ZYNIEditProperties, Impl> {
 public:
  TIEZYNIEditProperties(Impl* impl, ZYNTieKind kind) : ZYNTieBase<ZYNIEditProperties, Impl>(impl, kind) {}

  void BuildEditor(ZYNEditorPage* page) override { this->TieImpl()->BuildEditor(page); }
  ZYNUnicodeString GetEditorTitle() override { return this->TieImpl()->GetEditorTitle(); }
  ZYNListValZYNUnicodeString GetSubEditors(ZYNListValZYNBaseUnknown_var& objects) override {
    return this->TieImpl()->GetSubEditors(objects);
  }
  void SetPropertyValue(ZYNListValZYNBaseUnknown_var& objects, ModeReadWrite mode) override {
    this->TieImpl()->SetPropertyValue(objects, mode);
  }
  void SetUserSettingsValue(ZYNSettingRepository* repository) override {
    this->TieImpl()->SetUserSettingsValue(repository);
  }
  void ResetUserSettingsValue() override { this->TieImpl()->ResetUserSettingsValue(); }
  void CommitModification(ZYNSettingRepository* repository) override {
    // CommitModification has two overloads, and an Impl that declares just one hides the other
    // from calls through its own type. Through ZYNEditor both are visible, and the virtual call
    // still reaches Impl's override. The cast also requires Impl to derive from ZYNEditor.
    static_cast<ZYNEditor*>(this->TieImpl())->CommitModification(repository);
  }
  void CommitModification(ZYNListValZYNBaseUnknown_var& objects) override {
    static_cast<ZYNEditor*>(this->TieImpl())->CommitModification(objects);
  }
  void CancelModification(ZYNSettingRepository* repository) override {
    // Cast for the same reason as in CommitModification: the overload for the repository and the
    // one for objects must both be found.
    static_cast<ZYNEditor*>(this->TieImpl())->CancelModification(repository);
  }
  void CancelModification(ZYNListValZYNBaseUnknown_var& objects) override {
    static_cast<ZYNEditor*>(this->TieImpl())->CancelModification(objects);
  }
  HRESULT OKToRepaintOnCommit(int& repaint) override { return this->TieImpl()->OKToRepaintOnCommit(repaint); }
  HRESULT ValuePropertyOnOK(unsigned char& value) override { return this->TieImpl()->ValuePropertyOnOK(value); }
  void ExtractFromSelection(ZYNListValZYNBaseUnknown_var& kept, const ZYNListValZYNBaseUnknown_var* selected) override {
    this->TieImpl()->ExtractFromSelection(kept, selected);
  }
  HRESULT CheckPropertyValues(unsigned char& valid) override { return this->TieImpl()->CheckPropertyValues(valid); }
  HRESULT GetListOfUnexpectedTabpages(ZYNListValZYNString& pages) override {
    // ZYNEditor declares this operation non-virtual, so a version in Impl is found only because
    // the call is made on Impl's type; a cast to ZYNEditor would bypass it.
    return this->TieImpl()->GetListOfUnexpectedTabpages(pages);
  }
};

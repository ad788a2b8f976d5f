/*
 * Defines the ids of the property editor and generic factory interfaces, registers the editor
 * classes, and gives ZYNEditor neutral default behaviour. A derived editor overrides what it
 * needs. Without overrides it keeps the whole selection, accepts any document, reports its values
 * as valid, and does nothing on build, commit or cancel.
 */
#include "ZYNEditor.h"

#include "ZYNDictionary.h"
#include "ZYNEditorFactory.h"
#include "ZYNIEditProperties.h"
#include "ZYNIGenericFactory.h"

const IID IID_ZYNIEditProperties = {0x5A1E4101, 0x3C00, 0x4B00, {0x83, 0x00, 0x00, 0x00, 0x00, 0x00, 0x41, 0x01}};
const IID IID_ZYNIGenericFactory = {0x5A1E4102, 0x3C00, 0x4B00, {0x83, 0x00, 0x00, 0x00, 0x00, 0x00, 0x41, 0x02}};

ZYN_IMPLEMENT_CLASS(ZYNEventSubscriber, ZYNMetaKind_Class, ZYNBaseUnknown::MetaObject(), "ZYNEventSubscriber", "Frame")
ZYN_IMPLEMENT_CLASS(ZYNEditor, ZYNMetaKind_Class, ZYNEventSubscriber::MetaObject(), "ZYNEditor", "Frame")
ZYN_IMPLEMENT_CLASS(ZYNEditorPage, ZYNMetaKind_Class, ZYNDlgFrame::MetaObject(), "ZYNEditorPage", "Frame")
ZYN_IMPLEMENT_CLASS(ZYNEditorFactory, ZYNMetaKind_Class, ZYNBaseUnknown::MetaObject(), "ZYNEditorFactory", "Frame")

namespace {
// The platform's interfaces that are asked for by name.
const bool g_declared = [] {
  // Called only for its effect during static initialization; g_declared merely gives the lambda
  // something to initialize.
  ZYNInterfaceMeta(ZYNIEditProperties::InterfaceName(), IID_ZYNIEditProperties);
  ZYNInterfaceMeta(ZYNIGenericFactory::InterfaceName(), IID_ZYNIGenericFactory);
  return true;
}();
}  // namespace

ZYNEditorPage::ZYNEditorPage(ZYNDialog* parent, const ZYNString& name) : ZYNDlgFrame(parent, name, 0) {}

void ZYNEditor::BuildEditor(ZYNEditorPage*) {}
void ZYNEditor::BuildMultiEditors(ZYNListPtrZYNEditorPage*) {}
void ZYNEditor::CloseWindowFromEditor() {}
// The properties dialog puts this on the tab page, so an editor that does not override it sets an
// empty title.
ZYNUnicodeString ZYNEditor::GetEditorTitle() { return ZYNUnicodeString(); }
ZYNListValZYNUnicodeString ZYNEditor::GetSubEditors(ZYNListValZYNBaseUnknown_var&) { return {}; }
void ZYNEditor::SetPropertyValue(ZYNListValZYNBaseUnknown_var&, ModeReadWrite) {}
void ZYNEditor::SetUserSettingsValue(ZYNSettingRepository*) {}
void ZYNEditor::ResetUserSettingsValue() {}
void ZYNEditor::CommitModification(ZYNSettingRepository*) {}
void ZYNEditor::CommitModification(ZYNListValZYNBaseUnknown_var&) {}
void ZYNEditor::CancelModification(ZYNSettingRepository*) {}
void ZYNEditor::CancelModification(ZYNListValZYNBaseUnknown_var&) {}
// The answer travels in repaint, while the HRESULT only says that the call worked, so an override
// has to set both.
HRESULT ZYNEditor::OKToRepaintOnCommit(int& repaint) {
  repaint = 1;
  return S_OK;
}
HRESULT ZYNEditor::ValuePropertyOnOK(unsigned char& value) {
  value = 1;
  return S_OK;
}
void ZYNEditor::ExtractFromSelection(ZYNListValZYNBaseUnknown_var& kept, const ZYNListValZYNBaseUnknown_var* selected) {
  // Clearing first means a null selection leaves kept empty instead of holding old objects. The
  // two lists must be distinct, or the clear would empty the source as well.
  kept.RemoveAll();
  if (selected) kept = *selected;
}
int ZYNEditor::QueryAcceptDocument(const ZYNDocument*) { return 1; }
void ZYNEditor::SetEditorSize(int&) {}
ZYNCommandGlobalUndo* ZYNEditor::GetUndoFromEditor() { return nullptr; }
HRESULT ZYNEditor::CheckPropertyValues(unsigned char& valid) {
  valid = 1;
  return S_OK;
}
HRESULT ZYNEditor::GetListOfUnexpectedTabpages(ZYNListValZYNString& pages) {
  // Clears what the caller passed in, so by default no page is reported.
  pages.RemoveAll();
  return S_OK;
}

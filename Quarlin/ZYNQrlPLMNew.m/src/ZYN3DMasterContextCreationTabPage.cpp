/*
 * Lets the user pick, show and clear the object that serves as context of a new object, kept as a
 * reference attribute in its proxy. BuildFrame must come before InitialyzeWithProxy, which stores
 * the proxy and shows what the attribute already holds. The search button hides the parent dialog
 * and opens a chooser; the chooser's OK callback and the clear button both end in SetContext,
 * which writes the proxy and then refreshes the field and page status through ShowContext.
 * GetContextFromCurrentEditor stands apart from this flow and looks for a context in the current
 * editor's selection and contents.
 */
#include "ZYN3DMasterContextCreationTabPage.h"

#include "ZYNCkeGlobalFunctions.h"
#include "ZYNCkeObjectAttrReadUIServices.h"
#include "ZYNCkeTypeProtectedServices.h"
#include "ZYNDlgEditor.h"
#include "ZYNDlgLabel.h"
#include "ZYNDlgPushButton.h"
#include "ZYNFrmEditor.h"
#include "ZYNIAlias.h"
#include "ZYNIPLMComponent.h"
#include "ZYNIPLMComponentsSet.h"
#include "ZYNIPLMNavOccurrence.h"
#include "ZYNPLMNewSpecificPage.h"
#include "ZYNPLMServices.h"
#include "ZYNPLMTypeServices.h"
#include "ZYNPLMUIBasicServices.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlRegistration.h"

ZYNQRL_IMPLEMENT_CLASS(ZYN3DMasterContextCreationTabPage, ZYNDlgFrame::MetaObject())

namespace {

constexpr const char* kResourceFile = "ZYN3DMasterContextCreationTabPage";
constexpr ZYNDlgStyle kFrameStyle = 0xC0001;
constexpr ZYNDlgStyle kNameFieldStyle = 0x4000000;
constexpr unsigned int kContextOpenMode = 0x4240820;
constexpr int kChooserFlags = 148;

using Page = ZYN3DMasterContextCreationTabPage;

// The cast to the base class's member pointer works because the page derives from ZYNCommand; the
// callback must then be run on a page object.
ZYNCommand::Method AsMethod(void (Page::*method)(ZYNCommand*, ZYNNotification*, void*)) {
  return static_cast<ZYNCommand::Method>(method);
}

// The object queried for `iid` (a reference held by the handle), or null.
ZYNBaseUnknown_var Answer(ZYNBaseUnknown* object, const IID& iid) {
  // QueryInterface hands out a reference of its own, so the pointer is attached and not counted a
  // second time.
  ZYNBaseUnknown_var answer;
  void* found = nullptr;
  if (object && SUCCEEDED(object->QueryInterface(iid, &found)) && found)
    answer.Attach(static_cast<ZYNBaseUnknown*>(found));
  return answer;
}

// The component an occurrence stands for, or null.
ZYNBaseUnknown_var ComponentBehind(ZYNBaseUnknown* occurrence) {
  ZYNBaseUnknown_var component;
  ZYNIPLMNavOccurrence_var navigation(occurrence);
  // A failed call also clears whatever it may have put in the handle, so callers need to test for
  // null only.
  if (navigation && FAILED(navigation->GetComponent(component))) component = nullptr;
  return component;
}

// Whether the component's knowledge type is a sort of one of the names.
bool IsOfOneOfTypes(ZYNBaseUnknown* object, const ZYNListValZYNUnicodeString& typeNames) {
  ZYNIPLMComponent_var component(object);
  if (!component) return false;
  ZYNIAdpType_var adpType;
  {
    ZYNIAdpType* raw = nullptr;
    // The out pointer of a failed call is dropped, so Attach takes over a reference only after a
    // success. The type lookup below does the same.
    if (FAILED(component->GetAdpType(raw))) raw = nullptr;
    adpType.Attach(raw);
  }
  ZYNIType_var type;
  {
    ZYNIType* raw = nullptr;
    if (FAILED(ZYNPLMTypeServices::GetKweTypeFromAdpType(adpType.get(), raw))) raw = nullptr;
    type.Attach(raw);
  }
  if (!type) return false;
  for (const ZYNUnicodeString& name : typeNames) {
    ZYNCke::Boolean sortOf = ZYNCke::False;
    // A name whose test fails counts as no match, and the next one is tried.
    if (SUCCEEDED(ZYNCkeTypeProtectedServices::IsaSortOf(type, name, sortOf)) && sortOf == ZYNCke::True) return true;
  }
  return false;
}

// The search of the edited contents: the object found, or null.
ZYNBaseUnknown_var FromEditedContents(ZYNBaseUnknown* contents, const IID& iid, unsigned char withOccurrences) {
  if (!contents) return ZYNBaseUnknown_var();
  // A single occurrence is resolved to its component and the search ends there, even if that
  // component does not answer.
  if (withOccurrences && ZYNIPLMNavOccurrence_var(contents)) return Answer(ComponentBehind(contents).get(), iid);
  ZYNIPLMComponentsSet_var set(contents);
  if (!set) return Answer(contents, iid);
  ZYNListValZYNBaseUnknown_var components;
  set->GetComponents(components);
  // The first component that answers `iid` itself wins. An occurrence that does not is replaced by
  // the component behind it, and the first one to have such a component ends the walk with its
  // answer, null included. withOccurrences plays no part in this loop.
  for (const ZYNBaseUnknown_var& component : components) {
    if (!component) continue;
    if (ZYNBaseUnknown_var answer = Answer(component.get(), iid)) return answer;
    if (ZYNIPLMNavOccurrence_var(component.get())) {
      ZYNBaseUnknown_var behind = ComponentBehind(component.get());
      if (behind) return Answer(behind.get(), iid);
    }
  }
  return ZYNBaseUnknown_var();
}

}  // namespace

ZYN3DMasterContextCreationTabPage::ZYN3DMasterContextCreationTabPage(ZYNDialog* page)
    : ZYNDlgFrame(page, "ContextTitle", kFrameStyle) {
  // _page stays null when the parent is another kind of dialog; ShowContext then returns
  // E_UNEXPECTED.
  _page = ZYNSysDynamicCast<ZYNPLMNewSpecificPage>(page);
  if (!_page) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  _page->SetPageStatus(0);
}

ZYN3DMasterContextCreationTabPage::~ZYN3DMasterContextCreationTabPage() {
  // _chooser is a plain pointer holding the reference that MakeChooser detached into it, so it has
  // to be given back by hand.
  if (_chooser) _chooser->Release();
  _chooser = nullptr;
}

// Level 0 is this page's own file, and level 1 becomes level 0 of ZYNDialog.
ZYNString ZYN3DMasterContextCreationTabPage::GetResourceFilename(int level) const {
  return level <= 0 ? ZYNString(kResourceFile) : ZYNDialog::GetResourceFilename(level - 1);
}

HRESULT ZYN3DMasterContextCreationTabPage::UpdateProxyAfterSetContext(ZYNIInstance_var&, ZYNBaseUnknown_var&) {
  return S_OK;
}

// Lays out one grid row, with label, name, search and clear in columns 0 to 3. It also creates
// _nameField, without which ShowContext fails.
HRESULT ZYN3DMasterContextCreationTabPage::BuildFrame() {
  auto* label = new ZYNDlgLabel(this, "ContextCaptureLabel");
  label->SetGridConstraints(0, 0, 1, 1, 0);
  _nameField = new ZYNDlgEditor(this, "ContextDlgEditorName", kNameFieldStyle);
  _nameField->SetVisibleTextWidth(18);
  _nameField->SetMaxLength(128);
  _nameField->SetGridConstraints(0, 1, 1, 1, 0);
  _searchButton = new ZYNDlgPushButton(this, "SearchChooserButton");
  _searchButton->SetGridConstraints(0, 2, 1, 1, 0);
  _clearButton = new ZYNDlgPushButton(this, "ClearChooserButton");
  _clearButton->SetGridConstraints(0, 3, 1, 1, 0);
  AddAnalyseNotificationCB(_searchButton, _searchButton->GetPushBActivateNotification(),
                           AsMethod(&Page::CB_StartChooser), nullptr);
  AddAnalyseNotificationCB(_clearButton, _clearButton->GetPushBActivateNotification(), AsMethod(&Page::CB_ClearContext),
                           nullptr);
  return S_OK;
}

HRESULT ZYN3DMasterContextCreationTabPage::InitialyzeWithProxy(const ZYNIInstance_var& proxy) {
  _proxy = proxy;
  ZYNIValue_var value;
  // A proxy whose attribute cannot be read is no error: the field and the page status stay as they
  // were.
  if (FAILED(ZYNCkeObjectAttrReadUIServices::GetDynamicAttributeOnProxy(_proxy, GetAttributeName(), value)))
    return S_OK;
  // An attribute that exists without a value holds no context.
  ZYNBaseUnknown_var context(value ? value->AsObject() : nullptr);
  return ShowContext(context);
}

// Refreshes the page for `object`, where null means no context. The name is empty when there is no
// object or it has no ZYNIAlias. The page status is 1 with an object and 0 without, so clearing
// the context brings back the status set by the constructor.
HRESULT ZYN3DMasterContextCreationTabPage::ShowContext(ZYNBaseUnknown_var& object) {
  if (!_nameField || !_page) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  ZYNUnicodeString name;
  if (ZYNIAlias_var alias = ZYNIAlias_var(object.get())) name = alias->GetAlias();
  _nameField->SetText(name);
  _page->SetPageStatus(object ? 1 : 0);
  UpdateProxyAfterSetContext(_proxy, object);
  return S_OK;
}

// Loads, writes, then shows: if the reference cannot be written, the function returns before
// ShowContext and the field keeps the previous name. A null object is written as a null reference,
// which is how CB_ClearContext empties the attribute. LoadContext may put the opened object in
// place of the given one; if it fails, the given one is used. _proxy must have been set by
// InitialyzeWithProxy.
HRESULT ZYN3DMasterContextCreationTabPage::SetContext(ZYNBaseUnknown_var object) {
  if (object) LoadContext(object);
  ZYNICkeParmFactory_var factory = ZYNCkeGlobalFunctions::GetVolatileFactory();
  if (!factory) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  const ZYNUnicodeString attribute = GetAttributeName();
  ZYNIValue_var reference;
  reference.Attach(factory->CreateObjectReference(ZYNString(attribute.ToUTF8()), object.get()));
  if (FAILED(ZYNCkeObjectAttrReadUIServices::ValuateDynamicAttributeOnProxy(_proxy, attribute, reference))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  return ShowContext(object);
}

// Opens the component by its identifier and puts the opened object in place of the one passed in.
// `object` changes only when exactly one object came back; a failed open leaves it as it was and
// still gives S_OK.
HRESULT ZYN3DMasterContextCreationTabPage::LoadContext(ZYNBaseUnknown_var& object) {
  ZYNIPLMComponent_var component = ZYNQRL_QUERY(ZYNIPLMComponent, object.get());
  if (!component) return E_UNEXPECTED;
  ZYNIAdpPLMIdentificator_var id;
  {
    ZYNIAdpPLMIdentificator* raw = nullptr;
    const HRESULT hr = component->GetAdpID(raw);
    // Attached before the status is tested, so that a reference returned along with a failure is
    // released too.
    id.Attach(raw);
    if (FAILED(hr) || !id) {
      ZYNQRL_ASSERT_POINTER();
      return E_UNEXPECTED;
    }
  }
  ZYNIPLMOpen_var open;
  {
    ZYNIPLMOpen* raw = nullptr;
    if (FAILED(ZYNPLMServices::GetOpenServices(raw))) raw = nullptr;
    open.Attach(raw);
  }
  if (!open) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  ZYNListPtrZYNIAdpPLMIdentificator ids;
  // The list holds a plain pointer; `id` keeps the identifier alive until Open returns.
  ids.Append(id.get());
  ZYNPxrNavOpenParameters parameters;
  parameters.SetModeValue(kContextOpenMode);
  ZYNListPtrZYNBaseUnknown opened;
  const HRESULT hr = open->Open(ids, ids, parameters, ZYNListValZYNString(), ZYNString(), opened, 1, 0);
  // Every opened object comes with a reference: handles take them over.
  std::vector<ZYNBaseUnknown_var> results;
  for (ZYNBaseUnknown* o : opened) {
    results.emplace_back();
    results.back().Attach(o);
  }
  // Tested after the loop, so that objects delivered by a call that failed are already held by
  // handles and get released.
  if (FAILED(hr)) return S_OK;
  if (results.size() != 1) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  object = results.front();
  return S_OK;
}

// Searches in a fixed order: the selected path element for `iid` itself, then with withOccurrences
// the component behind its occurrence, then its component if it is of one of the types, and last
// the edited contents. It returns S_OK whether or not something is found, so callers must look at
// `object`, which a miss leaves untouched.
HRESULT ZYN3DMasterContextCreationTabPage::GetContextFromCurrentEditor(const IID& iid,
                                                                       const ZYNListValZYNUnicodeString& typeNames,
                                                                       unsigned char withOccurrences,
                                                                       ZYNBaseUnknown_var& object) {
  ZYNFrmEditor* editor = ZYNFrmEditor::GetCurrentEditor();
  if (!editor) return S_OK;
  ZYNBaseUnknown_var found;
  ZYNCSO* selection = editor->GetCSO();
  // Positions in the selection count from 1, and only the first element is looked at.
  ZYNPathElement* path =
      selection && selection->GetSize() > 0 ? ZYNSysDynamicCast<ZYNPathElement>(selection->GetElement(1)) : nullptr;
  if (path) {
    found = Answer(path->FindElement(iid), iid);
    if (!found && withOccurrences) {
      if (ZYNBaseUnknown* occurrence = path->FindElement(IID_ZYNIPLMNavOccurrence))
        found = Answer(ComponentBehind(occurrence).get(), iid);
    }
    if (!found) {
      ZYNBaseUnknown* component = path->FindElement(IID_ZYNIPLMComponent);
      if (component && IsOfOneOfTypes(component, typeNames)) {
        found = component;
        // This component was matched by its type, not by `iid`. If loading it fails, the component
        // itself remains the result.
        LoadContext(found);
      }
    }
  }
  if (!found) found = FromEditedContents(editor->GetEditedContents(), iid, withOccurrences);
  if (found) object = found;
  return S_OK;
}

void ZYN3DMasterContextCreationTabPage::SetVisibilityOfParentCmdDlg(int visibility) {
  if (!_page) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  // Goes up the chain of fathers to the nearest dialog; without one, nothing is shown or hidden.
  for (ZYNCommand* command = _page->GetFather(); command; command = command->GetFather()) {
    if (auto* dialog = ZYNSysDynamicCast<ZYNDlgDialog>(command)) {
      dialog->SetVisibility(visibility);
      return;
    }
  }
}

// Creates and configures the chooser. _chooser is set only at the end, so a failure on the way
// releases the unfinished chooser with its handle, and the next click on the search button starts
// afresh.
HRESULT ZYN3DMasterContextCreationTabPage::MakeChooser() {
  ZYNIPLMChooserFactory_var factory;
  {
    ZYNIPLMChooserFactory* raw = nullptr;
    if (FAILED(ZYNPLMUIBasicServices::GetPLMChooserFactory(raw))) raw = nullptr;
    factory.Attach(raw);
  }
  if (!factory) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  ZYNIPLMChooser_var chooser;
  {
    ZYNIPLMChooser* raw = nullptr;
    if (FAILED(factory->CreateChooser(GetDialogParent(), kResourceFile, raw))) raw = nullptr;
    chooser.Attach(raw);
  }
  if (!chooser) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  ZYNListValZYNIType_var types;
  for (const ZYNUnicodeString& name : GetTypeNames()) {
    ZYNIType_var type;
    // A type name that cannot be resolved is left out, and the others are still offered.
    if (SUCCEEDED(ZYNCkeTypeProtectedServices::RetrieveKnowledgeType(ZYNString(name.ToUTF8()), type)) && type)
      types.Append(type);
  }
  if (FAILED(chooser->SetTypes(types))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  chooser->SetOpenParameters(ZYNPxrNavOpenParameters(), kChooserFlags);
  ZYNRawCollint modes;
  for (int mode : {0, 0, 1}) modes.Append(mode);
  chooser->SetSelectionModes(modes, 0);

  // The window and its notifications are bound once, with the chooser.
  ZYNDialog* window = nullptr;
  ZYNNotification* ok = nullptr;
  ZYNNotification* cancel = nullptr;
  if (FAILED(chooser->GetDialog(window)) || !window || FAILED(chooser->GetOKNotification(ok)) || !ok ||
      FAILED(chooser->GetCancelNotification(cancel)) || !cancel) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  window->SetFather(this);
  AddAnalyseNotificationCB(window, ok, AsMethod(&Page::CB_OKChooser), nullptr);
  AddAnalyseNotificationCB(window, cancel, AsMethod(&Page::CB_CancelChooser), nullptr);
  _chooser = chooser.Detach();
  return S_OK;
}

// The first start makes the chooser; later ones show the same one again.
void ZYN3DMasterContextCreationTabPage::CB_StartChooser(ZYNCommand*, ZYNNotification*, void*) {
  SetVisibilityOfParentCmdDlg(ZYNDlgHide);
  // A chooser that cannot be made or configured is not kept, and the dialog
  // comes back: the user is never left without a window.
  if (!_chooser && FAILED(MakeChooser())) {
    SetVisibilityOfParentCmdDlg(ZYNDlgShow);
    return;
  }
  if (FAILED(_chooser->SetVisibility(ZYNDlgShow))) {
    ZYNQRL_ASSERT_FALSE();
    SetVisibilityOfParentCmdDlg(ZYNDlgShow);
  }
}

void ZYN3DMasterContextCreationTabPage::CB_OKChooser(ZYNCommand*, ZYNNotification*, void*) {
  // The dialog comes back first, so it is visible whichever way this callback returns.
  SetVisibilityOfParentCmdDlg(ZYNDlgShow);
  if (!_chooser) return;
  ZYNListPtrZYNBaseUnknown chosen;
  _chooser->GetSelection(chosen);
  std::vector<ZYNBaseUnknown_var> objects;
  // The selected objects come with references. The handles take them over, so those of a refused
  // selection are released as well.
  for (ZYNBaseUnknown* o : chosen) {
    objects.emplace_back();
    objects.back().Attach(o);
  }
  // Only one object is a choice; a null entry is none.
  if (objects.size() != 1 || !objects.front()) {
    ZYNQRL_ASSERT_FALSE();
    return;
  }
  SetContext(objects.front());
}

void ZYN3DMasterContextCreationTabPage::CB_CancelChooser(ZYNCommand*, ZYNNotification*, void*) {
  SetVisibilityOfParentCmdDlg(ZYNDlgShow);
  // Hidden but not released, so the next start can reuse it.
  if (_chooser) _chooser->SetVisibility(ZYNDlgHide);
}

void ZYN3DMasterContextCreationTabPage::CB_ClearContext(ZYNCommand*, ZYNNotification*, void*) {
  SetContext(ZYNBaseUnknown_var());
}

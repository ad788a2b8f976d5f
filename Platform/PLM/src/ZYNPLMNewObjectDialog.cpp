/*
 * Runs the creation of a new object of a given type, from the type lookup to the OK button. Open
 * makes a proxy, fills it with the attributes the delegate describes, and lets the delegate build
 * its tab pages on that proxy. PressOK then passes the type name and the proxy to the creation
 * callback. A context has to be set before Open, because the attributes are put on the proxy only
 * there.
 */
#include "ZYNPLMNewObjectDialog.h"

#include "SimJournal.h"
#include "SimKnowledgeProxy.h"
#include "ZYNCkeGlobalFunctions.h"
#include "ZYNCkeObjectAttrReadUIServices.h"
#include "ZYNCkeTypeProtectedServices.h"
#include "ZYNDictionary.h"
#include "ZYNIDelegateAttributesDescription2.h"
#include "ZYNIDelegateAttributesUI.h"
#include "ZYNPLMNewSpecificPage.h"
#include "ZYNSysCheck.h"

ZYN_IMPLEMENT_CLASS(ZYNPLMNewObjectDialog, ZYNMetaKind_Class, ZYNDlgDialog::MetaObject(), "ZYNPLMNewObjectDialog",
                    "PLM")

namespace {
// The late type on which the delegate attributes and their pages are found.
constexpr const char* kDelegateLateType = "ZYNDifKBEDelegateInstanciation";

// The attribute name a value carries (the factory names its values).
std::string NameOf(ZYNBaseUnknown* value) {
  auto* facet = dynamic_cast<sim::knowledge::ParmValueFacet*>(value);
  return facet ? facet->name : std::string();
}
}  // namespace

ZYNPLMNewObjectDialog::ZYNPLMNewObjectDialog(ZYNDialog* parent, const ZYNString& typeName)
    : ZYNDlgDialog(parent, "PLMNewObjectDialog"), _typeName(typeName) {}

ZYNPLMNewObjectDialog::~ZYNPLMNewObjectDialog() = default;

void ZYNPLMNewObjectDialog::SetContext(const ZYNUnicodeString& context) {
  _hasContext = true;
  _context = context;
}

HRESULT ZYNPLMNewObjectDialog::Open() {
  if (_opened) return E_FAIL;
  // An unknown type leaves the dialog unopened, so Open may be tried again; past this check, a
  // second call fails.
  if (FAILED(ZYNCkeTypeProtectedServices::RetrieveKnowledgeType(_typeName, _type)) || !_type) return E_FAIL;
  _opened = true;
  sim::Ref<sim::Object> proxy = sim::knowledge::NewProxy("Proxy of " + std::string(_typeName.CastToCharPtr()));
  _proxy = proxy->Get<sim::knowledge::ProxyFacet>();
  sim::Journal::Record("newobject.open", {{"type", _typeName.CastToCharPtr()}});

  ZYNBaseUnknown_var delegate;
  delegate.Attach(ZYNObject(kDelegateLateType));
  // The proxy is filled before the pages are built, since the pages are handed that same proxy.
  // Failures in either step are kept in result fields and do not change what Open returns.
  _attributesResult = PutAttributes(delegate.get());
  BuildPages(delegate.get());
  return S_OK;
}

HRESULT ZYNPLMNewObjectDialog::PutAttributes(ZYNBaseUnknown* delegate) {
  ZYNListValZYNBaseUnknown_var attributes;
  // This answer stays when the delegate does not offer the description interface.
  HRESULT answer = E_NOTIMPL;
  if (ZYNIDelegateAttributesDescription2_var description(delegate); description)
    answer = description->GetNonDicoAttributes2(_type, ZYNBaseUnknown_var(), attributes, 0);

  bool contextPut = false;
  auto put = [&](const std::string& name, ZYNIValue_var value) {
    // A refused attribute is skipped, so _attributeNames lists only what was really put on the
    // proxy.
    if (!ZYNSysCheck(SUCCEEDED(ZYNCkeObjectAttrReadUIServices::ValuateDynamicAttributeOnProxy(_proxy, name, value)),
                     "new object: attribute not put on the proxy"))
      return;
    _attributeNames.Append(ZYNString(name.c_str()));
  };
  ZYNICkeParmFactory_var factory = ZYNCkeGlobalFunctions::GetVolatileFactory();
  auto context = [&]() {
    ZYNIValue_var value;
    if (factory) value.Attach(factory->CreateString("Context", _context));
    return value;
  };
  // What the description appended stays, whatever it answered.
  for (int i = 1; i <= attributes.Size(); ++i) {
    ZYNIValue_var value(attributes[i].get());
    const std::string name = NameOf(value.get());
    if (!ZYNSysCheck(value && !name.empty(), "new object: an attribute without value or name")) continue;
    // The dialog's context replaces a described Context at its own place in the order; when none
    // is described, it is put last, after the loop.
    if (name == "Context" && _hasContext) {
      put(name, context());
      contextPut = true;
    } else {
      put(name, value);
    }
  }
  if (_hasContext && !contextPut) put("Context", context());
  return answer;
}

void ZYNPLMNewObjectDialog::BuildPages(ZYNBaseUnknown* delegate) {
  ZYNIDelegateAttributesUI_var ui(delegate);
  if (!ui) return;
  _titlesResult = ui->GetTabTitles(_type, _titles);
  if (FAILED(_titlesResult) || _titles.Size() == 0) return;
  // One page holds the tabs of the delegate.
  _specificPage = new ZYNPLMNewSpecificPage(this, "NewSpecificPage");
  ZYNListPtr<ZYNPLMNewSpecificPage> containers;
  containers.Append(_specificPage);
  _pagesResult = ui->BuildTabPages(_type, _proxy, &containers);
}

int ZYNPLMNewObjectDialog::IsOKOffered() const {
  if (!_opened) return 0;
  // Without a specific page OK is offered as soon as the dialog is open; with one, the page must
  // have status 1.
  return !_specificPage || _specificPage->GetPageStatus() == 1 ? 1 : 0;
}

HRESULT ZYNPLMNewObjectDialog::PressOK() {
  // S_FALSE is a success code, so a caller has to compare with it to learn that nothing was
  // created.
  if (!IsOKOffered()) return S_FALSE;
  const HRESULT made = _creation ? _creation(_typeName, _proxy) : E_FAIL;
  sim::Journal::Record("newobject.create",
                       {{"type", _typeName.CastToCharPtr()}, {"result", SUCCEEDED(made) ? "made" : "failed"}});
  return made;
}

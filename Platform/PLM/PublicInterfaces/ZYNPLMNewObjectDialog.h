// The new-object dialog of product-data objects, headless: for the type of
// the new object it makes the proxy, asks the implementations on
// "ZYNDifKBEDelegateInstanciation" for the attributes the proxy must carry
// and for the tab pages that show them, offers OK while the pages are
// complete, and on OK has the object made from the proxy's attributes.
#pragma once

#include <functional>

#include "ZYNDialog.h"
#include "ZYNIInstance.h"
#include "ZYNIType.h"
#include "ZYNLists.h"

class ZYNPLMNewSpecificPage;

class ZYNPLMNewObjectDialog : public ZYNDlgDialog {
  ZYN_DECLARE_CLASS(ZYNPLMNewObjectDialog)
 public:
  // Makes the object of `typeName` from the proxy when the user confirms.
  using Creation = std::function<HRESULT(const ZYNString& typeName, const ZYNIInstance_var& proxy)>;

  ZYNPLMNewObjectDialog(ZYNDialog* parent, const ZYNString& typeName);

  // The "Context" of the command that opens the dialog; it replaces the one
  // the attributes bring (or is added when they bring none). Before Open.
  void SetContext(const ZYNUnicodeString& context);
  void SetCreation(Creation creation) { _creation = std::move(creation); }

  // Makes the proxy, puts the attributes on it and builds the pages. E_FAIL
  // for a type the knowledge services do not know; a second call: E_FAIL.
  HRESULT Open();

  const ZYNIInstance_var& GetProxy() const { return _proxy; }
  // The attribute names put on the proxy, in order.
  const ZYNListValZYNString& GetAttributeNames() const { return _attributeNames; }
  // What the attribute description, the tab titles and the page factory
  // answered (E_NOTIMPL while not asked).
  HRESULT GetAttributesResult() const { return _attributesResult; }
  HRESULT GetTitlesResult() const { return _titlesResult; }
  HRESULT GetPagesResult() const { return _pagesResult; }
  const ZYNListValZYNUnicodeString& GetTabTitles() const { return _titles; }
  // The page that holds the tab pages; null when there is no tab.
  ZYNPLMNewSpecificPage* GetSpecificPage() const { return _specificPage; }

  // OK is offered once the page is complete (always without a page).
  int IsOKOffered() const;
  // Stand-in side: the user presses OK. S_FALSE, nothing made, while OK is
  // not offered or before Open; otherwise what the creation answers (E_FAIL
  // without one).
  HRESULT PressOK();

 protected:
  ~ZYNPLMNewObjectDialog() override;

 private:
  HRESULT PutAttributes(ZYNBaseUnknown* delegate);
  void BuildPages(ZYNBaseUnknown* delegate);

  ZYNString _typeName;
  ZYNIType_var _type;
  bool _hasContext = false;
  ZYNUnicodeString _context;
  Creation _creation;
  bool _opened = false;
  ZYNIInstance_var _proxy;
  ZYNListValZYNString _attributeNames;
  ZYNListValZYNUnicodeString _titles;
  HRESULT _attributesResult = E_NOTIMPL;
  HRESULT _titlesResult = E_NOTIMPL;
  HRESULT _pagesResult = E_NOTIMPL;
  ZYNPLMNewSpecificPage* _specificPage = nullptr;  // a child of the dialog
};

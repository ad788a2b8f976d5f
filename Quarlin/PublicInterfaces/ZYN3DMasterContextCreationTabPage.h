// The tab page of the new-object dialog that ties a new object to a 3D
// context object: a field showing the object's name, a button opening the
// product-data chooser over the allowed knowledge types and a button that
// clears the choice. The chosen object goes at once into a knowledge
// attribute of the new object's proxy. A subclass names the allowed types
// and the attribute.
#pragma once

#include "ZYNDialog.h"
#include "ZYNIInstance.h"
#include "ZYNLists.h"

class ZYNDlgEditor;
class ZYNDlgPushButton;
class ZYNIPLMChooser;
class ZYNPLMNewSpecificPage;

class ZYN3DMasterContextCreationTabPage : public ZYNDlgFrame {
  ZYN_DECLARE_CLASS(ZYN3DMasterContextCreationTabPage)
 public:
  // Level 0: this class's resource file; above, the toolkit's chain.
  ZYNString GetResourceFilename(int level) const override;
  // The knowledge types the chooser offers.
  virtual ZYNListValZYNUnicodeString GetTypeNames() = 0;
  // The proxy attribute that holds the context.
  virtual ZYNUnicodeString GetAttributeName() = 0;

  // Makes the label, the name field and the two buttons; 0.
  HRESULT BuildFrame();
  // Binds the page to the proxy and shows the context it already holds.
  HRESULT InitialyzeWithProxy(const ZYNIInstance_var& proxy);

  // A context object in the current editor: an element of the first
  // selected path that answers `iid` (or, with occurrences, whose component
  // does), or a component of one of `typeNames`; else the editor's edited
  // contents. `object` is left as it was when nothing is found. Always 0.
  static HRESULT GetContextFromCurrentEditor(const IID& iid, const ZYNListValZYNUnicodeString& typeNames,
                                             unsigned char withOccurrences, ZYNBaseUnknown_var& object);

 protected:
  // `page` is the new-object dialog's page that holds this one.
  explicit ZYN3DMasterContextCreationTabPage(ZYNDialog* page);
  ~ZYN3DMasterContextCreationTabPage() override;

  // Called after each change of the context; 0 by default.
  virtual HRESULT UpdateProxyAfterSetContext(ZYNIInstance_var& proxy, ZYNBaseUnknown_var& context);

  // Replaces the object by the same component opened through the
  // product-data open service; 0 (also when the open fails) or
  // E_UNEXPECTED.
  static HRESULT LoadContext(ZYNBaseUnknown_var& object);

 private:
  HRESULT SetContext(ZYNBaseUnknown_var object);
  HRESULT ShowContext(ZYNBaseUnknown_var& object);
  void SetVisibilityOfParentCmdDlg(int visibility);
  HRESULT MakeChooser();
  void CB_StartChooser(ZYNCommand* sender, ZYNNotification* notification, void* data);
  void CB_OKChooser(ZYNCommand* sender, ZYNNotification* notification, void* data);
  void CB_CancelChooser(ZYNCommand* sender, ZYNNotification* notification, void* data);
  void CB_ClearContext(ZYNCommand* sender, ZYNNotification* notification, void* data);

  ZYNPLMNewSpecificPage* _page = nullptr;
  ZYNDlgEditor* _nameField = nullptr;
  ZYNDlgPushButton* _searchButton = nullptr;
  ZYNDlgPushButton* _clearButton = nullptr;
  ZYNIPLMChooser* _chooser = nullptr;
  ZYNIInstance_var _proxy;
};

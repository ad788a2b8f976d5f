/*
 * Builds the contextual menu of a callout text, whose one command is the text-free switch. The
 * object owns a single container from construction to destruction and hands out that same
 * container on each request, after removing what an earlier request put in. The selection is then
 * read: the switch appears only if no text lies outside 2D layouts and captures and at least one
 * yields a state.
 */
#include "ZYNEQrlCalloutTextCtxMenu.h"

#include <new>

#include "ZYNFrmEditor.h"
#include "ZYNI2DLayout.h"
#include "ZYNIDifCaptureInstance.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlCalloutMenuItems.h"
#include "ZYNQrlRegistration.h"

using namespace zyncalloutmenu;

namespace {
const char* const kLateTypes[] = {"ZYNCalloutTextProxy", nullptr};

ZYNBaseUnknown* NewCalloutTextCtxMenu() { return new ZYNEQrlCalloutTextCtxMenu(); }

// Whether an object of the path answers the interface; the search hands out
// a reference, given back at once.
bool PathHas(const ZYNPathElement& path, const IID& iid) {
  void* found = nullptr;
  // Both tests are needed: a search may succeed and still leave the pointer null, and the release
  // below needs an object.
  if (FAILED(path.Search(iid, &found)) || !found) return false;
  static_cast<ZYNBaseUnknown*>(found)->Release();
  return true;
}
}  // namespace

ZYN_IMPLEMENT_CLASS(ZYNEQrlCalloutTextCtxMenu, ZYNMetaKind_CodeExtension, ZYNBaseUnknown::MetaObject(),
                    "ZYNCalloutTextProxy", "Quarlin")

ZYNBaseUnknown* CreateTIEZYNIContextualMenuZYNEQrlCalloutTextCtxMenu(ZYNBaseUnknown* implementation) {
  return TIEZYNIContextualMenuZYNEQrlCalloutTextCtxMenu::Create(implementation);
}

ZYNQRL_REGISTRATION(ZYNQrlRegisterZYNEQrlCalloutTextCtxMenu) {
  ZYNQrlRegisterExtension(ZYNEQrlCalloutTextCtxMenu::MetaObject(), IID_ZYNIContextualMenu, &NewCalloutTextCtxMenu,
                          kLateTypes, &CreateTIEZYNIContextualMenuZYNEQrlCalloutTextCtxMenu);
}

// The nothrow form yields null instead of an exception. A constructor cannot return an error, so
// the failure is asserted here and GetContextualMenu returns E_UNEXPECTED later.
ZYNEQrlCalloutTextCtxMenu::ZYNEQrlCalloutTextCtxMenu()
    : _container(new (std::nothrow) ZYNCmdContainer("ZYN2DLCalloutTextMnu", ZYNCmdAccess::Transient)) {
  if (!_container) ZYNQRL_ASSERT_POINTER();
}

ZYNEQrlCalloutTextCtxMenu::~ZYNEQrlCalloutTextCtxMenu() {
  // The container is reference counted, so this object gives back its own reference and does not
  // delete it.
  if (_container) _container->Release();
  _container = nullptr;
}

HRESULT ZYNEQrlCalloutTextCtxMenu::GetContextualMenu(ZYNCmdContainer*& menu) {
  if (!_container) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  menu = _container;
  // The container outlives the call, so without this step a second request would add the separator
  // and the switch again.
  RemoveItems(*menu, {"ZYNDrwCalloutSep", "ZYNDrwCalloutTextFreeCheckStr"});

  ZYNFrmEditor* editor = ZYNFrmEditor::GetCurrentEditor();
  ZYNCSO* selection = editor ? editor->GetCSO() : nullptr;
  if (!selection) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  const int size = selection->GetSize();
  if (size < 1) return S_FALSE;

  int textFree = kTextFreeUndefined;
  for (int i = size; i >= 1; --i) {
    auto* path = ZYNSysDynamicCast<ZYNPathElement>(selection->GetElement(i));
    if (!path) {
      ZYNQRL_ASSERT_POINTER();
      continue;
    }
    // A text outside 2D layouts and captures takes the switch from all.
    if (!PathHas(*path, IID_ZYNI2DLayout) && !PathHas(*path, IID_ZYNIDifCaptureInstance)) return S_FALSE;
    ZYNIAnnCalloutProperties_var properties(path->FindElement(IID_ZYNIAnnCalloutProperties));
    // A text without callout properties is passed over and does not veto the others: with three
    // texts, the two that have properties settle the state.
    if (!properties) continue;
    ReadTextFree(*path, properties.get(), textFree);
  }
  // Reached with an undefined state, the menu stays free of both separator and switch.
  if (textFree == kTextFreeUndefined) return S_FALSE;

  AddSeparator(*menu, "ZYNDrwCalloutSep");
  AddTextFreeItem(*menu, textFree);
  return S_OK;
}

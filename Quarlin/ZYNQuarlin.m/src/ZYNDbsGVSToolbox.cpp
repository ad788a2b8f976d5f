#include "ZYNDbsGVSToolbox.h"

#include <memory>

#include "ZYNDftEditorToolbox.h"
#include "ZYNDialog.h"
#include "ZYNIDftGVSOverloadOwner.h"
#include "ZYNIHlrView.h"
#include "ZYNISpecObject.h"
#include "ZYNIView.h"
#include "ZYNQrlAssertion.h"

namespace {
constexpr const char* kCatalog = "ZYNQrlGVS";

// The styles of a list with their name interface, the others reported.
template <class Visit>
void ForEachStyle(const ZYNListValZYNBaseUnknown_var& styles, Visit visit) {
  for (int i = 1; i <= styles.Size(); ++i) {
    ZYNIDftGVSProperties_var style = ZYNQRL_QUERY(ZYNIDftGVSProperties, styles[i].get());
    if (style) visit(style);
  }
}
}  // namespace

HRESULT ZYNDbsGVSToolbox::GetGVSManager(const ZYNIDrawing_var& drawing, ZYNIDftGVSManager_var& manager) {
  manager = NULL_var;
  ZYNIDrawing_var form = drawing;
  if (!form) {
    void* raw = nullptr;
    ZYNDftEditorToolbox::GetActiveWorkingForm(IID_ZYNIDrawing, &raw);
    form.Attach(static_cast<ZYNIDrawing*>(raw));
  }
  if (!form) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  ZYNISpecObject_var spec = ZYNQRL_QUERY(ZYNISpecObject, form.get());
  if (!spec) return E_UNEXPECTED;
  manager = ZYNQRL_QUERY(ZYNIDftGVSManager, spec->GetGVSContainer().get());
  return manager ? S_OK : E_UNEXPECTED;
}

HRESULT ZYNDbsGVSToolbox::ManagerOfGiven(const ZYNIDrawing_var& drawing, ZYNIDftGVSManager_var& manager) {
  // These operations never fall back to the current drawing.
  if (!drawing) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  if (FAILED(GetGVSManager(drawing, manager))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  return S_OK;
}

HRESULT ZYNDbsGVSToolbox::GetEmbeddedGVS(const ZYNIDrawing_var& drawing, ZYNListValZYNUnicodeString& names) {
  names.RemoveAll();
  ZYNIDftGVSManager_var manager;
  if (FAILED(ManagerOfGiven(drawing, manager))) return E_UNEXPECTED;
  ForEachStyle(manager->GetEmbeddedGVS(), [&](ZYNIDftGVSProperties_var& style) { names.Append(style->GetName()); });
  return S_OK;
}

HRESULT ZYNDbsGVSToolbox::GetUnusedEmbeddedGVS(const ZYNIDrawing_var& drawing, ZYNListValZYNUnicodeString& names) {
  names.RemoveAll();
  ZYNIDftGVSManager_var manager;
  if (FAILED(ManagerOfGiven(drawing, manager))) return E_UNEXPECTED;
  ForEachStyle(manager->GetUnusedEmbeddedGVS(),
               [&](ZYNIDftGVSProperties_var& style) { names.Append(style->GetName()); });
  return S_OK;
}

HRESULT ZYNDbsGVSToolbox::GetXMLGVS(ZYNListValZYNUnicodeString& names) {
  names.RemoveAll();
  ZYNIDftGVSManager_var manager;
  if (FAILED(GetGVSManager(NULL_var, manager))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  names = manager->GetXMLGVSNames();
  return S_OK;
}

HRESULT ZYNDbsGVSToolbox::DeleteGVS(const ZYNIDrawing_var& drawing, const ZYNListValZYNUnicodeString& names) {
  ZYNIDftGVSManager_var manager;
  if (FAILED(ManagerOfGiven(drawing, manager))) return E_UNEXPECTED;
  ForEachStyle(manager->GetEmbeddedGVS(), [&](ZYNIDftGVSProperties_var& style) {
    if (names.Locate(style->GetName()) && FAILED(manager->RemoveGVS(style.get()))) ZYNQRL_ASSERT_FALSE();
  });
  return S_OK;
}

HRESULT ZYNDbsGVSToolbox::CleanUpGVS(const ZYNIDrawing_var& drawing) {
  ZYNIDftGVSManager_var manager;
  if (FAILED(ManagerOfGiven(drawing, manager))) return E_UNEXPECTED;
  ForEachStyle(manager->GetUnusedEmbeddedGVS(), [&](ZYNIDftGVSProperties_var& style) {
    if (FAILED(manager->RemoveGVS(style.get()))) ZYNQRL_ASSERT_FALSE();
  });
  return S_OK;
}

HRESULT ZYNDbsGVSToolbox::UpdateGVS(const ZYNIDrawing_var& drawing, const ZYNListValZYNUnicodeString& names) {
  ZYNIDftGVSManager_var manager;
  if (FAILED(ManagerOfGiven(drawing, manager))) return E_UNEXPECTED;
  for (int i = 1; i <= names.Size(); ++i) {
    ZYNIDftGVSProperties_var style = manager->GetGVS(names[i]);
    if (!style) {
      ZYNQRL_ASSERT_NULL_HANDLER();
      continue;
    }
    ZYNISpecObject_var spec = ZYNQRL_QUERY(ZYNISpecObject, drawing.get());
    if (!spec) return E_UNEXPECTED;
    std::unique_ptr<ZYNListValZYNBaseUnknown_var> users(style->GetUsers(spec->GetGVSContainer().get()));
    for (int u = 1; users && u <= users->Size(); ++u) {
      ZYNBaseUnknown* user = (*users)[u].get();
      ZYNBaseUnknown_var owner;
      if (ZYNIHlrView_var hlr(user); hlr) {
        // A generated view's local changes belong to its father.
        if (ZYNISpecObject_var userSpec(user); userSpec) owner.Attach(userSpec->GetFather());
      } else if (ZYNIView_var view(user); view) {
        owner = user;
      }
      if (ZYNIDftGVSOverloadOwner_var overload(owner.get()); overload) overload->Update();
    }
  }
  return S_OK;
}

ZYNUnicodeString ZYNDbsGVSToolbox::GetGVSDisplayName(const ZYNUnicodeString& name) {
  if (name.IsNull()) return ZYNMsgCatalog::BuildMessage(kCatalog, "__NO_GENERATIVE_VIEW_STYLE__");
  ZYNUnicodeString message = ZYNMsgCatalog::BuildMessage(kCatalog, name.ToUTF8());
  return message.IsNull() ? name : message;
}

int ZYNDbsGVSToolbox::SortGVSName(ZYNUnicodeString* a, ZYNUnicodeString* b) {
  if (!a || !b) {
    ZYNQRL_ASSERT_POINTER();
    return 0;
  }
  return GetGVSDisplayName(*a).SortCompare(GetGVSDisplayName(*b));
}

HRESULT ZYNDbsGVSToolbox::TranslateAndSortGVS(ZYNListValZYNUnicodeString& names,
                                              ZYNListValZYNUnicodeString& displayNames) {
  displayNames.RemoveAll();
  names.QuickSort(&ZYNDbsGVSToolbox::SortGVSName);
  for (int i = 1; i <= names.Size(); ++i) displayNames.Append(GetGVSDisplayName(names[i]));
  return S_OK;
}

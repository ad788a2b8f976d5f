/*
 * Lists, deletes, updates and names the generative view styles of a drawing. The operations first
 * find the style manager, which is an interface of the container owning the drawing, and then work
 * on the lists it gives. Operations that take a drawing refuse a null one, while the list of XML
 * styles uses the active drawing. Display names come from a message catalogue and also decide the
 * sorting order.
 */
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
constexpr const char* kNoStyleKey = "__NO_GENERATIVE_VIEW_STYLE__";

// The common start of the operations on a given drawing: never the current
// drawing in place of a missing one.
HRESULT CheckDrawing(const ZYNIDrawing_var& drawing) {
  if (!drawing) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  return S_OK;
}

// Removes each listed style whose name passes `wanted`. Every style is tried;
// the first failing removal is the answer.
template <class Wanted>
HRESULT RemoveStyles(ZYNIDftGVSManager& manager, const ZYNListValZYNBaseUnknown_var& styles, Wanted wanted) {
  HRESULT answer = S_OK;
  for (int i = 1; i <= styles.Size(); ++i) {
    // An item without the properties interface is passed over and does not count as a failure.
    ZYNIDftGVSProperties_var style = ZYNQRL_QUERY(ZYNIDftGVSProperties, styles[i].get());
    if (!style || !wanted(style->GetName())) continue;
    const HRESULT removed = manager.RemoveGVS(style);
    if (FAILED(removed)) {
      ZYNQRL_ASSERT_FALSE();
      // If the second and third of three styles fail, the third is still tried but the second's
      // code is returned.
      if (SUCCEEDED(answer)) answer = removed;
    }
  }
  return answer;
}

// Names are appended to what the list already holds, so the callers empty it first.
HRESULT ListNames(const ZYNListValZYNBaseUnknown_var& styles, ZYNListValZYNUnicodeString& names) {
  for (int i = 1; i <= styles.Size(); ++i) {
    ZYNIDftGVSProperties_var style = ZYNQRL_QUERY(ZYNIDftGVSProperties, styles[i].get());
    if (style) names.Append(style->GetName());
  }
  return S_OK;
}

}  // namespace

HRESULT ZYNDbsGVSToolbox::GetGVSManager(const ZYNIDrawing_var& drawing, ZYNIDftGVSManager_var& manager) {
  // Cleared first, so that a failure does not leave the caller with the manager of an earlier
  // drawing.
  manager = nullptr;
  ZYNIDrawing_var form = drawing;
  if (!form) {
    ZYNIDrawing* current = nullptr;
    ZYNDftEditorToolbox::GetActiveWorkingForm(IID_ZYNIDrawing, reinterpret_cast<void**>(&current));
    // Attach takes over the reference received through the raw pointer, without counting it a
    // second time.
    form.Attach(current);
  }
  if (!form) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  ZYNISpecObject_var feature = ZYNQRL_QUERY(ZYNISpecObject, form.get());
  if (!feature) return E_UNEXPECTED;
  const ZYNBaseUnknown_var container = feature->GetOwner();
  manager = ZYNQRL_QUERY(ZYNIDftGVSManager, container.get());
  return manager ? S_OK : E_UNEXPECTED;
}

// The null test has to come before GetGVSManager, which would otherwise fall back to the active
// drawing and let a deletion hit the wrong one.
HRESULT ZYNDbsGVSToolbox::CheckedManager(const ZYNIDrawing_var& drawing, ZYNIDftGVSManager_var& manager) {
  if (FAILED(CheckDrawing(drawing))) return E_UNEXPECTED;
  if (FAILED(GetGVSManager(drawing, manager))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  return S_OK;
}

HRESULT ZYNDbsGVSToolbox::GetEmbeddedGVS(const ZYNIDrawing_var& drawing, ZYNListValZYNUnicodeString& names) {
  // Emptied before anything can fail, so an error leaves an empty list and no stale names.
  names.RemoveAll();
  ZYNIDftGVSManager_var manager;
  if (FAILED(CheckedManager(drawing, manager))) return E_UNEXPECTED;
  return ListNames(manager->GetEmbeddedGVS(), names);
}

HRESULT ZYNDbsGVSToolbox::GetUnusedEmbeddedGVS(const ZYNIDrawing_var& drawing, ZYNListValZYNUnicodeString& names) {
  names.RemoveAll();
  ZYNIDftGVSManager_var manager;
  if (FAILED(CheckedManager(drawing, manager))) return E_UNEXPECTED;
  return ListNames(manager->GetUnusedEmbeddedGVS(), names);
}

HRESULT ZYNDbsGVSToolbox::GetXMLGVS(ZYNListValZYNUnicodeString& names) {
  names.RemoveAll();
  ZYNIDftGVSManager_var manager;
  // The empty handle is deliberate: it makes GetGVSManager take the active drawing, since this
  // operation is given none.
  if (FAILED(GetGVSManager(ZYNIDrawing_var(), manager))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  names = manager->GetXMLGVSNames();
  return S_OK;
}

HRESULT ZYNDbsGVSToolbox::DeleteGVS(const ZYNIDrawing_var& drawing, const ZYNListValZYNUnicodeString& names) {
  ZYNIDftGVSManager_var manager;
  if (FAILED(CheckedManager(drawing, manager))) return E_UNEXPECTED;
  // List positions start at 1, so 0 from Locate means that the name is absent. Requested names
  // that match no embedded style are ignored and do not change the result.
  return RemoveStyles(*manager, manager->GetEmbeddedGVS(),
                      [&](const ZYNUnicodeString& name) { return names.Locate(name) != 0; });
}

HRESULT ZYNDbsGVSToolbox::CleanUpGVS(const ZYNIDrawing_var& drawing) {
  ZYNIDftGVSManager_var manager;
  if (FAILED(CheckedManager(drawing, manager))) return E_UNEXPECTED;
  return RemoveStyles(*manager, manager->GetUnusedEmbeddedGVS(), [](const ZYNUnicodeString&) { return true; });
}

// A name without a style is reported and skipped, and the result is still S_OK. Styles are handled
// in the order of the names, and a name listed twice is handled twice.
HRESULT ZYNDbsGVSToolbox::UpdateGVS(const ZYNIDrawing_var& drawing, const ZYNListValZYNUnicodeString& names) {
  ZYNIDftGVSManager_var manager;
  if (FAILED(CheckedManager(drawing, manager))) return E_UNEXPECTED;
  // The styles' users are asked within the drawing's container, the same
  // for every name (the manager was found through it).
  ZYNISpecObject_var feature = ZYNQRL_QUERY(ZYNISpecObject, drawing.get());
  if (!feature) return E_UNEXPECTED;
  const ZYNBaseUnknown_var container = feature->GetOwner();
  for (int i = 1; i <= names.Size(); ++i) {
    ZYNIDftGVSProperties_var style = manager->GetGVS(names[i]);
    if (!style) {
      ZYNQRL_ASSERT_NULL_HANDLER();
      continue;
    }
    // The list returned by GetUsers belongs to this loop and is freed at the end of each round,
    // including the early continue.
    const std::unique_ptr<ZYNListValZYNBaseUnknown_var> users(style->GetUsers(container.get()));
    if (!users) continue;
    for (int k = 1; k <= users->Size(); ++k) {
      ZYNBaseUnknown* user = (*users)[k].get();
      ZYNBaseUnknown_var owner;
      // The generated result is tested first, so an object offering both interfaces is handled
      // through its father. A user that is neither leaves the owner empty and is skipped.
      if (ZYNIHlrView_var(user)) {
        // A generated result: its view owns the local changes.
        ZYNISpecObject_var userSpec(user);
        if (userSpec) owner.Attach(userSpec->GetFather());
      } else if (ZYNIView_var(user)) {
        owner = user;
      }
      ZYNIDftGVSOverloadOwner_var overloads(owner.get());
      // Owners are not remembered: two generated results of the same view update that view twice.
      if (overloads) overloads->UpdateFromStyle();
    }
  }
  return S_OK;
}

ZYNUnicodeString ZYNDbsGVSToolbox::GetGVSDisplayName(const ZYNUnicodeString& name) {
  if (name.IsNull()) return ZYNMsgCatalog::BuildMessage(kCatalog, kNoStyleKey);
  ZYNUnicodeString text = ZYNMsgCatalog::BuildMessage(kCatalog, ZYNString(name.ToUTF8()));
  // A style without a catalogue entry is shown under its own name, so the user does not see an
  // empty line.
  return text.IsNull() ? name : text;
}

int ZYNDbsGVSToolbox::SortGVSName(ZYNUnicodeString* a, ZYNUnicodeString* b) {
  if (!a || !b) {
    ZYNQRL_ASSERT_POINTER();
    return 0;
  }
  // Compares what the user reads, not the stored names. Both texts are looked up again at each
  // comparison.
  return GetGVSDisplayName(*a).SortCompare(GetGVSDisplayName(*b));
}

HRESULT ZYNDbsGVSToolbox::TranslateAndSortGVS(ZYNListValZYNUnicodeString& names,
                                              ZYNListValZYNUnicodeString& displayNames) {
  displayNames.RemoveAll();
  // The stored names are sorted before the texts are built, so entry i of both lists is the same
  // style. If B is displayed as Alpha and A as Beta, the lists become B, A and Alpha, Beta.
  names.QuickSort(&ZYNDbsGVSToolbox::SortGVSName);
  displayNames.Reserve(names.Size());
  for (int i = 1; i <= names.Size(); ++i) displayNames.Append(GetGVSDisplayName(names[i]));
  return S_OK;
}

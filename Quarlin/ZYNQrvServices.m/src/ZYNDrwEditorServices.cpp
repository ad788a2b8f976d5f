/*
 * Answers questions about selected objects that arrive as generic handles on a path element.
 * Searches along the path find dimensions and dimension systems, and the extraction methods filter
 * a selection with them; the view-text queries look at the path's leaf instead. A separate method
 * reads a setting from the drawing standard of the active view. Raw pointers received from calls
 * are put into handles with Attach, which then release them.
 */
#include "ZYNDrwEditorServices.h"

#include "ZYNEnv.h"
#include "ZYNFrmEditor.h"
#include "ZYNIAnnDimLine.h"
#include "ZYNIAnnDimension.h"
#include "ZYNIDbsMasterViewObject.h"
#include "ZYNIDbsViewText.h"
#include "ZYNIDbsViewTextAccess.h"
#include "ZYNIDftElementWithStandard.h"
#include "ZYNIDrwDimDimension.h"
#include "ZYNIDrwDimSystem.h"
#include "ZYNIDrwEltInView.h"
#include "ZYNIDrwStandard.h"
#include "ZYNIDrwSubString.h"
#include "ZYNIDrwViewEditProperties.h"
#include "ZYNISpecObject.h"
#include "ZYNPathElement.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlEditorToolbox.h"
#include "ZYNQrlServices.h"

namespace {
// The picked path behind a generic handle, or null.
ZYNPathElement* PathOf(ZYNBaseUnknown* object) {
  return object ? ZYNSysDynamicCast<ZYNPathElement>(object->GetImpl()) : nullptr;
}

// A null object, or one that is no path, fails the view-text queries.
ZYNPathElement* CheckedPath(const ZYNBaseUnknown_var& object) {
  if (!object) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  ZYNPathElement* path = PathOf(object.get());
  if (!path) ZYNQRL_ASSERT_POINTER();
  return path;
}

ZYNBaseUnknown_var LeafOf(ZYNPathElement& path) {
  // The path keeps its own walking position, so it is set to the leaf before an element is taken.
  // A walk already under way on the same path loses its place.
  path.InitToLeafElement();
  return ZYNBaseUnknown_var(path.NextFatherElement());
}
}  // namespace

ZYNBaseUnknown_var ZYNDrwEditorServices::GetInterfaceFromPath(ZYNBaseUnknown_var object, const IID& iid) {
  ZYNPathElement* path = PathOf(object.get());
  if (!path) return nullptr;
  // Sets the walking position back to the top, so that the search does not depend on an earlier
  // walk such as the one in LeafOf.
  path->InitToTopElement();
  void* found = nullptr;
  if (FAILED(path->Search(iid, &found)) || !found) return nullptr;
  ZYNBaseUnknown_var result;
  // Takes over the reference obtained from the search without adding another one.
  result.Attach(static_cast<ZYNBaseUnknown*>(found));
  return result;
}

ZYNBaseUnknown_var ZYNDrwEditorServices::IsADimension(ZYNBaseUnknown_var object) {
  return GetInterfaceFromPath(object, IID_ZYNIDrwDimDimension);
}

ZYNBaseUnknown_var ZYNDrwEditorServices::IsASystem(ZYNBaseUnknown_var object) {
  // A dimension takes precedence: a path that holds both interfaces does not count as a system.
  // ExtractFromSelection2 relies on this to avoid expanding a whole system when one of its
  // dimensions is picked.
  if (IsADimension(object)) return nullptr;
  return GetInterfaceFromPath(object, IID_ZYNIDrwDimSystem);
}

void ZYNDrwEditorServices::ExtractFromSelection(ZYNListValZYNBaseUnknown_var& out,
                                                const ZYNListValZYNBaseUnknown_var* selection) {
  out.RemoveAll();
  if (!selection) return;
  // The loop runs over a copy with its own handles, so it does not depend on the selection staying
  // unchanged during the searches.
  const ZYNListValZYNBaseUnknown_var copy = *selection;
  for (const ZYNBaseUnknown_var& entry : copy) {
    if (!entry) continue;
    // Keeps the selected entry itself, not the interface that was found on its path.
    if (IsADimension(entry) || IsASystem(entry)) out.Append(entry);
  }
}

void ZYNDrwEditorServices::ExtractFromSelection2(ZYNListValZYNBaseUnknown_var& out,
                                                 const ZYNListValZYNBaseUnknown_var* selection) {
  out.RemoveAll();
  if (!selection) return;
  const ZYNListValZYNBaseUnknown_var copy = *selection;
  for (const ZYNBaseUnknown_var& entry : copy) {
    if (!entry) continue;
    // A system is replaced by its dimensions, so a system of three plus a separate dimension gives
    // four entries. Nothing removes duplicates, and a system whose GetDimensions fails adds
    // nothing.
    if (ZYNIDrwDimSystem_var system = ZYNIDrwDimSystem_var(IsASystem(entry))) {
      ZYNListValZYNBaseUnknown_var members;
      if (SUCCEEDED(system->GetDimensions(members))) out.Append(members);
    } else if (ZYNIDrwDimDimension_var dimension = ZYNIDrwDimDimension_var(IsADimension(entry))) {
      out.Append(ZYNBaseUnknown_var(dimension));
    }
  }
}

HRESULT ZYNDrwEditorServices::GetCumulReferenceLine(int& line) {
  // Set before anything can fail, so the early error returns leave the caller with -1.
  line = -1;
  void* viewPointer = nullptr;
  if (ZYNQrlEditorToolbox::GetActiveWorkingView(ZYNFrmEditor::GetCurrentEditor(), IID_ZYNISpecObject, &viewPointer) !=
      S_OK) {
    // No handle owns the pointer yet, so one that comes with a result other than S_OK is released
    // by hand.
    if (viewPointer) static_cast<ZYNBaseUnknown*>(viewPointer)->Release();
    return E_FAIL;
  }
  ZYNBaseUnknown_var view;
  view.Attach(static_cast<ZYNBaseUnknown*>(viewPointer));
  if (!view) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  ZYNIDftElementWithStandard_var element(view);
  if (!element) return E_FAIL;
  ZYNBaseUnknown* standardPointer = nullptr;
  HRESULT hr = element->GetStandard(standardPointer);
  ZYNBaseUnknown_var standardObject;
  // Attached before hr is tested, so that a pointer delivered along with a failure is released
  // too.
  standardObject.Attach(standardPointer);
  ZYNIDrwStandard_var standard(standardObject);
  if (FAILED(hr) || !standard) return E_FAIL;
  return standard->GetIntValue("Dimension.CUMLTxtReference", &line, 0);
}

unsigned char ZYNDrwEditorServices::IsDimensionLeaderAvailable(const ZYNBaseUnknown_var& object) {
  if (!object) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return 0;
  }
  ZYNIAnnDimension_var dimension(GetInterfaceFromPath(object, IID_ZYNIDrwDimDimension));
  if (!dimension) return 0;
  ZYNBaseUnknown* linePointer = nullptr;
  dimension->GetDimensionLine(linePointer);
  ZYNBaseUnknown_var lineObject;
  lineObject.Attach(linePointer);
  ZYNIAnnDimLine_var line(lineObject);
  if (!line) return 0;
  return line->GetCount() > 0 ? 1 : 0;
}

HRESULT ZYNDrwEditorServices::IsViewTextSelected(const ZYNBaseUnknown_var& object, ZYNBaseUnknown_var& properties) {
  ZYNPathElement* path = CheckedPath(object);
  if (!path) return E_UNEXPECTED;
  ZYNBaseUnknown_var leaf = LeafOf(*path);
  // S_FALSE says that the selection is no view text, while E_UNEXPECTED says that a view text
  // lacked something needed on the way to its properties. The output is written only with S_OK.
  if (!ZYNQrlServices::IsAViewText(leaf.get())) return S_FALSE;
  ZYNIDrwSubString_var subString = ZYNQRL_QUERY(ZYNIDrwSubString, leaf.get());
  if (!subString) return E_UNEXPECTED;
  int first = 1, last = 1, kind = 0;
  // Only the return value matters here; the range and kind are not used afterwards.
  if (subString->GetSubString(first, last, kind) == 0) return S_FALSE;
  ZYNIDrwEltInView_var inView = ZYNQRL_QUERY(ZYNIDrwEltInView, leaf.get());
  if (!inView) return E_UNEXPECTED;
  ZYNBaseUnknown_var view;
  inView->GetView(view);
  // The view found above is kept only when this environment variable is set; otherwise it is
  // dropped and read again through the view text. The ZYNIDrwEltInView query has to succeed in
  // both cases.
  if (!ZYNGetEnv("ZYN_Vexa_EltInView")) {
    view = nullptr;
    ZYNIDbsViewText_var viewText = ZYNQRL_QUERY(ZYNIDbsViewText, leaf.get());
    if (!viewText) return E_UNEXPECTED;
    viewText->GetView(view);
  }
  ZYNIDbsMasterViewObject_var master = ZYNQRL_QUERY(ZYNIDbsMasterViewObject, view.get());
  if (!master) return E_UNEXPECTED;
  ZYNBaseUnknown_var masterObject;
  if (FAILED(master->GetMasterViewObject(masterObject))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  ZYNIDrwViewEditProperties_var edit = ZYNQRL_QUERY(ZYNIDrwViewEditProperties, masterObject.get());
  if (!edit) return E_UNEXPECTED;
  properties = ZYNBaseUnknown_var(edit);
  return S_OK;
}

HRESULT ZYNDrwEditorServices::IsViewWithViewTextSelected(const ZYNBaseUnknown_var& object,
                                                         ZYNBaseUnknown_var& viewText) {
  ZYNPathElement* path = CheckedPath(object);
  if (!path) return E_UNEXPECTED;
  ZYNBaseUnknown_var leaf = LeafOf(*path);
  ZYNIDrwViewEditProperties_var edit(leaf);
  if (!edit) return S_FALSE;
  ZYNIDbsViewTextAccess_var access{ZYNBaseUnknown_var(edit)};
  if (!access) return S_FALSE;
  HRESULT has = access->HasViewText();
  if (FAILED(has)) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  // S_FALSE is a success code, so the FAILED test above lets it through and it needs a check of
  // its own.
  if (has == S_FALSE) return S_FALSE;
  return access->GetViewText(viewText);
}

/*
 * Disables a property page when its selected objects may not be modified, and locks their owners
 * before a change is applied. ExtractFromSelection filters the selection and sets _editable, which
 * BuildEditor reads, so the selection must be extracted before the page is built.
 * CommitModification does not rely on that flag but asks for the locks itself.
 */
#include "ZYNQrlEditPropAdapt.h"

#include "ZYNFrmEditor.h"
#include "ZYNIPLMNavInstance.h"
#include "ZYNIPLMNavReference.h"
#include "ZYNIPLMNavRepReference.h"
#include "ZYNISpecObject.h"
#include "ZYNPLMEditabilityServices.h"
#include "ZYNPathElement.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlEditorToolbox.h"

ZYN_IMPLEMENT_CLASS(ZYNQrlEditPropAdapt, ZYNMetaKind_Class, ZYNEditor::MetaObject(), "ZYNNull", "Quarlin")

namespace {
// The product-data owner of a path: from the leaf up, the first element that
// is an instance, a reference, a representation reference or a
// feature object.
ZYNBaseUnknown* OwnerOf(ZYNPathElement& path) {
  static const IID* const kOwnerInterfaces[] = {&IID_ZYNIPLMNavInstance, &IID_ZYNIPLMNavReference,
                                                &IID_ZYNIPLMNavRepReference, &IID_ZYNISpecObject};
  // Walks from the leaf so that the nearest owner wins: for an instance followed by a feature
  // object, the feature object is returned.
  for (int i = path.GetSize() - 1; i >= 0; --i) {
    ZYNBaseUnknown* element = path[i];
    if (!element) continue;
    for (const IID* iid : kOwnerInterfaces) {
      void* p = nullptr;
      if (SUCCEEDED(element->QueryInterface(*iid, &p)) && p) {
        // The query only serves as a yes or no, so its reference is given back at once. The
        // returned pointer is not counted and is valid only as long as something else, such as the
        // path, holds the element.
        static_cast<ZYNBaseUnknown*>(p)->Release();
        return element;
      }
    }
  }
  return nullptr;
}

ZYNPathElement* PathOf(const ZYNBaseUnknown_var& element) {
  return element ? ZYNSysDynamicCast<ZYNPathElement>(element.get()) : nullptr;
}
}  // namespace

ZYNQrlEditPropAdapt::ZYNQrlEditPropAdapt() : _editable(true) {}

ZYNQrlEditPropAdapt::~ZYNQrlEditPropAdapt() = default;

ZYNBaseUnknown* ZYNQrlEditPropAdapt::CreateItself() { return nullptr; }

void ZYNQrlEditPropAdapt::BuildEditor(ZYNEditorPage* page) {
  if (!page) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  ZYNDialog* frame = BuildEditorFrame(page);
  if (!frame) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  if (!_editable) frame->SetSensitivity(ZYNDlgDisable);
}

void ZYNQrlEditPropAdapt::ExtractFromSelection(ZYNListValZYNBaseUnknown_var& kept,
                                               const ZYNListValZYNBaseUnknown_var* selected) {
  // Reset for each selection, so that an earlier refusal does not disable the page for other
  // objects.
  _editable = true;
  FilterSelection(kept, selected);
  for (int i = 1; i <= kept.Size(); ++i) {
    ZYNPathElement* path = PathOf(kept[i]);
    if (!path) {
      ZYNQRL_ASSERT_POINTER();
      continue;
    }
    ZYNListPtrIUnknown owners;
    if (ZYNBaseUnknown* owner = OwnerOf(*path)) owners.Append(owner);
    ZYNListOfBoolean answers;
    if (FAILED(ZYNPLMEditabilityServices::GetEditabilityStatus(owners, answers, nullptr))) {
      // One failing path disables the whole page, so the remaining ones need not be asked.
      _editable = false;
      break;
    }
  }
}

void ZYNQrlEditPropAdapt::CommitModification(ZYNListValZYNBaseUnknown_var& paths) {
  if (paths.Size() == 0) return;
  ZYNListPtrIUnknown owners;
  for (int i = 1; i <= paths.Size(); ++i) {
    ZYNPathElement* path = PathOf(paths[i]);
    if (!path) {
      ZYNQRL_ASSERT_POINTER();
      continue;
    }
    if (ZYNBaseUnknown* owner = OwnerOf(*path)) owners.Append(owner);
  }
  ZYNRawCollint refused;
  // The owners of all paths are locked in one call before anything is applied; if it fails, no
  // object is modified and no update is launched.
  if (FAILED(ZYNPLMEditabilityServices::CheckAndLock(owners, refused, 1, nullptr))) {
    ZYNQRL_ASSERT("", "Failed to lock all reps!");
    return;
  }
  ApplyModification(paths);
  ZYNQrlEditorToolbox::LaunchDifUpdate(ZYNFrmEditor::GetCurrentEditor(), true, false);
}

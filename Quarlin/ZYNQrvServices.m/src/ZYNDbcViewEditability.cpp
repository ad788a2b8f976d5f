#include "ZYNDbcViewEditability.h"

#include "ZYN2DbSettingsToolbox.h"
#include "ZYNIDftInheritedViewLock.h"
#include "ZYNIDibView.h"
#include "ZYNIPLMNavInstance.h"
#include "ZYNIPLMNavReference.h"
#include "ZYNIPLMNavRepInstance.h"
#include "ZYNIPLMNavRepReference.h"
#include "ZYNISketch.h"
#include "ZYNISpecObject.h"
#include "ZYNPLMEditabilityUIServices.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlPathSearch.h"
#include "ZYNSettingRepository.h"

namespace {

// Product-data usage of an edition of the object.
constexpr int kEditUsage = 2;

// A view with no document object (ZYNISpecObject) of its own in the path is edited
// through the product-data object behind it: the reference of an instance,
// or the reference itself.
ZYNBaseUnknown_var OwnerBehindView(const ZYNIDibView_var& view) {
  if (ZYNIPLMNavInstance_var instance = view) {
    ZYNIPLMNavReference_var reference;
    if (SUCCEEDED(instance->GetReferenceInstanceOf(reference))) return reference;
    return nullptr;
  }
  if (ZYNIPLMNavReference_var reference = view) return reference->GetImpl();
  if (ZYNIPLMNavRepInstance_var repInstance = view) {
    ZYNIPLMNavRepReference_var repReference;
    if (SUCCEEDED(repInstance->GetRepReferenceInstanceOf(repReference))) return repReference;
    return nullptr;
  }
  if (ZYNIPLMNavRepReference_var repReference = view) return repReference->GetImpl();
  return nullptr;
}

// S_OK when the product-data service allows editing the owner, S_FALSE when
// it does not or cannot tell.
HRESULT OwnerEditability(ZYNBaseUnknown* owner) {
  ZYNListPtrZYNBaseUnknown owners;
  owners.Append(owner);
  ZYNListOfBoolean editable;
  if (FAILED(ZYNPLMEditabilityUIServices::GetEditabilityStatus(owners, kEditUsage, editable))) return S_FALSE;
  // A successful call only says the question was answered: the answer for
  // the owner decides, and no answer is no permission.
  return editable.Size() >= 1 && editable[1] ? S_OK : S_FALSE;
}

// Background views follow the administrator's setting instead of their own
// lock.
HRESULT BackgroundViewEditability(ZYNBaseUnknown* view) {
  ZYNString name = ZYN2DbSettingsToolbox::GetRepositoryName(view);
  ZYNSysSettingRepository* repository =
      name.IsNull() ? nullptr : ZYNSysSettingRepository::GetRepository(name.c_str(), 0);
  if (!repository) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  int locked = 0;
  if (repository->ReadAttr("DrwLockBackgroundView", &locked, 1) != 1) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  return locked ? S_FALSE : S_OK;
}

}  // namespace

HRESULT ZYNDbcViewEditability::IsEditable(ZYNPathElement* path) {
  if (!path) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  ZYNBaseUnknown_var owner = ZYNQrlSearchPath<ZYNISpecObject>(*path);
  if (!owner) {
    ZYNIDibView_var view = ZYNQrlSearchPath<ZYNIDibView>(*path);
    if (!view) {
      ZYNQRL_ASSERT_POINTER();
      return E_UNEXPECTED;
    }
    owner = OwnerBehindView(view);
    if (!owner) {
      ZYNQRL_ASSERT_POINTER();
      return E_UNEXPECTED;
    }
  }
  if (OwnerEditability(owner) != S_OK) return S_FALSE;
  owner = nullptr;

  ZYNIDftInheritedViewLock_var lock = ZYNQrlSearchPath<ZYNIDftInheritedViewLock>(*path);
  if (!lock) return S_OK;
  ZYNIView_var view = lock;
  if (view && view->GetViewType() == 0) return BackgroundViewEditability(view);
  return lock->IsLocked() == 1 ? S_FALSE : S_OK;
}

HRESULT ZYNDbcViewEditability::GetMathPlaneFromView(ZYNIView_var& view, ZYNMathPlane& plane) {
  ZYNISketch_var sketch = ZYNQRL_QUERY(ZYNISketch, view.get());
  if (!sketch) return E_UNEXPECTED;
  double origin[3] = {0, 0, 0};
  double first[3] = {0, 0, 0};
  double second[3] = {0, 0, 0};
  if (FAILED(sketch->GetAbsolutePosition(origin, first, second))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  plane = ZYNMathPlane(ZYNMathPoint(origin), ZYNMathVector(first), ZYNMathVector(second));
  return S_OK;
}

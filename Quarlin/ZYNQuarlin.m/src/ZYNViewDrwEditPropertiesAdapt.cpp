/*
 * Reads and writes the angle, scale, frame visibility, lock and name of a drawing view on behalf
 * of an editing page. A getter may answer kReadOnly, which means the value was read but may not be
 * edited; a setter answers S_FALSE when the view already has the value asked for. The setters read
 * the current state before they write, and the angle and scale setters then refresh the view's
 * dress-up. The name goes through the base class, which holds the access to the name parameters.
 */
#include "ZYNViewDrwEditPropertiesAdapt.h"

#include <cmath>

#include "ZYNDfuSpecsTreeToolbox.h"
#include "ZYNDibVisuEventsToolbox.h"
#include "ZYNIDbiViewPositioningLink.h"
#include "ZYNIDftInheritedViewLock.h"
#include "ZYNIDibTolerancesManager.h"
#include "ZYNIDibViewMakeUp.h"
#include "ZYNIDrwDimDimension.h"
#include "ZYNIDrwDressUp.h"
#include "ZYNIDrwLock.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlRegistration.h"

ZYNQRL_IMPLEMENT_CLASS(ZYNViewDrwEditPropertiesAdapt, ZYNViewEditPropertiesAdapt::MetaObject())

namespace {
// The top bit is clear, so SUCCEEDED accepts this code, yet it differs from S_OK. Code that
// compares with S_OK therefore treats a read-only value apart from an editable one.
constexpr HRESULT kReadOnly = 0x00040201;  // valid but may not be modified

// Kinds of the model's tolerances.
constexpr int kComparisonTolerance = 3;
// This and the next constant are kinds handed to GetTolerance, not scales: the bounds themselves
// are what the tolerances manager returns for 6 and 7.
constexpr int kSmallestScale = 6;
constexpr int kLargestScale = 7;

// Whether the view's positioning link ties it to a reference view and fixes
// its orientation.
bool OrientationFixedByLink(ZYNBaseUnknown* object) {
  // No link, no reference view or a failed read all count as not fixed, which leaves the angle
  // editable. Both conditions are needed: a link with a reference but an unlinked orientation does
  // not block the angle.
  ZYNIDbiViewPositioningLink_var link(object);
  if (!link) return false;
  ZYNBaseUnknown_var reference;
  if (FAILED(link->GetReferenceView(reference)) || !reference) return false;
  unsigned char fixed = 0;
  return SUCCEEDED(link->IsOrientationLinked(fixed)) && fixed;
}
}  // namespace

// Narrows the base class's validity check: views of type 0 and 13 are refused, and the methods
// that test IsValid then return E_NOTIMPL. An object that is not a view passes here and is left to
// the rest of that check.
bool ZYNViewDrwEditPropertiesAdapt::DoPreIsValid() {
  ZYNIView_var view(GetImpl());
  if (!view) return true;
  ZYNDrwViewType type = view->GetViewType();
  return type != 0 && type != 13;
}

// GetAngle and SetAngle go on only when this returns exactly S_OK. Any other code, S_FALSE
// included, makes them answer E_NOTIMPL.
HRESULT ZYNViewDrwEditPropertiesAdapt::DoBeforeAngle() { return S_OK; }

// A lock that cannot be read counts as open: when IsLocked fails, for example because the object
// has no ZYNIDftInheritedViewLock, the result is false.
bool ZYNViewDrwEditPropertiesAdapt::IsLockedNow() {
  unsigned char locked = 0;
  unsigned char flag = 0;
  return SUCCEEDED(IsLocked(locked, flag)) && locked;
}

HRESULT ZYNViewDrwEditPropertiesAdapt::GetAngle(double& angle) {
  if (!IsValid() || DoBeforeAngle() != S_OK) return E_NOTIMPL;
  ZYNBaseUnknown* object = GetImpl();
  ZYNIDibViewMakeUp_var makeUp = ZYNQRL_QUERY(ZYNIDibViewMakeUp, object);
  if (!makeUp) return E_UNEXPECTED;
  HRESULT hr = makeUp->GetAngle(angle);
  // A failed read stays a failure: the page must not show an unread angle.
  if (FAILED(hr)) return hr;
  // By now the angle is filled in, so the caller can show it even when it may not be changed. One
  // reason out of three is enough: the make-up's own answer, the lock or the positioning link.
  if (hr == kReadOnly || IsLockedNow() || OrientationFixedByLink(object)) return kReadOnly;
  return hr;
}

HRESULT ZYNViewDrwEditPropertiesAdapt::SetAngle(const double& angle) {
  if (!IsValid() || DoBeforeAngle() != S_OK) return E_NOTIMPL;
  if (IsLockedNow()) return kReadOnly;
  // A NaN or infinite angle would pass the tolerance test below.
  if (!std::isfinite(angle)) return E_INVALIDARG;
  ZYNBaseUnknown* object = GetImpl();
  ZYNIDibViewMakeUp_var makeUp = ZYNQRL_QUERY(ZYNIDibViewMakeUp, object);
  if (!makeUp) return E_UNEXPECTED;
  double current = 0.0;
  if (FAILED(makeUp->GetAngle(current))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  ZYNIDibTolerancesManager_var tolerances = ZYNQRL_QUERY(ZYNIDibTolerancesManager, object);
  if (!tolerances) return E_UNEXPECTED;
  // Differences strictly below the tolerance count as no change. With a tolerance of 0.001, going
  // from 1.0 to 1.0005 returns S_FALSE and leaves the dress-up alone, while going to 1.002 is
  // written.
  if (tolerances->GetTolerance(kComparisonTolerance) > std::fabs(current - angle)) return S_FALSE;
  HRESULT hr = makeUp->SetAngle(angle);
  // The result of the refresh is dropped; the caller gets the result of the write.
  DoUpdateDressUp();
  return hr;
}

HRESULT ZYNViewDrwEditPropertiesAdapt::GetScale(double& scale) {
  if (!IsValid()) return E_NOTIMPL;
  ZYNIDibViewMakeUp_var makeUp = ZYNQRL_QUERY(ZYNIDibViewMakeUp, GetImpl());
  if (!makeUp) return E_UNEXPECTED;
  HRESULT hr = makeUp->GetScale(scale);
  if (FAILED(hr)) return hr;
  // The positioning link is not consulted here as it is in GetAngle: it fixes the orientation, not
  // the scale.
  if (hr == kReadOnly || IsLockedNow()) return kReadOnly;
  return hr;
}

HRESULT ZYNViewDrwEditPropertiesAdapt::SetScale(const double& scale) {
  ZYNBaseUnknown* object = GetImpl();
  // Needed before all else because the range check uses it. A scale out of range thus gives
  // E_INVALIDARG even on a locked or invalid view; the two bounds themselves are accepted.
  ZYNIDibTolerancesManager_var tolerances = ZYNQRL_QUERY(ZYNIDibTolerancesManager, object);
  if (!tolerances) return E_UNEXPECTED;
  // NaN passes both bounds and the tolerance test, so it is refused apart.
  if (!std::isfinite(scale) || scale < tolerances->GetTolerance(kSmallestScale) ||
      scale > tolerances->GetTolerance(kLargestScale))
    return E_INVALIDARG;
  if (!IsValid()) return E_NOTIMPL;
  if (IsLockedNow()) return kReadOnly;
  ZYNIDibViewMakeUp_var makeUp = ZYNQRL_QUERY(ZYNIDibViewMakeUp, object);
  if (!makeUp) return E_UNEXPECTED;
  double current = 1.0;
  if (FAILED(makeUp->GetScale(current))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  if (std::fabs(current - scale) < tolerances->GetTolerance(kComparisonTolerance)) return S_FALSE;
  HRESULT hr = makeUp->SetScale(scale);
  DoUpdateDressUp();
  return hr;
}

HRESULT ZYNViewDrwEditPropertiesAdapt::GetRatio(double&) { return E_NOTIMPL; }
HRESULT ZYNViewDrwEditPropertiesAdapt::SetRatio(const double&) { return E_NOTIMPL; }

HRESULT ZYNViewDrwEditPropertiesAdapt::IsFrameVisible(unsigned char& visible, unsigned char& flag) {
  if (!IsValid()) return E_NOTIMPL;
  flag = 1;
  ZYNIDibViewMakeUp_var makeUp = ZYNQRL_QUERY(ZYNIDibViewMakeUp, GetImpl());
  if (!makeUp) return E_UNEXPECTED;
  return makeUp->GetFrameVisibility(visible);
}

HRESULT ZYNViewDrwEditPropertiesAdapt::SetFrameVisibility(unsigned char visible) {
  if (!IsValid()) return E_NOTIMPL;
  ZYNIDibViewMakeUp_var makeUp = ZYNQRL_QUERY(ZYNIDibViewMakeUp, GetImpl());
  if (!makeUp) return E_UNEXPECTED;
  unsigned char current = 1;
  makeUp->GetFrameVisibility(current);
  // Both sides are reduced to true or false, so 1 and 255 are the same request. Only a real change
  // is written and announced to the visualisation.
  if ((current != 0) == (visible != 0)) return S_FALSE;
  makeUp->SetFrameVisibility(visible);
  ZYNDibVisuEventsToolbox::DispatchModifyViewFrameStatus(makeUp.get());
  return S_OK;
}

// Reads through ZYNIDftInheritedViewLock, whereas SetLock compares and writes through ZYNIDrwLock,
// so the two must not be taken for one state. The outputs are set only on success, which is why
// IsLockedNow starts its own at 0.
HRESULT ZYNViewDrwEditPropertiesAdapt::IsLocked(unsigned char& locked, unsigned char& flag) {
  if (!IsValid()) return E_NOTIMPL;
  ZYNIDftInheritedViewLock_var inherited = ZYNQRL_QUERY(ZYNIDftInheritedViewLock, GetImpl());
  if (!inherited) return E_UNEXPECTED;
  locked = inherited->IsLocked() ? 1 : 0;
  flag = 1;
  return S_OK;
}

// Does not ask IsLockedNow as the angle, scale and name setters do: a locked view could otherwise
// never be unlocked.
HRESULT ZYNViewDrwEditPropertiesAdapt::SetLock(unsigned char locked) {
  if (!IsValid()) return E_NOTIMPL;
  ZYNBaseUnknown* object = GetImpl();
  ZYNIDrwLock_var lock = ZYNQRL_QUERY(ZYNIDrwLock, object);
  if (!lock) return E_UNEXPECTED;
  bool current = false;
  if (FAILED(lock->IsLocked(current, ZYNString("")))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  if (current == (locked != 0)) return S_FALSE;
  lock->SetLocked(locked != 0, ZYNString(""));
  ZYNDfuSpecsTreeToolbox::RedrawSpecsTreeFromObjectToLeaf(object);
  return S_OK;
}

HRESULT ZYNViewDrwEditPropertiesAdapt::GetViewName(ZYNUnicodeString& prefix, ZYNUnicodeString& ident,
                                                   ZYNUnicodeString& suffix, unsigned char& flag) {
  if (!IsValid()) return E_NOTIMPL;
  flag = 1;
  HRESULT hr = DoGetViewNameForCKE(prefix, ident, suffix);
  if (hr != S_OK) {
    ZYNQRL_ASSERT_FALSE();
    // Passed on as it is: a lock must not make a name that was not read look
    // valid.
    return hr;
  }
  // The three parts are already filled at this point, so kReadOnly still comes with a usable name.
  return IsLockedNow() ? kReadOnly : S_OK;
}

HRESULT ZYNViewDrwEditPropertiesAdapt::SetViewName(const ZYNUnicodeString& prefix, const ZYNUnicodeString& ident,
                                                   const ZYNUnicodeString& suffix) {
  if (!IsValid()) return E_NOTIMPL;
  if (IsLockedNow()) return kReadOnly;
  HRESULT hr = DoSetViewNameForCKE(prefix, ident, suffix);
  // S_FALSE, the answer for an unchanged name, is no failure and passes without a report.
  if (FAILED(hr)) ZYNQRL_ASSERT_FALSE();
  return hr;
}

HRESULT ZYNViewDrwEditPropertiesAdapt::IsClippingActivated(unsigned char&) { return E_NOTIMPL; }
HRESULT ZYNViewDrwEditPropertiesAdapt::SetClipping(unsigned char) { return E_NOTIMPL; }

// Answers S_OK even when the object is not a view and nothing was refreshed.
HRESULT ZYNViewDrwEditPropertiesAdapt::DoUpdateDressUp() {
  ZYNIView_var view(GetImpl());
  if (view) UpdateDressUp(view);
  return S_OK;
}

void ZYNViewDrwEditPropertiesAdapt::UpdateDressUp(ZYNIView_var& view) {
  if (!view) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return;
  }
  ZYNIDrwDressUp_var dressUp = ZYNQRL_QUERY(ZYNIDrwDressUp, view->GetDressUp().get());
  // A view without dress-up is an ordinary case and is not reported, unlike the null view above.
  if (!dressUp) return;
  // Dimensions follow the geometry they measure on their own.
  for (const ZYNISpecObject_var& element : dressUp->GetElements())
    if (element && !ZYNIDrwDimDimension_var(element.get())) element->Update();
}

/*
 * Reports lock and update status for views, sheets and drawings, all read by StatusOf from the
 * same kind of facet. The notification takes the last element of a path and journals it when it is
 * out of date.
 */
#include "ZYNDfuDSVToolbox.h"

#include <string>

#include "SimDimensions.h"
#include "SimJournal.h"

namespace {
// The initial values are the answer for an object without a status facet.
struct Status {
  int lock = 0;
  int updateStatus = 1;
  bool upToDate = true;
};

// The view's status; a view without status data is unlocked and up to date.
Status StatusOf(ZYNBaseUnknown* view) {
  auto* owner = view ? dynamic_cast<sim::Object*>(view->GetImpl()) : nullptr;
  const sim::dims::ViewStatusFacet* facet = owner ? owner->Get<sim::dims::ViewStatusFacet>() : nullptr;
  return facet ? Status{facet->lock, facet->updateStatus, facet->upToDate} : Status{};
}
}  // namespace

HRESULT ZYNDfuDSVToolbox::GetLockStatus(const ZYNIDibView_var& view, int& lock, int) {
  // StatusOf would answer a null view with the defaults, so null has to be refused beforehand.
  if (!view) return E_FAIL;
  lock = StatusOf(view.get()).lock;
  return S_OK;
}

HRESULT ZYNDfuDSVToolbox::GetViewUpdateStatus(const ZYNIDibView_var& view, int& status) {
  if (!view) return E_FAIL;
  status = StatusOf(view.get()).updateStatus;
  return S_OK;
}

// Drawings and sheets keep their status in the same data as views.
HRESULT ZYNDfuDSVToolbox::GetDrawingUpdateStatus(ZYNBaseUnknown* drawing, int& status) {
  if (!drawing) return E_FAIL;
  status = StatusOf(drawing).updateStatus;
  return S_OK;
}

HRESULT ZYNDfuDSVToolbox::GetSheetUpdateStatus(ZYNBaseUnknown* sheet, int& status) {
  if (!sheet) return E_FAIL;
  status = StatusOf(sheet).updateStatus;
  return S_OK;
}

HRESULT ZYNDfuDSVToolbox::NotifyIfViewIsNotUpToDate(int mode, ZYNPathElement* path, int& upToDate) {
  ZYNBaseUnknown* view = path && path->GetSize() > 0 ? (*path)[path->GetSize() - 1] : nullptr;
  if (!view) return E_FAIL;
  // This tests the upToDate field, not updateStatus. For an up-to-date view the caller's upToDate
  // is not written, so it must be set before the call.
  if (StatusOf(view).upToDate) return S_OK;
  auto* owner = dynamic_cast<sim::Object*>(view->GetImpl());
  // An implementation that is not a sim::Object is journalled with an empty view name.
  sim::Journal::Record("view.notUpToDate", {{"mode", std::to_string(mode)}, {"view", owner ? owner->name : ""}});
  upToDate = 0;
  return S_OK;
}

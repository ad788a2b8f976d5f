/*
 * Answers questions about a view's visualization by asking the interfaces of the object it adapts.
 * Filters and visibility in 3D are passed on to that object; the display, boundary, annotation and
 * rendering methods answer E_NOTIMPL. Each call queries its interface anew, so no state is kept
 * between calls. An object without the interface gives E_UNEXPECTED for filters and E_NOTIMPL for
 * visibility.
 */
#include "ZYNDrwVisuEditPropertiesAdapt.h"

#include "ZYNBaseUnknownClassId.h"
#include "ZYNI2DL3DVisualizationGet.h"
#include "ZYNI2DL3DVisualizationSet.h"
#include "ZYNI2DLViewVisuFilter.h"
#include "ZYNI2DLVisuFilterAccess.h"
#include "ZYNI2DLVisuFilters.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlRegistration.h"

ZYNQRL_IMPLEMENT_CLASS(ZYNDrwVisuEditPropertiesAdapt, ZYNInterfaceMeta(ZYNIDrwVisuEditProperties::InterfaceName(),
                                                                       ZYNIDrwVisuEditProperties::ClassId()))

namespace {
// An owner claiming more filters than this is treated as unreadable rather
// than asked for each of them.
constexpr unsigned int kMaxFilters = 1u << 16;
constexpr unsigned int kDisplayFilter = 1;

// The platform's failure code, or S_OK for any success.
HRESULT FailureOrOK(HRESULT answer) { return FAILED(answer) ? answer : S_OK; }
}  // namespace

ZYNDrwVisuEditPropertiesAdapt::ZYNDrwVisuEditPropertiesAdapt() = default;
ZYNDrwVisuEditPropertiesAdapt::~ZYNDrwVisuEditPropertiesAdapt() = default;

// Names no owner, so GetFilterList fails with E_UNEXPECTED unless a derived class supplies one.
HRESULT ZYNDrwVisuEditPropertiesAdapt::GetVisuFiltersOwner(ZYNBaseUnknown_var&) { return E_NOTIMPL; }

// Appends to the caller's list without clearing it: first a null entry, then the filters. With
// filters of types 1, 2 and 1 and displayFiltersOnly set, it adds the null entry, the first and
// the third.
HRESULT ZYNDrwVisuEditPropertiesAdapt::GetFilterList(ZYNListValZYNBaseUnknown_var& filters,
                                                     unsigned char displayFiltersOnly) {
  ZYNBaseUnknown_var owner;
  if (FAILED(GetVisuFiltersOwner(owner))) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  ZYNI2DLVisuFilters_var visuFilters = ZYNQRL_QUERY(ZYNI2DLVisuFilters, owner.get());
  if (!visuFilters) return E_UNEXPECTED;
  // Added before the count is read, so a failure there leaves this entry in the list.
  filters.Append(ZYNBaseUnknown_var());
  unsigned int count = 0;
  // A count of 65536 is still accepted. The limit also keeps the loop below finite: at the largest
  // unsigned count, i <= count would hold for every i.
  if (FAILED(visuFilters->GetNbFilters(count)) || count > kMaxFilters) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  for (unsigned int i = 1; i <= count; ++i) {
    ZYNBaseUnknown_var filter;
    visuFilters->GetFilter(i, filter);
    ZYNI2DLVisuFilterAccess_var access = ZYNQRL_QUERY(ZYNI2DLVisuFilterAccess, filter.get());
    // A filter without the access interface is left out and the loop goes on, so the list can be
    // shorter than count.
    if (!access) continue;
    if (displayFiltersOnly && access->GetFilterType() != kDisplayFilter) continue;
    filters.Append(ZYNBaseUnknown_var(access.get()));
  }
  return S_OK;
}

HRESULT ZYNDrwVisuEditPropertiesAdapt::GetFilter(ZYNBaseUnknown_var& filter) {
  ZYNI2DLViewVisuFilter_var view = ZYNQRL_QUERY(ZYNI2DLViewVisuFilter, GetImpl());
  if (!view) return E_UNEXPECTED;
  // Starts as null, so a failing call that does not set it yields a null filter rather than a
  // stray pointer.
  void* current = nullptr;
  HRESULT answer = view->GetCurrentFilter(CLSID_ZYNBaseUnknown, &current);
  ZYNBaseUnknown_var got;
  // Attach takes over the reference handed out by GetCurrentFilter instead of adding another.
  got.Attach(static_cast<ZYNBaseUnknown*>(current));
  filter = got;
  // A failure of the platform is the caller's to see, not a view without
  // filter.
  return FailureOrOK(answer);
}

// A null filter is passed on as a null pointer, and the view decides what it means.
HRESULT ZYNDrwVisuEditPropertiesAdapt::SetFilter(const ZYNBaseUnknown_var& filter) {
  ZYNI2DLViewVisuFilter_var view = ZYNQRL_QUERY(ZYNI2DLViewVisuFilter, GetImpl());
  if (!view) return E_UNEXPECTED;
  return FailureOrOK(view->SetCurrentFilter(filter.get()));
}

// The view's answer is returned as it is, without FailureOrOK, so a success code other than S_OK
// reaches the caller.
HRESULT ZYNDrwVisuEditPropertiesAdapt::IsVisibleIn3D(unsigned char& visible) {
  ZYNI2DL3DVisualizationGet_var view(GetImpl());
  if (!view) return E_NOTIMPL;
  return view->IsVisibleIn3D(visible);
}

// Needs the Set interface, which is queried apart from the Get one: a view may be readable here
// and still answer E_NOTIMPL.
HRESULT ZYNDrwVisuEditPropertiesAdapt::SetVisibleIn3D(unsigned char visible) {
  ZYNI2DL3DVisualizationSet_var view(GetImpl());
  if (!view) return E_NOTIMPL;
  return view->SetVisibleIn3D(visible);
}

// From here on the methods ignore their arguments and leave outputs untouched, so a caller must
// test the result before reading a value.
HRESULT ZYNDrwVisuEditPropertiesAdapt::GetBckgndDisplayModeIndex(int&) { return E_NOTIMPL; }
HRESULT ZYNDrwVisuEditPropertiesAdapt::SetBckgndDisplayModeIndex(int) { return E_NOTIMPL; }
HRESULT ZYNDrwVisuEditPropertiesAdapt::GetBckgnd2DMode(unsigned char&) { return E_NOTIMPL; }
HRESULT ZYNDrwVisuEditPropertiesAdapt::SetBckgnd2DMode(unsigned char) { return E_NOTIMPL; }
HRESULT ZYNDrwVisuEditPropertiesAdapt::ManageBoundariesOnSection(ZYNPathElement&, unsigned char, unsigned char) {
  return E_NOTIMPL;
}
HRESULT ZYNDrwVisuEditPropertiesAdapt::ManageBoundariesOnSectionSubView(ZYNPathElement&, unsigned char, unsigned char,
                                                                        unsigned char, unsigned char) {
  return E_NOTIMPL;
}
HRESULT ZYNDrwVisuEditPropertiesAdapt::GetVisuModeOfAnnotation(unsigned char&) { return E_NOTIMPL; }
HRESULT ZYNDrwVisuEditPropertiesAdapt::SetVisuModeOfAnnotation(unsigned char) { return E_NOTIMPL; }
HRESULT ZYNDrwVisuEditPropertiesAdapt::GetRenderingMode(int&) { return E_NOTIMPL; }
HRESULT ZYNDrwVisuEditPropertiesAdapt::HasRenderingMode(unsigned char&) { return E_NOTIMPL; }
HRESULT ZYNDrwVisuEditPropertiesAdapt::SetRenderingMode(const int&) { return E_NOTIMPL; }
HRESULT ZYNDrwVisuEditPropertiesAdapt::ResetRenderingMode() { return E_NOTIMPL; }
HRESULT ZYNDrwVisuEditPropertiesAdapt::GetRenderingModeOfLayoutViewer(int&) { return E_NOTIMPL; }
HRESULT ZYNDrwVisuEditPropertiesAdapt::SetRenderingModeOfLayoutViewer(const int&) { return E_NOTIMPL; }
// The list is not cleared either; it keeps what the caller had in it.
HRESULT ZYNDrwVisuEditPropertiesAdapt::GetAvailableRenderingModes(ZYNListValZYNString&) { return E_NOTIMPL; }

#include "ZYNQrlAnnotationToolbox.h"

#include "ZYNAnnObjectDescriptorToolbox.h"
#include "ZYNIBuild.h"
#include "ZYNIMSXAssemblyBase.h"
#include "ZYNIReports.h"
#include "ZYNQrlAssertion.h"

namespace {
// The assembly base of an object that holds exactly one link. S_OK with the
// base, S_FALSE when the object is not assembly data, E_UNEXPECTED otherwise.
HRESULT SingleLinkAssembly(const ZYNBaseUnknown_var& assemblyData, ZYNIMSXAssemblyBase_var& base) {
  if (!assemblyData) {
    ZYNQRL_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  base = assemblyData;
  if (!base) return S_FALSE;
  int count = 0;
  base->GetMediatorCount(count);
  if (count != 1) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  return S_OK;
}
}  // namespace

HRESULT ZYNQrlAnnotationToolbox::CheckStatusOfAssemblyData(const ZYNBaseUnknown_var& assemblyData) {
  ZYNIMSXAssemblyBase_var base;
  HRESULT hr = SingleLinkAssembly(assemblyData, base);
  if (hr != S_OK) return hr;
  ZYNBaseUnknown_var linked;
  ZYNBaseUnknown* object = nullptr;
  HRESULT status = base->GetLinkStatus(1, object, true, 0, 0);
  linked.Attach(object);
  return status;
}

HRESULT ZYNQrlAnnotationToolbox::GetElementsFromAssemblyData(const ZYNBaseUnknown_var& assemblyData,
                                                             ZYNListValZYNBaseUnknown_var& elements) {
  elements.RemoveAll();
  ZYNIMSXAssemblyBase_var base;
  HRESULT hr = SingleLinkAssembly(assemblyData, base);
  if (hr != S_OK) return hr;
  ZYNIPrdLinkableObjectMediator_var mediator;
  ZYNIPrdLinkableObjectMediator* raw = nullptr;
  hr = base->GetMediator(1, raw);
  mediator.Attach(raw);
  if (FAILED(hr) || !mediator) return S_FALSE;
  PLMIOmbVirtualObjectDescriptor_var descriptor;
  // A mediator that cannot be described designates nothing: no null element.
  if (FAILED(ZYNAnnObjectDescriptorToolbox::ConvertPrdLinkableObjectMediator2VirtualObjectDescriptor(mediator.get(),
                                                                                                     descriptor)) ||
      !descriptor)
    return S_FALSE;
  elements.Append(ZYNBaseUnknown_var(descriptor.get()));
  return S_OK;
}

HRESULT ZYNQrlAnnotationToolbox::UpdateReports(ZYNBaseUnknown* object) {
  ZYNIReports_var reports = ZYNQRL_QUERY(ZYNIReports, object);
  if (!reports) return E_UNEXPECTED;
  ZYNListValZYNBaseUnknown_var list;
  reports->GetReports(list);
  for (const ZYNBaseUnknown_var& report : list) {
    ZYNIBuild_var build(report.get());
    if (!build) {
      ZYNQRL_ASSERT_POINTER();
      continue;
    }
    // One failed build neither stops the others nor fails the update.
    build->Build();
  }
  return S_OK;
}

// Assembly data of annotations (objects of a product structure designated
// through linkable-object mediators), and the reports of an object with
// their builds (journalled as "report.build").
#pragma once

#include "SimGuard.h"

#include <optional>
#include <string>
#include <vector>

#include "SimObject.h"
#include "ZYNIBuild.h"
#include "ZYNIMSXAssemblyBase.h"
#include "ZYNIPrdLinkableObjectMediator.h"
#include "ZYNIReports.h"

namespace sim::assembly {

// Links to `object`; ZYNAnnObjectDescriptorToolbox makes descriptors of it.
class MediatorFacet : public ZYNIPrdLinkableObjectMediator {
 public:
  Ref<ZYNBaseUnknown> object;
};

// The mediators in order (a null entry is handed out as a null mediator).
// The status call is journalled as "assembly.status" with its arguments and
// hands out a fresh status object.
class AssemblyBaseFacet : public ZYNIMSXAssemblyBase {
 public:
  HRESULT GetMediatorCount(int& count) override;
  HRESULT GetMediator(int index, ZYNIPrdLinkableObjectMediator*& mediator) override;
  HRESULT GetLinkStatus(int index, ZYNBaseUnknown*& object, bool flag, int, int) override;
  std::vector<Ref<ZYNBaseUnknown>> mediators;
  HRESULT countAnswer = S_OK;
  HRESULT mediatorAnswer = S_OK;
  HRESULT status = S_OK;
};

// Each build is journalled ("report.build" with the report's name) and
// answers `answer`.
class BuildFacet : public ZYNIBuild {
 public:
  HRESULT Build() override;
  HRESULT answer = S_OK;
};

class ReportsFacet : public ZYNIReports {
 public:
  HRESULT GetReports(ZYNListValZYNBaseUnknown_var& out) override;
  std::vector<Ref<ZYNBaseUnknown>> reports;
  HRESULT answer = S_OK;
};

// A mediator ("PrdLinkableObjectMediator") linking to `object`.
Ref<Object> NewMediator(ZYNBaseUnknown* object);
// Assembly data ("MSXAssemblyData") designating each object through one
// mediator of its own.
Ref<Object> NewAssemblyData(const std::string& name, std::vector<ZYNBaseUnknown*> designated);
// A report ("Report") that can be built unless `buildable` is false.
Ref<Object> NewReport(const std::string& name, bool buildable = true);

}  // namespace sim::assembly

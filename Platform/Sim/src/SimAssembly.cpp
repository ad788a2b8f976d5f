/*
 * Answers assembly and report queries from lists and preset results, and journals link-status
 * queries and report builds. NewAssemblyData wraps each designated object in a mediator, which
 * AssemblyBaseFacet then counts and hands out by an index starting at 1.
 */
#include "SimAssembly.h"

#include "SimJournal.h"

namespace sim::assembly {

HRESULT AssemblyBaseFacet::GetMediatorCount(int& count) {
  if (FAILED(countAnswer)) return countAnswer;
  count = static_cast<int>(mediators.size());
  return S_OK;
}

HRESULT AssemblyBaseFacet::GetMediator(int index, ZYNIPrdLinkableObjectMediator*& mediator) {
  // Nulled first, so a refused call leaves no stale pointer: with two mediators, indexes 0 and 3
  // both give E_INVALIDARG.
  mediator = nullptr;
  if (FAILED(mediatorAnswer)) return mediatorAnswer;
  if (index < 1 || index > static_cast<int>(mediators.size())) return E_INVALIDARG;
  ZYNIPrdLinkableObjectMediator_var m(mediators[static_cast<std::size_t>(index - 1)].get());
  // Detach passes the handle's reference to the caller, who has to release it.
  mediator = m.Detach();
  return S_OK;
}

HRESULT AssemblyBaseFacet::GetLinkStatus(int index, ZYNBaseUnknown*& object, bool flag, int a, int b) {
  Journal::Record("assembly.status", {{"index", std::to_string(index)},
                                      {"flag", flag ? "true" : "false"},
                                      {"args", std::to_string(a) + "," + std::to_string(b)}});
  // The object is created even when `status` is a failure, so the caller has one to release in
  // either case.
  object = new Object("AssemblyLinkStatus");
  return status;
}

HRESULT BuildFacet::Build() {
  Object* owner = OwnerOf(this);
  Journal::Record("report.build", {{"report", owner ? owner->name : std::string()}});
  return answer;
}

HRESULT ReportsFacet::GetReports(ZYNListValZYNBaseUnknown_var& out) {
  // Emptied before the answer is checked, so a failure gives an empty list and not the caller's
  // old entries.
  out.RemoveAll();
  if (FAILED(answer)) return answer;
  for (const Ref<ZYNBaseUnknown>& r : reports) out.Append(ZYNBaseUnknown_var(r.get()));
  return S_OK;
}

Ref<Object> NewMediator(ZYNBaseUnknown* object) {
  Ref<Object> mediator = Object::Make("PrdLinkableObjectMediator");
  mediator->Add<MediatorFacet>()->object = object;
  return mediator;
}

Ref<Object> NewAssemblyData(const std::string& name, std::vector<ZYNBaseUnknown*> designated) {
  Ref<Object> data = Object::Make("MSXAssemblyData");
  data->name = name;
  auto* facet = data->Add<AssemblyBaseFacet>();
  // The Ref that NewMediator returns ends with this statement, so the list has to hold its own
  // reference.
  for (ZYNBaseUnknown* object : designated) facet->mediators.emplace_back(NewMediator(object).get());
  return data;
}

Ref<Object> NewReport(const std::string& name, bool buildable) {
  Ref<Object> report = Object::Make("Report");
  report->name = name;
  if (buildable) report->Add<BuildFacet>();
  return report;
}

}  // namespace sim::assembly

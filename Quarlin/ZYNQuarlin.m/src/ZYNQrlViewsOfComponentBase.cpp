/*
 * Maps a list number from 1 to 4 to the matching getter of a component's view provider.
 * AppendMemberViews looks for the provider on a member, lets CallList fill a list of its own and
 * joins that to the caller's list only on success, so the views of several members can be gathered
 * in one list.
 */
#include "ZYNQrlViewsOfComponentBase.h"

#include "ZYNQrlAssertion.h"

HRESULT ZYNQrlViewsOfComponentBase::CallList(ZYNIDbsViewsOfComponent* provider, int list,
                                             ZYNListValZYNBaseUnknown_var& views,
                                             const ZYNDbsViewsOfComponentFilter* filter) {
  using Operation =
      HRESULT (ZYNIDbsViewsOfComponent::*)(ZYNListValZYNBaseUnknown_var&, const ZYNDbsViewsOfComponentFilter*);
  // Indexed by list - 1, so the order is the numbering: list 3 takes operations[2], GetViewList3.
  // A longer table needs the bound in the check below raised with it.
  static constexpr Operation operations[] = {
      &ZYNIDbsViewsOfComponent::GetViewList1, &ZYNIDbsViewsOfComponent::GetViewList2,
      &ZYNIDbsViewsOfComponent::GetViewList3, &ZYNIDbsViewsOfComponent::GetViewList4};
  if (!provider || list < 1 || list > 4) return E_UNEXPECTED;
  return (provider->*operations[list - 1])(views, filter);
}

HRESULT ZYNQrlViewsOfComponentBase::AppendMemberViews(ZYNBaseUnknown* member, int list,
                                                      ZYNListValZYNBaseUnknown_var& views,
                                                      const ZYNDbsViewsOfComponentFilter* filter) {
  ZYNIDbsViewsOfComponent_var provider = ZYNQRL_QUERY(ZYNIDbsViewsOfComponent, member);
  // S_FALSE passes SUCCEEDED, so a member that provides no views need not stop a caller's loop.
  if (!provider) return S_FALSE;
  ZYNListValZYNBaseUnknown_var memberViews;
  HRESULT hr = CallList(provider, list, memberViews, filter);
  if (SUCCEEDED(hr)) views.Append(memberViews);
  return hr;
}

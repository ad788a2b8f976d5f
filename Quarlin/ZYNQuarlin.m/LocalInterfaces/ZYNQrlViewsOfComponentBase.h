// The four view-list operations of the views-of-component implementations,
// funnelled into one Gather by list number.
#pragma once

#include "ZYNIDbsViewsOfComponent.h"

class ZYNQrlViewsOfComponentBase : public ZYNIDbsViewsOfComponent {
 public:
  HRESULT GetViewList1(ZYNListValZYNBaseUnknown_var& views, const ZYNDbsViewsOfComponentFilter* filter) override {
    return Gather(1, views, filter);
  }
  HRESULT GetViewList2(ZYNListValZYNBaseUnknown_var& views, const ZYNDbsViewsOfComponentFilter* filter) override {
    return Gather(2, views, filter);
  }
  HRESULT GetViewList3(ZYNListValZYNBaseUnknown_var& views, const ZYNDbsViewsOfComponentFilter* filter) override {
    return Gather(3, views, filter);
  }
  HRESULT GetViewList4(ZYNListValZYNBaseUnknown_var& views, const ZYNDbsViewsOfComponentFilter* filter) override {
    return Gather(4, views, filter);
  }
  int IsViewsOfComponentProvider() override { return 1; }

  // Operation `list` (1 to 4) of any views-of-component implementation.
  static HRESULT CallList(ZYNIDbsViewsOfComponent* provider, int list, ZYNListValZYNBaseUnknown_var& views,
                          const ZYNDbsViewsOfComponentFilter* filter);
  // Appends the answer of one member (a sheet of a drawing, a view of a
  // sheet) to `views`. A member without the interface is reported and
  // skipped (S_FALSE); a failing member appends nothing and gives its code.
  static HRESULT AppendMemberViews(ZYNBaseUnknown* member, int list, ZYNListValZYNBaseUnknown_var& views,
                                   const ZYNDbsViewsOfComponentFilter* filter);

 protected:
  virtual HRESULT Gather(int list, ZYNListValZYNBaseUnknown_var& views, const ZYNDbsViewsOfComponentFilter* filter) = 0;
};

class ZYNEDrawingExtIViewsOfComponent : public ZYNQrlViewsOfComponentBase {
  ZYN_DECLARE_CLASS(ZYNEDrawingExtIViewsOfComponent)
 protected:
  HRESULT Gather(int list, ZYNListValZYNBaseUnknown_var& views, const ZYNDbsViewsOfComponentFilter* filter) override;
};

class ZYNESheetExtIViewsOfComponent : public ZYNQrlViewsOfComponentBase {
  ZYN_DECLARE_CLASS(ZYNESheetExtIViewsOfComponent)
 protected:
  HRESULT Gather(int list, ZYNListValZYNBaseUnknown_var& views, const ZYNDbsViewsOfComponentFilter* filter) override;
};

class ZYNEViewExtIViewsOfComponent : public ZYNQrlViewsOfComponentBase {
  ZYN_DECLARE_CLASS(ZYNEViewExtIViewsOfComponent)
 public:
  // Whether the filter keeps the view object.
  static bool IsAccepted(ZYNBaseUnknown* view, const ZYNDbsViewsOfComponentFilter* filter);

 protected:
  HRESULT Gather(int list, ZYNListValZYNBaseUnknown_var& views, const ZYNDbsViewsOfComponentFilter* filter) override;
};

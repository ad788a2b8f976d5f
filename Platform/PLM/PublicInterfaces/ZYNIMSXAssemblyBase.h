// Assembly data: the objects of a product structure that an annotation
// designates, through linkable-object mediators.
#pragma once

#include "ZYNIPrdLinkableObjectMediator.h"

extern const IID IID_ZYNIMSXAssemblyBase;

class ZYNIMSXAssemblyBase : public ZYNBaseUnknown {
  ZYN_INTERFACE(ZYNIMSXAssemblyBase, ZYNBaseUnknown)
 public:
  virtual HRESULT GetMediatorCount(int& count) = 0;
  // The mediator at `index` (from 1), with a reference the caller releases.
  virtual HRESULT GetMediator(int index, ZYNIPrdLinkableObjectMediator*& mediator) = 0;
  // The status of the link at `index`: its result is the status. The object
  // comes with a reference the caller releases; the flag and the two
  // integers are the platform's.
  virtual HRESULT GetLinkStatus(int index, ZYNBaseUnknown*& object, bool flag, int, int) = 0;
};
ZYN_DECLARE_HANDLE(ZYNIMSXAssemblyBase);

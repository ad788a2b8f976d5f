// Facets of the product-data layout model: layouts, sheet and view
// instances, references with their instances, and sheet formats.
#pragma once

#include "SimGuard.h"

#include <vector>

#include "DIFILayout.h"
#include "SimObject.h"
#include "ZYNIDibSheetFormat.h"
#include "ZYNIDibSheetInstance.h"
#include "ZYNIDifViewInstance.h"
#include "ZYNIPLMNavInstance.h"
#include "ZYNIPLMNavReference.h"

namespace sim::layout {

class LayoutFacet : public DIFILayout {
 public:
  int IsFor3DAnnotation() override { return annotation; }
  int annotation = 0;
};

class SheetInstanceFacet : public ZYNIDibSheetInstance {
 public:
  ZYNBaseUnknown_var GetLayout() override { return ZYNBaseUnknown_var(layout.get()); }
  Ref<ZYNBaseUnknown> layout;
};

class ViewInstanceFacet : public ZYNIDifViewInstance {
 public:
  ZYNBaseUnknown_var GetReference() override { return ZYNBaseUnknown_var(reference.get()); }
  Ref<ZYNBaseUnknown> reference;
};

// Hands out its instances with a reference each; counts what it handed out.
class ReferenceFacet : public ZYNIPLMNavReference {
 public:
  HRESULT ListInstances(ZYNListVal<ZYNIPLMNavInstance*>& out) override {
    for (const Ref<ZYNBaseUnknown>& i : instances) {
      void* p = nullptr;
      if (i && SUCCEEDED(i->QueryInterface(IID_ZYNIPLMNavInstance, &p))) ++handedOut;
      out.Append(static_cast<ZYNIPLMNavInstance*>(p));
    }
    return S_OK;
  }
  std::vector<Ref<ZYNBaseUnknown>> instances;
  int handedOut = 0;
};

// An instance of a reference (no reference of its own here).
class InstanceFacet : public ZYNIPLMNavInstance {
 public:
  HRESULT GetReferenceInstanceOf(ZYNIPLMNavReference_var& reference) override {
    reference = nullptr;
    return E_FAIL;
  }
};

class SheetFormatFacet : public ZYNIDibSheetFormat {
 public:
  HRESULT GetSize(double& w, double& h) override {
    w = width;
    h = height;
    return answer;
  }
  double width = 0, height = 0;
  HRESULT answer = S_OK;
};

}  // namespace sim::layout

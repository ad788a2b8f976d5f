// Product data of the stand-in: navigation facets (instances, references,
// representations), virtual-object descriptors, and the editability answers
// of the product-data editability service.
#pragma once

#include "SimGuard.h"

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "SimObject.h"
#include "ZYNIPLMNavInstance.h"
#include "ZYNIPLMNavReference.h"
#include "ZYNIPLMNavRepInstance.h"
#include "ZYNIPLMNavRepReference.h"

namespace sim::plm {

class NavReferenceFacet : public ZYNIPLMNavReference {};
class NavRepReferenceFacet : public ZYNIPLMNavRepReference {};

// Hands out `reference` (an object answering ZYNIPLMNavReference), or fails
// with `answer`.
class NavInstanceFacet : public ZYNIPLMNavInstance {
 public:
  HRESULT GetReferenceInstanceOf(ZYNIPLMNavReference_var& out) override;
  Ref<ZYNBaseUnknown> reference;
  HRESULT answer = S_OK;
};

class NavRepInstanceFacet : public ZYNIPLMNavRepInstance {
 public:
  HRESULT GetRepReferenceInstanceOf(ZYNIPLMNavRepReference_var& out) override;
  Ref<ZYNBaseUnknown> repReference;
  HRESULT answer = S_OK;
};

class VirtualObjectDescriptorFacet : public PLMIOmbVirtualObjectDescriptor {
 public:
  HRESULT GetDescribedObject(ZYNBaseUnknown_var& out, const CLSID& clsid) override;
  Ref<ZYNBaseUnknown> object;
  HRESULT answer = S_OK;
};

// How the editability service answers for the object that carries this
// facet (answers no interface). An object without it is editable.
class EditabilityFacet : public ZYNBaseUnknown {
 public:
  bool editable = true;
  // A failure makes the whole call fail when the object is asked about.
  HRESULT answer = S_OK;
};

// Marks an object read-only (or editable again) for the editability service.
void SetReadOnly(Object& owner, bool readOnly = true);
// Makes every editability call fail with `failure` (S_OK: answer normally).
void SetEditabilityFailure(HRESULT failure);
// Makes the editability service succeed without giving any answer.
void SetEditabilityAnswersOmitted(bool omitted);

}  // namespace sim::plm

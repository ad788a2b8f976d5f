#include "ZYNAnnObjectDescriptorToolbox.h"

#include "SimAssembly.h"
#include "SimPLM.h"

HRESULT ZYNAnnObjectDescriptorToolbox::ConvertPrdLinkableObjectMediator2VirtualObjectDescriptor(
    ZYNIPrdLinkableObjectMediator* mediator, PLMIOmbVirtualObjectDescriptor_var& descriptor) {
  descriptor = nullptr;
  auto* link = dynamic_cast<sim::assembly::MediatorFacet*>(mediator);
  if (!link || !link->object) return E_FAIL;
  // Every conversion makes a new descriptor: two of them describe the same
  // object without being the same component.
  sim::Ref<sim::Object> made = sim::Object::Make("PLMVirtualObjectDescriptor");
  made->Add<sim::plm::VirtualObjectDescriptorFacet>()->object = link->object;
  descriptor = made.get();
  return descriptor ? S_OK : E_FAIL;
}

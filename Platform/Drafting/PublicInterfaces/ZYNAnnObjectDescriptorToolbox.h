// Conversions of the links of annotations into virtual-object descriptors.
#pragma once

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "ZYNIPrdLinkableObjectMediator.h"

class ZYNAnnObjectDescriptorToolbox {
 public:
  // A new descriptor of the object that the mediator links to. E_FAIL (and a
  // null descriptor) for a null mediator or one that links to nothing.
  static HRESULT ConvertPrdLinkableObjectMediator2VirtualObjectDescriptor(
      ZYNIPrdLinkableObjectMediator* mediator, PLMIOmbVirtualObjectDescriptor_var& descriptor);
};

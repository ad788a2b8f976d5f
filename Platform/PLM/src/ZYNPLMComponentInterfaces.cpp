// Product-data components and their types.
#include "SimKnowledgeTypes.h"
#include "ZYNIPLMComponent.h"
#include "ZYNPLMTypeServices.h"

const IID IID_ZYNIAdpType = {0x5A1E0C01, 0x1E0C, 0x4E00, {0x84, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x01}};
const IID IID_ZYNIPLMComponent = {0x5A1E0C02, 0x1E0C, 0x4E00, {0x84, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x02}};

HRESULT ZYNPLMTypeServices::GetKweTypeFromAdpType(ZYNIAdpType* adpType, ZYNIType*& kweType) {
  kweType = nullptr;
  // The cast gives null for a null type as well as for one of another implementation; both answer
  // E_FAIL.
  auto* facet = dynamic_cast<sim::plm::AdpTypeFacet*>(adpType);
  if (!facet) return E_FAIL;
  ZYNIType_var type(facet->knowledgeType.get());
  // Detach passes the handle's reference to the caller, who must release it.
  kweType = type.Detach();
  return kweType ? S_OK : E_FAIL;
}

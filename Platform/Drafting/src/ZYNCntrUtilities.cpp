/*
 * Reads a connector's generated items and type code from the data facet behind its interface; a
 * cast decides whether that data is there.
 */
#include "ZYNCntrUtilities.h"

#include "SimDimensions.h"

namespace {
const sim::dims::ConnectorFacet* DataOf(ZYNIDrwConnector* connector) {
  return dynamic_cast<const sim::dims::ConnectorFacet*>(connector);
}
}  // namespace

HRESULT ZYNCntrUtilities::GetGenItems(ZYNIDrwConnector* connector, ZYNListValZYNBaseUnknown_var& items, int, int) {
  const sim::dims::ConnectorFacet* data = DataOf(connector);
  // Null is a failure, while a connector of another implementation gives S_FALSE and leaves the
  // list as it was.
  if (!data) return connector ? S_FALSE : E_FAIL;
  // Items are appended, so entries already in the list stay.
  for (const sim::Ref<ZYNBaseUnknown>& item : data->generatedItems) items.Append(ZYNBaseUnknown_var(item.get()));
  return S_OK;
}

int ZYNCntrUtilities::GetCntrType(ZYNIDrwConnector* connector) {
  const sim::dims::ConnectorFacet* data = DataOf(connector);
  return data ? data->connectorType : 0;
}

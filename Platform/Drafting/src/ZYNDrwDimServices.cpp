#include "ZYNDrwDimServices.h"

#include "ZYNIAnnGeometryConnection.h"
#include "ZYNISpecObject.h"

// A dimension of a system has the system as its father.
ZYNIDrwDimSystem_var ZYNDrwDimServices::DimensionInASystem(const ZYNIDrwDimDimension_var& dimension) {
  ZYNISpecObject_var feature(dimension.get());
  if (!feature) return ZYNIDrwDimSystem_var();
  ZYNBaseUnknown_var father;
  father.Attach(feature->GetFather());
  return ZYNIDrwDimSystem_var(father.get());
}

// The parents are the elements its own geometry connection lists.
int ZYNDrwDimServices::GetParentsNbr(const ZYNIDrwDimDimension_var& dimension) {
  if (!dimension) return 0;
  ZYNBaseUnknown_var connection;
  if (FAILED(dimension->GetGeometryConnection(connection))) return 0;
  ZYNIAnnGeometryConnection_var geometry(connection.get());
  ZYNListValZYNBaseUnknown_var parents;
  if (!geometry || FAILED(geometry->GetConnectedGeometry(parents))) return 0;
  return parents.Size();
}

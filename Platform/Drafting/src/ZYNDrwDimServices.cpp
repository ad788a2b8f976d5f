#include "ZYNDrwDimServices.h"

#include "ZYNISpecObject.h"

// A dimension of a system has the system as its father.
ZYNIDrwDimSystem_var ZYNDrwDimServices::DimensionInASystem(const ZYNIDrwDimDimension_var& dimension) {
  ZYNISpecObject_var spec(dimension.get());
  if (!spec) return ZYNIDrwDimSystem_var();
  ZYNBaseUnknown_var father;
  father.Attach(spec->GetFather());
  return ZYNIDrwDimSystem_var(father.get());
}

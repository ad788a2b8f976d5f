/*
 * Compares two descriptors through the objects they describe: 0 when these are equal, otherwise 1,
 * also for null or a failed lookup.
 */
#include "PLMIOmbVirtualObjectDescriptor.h"

int PLMIOmbVirtualObjectDescriptor::Compare(PLMIOmbVirtualObjectDescriptor* other) {
  if (!other) return 1;
  ZYNBaseUnknown_var mine, theirs;
  if (FAILED(GetDescribedObject(mine, ZYNBaseUnknown::ClassId())) || !mine) return 1;
  if (FAILED(other->GetDescribedObject(theirs, ZYNBaseUnknown::ClassId())) || !theirs) return 1;
  return mine->IsEqual(theirs.get()) == 1 ? 0 : 1;
}
